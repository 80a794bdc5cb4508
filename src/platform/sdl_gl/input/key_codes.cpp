/*
 * Maps SDL key codes to the platform's own by range where the codes run in sequence and by a
 * switch for the rest, folding capitals to small letters and keypad digits to plain ones.
 */
#include "platform/sdl_gl/input/key_codes.h"

#include <SDL.h>

#include "platform/keys.h"

namespace ballast::input {

int keyFromSdl(int k) {
  // SDL's codes for printable keys and the control characters are ASCII already
  if (k >= 0 && k < 128) return (k >= 'A' && k <= 'Z') ? k - 'A' + 'a' : k;
  // Relies on both sets numbering the function keys in a row: F3 becomes kF1 + 2.
  if (k >= SDLK_F1 && k <= SDLK_F12) return keys::kF1 + (k - SDLK_F1);
  // SDL puts keypad 0 after 9, so it has its own case below.
  if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return '1' + (k - SDLK_KP_1);
  switch (k) {
    case SDLK_UP: return keys::kUp;
    case SDLK_DOWN: return keys::kDown;
    case SDLK_LEFT: return keys::kLeft;
    case SDLK_RIGHT: return keys::kRight;
    case SDLK_HOME: return keys::kHome;
    case SDLK_END: return keys::kEnd;
    case SDLK_PAGEUP: return keys::kPageUp;
    case SDLK_PAGEDOWN: return keys::kPageDown;
    case SDLK_INSERT: return keys::kInsert;
    case SDLK_KP_0: return '0';
    case SDLK_KP_ENTER: return keys::kEnter;
    default: return 0;
  }
}

}  // namespace ballast::input
