#pragma once

#include "characters/Character.h"

namespace blixes {

// The animation rows every Character's SpriteSheet holds, as the world drawing chooses them.
struct AnimationRows {
    static constexpr int Portrait = 0;    // the InterfaceBar portrait
    static constexpr int LongFall = 6;    // a fall of more than 25 rows
    static constexpr int Working = 19;
    static constexpr int ThrownRight = 13;  // Zureva's thrown object in flight
    static constexpr int ThrownLeft = 14;
};

// What a Character shows in the world this tick: its row and frame, or nothing.
struct WorldAnimation {
    bool drawn = false;
    int row = 0;
    int frame = 0;
};

// The idle frame for idleTicks 150 .. 189: frames 0 to 4 at two ticks each, 4 held for 20 ticks, then 5 to 9.
int idleFrame(int idleTicks);

// The row the Character's state chooses, first matching state first, with the frame rules that go with it: the idle
// schedule (and its end at 190 ticks), Zureva's slide cycling one frame a tick, frame 0 for a long fall, and the hurt,
// recover and death sequences, which advance here once per tick for a Character drawn in the world.
// `drawn` is false when a death animation has run its course.
WorldAnimation chooseRow(Character& c);

// The drawing gate and the row: the blink after a hurt sequence, a steering Character's hurt, the Characters
// the world does not show (hidden, steering, inside a Machine), then chooseRow and the frame range of its row.
// Whether the Character's box is in view is the caller's test.
WorldAnimation worldAnimation(Character& c);

// The frame of the Character's InterfaceBar portrait, stepping its portraitFrame: the current Character's portrait
// grows to 9 and rests there, the others' fall to 10 (their resting frame), a dead Character shows 11.
int portraitFrame(Character& c, bool isCurrent);

}  // namespace blixes
