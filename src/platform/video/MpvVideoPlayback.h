#pragma once

#include <memory>
#include <string>

#include "platform/video/VideoPlayback.h"

namespace blixes {

struct MpvPlaybackOptions {
    std::string windowTitle;
    bool fullScreen = true;
    // mpv's output drivers; empty picks the machine's own. "null" plays without a window or a
    // sound device, in real time, which is what the tests use.
    std::string videoOutput;
    std::string audioOutput;
    // Playback speed: 1 is normal; the tests play faster.
    double speed = 1.0;
};

// A VideoPlayback on libmpv. mpv opens its own window; its default key bindings are off, and
// the keys pressed in the window arrive through waitInput.
class MpvVideoPlayback final : public VideoPlayback {
public:
    // Throws std::runtime_error when libmpv cannot be started.
    explicit MpvVideoPlayback(const MpvPlaybackOptions& options);
    ~MpvVideoPlayback() override;
    MpvVideoPlayback(const MpvVideoPlayback&) = delete;
    MpvVideoPlayback& operator=(const MpvVideoPlayback&) = delete;

    bool open(const std::string& path) override;
    std::string error() const override;
    void close() override;
    void play() override;
    void pause() override;
    void stop() override;
    void seek(std::int64_t milliseconds) override;
    std::int64_t position() override;
    std::int64_t length() override;
    void setVolume(int volume) override;
    int volume() const override;
    void setCursorHidden(bool hidden) override;
    std::optional<VideoInput> waitInput(int timeoutMs) override;

    // Feeds a key press into mpv's input as if it were typed in the window; it comes back
    // through waitInput. For tests and scripted runs.
    void pressKey(int virtualKey);

    // The volume mpv itself plays at, in mpv's percent.
    double engineVolume() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace blixes
