#pragma once

#include "game/Game.h"

namespace blixes {

// Starts the loaded Stage over without loading it again, from its stage file, or, once the CheckpointFlag is set,
// from its saved game: every object keeps its Picture and strip and takes its place and state from its record, the
// Characters stand where the file puts them, and the per-Stage state begins afresh, except that the Characters do
// not play their appearance again. From the saved game the TileGrid is the one saved, the Movers keep their states
// and travel bounds, the Blocks their frames, the HeldItems go back to their holders and, from the checkpoint's
// record, the Props take their states again and every other Item is where it was at the save (lying or used). On a
// file that cannot be read, or a saved game that does not fit the Stage, the refusal's message is shown, the
// program is closing, nothing is reset, and false comes back.
bool restartStage(Game& game);

}  // namespace blixes
