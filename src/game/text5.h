#pragma once

namespace ballast {

// A text the player reads, in the game's five languages: English, Russian, Portuguese, Italian, French.
struct Text5 {
  const char* en;
  const char* ru;
  const char* pt;
  const char* it;
  const char* fr;

  // The text in language lng (Menu.lng), or null outside 0..4, where the shown text stays unchanged.
  constexpr const char* in(int lng) const {
    switch (lng) {
      case 0: return en;
      case 1: return ru;
      case 2: return pt;
      case 3: return it;
      case 4: return fr;
      default: return nullptr;
    }
  }
};

// A text that exists only in Russian and English: English stands for every language but Russian.
constexpr Text5 ruEn(const char* en, const char* ru) { return Text5{en, ru, en, en, en}; }

}  // namespace ballast
