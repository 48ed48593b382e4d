#pragma once

#include <optional>

#include "characters/Character.h"

namespace blixes {

// One tick of the hurt sequence of a hurt, living Character: the hurt row's frames run three times, then one energy
// point goes (the Character dies when none is left), then the recover row runs for 25 ticks and the blink begins.
// Gives the row to show instead of the chosen one on the tick the recovery ends.
std::optional<int> hurtSequence(Character& c);

// One tick of a dead Character's death animation. False once it has run its course: the body is no longer drawn.
bool deathSequence(Character& c);

// The number of draws after which a dead current Character hands control over.
inline constexpr int DeathHandOverTicks = 35;

}  // namespace blixes
