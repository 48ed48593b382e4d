#include "enemies/EnemyBehaviours.h"
#include "enemies/EnemyRules.h"

namespace blixes {

namespace {

constexpr double WalkSpeed = 0.7;
constexpr int WalkStrip = 0;
constexpr int TurnStrip = 2;
constexpr int ThrowStrip = 4;
// The turn-around holds frame 5 for 15 ticks; its other frames and the throw's run at half speed.
constexpr int TurnHeldFrame = 5;
constexpr int TurnHoldTicks = 15;
// The throw holds frame 6 for 7 ticks and lets the shot go on the second of them.
constexpr int ThrowHeldFrame = 6;
constexpr int ThrowHoldTicks = 7;
constexpr int ThrowReleaseTick = 1;
// In mode 1 at most three sightings in a row are answered.
constexpr int MostAnsweredSightings = 3;

// The range end is reached at or past the bound on the facing side.
bool atRangeEnd(const Enemy& e) {
    return e.facingRight ? column(e) + e.width >= e.rightBound : column(e) <= e.leftBound;
}

void walk(EnemyContext& context, Enemy& e) {
    e.noticed = seesCharacter(context.party, e);
    if (e.mode == 1 && e.noticed) {
        ++e.tally;
        if (e.tally > MostAnsweredSightings) {
            e.tally = MostAnsweredSightings;
            e.noticed = false;
        }
    }
    if (e.noticed || atRangeEnd(e)) {
        e.walking = false;
        e.turningBack = false;
        e.throwing = true;
        e.frame = 0;
        e.animation = dirOf(e) + ThrowStrip;
        return;
    }
    moveAhead(e, WalkSpeed);
    e.animation = dirOf(e) + WalkStrip;
    e.frame = nextFrameLooping(e, e.animation, e.frame);
}

void turnAround(Enemy& e) {
    e.tally = 0;
    e.animation = dirOf(e) + TurnStrip;
    if (e.frame == TurnHeldFrame) {
        e.subTicks = (e.subTicks + 1) % TurnHoldTicks;
        if (e.subTicks == 0) ++e.frame;
        return;
    }
    e.subTicks = (e.subTicks + 1) % 2;
    if (e.subTicks != 0) return;
    ++e.frame;
    if (e.frame >= stripFrameCount(e, e.animation)) {
        e.turningBack = false;
        e.facingRight = !e.facingRight;
        e.walking = true;
        e.animation = dirOf(e) + WalkStrip;
        e.frame = 0;
    }
}

void throwShot(Enemy& e) {
    e.animation = dirOf(e) + ThrowStrip;
    if (e.frame != ThrowHeldFrame) {
        e.subTicks = (e.subTicks + 1) % 2;
        if (e.subTicks == 0) ++e.frame;
        return;
    }
    if (e.subTicks == ThrowReleaseTick) launchStraightShot(e);
    e.subTicks = (e.subTicks + 1) % ThrowHoldTicks;
    if (e.subTicks != 0) return;
    e.throwing = false;
    if ((e.mode == 0 || e.mode == 1) && e.noticed) {
        // The throw answered a sighting: it walks on the same way.
        e.walking = true;
        e.noticed = false;
        e.animation = dirOf(e) + WalkStrip;
    } else {
        e.turningBack = true;
        e.walking = false;
        e.animation = dirOf(e) + TurnStrip;
    }
    e.frame = 0;
}

}  // namespace

void stepThrower(EnemyContext& context, Enemy& e) {
    moveShots(context, e);
    if (e.dead) return;
    touchCharacters(context, e);
    if (e.walking) walk(context, e);
    if (e.turningBack) turnAround(e);
    if (e.throwing) throwShot(e);
}

}  // namespace blixes
