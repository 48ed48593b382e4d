/*
 * Scales one generator draw linearly, so each call advances its state once.
 */
#include "platform/RandomBetween.h"

namespace blixes {

double randomBetween(GameRandom& random, double a, double b) {
    return a + (random.next() / static_cast<double>(GameRandom::Max)) * (b - a);
}

}  // namespace blixes
