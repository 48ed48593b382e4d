#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <string>

#include "platform/SoundClip.h"

namespace blixes {

// A sound file decoded whole into memory and played on a mixer channel of its own.
class SdlSoundClip final : public SoundClip {
public:
    SdlSoundClip(const std::string& path, bool audioAvailable);
    ~SdlSoundClip() override;
    SdlSoundClip(const SdlSoundClip&) = delete;
    SdlSoundClip& operator=(const SdlSoundClip&) = delete;

    void play() override;
    void stop() override;
    void rewind() override;
    void seek(int milliseconds) override;
    int position() override;
    int length() override { return length_; }
    bool playing() override;
    void setVolume(int volume) override;

private:
    int bytesPerMillisecond() const;
    void halt();

    Mix_Chunk* chunk_ = nullptr;
    Mix_Chunk* section_ = nullptr;  // the part of chunk_ from the play position on
    int channel_ = -1;
    int length_ = 0;
    int position_ = 0;
    std::uint64_t startedAt_ = 0;
    int volume_ = MIX_MAX_VOLUME;
};

}  // namespace blixes
