#pragma once

#include "game/Game.h"

namespace blixes {

// The main menu's loader, run at launch: the menu and interface pictures in their order,
// then the menu's reset. Returns false when a missing picture ended the program.
bool loadMainMenu(Game& game);

}  // namespace blixes
