#pragma once

namespace ballast::keys {

// Key codes in InputState::keysDown: printable keys are their lower-case character, the rest below.
inline constexpr int kBackspace = 8;
inline constexpr int kTab = 9;
inline constexpr int kEnter = 13;
inline constexpr int kEscape = 27;
inline constexpr int kSpace = ' ';
inline constexpr int kDelete = 127;
inline constexpr int kUp = 0x100;
inline constexpr int kDown = 0x101;
inline constexpr int kLeft = 0x102;
inline constexpr int kRight = 0x103;
inline constexpr int kHome = 0x104;
inline constexpr int kEnd = 0x105;
inline constexpr int kPageUp = 0x106;
inline constexpr int kPageDown = 0x107;
inline constexpr int kInsert = 0x108;
// F1 is kF1, F12 is kF1 + 11.
inline constexpr int kF1 = 0x110;

}  // namespace ballast::keys
