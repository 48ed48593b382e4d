#pragma once

#include "game/Game.h"

namespace blixes {

// Starts the loaded Stage over from its stage file without loading it again: every object keeps its Picture and
// strip and takes its place and state from its record, the Characters stand where the file puts them, and the
// per-Stage state begins afresh, except that the Characters do not play their appearance again. On a stage file
// that cannot be read the refusal's message is shown, the program is closing, nothing is reset, and false comes
// back.
bool restartStage(Game& game);

}  // namespace blixes
