#pragma once

#include "game/Game.h"

namespace blixes {

// The main menu's screen: the background, the four items and the password box, the typed password with its caret,
// and the version text. The first paint fades the picture in from black.
void paintMainMenu(Game& game);

// A key pressed in the main menu. Only the first press after a release acts, so a held key acts once.
void menuKeyDown(Game& game, int key);

// A key released in the main menu: the next press acts again.
void menuKeyUp(Game& game);

}  // namespace blixes
