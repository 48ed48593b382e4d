#pragma once

#include <cstdint>

#include "platform/Random.h"

namespace blixes::enemytest {

// A seed after which the game's generator gives `value` (0..32767) next: the state that steps to value << 16.
inline std::uint32_t seedGiving(int value) {
    constexpr std::uint32_t Multiplier = 214013u;
    constexpr std::uint32_t Increment = 2531011u;
    // Newton's iteration for the inverse of the odd multiplier modulo 2^32; each round doubles the correct bits.
    std::uint32_t inverse = Multiplier;
    for (int i = 0; i < 5; ++i)
        inverse *= 2u - Multiplier * inverse;
    return ((static_cast<std::uint32_t>(value) << 16) - Increment) * inverse;
}

inline GameRandom generatorGiving(int value) {
    GameRandom random;
    random.seed(seedGiving(value));
    return random;
}

inline GameRandom seededWith(std::uint32_t seed) {
    GameRandom random;
    random.seed(seed);
    return random;
}

}  // namespace blixes::enemytest
