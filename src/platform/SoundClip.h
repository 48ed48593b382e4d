#pragma once

namespace blixes {

// One sound file opened for playing. Positions and lengths are in milliseconds;
// volume runs from 0 (silent) to 1000 (full). A clip without media ignores every request.
class SoundClip {
public:
    virtual ~SoundClip() = default;
    virtual void play() = 0;  // from the current position
    virtual void stop() = 0;
    virtual void rewind() = 0;  // back to the start
    virtual void seek(int milliseconds) = 0;
    virtual int position() = 0;
    virtual int length() = 0;
    virtual bool playing() = 0;
    virtual void setVolume(int volume) = 0;
};

}  // namespace blixes
