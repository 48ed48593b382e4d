#pragma once

#include "game/Game.h"

namespace blixes {

// The start command of the main menu: the typed password picks the entry to play (an empty one the first entry, an
// unknown one the first entry without the stage video), then the loading dialog loads its Stage. Stage 1 begun with
// an accepted or empty password is preceded by the stage video.
void startGameFromMenu(Game& game);

}  // namespace blixes
