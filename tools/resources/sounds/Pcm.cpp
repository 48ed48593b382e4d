/*
 * Scales samples in two passes, first finding the largest magnitude, then applying peak / loudest;
 * silence returns early, which avoids dividing by zero.
 */
#include "resources/sounds/Pcm.h"

#include <algorithm>
#include <cmath>

namespace blixes {

void normalise(Pcm& pcm, double peak) {
    float loudest = 0.0f;
    for (float s : pcm.samples)
        loudest = std::max(loudest, std::abs(s));
    if (loudest <= 0.0f) return;
    const float gain = static_cast<float>(peak) / loudest;
    for (float& s : pcm.samples)
        s *= gain;
}

}  // namespace blixes
