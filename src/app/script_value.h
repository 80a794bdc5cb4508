#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace ballast {

// A number as scripts see it; how it is printed and compared depends on where it came from.
struct Number {
  enum class Width { integer, single, wide };  // int, float, double
  double value = 0;
  Width width = Width::integer;
};
// One to four numbers in parentheses: a vector (x,y,z) or a colour (r,g,b,a) in 0..255.
struct Tuple {
  std::array<double, 4> v{};
  int count = 0;
  bool integral = false;  // colour channels and whole-number literals compare exactly
};
// The object a reference holds, by its path; empty when it holds none.
struct ObjectName {
  std::string path;
};
// Any value a script reads, writes or compares.
using ScriptValue = std::variant<Number, bool, std::string, Tuple, ObjectName>;

// A value from a literal: 42, 4.5, true, "text", (x,y,z), (r,g,b,a) or null; nothing when it is none.
std::optional<ScriptValue> parseValue(std::string_view literal);
// A value as scripts write it.
std::string formatValue(const ScriptValue& v);
// What kind of value it is, in words for messages ("a number", "a string").
std::string_view kindOf(const ScriptValue& v);

// The comparisons of expect.
enum class CompareOp { eq, ne, lt, le, gt, ge };
// The comparison a word names (==, !=, <, <=, >, >=), or nothing.
std::optional<CompareOp> parseCompareOp(std::string_view word);

// Whether actual OP expected holds. A tolerance (negative: none given) widens a comparison toward
// holding (!= it narrows); without one, integers and orderings compare plainly and floating numbers are
// equal within 1e-5 of the expected value (at least 1e-5). Tuples compare per channel with ==/!=, strings
// and objects exactly. Nothing, with the reason in error, when the two cannot be compared so.
std::optional<bool> compareValues(const ScriptValue& actual, CompareOp op, const ScriptValue& expected,
                                  double tolerance, std::string& error);

}  // namespace ballast
