#pragma once

#include "game/Game.h"

namespace blixes {

// The Characters' appearance at the start of a Stage, counted by StageStartTicks: hidden on the first tick, shown at
// 15 with their appearance frames, which run down together to 0.
void appearanceStep(Game& game);

// The world's part of a play tick, after the key-hint timer: the inventory while it is open, else every object
// advances once in the game's order, the three Characters last, and the frame is drawn.
void worldStep(Game& game);

// One tick of every Mover that moves by itself: shuttles and lifts, the ping-pong wheels, the carrying Movers
// with their riders, the belts.
void moverStep(Game& game);

// Collected Items rise out of the Stage, then leave the active list.
void itemRiseStep(Stage& stage);

}  // namespace blixes
