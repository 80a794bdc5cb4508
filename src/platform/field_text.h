#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/world_math.h"

namespace ballast {

// Shortest text that reads back as the same float.
std::string formatFloat(float v);
// The shortest text that reads back as the same double.
std::string formatDouble(double v);
// A finite number from script text, or nothing.
std::optional<float> parseFloat(std::string_view s);
// An integer from script text (a whole number), or nothing.
std::optional<int> parseInt(std::string_view s);
// A quoted script string with \" and \n unescaped, or nothing when not quoted.
std::optional<std::string> parseQuoted(std::string_view s);
// A script string quoted with \" and \n escaped.
std::string quote(std::string_view s);
// Up to four comma-separated numbers in parentheses: (x,y,z) or (r,g,b,a); count says how many were read.
std::optional<glm::vec4> parseTuple(std::string_view s, int& count);

}  // namespace ballast
