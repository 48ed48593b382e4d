#pragma once

#include "game/Game.h"

namespace blixes {

// The logo video before Stage 1: the GameTick's timer stops while the player "vantor2" runs, and the game waits for
// it to end. StageVideoRunning is set meanwhile.
void playStageVideo(Game& game);

}  // namespace blixes
