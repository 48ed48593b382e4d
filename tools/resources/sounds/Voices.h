#pragma once

#include <array>
#include <string>
#include <vector>

#include "resources/sounds/SoundPrograms.h"

namespace blixes {

// What each Character says, and in which voice: a small, high Little Blix, a slow, deep Mr Blix and a
// gruff Zureva; the fail voices are a weary narrator.
struct SpokenClip {
    std::string file;  // under res/sound/
    SoundPrograms::Voice voice;
    std::string text;
};

// Every voice, idle voice and fail voice clip the game opens.
std::vector<SpokenClip> spokenClips();

}  // namespace blixes
