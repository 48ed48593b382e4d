#pragma once

namespace blixes {

// One sound file opened for playing, with the meaning a media device gives its requests. Positions
// and lengths are in milliseconds; volume runs from 0 (silent) to 1000 (full). A clip without media
// (its file missing) ignores every request and reports position and length 0.
class SoundClip {
public:
    virtual ~SoundClip() = default;
    // From the current position; a clip at its end starts again from the beginning, and a clip that
    // is playing goes on as it is.
    virtual void play() = 0;
    virtual void stop() = 0;                  // stays where it is
    virtual void rewind() = 0;                // back to the start, and stopped there
    virtual void seek(int milliseconds) = 0;  // stopped at that position
    virtual int position() = 0;               // the length once it has played to its end
    virtual int length() = 0;
    virtual bool playing() = 0;
    virtual void setVolume(int volume) = 0;
};

}  // namespace blixes
