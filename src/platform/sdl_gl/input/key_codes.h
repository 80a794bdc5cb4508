#pragma once

namespace ballast::input {

// The platform key code (platform/keys.h) of an SDL key code, 0 for keys the game has no code for.
int keyFromSdl(int sdlKeycode);

}  // namespace ballast::input
