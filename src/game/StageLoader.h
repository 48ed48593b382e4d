#pragma once

#include "game/Game.h"

namespace blixes {

// Loads Stage n from res/StageNN/ into the game: the StagePicture, the TileGrid, every object
// list with the per-Stage tables, the Characters' places, the Enemies, the keypad codes, and the
// per-Stage state reset. On failure the refusal's message was shown, the program is closing,
// and false comes back.
bool loadStage(Game& game, int n);
// Releases everything the loaded Stage owns (the enemy kinds' strips included) and empties the Characters' item
// slots, which held its Items.
void unloadStage(Game& game);

// The keypad codes of Stage n; rows the Stage does not give keep what they held.
void applyDigitSequences(Game& game, int n);
// The per-Stage state every Stage begins with: no note, no requests, Little Blix current with the Camera on her,
// the Characters about to appear, the key hints shown, the HUD to be drawn, and every per-Stage counter afresh.
void resetStageState(Game& game);

}  // namespace blixes
