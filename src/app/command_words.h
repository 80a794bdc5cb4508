#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ballast {

// Splits a command line into words: "quoted strings" and (tuples) stay whole with their quotes and
// parentheses. A # at the start of the line, or followed by a blank, starts a comment (a later #TAG is a word).
// False with the reason in error when a quote or parenthesis is left open.
bool splitWords(std::string_view line, std::vector<std::string_view>& words, std::string& error);
// The command part of a line: without the blanks around it and without its comment.
std::string_view commandText(std::string_view line);
// Reads each word as a number into out (as many as out holds); false with the first word that is none in bad.
bool readNumbers(std::span<const std::string_view> words, std::span<float> out, std::string_view& bad);

}  // namespace ballast
