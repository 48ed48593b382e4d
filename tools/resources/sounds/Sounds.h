#pragma once

#include "resources/ResWriter.h"

namespace blixes {

// Writes every sound file the game opens under res/sound/: the menu tune, the two stage tracks and the
// guitar loop synthesised in code, the six effects, and the Characters' voices and the fail voices
// spoken by espeak-ng; encoded by LAME where the game opens .mp3, 16-bit WAV where it opens .wav.
// The same bytes on every build. Throws std::runtime_error when a program is missing or fails.
void buildSounds(const ResWriter& res);

}  // namespace blixes
