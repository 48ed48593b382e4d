#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace blixes {

// What the video's window sends while it plays.
struct VideoInput {
    enum class Kind {
        Key,    // a key went down (auto-repeat included)
        Close,  // the window was closed, or the video engine ended
    };
    Kind kind = Kind::Key;
    int virtualKey = 0;  // for Key: its Windows virtual-key code (platform/VirtualKeys.h)
};

// One video in a window of its own, operated the way a media control window is: open a file,
// play, pause, stop, seek, read the position and the length in milliseconds, set the volume
// (0..1000, 1000 is the file's own level). Seeking leaves the video stopped, as stop does, at the
// new position. At the end of the file the video holds its last frame and the position equals
// the length; play from there starts again from the beginning.
class VideoPlayback {
public:
    virtual ~VideoPlayback() = default;

    // Opens the file, stopped at its start; the window shows it. False when the file cannot be
    // played (error() says why); nothing is open then, and position and length are 0.
    virtual bool open(const std::string& path) = 0;
    virtual std::string error() const = 0;
    virtual void close() = 0;

    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    virtual void seek(std::int64_t milliseconds) = 0;
    virtual std::int64_t position() = 0;
    virtual std::int64_t length() = 0;

    virtual void setVolume(int volume) = 0;
    virtual int volume() const = 0;

    // Hides the mouse pointer over the video's window, or leaves it visible.
    virtual void setCursorHidden(bool hidden) = 0;

    // Waits at most timeoutMs for the window's next input; nothing when none came in time.
    virtual std::optional<VideoInput> waitInput(int timeoutMs) = 0;
};

}  // namespace blixes
