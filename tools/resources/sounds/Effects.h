#pragma once

#include "resources/sounds/Pcm.h"

namespace blixes {

inline constexpr int EffectSampleRate = 22050;

// The six short effects, by effect index: 0 a Character is hit ("bonk" falling away), 1 an Enemy is hit
// by the stick (a thwack), 2 a switch (click-clack), 3 a note found (a two-note chime), 4 an Item picked
// up (a rising arpeggio), 5 an item eaten (three munches).
Pcm effectSound(int index);

}  // namespace blixes
