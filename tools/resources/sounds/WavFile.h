#pragma once

#include <optional>
#include <span>
#include <vector>

#include "resources/sounds/Pcm.h"

namespace blixes {

// A 16-bit mono PCM WAV file of the sound; samples beyond -1..1 are clipped.
std::vector<unsigned char> wavBytes(const Pcm& pcm);

// The sound of a 16-bit PCM WAV file (channels mixed down to one); nothing for any other file.
std::optional<Pcm> readWav(std::span<const unsigned char> bytes);

}  // namespace blixes
