#pragma once

#include "characters/Movement.h"
#include "game/Game.h"
#include "world/Mover.h"

namespace blixes {

// The contexts the world's steps run in, taken from the loaded Stage and the game. The Stage must be loaded.
MovementContext movementContextOf(Game& game);
MoverStepContext moverStepContextOf(Game& game);

}  // namespace blixes
