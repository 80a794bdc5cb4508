/*
 * Cuts a command line into words with one scan that tracks whether it is inside quotes and how
 * deep it is in parentheses. The words are views into the caller's line, so that text must outlive
 * them. commandText builds on the same split, and readNumbers turns such words into floats.
 */
#include "app/command_words.h"

#include "platform/field_text.h"

namespace ballast {

namespace {
bool blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
}  // namespace

bool splitWords(std::string_view line, std::vector<std::string_view>& words, std::string& error) {
  words.clear();
  size_t i = 0;
  while (i < line.size()) {
    if (blank(line[i])) {
      ++i;
      continue;
    }
    // A line that starts with # is a comment; later, #TAG is a word unless a blank follows the #.
    if (line[i] == '#' && (words.empty() || i + 1 == line.size() || blank(line[i + 1]))) break;
    const size_t start = i;
    bool quoted = false;
    int depth = 0;
    for (; i < line.size(); ++i) {
      const char c = line[i];
      if (quoted) {
        // Skips the escaped character, so \" does not end the string.
        if (c == '\\' && i + 1 < line.size()) ++i;
        else if (c == '"') quoted = false;
      } else if (c == '"') {
        quoted = true;
      } else if (c == '(') {
        ++depth;
      } else if (c == ')') {
        --depth;
      } else if (blank(c) && depth <= 0) {
        // Only a blank outside parentheses ends a word: (1, 2, 3) stays one word.
        break;
      }
    }
    if (quoted) {
      error = "a string is not closed with \"";
      return false;
    }
    if (depth > 0) {
      error = "a ( is not closed with )";
      return false;
    }
    words.push_back(line.substr(start, i - start));
  }
  return true;
}

std::string_view commandText(std::string_view line) {
  std::vector<std::string_view> words;
  std::string ignored;
  if (!splitWords(line, words, ignored) || words.empty()) return {};
  // The last word's end marks the cut: "  tap Menu # go" gives "tap Menu".
  const char* end = words.back().data() + words.back().size();
  return std::string_view(words.front().data(), static_cast<size_t>(end - words.front().data()));
}

bool readNumbers(std::span<const std::string_view> words, std::span<float> out, std::string_view& bad) {
  // Stops at the shorter side; slots of out without a word keep their old value.
  for (size_t i = 0; i < out.size() && i < words.size(); ++i) {
    const std::optional<float> f = parseFloat(words[i]);
    if (!f) {
      bad = words[i];
      return false;
    }
    out[i] = *f;
  }
  return true;
}

}  // namespace ballast
