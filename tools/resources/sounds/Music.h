#pragma once

#include "resources/sounds/Pcm.h"

namespace blixes {

// The demo music, composed in code: a melody over a chord progression with bass, an accompaniment and
// drums, each a loop of whole bars whose release tails wrap round to its start.
inline constexpr int MusicSampleRate = 32000;

Pcm menuTune();     // C major, 110 beats a minute, 16 bars: a bright square lead
Pcm stageTrack1();  // G major, 128 beats a minute, 24 bars: a driving pulse lead
Pcm stageTrack2();  // F major, 104 beats a minute, 16 bars: marimba and shaker
Pcm guitarLoop();   // E minor power chords on an overdriven guitar, 120 beats a minute, 4 bars

}  // namespace blixes
