#pragma once

#include "game/Game.h"

namespace blixes {

// Loads Stage n from res/StageNN/ into the game: the StagePicture, the TileGrid, every object
// list with the per-Stage tables, the Characters' places, the Enemies, the keypad codes, and the
// per-Stage state reset. On failure the refusal's message was shown, the program is closing,
// and false comes back.
bool loadStage(Game& game, int n);
// Releases everything the loaded Stage owns (the enemy kinds' strips included).
void unloadStage(Game& game);

}  // namespace blixes
