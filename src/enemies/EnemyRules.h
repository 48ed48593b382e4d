#pragma once

#include "characters/Character.h"
#include "enemies/EnemyStep.h"
#include "world/Enemy.h"

namespace blixes {

// The rules several kinds share. "dir" is 1 facing right and 0 facing left; "ahead" is toward the facing side.

inline int dirOf(const Enemy& e) {
    return e.facingRight ? 1 : 0;
}
// Kinds 4 to 7 number the strip facing right first: 1 - dir is 0 facing right.
inline int reversedDirOf(const Enemy& e) {
    return 1 - dirOf(e);
}
inline void moveAhead(Enemy& e, double cells) {
    e.x += e.facingRight ? cells : -cells;
}
inline int column(const Enemy& e) {
    return static_cast<int>(e.x);
}
inline int row(const Enemy& e) {
    return static_cast<int>(e.y);
}
// The row the Enemy's feet stand on.
inline int feetRow(const Enemy& e) {
    return row(e) + e.height;
}
inline int feetRow(const Character& c) {
    return c.cellY + c.cellH;
}

// Frames of the strip in the Enemy's sheet; 0 for a strip the sheet lacks.
int stripFrameCount(const Enemy& e, int strip);
// The animation step of a looping strip: the next frame, back to 0 past the last (and 0 for a missing strip).
int nextFrameLooping(const Enemy& e, int strip, int frame);

// The blow a Character takes from an Enemy: its hurt sequence starts and the hit sound is queued.
void hitCharacter(Character& c);

// Moves every shot in flight once and tests it, in launch order: a Character in its hit box is hit (or, Mr Blix
// guarding and facing the shot, blocks it), a stopping cell just behind its front removes it, and so does leaving
// the TileGrid sideways or below. Runs also for a dead Enemy.
void moveShots(EnemyContext& context, Enemy& e);

// Body contact with the Characters standing on the Enemy's feet row, in party order: each touching one is hit,
// unless Mr Blix guarding right in its face pushes the Enemy back, which ends the test. True after a push-back.
bool touchCharacters(EnemyContext& context, Enemy& e);

// Whether a living Character stands ahead within 30 columns, its feet within 3 rows of the Enemy's; never while
// `sightCooldown` runs.
bool seesCharacter(const Party& party, const Enemy& e);

// Launches a straight shot from the Enemy as its kind throws it (kinds 0 to 4); dropped while all the Enemy's
// shots are in flight.
void launchStraightShot(Enemy& e);

// Whether a box of w x h pixels at (sx, sy) on the screen has a corner inside (0, 0) .. (right, bottom).
bool boxOnScreen(int sx, int sy, int w, int h, int right, int bottom);

}  // namespace blixes
