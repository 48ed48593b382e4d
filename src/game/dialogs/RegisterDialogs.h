#pragma once

#include "game/Game.h"

namespace blixes {

// Builds every in-game dialog into the game's dialog factories, with one record of their states for the run.
void registerDialogs(Game& game);

// The loading dialog a start from the main menu opens: it shows the accepted password, loads the Stage StageNumber
// names and starts play. The start command calls it last, with GamePaused set and StageComplete clear.
void openLoadingDialog(Game& game);

}  // namespace blixes
