#pragma once

#include <cstddef>
#include <string_view>

namespace ballast {

// The number of characters (code points) in UTF-8 text.
inline size_t utf8Length(std::string_view s) {
  size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

// The number of bytes that the first `chars` characters of UTF-8 text take.
inline size_t utf8PrefixBytes(std::string_view s, size_t chars) {
  size_t i = 0;
  for (; i < s.size(); ++i)
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 && chars-- == 0) break;
  return i;
}

}  // namespace ballast
