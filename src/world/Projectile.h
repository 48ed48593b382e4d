#pragma once

#include <cstdint>

namespace blixes {

// A shot in flight. A straight shot flies along x only, from a column in cells; an arcing shot (kind 6 and the
// Machines' shots) follows a ballistic path from a point in pixels.
struct Projectile {
    std::int32_t dx = 0;       // horizontal offset in pixels from the origin
    std::int32_t dy = 0;       // vertical offset in pixels from the origin, negative upward; 0 for a straight shot
    std::int32_t originY = 0;  // launch height in stage pixels
    std::int32_t originX = 0;  // launch column in cells (straight), launch x in stage pixels (arcing)
    double speed = 0;          // launch speed of an arcing shot
    double angle = 0;          // launch angle of an arcing shot, radians above the horizontal
    double timeStep = 0;       // time added per tick to an arcing shot
    double time = 0;           // flight time of an arcing shot
    bool rightward = false;

    bool operator==(const Projectile&) const = default;
};

}  // namespace blixes
