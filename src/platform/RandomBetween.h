#pragma once

#include "platform/Random.h"

namespace blixes {

// A real between a and b from the game's generator: a + (r / 32767) x (b - a), so both ends can occur (b only when
// the generator gives its largest value).
double randomBetween(GameRandom& random, double a, double b);

}  // namespace blixes
