#pragma once

#include "world/Projectile.h"

namespace blixes {

// Half the gravity of an arcing shot, in pixels per time unit squared.
inline constexpr double HalfGravity = 4.9;
// A straight shot's flight per tick, in pixels.
inline constexpr int StraightShotSpeed = 10;

// One tick of a straight shot: 10 pixels along its direction.
void straightStep(Projectile& shot);

// One tick of an arcing shot (the pacer's lobs and the Machines' shots): its time grows by its time step and its
// offsets follow the throw of its speed and angle, toward its direction, under gravity. The shot is at
// (originX + dx, originY + dy) in stage pixels.
void ballisticStep(Projectile& shot);

}  // namespace blixes
