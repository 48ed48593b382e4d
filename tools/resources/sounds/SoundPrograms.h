#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "resources/sounds/Pcm.h"

namespace blixes {

// The programs the sound builder runs: LAME's encoder and the espeak-ng speech synthesiser. Each call
// works in a scratch folder of its own and throws std::runtime_error naming the program when it fails.
class SoundPrograms {
public:
    // Finds both programs on the PATH and makes the scratch folder; throws when either is missing.
    SoundPrograms();
    ~SoundPrograms();
    SoundPrograms(const SoundPrograms&) = delete;
    SoundPrograms& operator=(const SoundPrograms&) = delete;

    // The sound as an MP3 file at a constant bit rate (kbit/s). `name` tells the scratch files apart
    // and must be unique among calls that run at once.
    std::vector<unsigned char> encodeMp3(const Pcm& pcm, int kbps, const std::string& name) const;

    struct Voice {
        std::string name;  // an espeak-ng voice with its variant, "en+f4"
        int pitch;         // 0..99
        int speed;         // words a minute
    };
    // The text spoken by the voice.
    Pcm speak(const Voice& voice, const std::string& text, const std::string& name) const;

private:
    std::filesystem::path lame_;
    std::filesystem::path espeak_;
    std::filesystem::path scratch_;
};

}  // namespace blixes
