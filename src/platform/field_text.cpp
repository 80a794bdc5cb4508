/*
 * Turns script text into numbers, strings and tuples, and turns values back into text that reads
 * back the same. Number parsing runs through parseNumber, which trims and checks around
 * readNumber; readNumber and shortest each have two versions, picked by whether the library has
 * floating-point charconv. Tuples reuse parseFloat for each part, and quote and parseQuoted undo
 * each other. Bad input yields nullopt.
 */
#include "platform/field_text.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <type_traits>

namespace ballast {

namespace {
std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

#if __cpp_lib_to_chars >= 201611L
template <class T>
bool readNumber(std::string_view s, T& v) {
  const auto res = std::from_chars(s.data(), s.data() + s.size(), v);
  // from_chars stops at the first character that does not fit, so "12abc" is refused only because
  // the end is compared too.
  return res.ec == std::errc() && res.ptr == s.data() + s.size();
}

template <class T>
std::string shortest(T v) {
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, res.ptr);
}
#else
// A C++ library without floating-point charconv (the browser build's): the C library's, in the C locale.
template <class T>
bool readNumber(std::string_view s, T& v) {
  // strtof and strtod would skip leading blanks and read hex, which from_chars refuses; both
  // builds must accept the same text.
  if (s.empty() || std::isspace(static_cast<unsigned char>(s.front())) || s.find_first_of("xX") != s.npos) return false;
  // A view need not end in a zero byte, which the C functions rely on, hence the copy.
  const std::string text(s);
  char* end = nullptr;
  if constexpr (std::is_same_v<T, float>) v = std::strtof(text.c_str(), &end);
  else v = std::strtod(text.c_str(), &end);
  return end == text.c_str() + text.size();
}

// The fewest digits that read back as the same value, as std::to_chars writes it.
template <class T>
std::string shortest(T v) {
  char buf[64];
  // max_digits10 digits always suffice for a finite value; 0.1f already stops at one digit, "0.1".
  for (int digits = 1; digits <= std::numeric_limits<T>::max_digits10; ++digits) {
    std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(v));
    T back = 0;
    if (readNumber(buf, back) && back == v) break;
  }
  return buf;
}
#endif

template <class T>
std::optional<T> parseNumber(std::string_view s) {
  s = trim(s);
  // from_chars takes no leading plus.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  T v = 0;
  // nan and inf are no quantity of the game's: a script that writes them is mistaken.
  if (s.empty() || !readNumber(s, v) || !std::isfinite(v)) return std::nullopt;
  return v;
}
}  // namespace

std::string formatFloat(float v) { return shortest(v); }

std::string formatDouble(double v) { return shortest(v); }

std::optional<float> parseFloat(std::string_view s) { return parseNumber<float>(s); }

std::optional<int> parseInt(std::string_view s) {
  // Through a double: a float would round integers above 2^24.
  auto d = parseNumber<double>(s);
  // "1e3" and "3.0" pass as 1000 and 3, "2.5" does not. The range is tested before the cast, which
  // is undefined for a double that int cannot hold.
  if (!d || std::floor(*d) != *d || *d < std::numeric_limits<int>::min() || *d > std::numeric_limits<int>::max())
    return std::nullopt;
  return static_cast<int>(*d);
}

std::optional<std::string> parseQuoted(std::string_view s) {
  s = trim(s);
  // The length test keeps a lone quote from serving as both ends.
  if (s.size() < 2 || s.front() != '"' || s.back() != '"') return std::nullopt;
  s = s.substr(1, s.size() - 2);
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    // A backslash before any other character, or at the very end, is kept as written.
    if (s[i] == '\\' && i + 1 < s.size() && (s[i + 1] == '"' || s[i + 1] == 'n' || s[i + 1] == '\\')) {
      out += s[i + 1] == 'n' ? '\n' : s[i + 1];
      ++i;
    } else {
      out += s[i];
    }
  }
  return out;
}

std::string quote(std::string_view s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"') out += "\\\"";
    else if (c == '\n') out += "\\n";
    else if (c == '\\') out += "\\\\";
    else out += c;
  }
  return out + "\"";
}

// "(1, 2,3)" gives count 3 and (1, 2, 3, 0). An empty part fails, so "()" is refused; after a
// failure count may hold the parts read so far.
std::optional<glm::vec4> parseTuple(std::string_view s, int& count) {
  s = trim(s);
  count = 0;
  if (s.size() < 2 || s.front() != '(' || s.back() != ')') return std::nullopt;
  s = s.substr(1, s.size() - 2);
  glm::vec4 v(0.0f);
  while (true) {
    const size_t comma = s.find(',');
    auto f = parseFloat(s.substr(0, comma));
    // Tested before the write, so a fifth number fails instead of landing past the vector's end.
    if (!f || count == 4) return std::nullopt;
    v[count++] = *f;
    if (comma == std::string_view::npos) break;
    s = s.substr(comma + 1);
  }
  return v;
}

}  // namespace ballast
