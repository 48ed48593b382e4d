#pragma once

#include <vector>

#include "data/SavedGameFile.h"
#include "game/Game.h"

namespace blixes {

// The loaded Stage as its saved game holds it: the TileGrid cell by cell, every object's place and state, the
// Characters' places with their `dead` flags, and the Item count at load.
SavedGame savedGameOf(const Game& game);
// The Items the Characters hold, in Party order and, for each, in slot order: what the HeldItems become at a save.
std::vector<Item*> itemsHeld(const Party& party);

// Writes the loaded Stage's saved game, StageNN.sav in its StageFolder, whole or not at all. Once it is in place
// the HeldItems are the Items the Characters hold, each with its `holder`, the checkpoint record holds the Props'
// states and the Items' places, and true comes back; a file that cannot be written leaves the old one, the
// HeldItems and the record as they were, and gives false.
bool saveGame(Game& game);
// The checkpoint: saves the game and, once the saved game is written, sets the CheckpointFlag, so that a restart
// resumes from here. A saved game that cannot be written sets no flag: a restart then starts the Stage over (or
// from an earlier checkpoint whose file is still whole). Returns whether the saved game was written.
bool saveAtCheckpoint(Game& game);

}  // namespace blixes
