#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <string>

#include "platform/SoundClip.h"

namespace blixes {

// A sound file decoded whole into memory and played on a mixer channel of its own, so that any
// number of clips sound at once. Playing from a position plays a view of the samples from there on.
// Without a sound device, or without the file, it is a clip without media.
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
    // Stops the channel if it still plays this clip and releases the view.
    void halt();
    int elapsed() const;

    Mix_Chunk* chunk_ = nullptr;
    Mix_Chunk* section_ = nullptr;  // the part of chunk_ from the play position on
    int channel_ = -1;
    bool started_ = false;  // play began and neither stop nor a seek came since
    int frequency_ = 0;
    int frameBytes_ = 0;  // bytes of one sample frame of the device's format
    int length_ = 0;
    int position_ = 0;  // where play began, or where it stopped
    std::uint64_t startedAt_ = 0;
    int volume_ = MIX_MAX_VOLUME;
};

}  // namespace blixes
