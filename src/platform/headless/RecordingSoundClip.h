#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/SoundClip.h"
#include "platform/headless/HeadlessPlatform.h"

namespace blixes {

// A headless sound clip: records every request and plays on the virtual clock.
// Its length is read from a WAV file's header; other files count as 1 s long.
class RecordingSoundClip final : public SoundClip {
public:
    RecordingSoundClip(std::string path, bool hasMedia, std::vector<HeadlessRecord::SoundCall>& log,
                       const std::int64_t& clock, const std::int64_t& tick);

    void play() override;
    void stop() override;
    void rewind() override;
    void seek(int milliseconds) override;
    int position() override;
    int length() override { return hasMedia_ ? length_ : 0; }
    bool playing() override;
    void setVolume(int volume) override;

private:
    void note(const std::string& operation);
    int positionNow() const;

    std::string path_;
    bool hasMedia_;
    std::vector<HeadlessRecord::SoundCall>& log_;
    const std::int64_t& clock_;
    const std::int64_t& tick_;
    int length_ = 1000;
    int position_ = 0;
    bool playing_ = false;
    std::int64_t startedAt_ = 0;
};

}  // namespace blixes
