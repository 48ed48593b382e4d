#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/SoundClip.h"
#include "platform/headless/HeadlessPlatform.h"

namespace blixes {

// The playing time of a sound file in milliseconds, read from a WAV file's header or by counting
// an MP3 file's frames; nothing for a file that is neither or cannot be read.
std::optional<int> soundFileLength(const std::string& path);

// A headless sound clip: records every request that reaches its media (play, stop, rewind,
// "seek N", "volume N") with the GameTick it came in, and plays on the virtual clock.
// A file whose length cannot be read counts as 1 s long.
class RecordingSoundClip final : public SoundClip {
public:
    RecordingSoundClip(std::string path, bool hasMedia, BoundedLog<HeadlessRecord::SoundCall>& log,
                       const std::int64_t& clock, const std::int64_t& tick);

    void play() override;
    void stop() override;
    void rewind() override;
    void seek(int milliseconds) override;
    int position() override;
    int length() override { return hasMedia_ ? length_ : 0; }
    bool playing() override;
    void setVolume(int volume) override;

    int volume() const { return volume_; }

private:
    void note(const std::string& operation);
    int positionNow() const;

    std::string path_;
    bool hasMedia_;
    BoundedLog<HeadlessRecord::SoundCall>& log_;
    const std::int64_t& clock_;
    const std::int64_t& tick_;
    int length_ = 1000;
    int position_ = 0;  // where play began, or where it stopped
    bool started_ = false;
    std::int64_t startedAt_ = 0;
    int volume_ = 1000;
};

}  // namespace blixes
