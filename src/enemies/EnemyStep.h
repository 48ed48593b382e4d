#pragma once

#include "characters/Character.h"
#include "platform/Random.h"
#include "world/CameraView.h"
#include "world/Enemy.h"
#include "world/TileGrid.h"

namespace blixes {

// What one Enemy's tick reads and changes outside the Enemy: the Characters it sees, hits and (the stomper) throws
// up, the cells under it and in its shots' way, the Camera (the stomper shakes it; the shooter and the stomper act
// only near the view) and the game's generator (the pacer's lobs, the stomper's choices).
struct EnemyContext {
    Party& party;
    const TileGrid& grid;
    CameraView& camera;
    GameRandom& random;
};

// One GameTick of the Enemy's behaviour, chosen by its kind; a kind outside 0..7 does nothing. A hit Character is
// left with `pendingSound` 0, which the caller plays before the next Enemy's step. Whatever the Stage's data, the
// Enemy's body stays within the TileGrid.
void enemyStep(EnemyContext& context, Enemy& e);

}  // namespace blixes
