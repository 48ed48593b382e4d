#pragma once

#include "data/DataError.h"
#include "game/Game.h"

namespace blixes {

// Shows the message box of a refused data file and does what follows it: the shut-down,
// the immediate end of the program, or nothing. Returns true when the game goes on.
bool reportRefusal(Game& game, const DataError& error);

}  // namespace blixes
