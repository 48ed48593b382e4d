#pragma once

namespace blixes {

enum class VoiceKind { None, Voice, IdleVoice, FailVoice };

// The one voice clip the game is waiting to end: while it plays, further voice requests are dropped.
struct VoiceTracker {
    VoiceKind kind = VoiceKind::None;
    int clip = -1;
    int character = -1;  // Party index; -1 for a fail voice and when none is tracked

    bool tracking() const { return kind != VoiceKind::None; }
    void clear() { *this = VoiceTracker{}; }
};

}  // namespace blixes
