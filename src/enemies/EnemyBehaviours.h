#pragma once

#include "enemies/EnemyStep.h"
#include "world/Enemy.h"

namespace blixes {

// One tick of each kind's behaviour; enemyStep chooses among them.

// Kind 0, the beetle guard: patrols its range slowly, turns at its ends, answers a sighting as its mode says
// (charges, or pauses and spits), and falls where its floor ends, dying on a hard landing or a Deadly cell.
void stepPatroller(EnemyContext& context, Enemy& e);
// Kinds 1 and 2, the goblins: walk their range, throw at what they see and at the range ends, turn around.
void stepThrower(EnemyContext& context, Enemy& e);
// Kind 3, the snapping plant: never moves, spits a seed every 48 ticks while it is in view.
void stepShooter(EnemyContext& context, Enemy& e);
// Kind 4, the horned walker: walks its range, rests at its ends, attacks the first Character it sees.
void stepRestingWalker(EnemyContext& context, Enemy& e);
// Kinds 5 and 6, the pacers: speed up, cruise and brake along their range; kind 6 lobs three seeds a pass.
void stepPacer(EnemyContext& context, Enemy& e);
// Kind 7, the stomper: stomps, shaking the ground and the Camera, hides underground and rises elsewhere.
void stepStomper(EnemyContext& context, Enemy& e);

}  // namespace blixes
