#include "enemies/ShotPaths.h"

#include <cmath>

namespace blixes {

void straightStep(Projectile& shot) {
    shot.dx += shot.rightward ? StraightShotSpeed : -StraightShotSpeed;
}

void ballisticStep(Projectile& shot) {
    shot.time += shot.timeStep;
    const double t = shot.time;
    const int sign = shot.rightward ? 1 : -1;
    // Rounded to the nearest pixel the game's way: half a pixel added, then truncated toward zero.
    shot.dx = sign * static_cast<int>(std::cos(shot.angle) * shot.speed * t + 0.5);
    shot.dy = -static_cast<int>(std::sin(shot.angle) * shot.speed * t - HalfGravity * t * t + 0.5);
}

}  // namespace blixes
