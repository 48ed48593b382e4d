#pragma once

#include "game/Game.h"

namespace blixes {

// One GameTick: runs on every message of the window's timer 0.
void gameTick(Game& game);

// Opens the modal dialog of a template: ScreenOwned is cleared, the dialog's latch is set,
// and the call returns when the dialog ends.
void openDialog(Game& game, DialogKind kind);

// True when every Character stands wholly inside the open StageExit.
bool exitTestPasses(const Game& game);

}  // namespace blixes
