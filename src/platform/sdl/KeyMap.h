#pragma once

#include <SDL.h>

#include <vector>

namespace blixes {

// The Windows virtual-key code of an SDL scancode; 0 for keys the game has no code for.
int virtualKeyFromScancode(SDL_Scancode scancode);
// Every scancode that reports a virtual key (both Shift keys report Shift, and so on).
std::vector<SDL_Scancode> scancodesOfVirtualKey(int virtualKey);

}  // namespace blixes
