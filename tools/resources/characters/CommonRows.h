#pragma once

#include "data/Picture.h"
#include "resources/characters/CharacterArt.h"

namespace blixes::art {

// The animation rows every Character has, each made from the Character's own drawing by one parametrised pose.

// The walk cycle at phase (radians; frame f of ten is 2 pi f / 10). Phase 0 is the stance the Character stands
// in when it stops: both feet down, a short step apart.
void walkPose(Figure& figure, const Gait& gait, double phase);
// Gentle breathing at phase.
void breathe(Figure& figure, double phase);
// The eyelids of a blink centred on frame `at`: shut there, half shut a frame either side.
double blinkLid(int frame, int at);

// Row 0: the HUD portrait. Frames 0 .. 9 run from "not selected" (looking away, paler) to "selected" (facing the
// player, bright, smiling); 8 and 9 are both the complete selected portrait; 10 is the not-selected rest; 11 the
// portrait of a dead Character.
Picture portraitRow(const CharacterArt& art);

enum class IdleKind {
    Gesture,     // the Character's own gesture (waving, yawning, leaning on the stick)
    LookAround,  // a glance back and forth and a blink, for poses that keep the hands busy
};
// Frames 0 .. 4 go into the idle pose, 4 is held, 5 .. 9 come back out of it to the stance.
Picture idleRow(const CharacterArt& art, Facing facing, const Figure& base, IdleKind kind);
// Ten frames of walking; frame 0 is the stance.
Picture walkRow(const CharacterArt& art, Facing facing, const Figure& base);
// Ten frames of climbing, seen from behind: hands and feet reach up the rungs in turn.
Picture climbRow(const CharacterArt& art);
// Hanging on a ladder with nothing to do: one hand lets go and the body swings out and back.
Picture ladderIdleRow(const CharacterArt& art);
// Three frames of a long, fatal fall: arms and legs flailing.
Picture longFallRow(const CharacterArt& art);
// Ten frames: a start of shock, toppling over onto the back, lying still and fading.
Picture deathRow(const CharacterArt& art);
// Ten frames: sinking into the water with arms up, bubbles rising.
Picture drowningRow(const CharacterArt& art);
// Ten frames: recoiling from the blow, then shaking; frame 9 is held while the hurt lasts.
Picture hurtRow(const CharacterArt& art, Facing facing, const Figure& base);
// Three frames looping: dazed, swaying, stars circling the head.
Picture recoverRow(const CharacterArt& art);
// Thirteen frames: 0 whole, breaking up into sparkles until 12 is almost gone.
Picture appearanceRow(const CharacterArt& art);
// Ten frames turning a crank with both hands.
Picture workRow(const CharacterArt& art, const Figure& base);
// The picture of the rows the game never draws: one empty frame.
Picture gapRow();

}  // namespace blixes::art
