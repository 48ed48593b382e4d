#include "enemies/EnemyBehaviours.h"
#include "enemies/EnemyRules.h"
#include "platform/RandomBetween.h"

namespace blixes {

namespace {

constexpr double TickTime = 1.0 / 3;  // a pass's time unit is 3 ticks
constexpr double PaceAcceleration = 0.15;
constexpr double SpeedStep = 0.1;
// The speed search after a push-back ends at the smallest speed it tries.
constexpr double SmallestSpeed = SpeedStep;
// A cut range speeds up over less than this fraction of itself.
constexpr double CutRangeFraction = 0.52;
// No speed fits a very narrow cut range: the pass then speeds up over its first half and brakes over the second.
constexpr double FallbackFraction = 0.5;
// The braking phase starts at this speed, in cells per time unit.
constexpr double BrakeStartSpeed = 2.0;
constexpr int AttackStrip = 2;  // after 1 - dir
// The lob: frames 0 to 6, frame 6 held; the seed leaves on the first hold tick, the attack ends on the seventh.
constexpr int AttackHeldFrame = 6;
constexpr int LobTick = 1;
constexpr int RewindTick = 6;
constexpr int AttackEndTick = 7;
constexpr int ShotsPerPass = 3;

bool fits(double fraction, double limit) {
    return fraction > 0 && fraction < limit;
}

void beginAttack(Enemy& e) {
    e.firedThisPass = true;
    e.attacking = true;
    e.subTicks = 0;
    e.walking = false;
    e.animation = reversedDirOf(e) + AttackStrip;
    e.frame = 0;
}

// At the end of a pass: the other way, over the stage file's range at the set-up speed.
void reverse(Enemy& e) {
    e.tally = 0;
    e.firedThisPass = false;
    e.facingRight = !e.facingRight;
    e.animation = reversedDirOf(e);
    e.acceleration = PaceAcceleration;
    e.cruiseSpeed = e.baseSpeed;
    e.leftBound = e.homeLeft;
    e.rightBound = e.homeRight;
    e.rangeWidth = static_cast<double>(e.rightBound) - e.leftBound;
    e.accelFraction = e.cruiseSpeed / e.acceleration / e.rangeWidth;
    e.decelFraction = 1 - e.accelFraction;
    e.phaseTime = 0;
    e.accelPending = e.cruisePending = e.decelPending = true;
}

// After Mr Blix's guard has pushed the Enemy back (it has turned already): the range ends where the Enemy is, and
// the pass slows down until it speeds up over less than about half of what is left.
void cutRange(Enemy& e) {
    if (e.facingRight) {
        e.leftBound = column(e);
        e.rangeWidth = e.rightBound - e.x;
    } else {
        e.rightBound = column(e);
        e.rangeWidth = e.x - e.leftBound;
    }
    if (e.rangeWidth <= 0) {
        // Pushed past the far end of its range: nothing is left to pace, so the pass is over.
        reverse(e);
        return;
    }
    double fraction = 0;
    do {
        if (e.cruiseSpeed > SmallestSpeed + SpeedStep / 2) e.cruiseSpeed -= SpeedStep;
        fraction = e.cruiseSpeed / e.acceleration / e.rangeWidth;
    } while (!fits(fraction, CutRangeFraction) && e.cruiseSpeed > SmallestSpeed + SpeedStep / 2);
    e.accelFraction = fits(fraction, CutRangeFraction) ? fraction : FallbackFraction;
    e.decelFraction = 1 - e.accelFraction;
    e.phaseTime = 0;
}

void launchLob(EnemyContext& context, Enemy& e) {
    Projectile* shot = e.launchShot();
    if (shot == nullptr) return;
    const int dir = dirOf(e);
    shot->dx = shot->dy = 0;
    shot->originY = static_cast<int>(e.y * 10 - 10);
    shot->originX = static_cast<int>(e.x * 10) + dir * 24 + 20;
    shot->time = 0;
    shot->angle = randomBetween(context.random, 0.2, 1.4);
    shot->speed = randomBetween(context.random, 30, 70);
    shot->timeStep = randomBetween(context.random, 0.1, 0.3);
    shot->rightward = e.facingRight;
}

void pace(EnemyContext& context, Enemy& e) {
    if (e.kind == 6 && !e.firedThisPass && seesCharacter(context.party, e)) {
        beginAttack(e);
        return;
    }
    e.phaseTime += TickTime;
    e.animation = reversedDirOf(e);
    e.frame = nextFrameLooping(e, e.animation, e.frame);

    const double progress = e.facingRight ? (e.x - e.leftBound) / e.rangeWidth : (e.rightBound - e.x) / e.rangeWidth;
    if (progress > 1) {
        // The lobber fires the rest of its pass's seeds before it turns.
        if (e.kind == 6 && !e.firedThisPass)
            beginAttack(e);
        else
            reverse(e);
        return;
    }
    if (e.accelFraction < progress && progress < e.decelFraction) {
        if (e.cruisePending) {
            e.cruisePending = false;
            e.accelPending = e.decelPending = true;
        }
        moveAhead(e, e.cruiseSpeed / 3);
        return;
    }
    double distance = 0;
    if (progress >= e.decelFraction) {
        if (e.decelPending) {
            e.decelPending = false;
            e.accelPending = e.cruisePending = true;
            e.signedAcceleration = -e.acceleration;
            e.phaseOriginX = e.x;
            e.brakeOriginTime = e.phaseTime - TickTime;
        }
        const double t = e.phaseTime - e.brakeOriginTime;
        distance = e.signedAcceleration * t * t / 2 + BrakeStartSpeed * t;
    } else {
        if (e.accelPending) {
            e.accelPending = false;
            e.cruisePending = e.decelPending = true;
            e.signedAcceleration = e.acceleration;
            e.phaseOriginX = e.facingRight ? e.leftBound : e.rightBound;
        }
        distance = e.signedAcceleration * e.phaseTime * e.phaseTime / 2;
    }
    e.x = e.facingRight ? e.phaseOriginX + distance : e.phaseOriginX - distance;
}

void attack(EnemyContext& context, Enemy& e) {
    // From the rewind on, the strip is back on its held frame at every tick.
    if (e.subTicks >= RewindTick) e.frame = AttackHeldFrame;
    ++e.frame;
    if (e.frame <= AttackHeldFrame) return;
    e.frame = AttackHeldFrame;
    ++e.subTicks;
    if (e.subTicks == LobTick) launchLob(context, e);
    if (e.subTicks == RewindTick) e.frame = 0;
    if (e.subTicks >= AttackEndTick) {
        ++e.tally;
        if (e.tally < ShotsPerPass) e.firedThisPass = false;
        e.attacking = false;
        e.walking = true;
        e.animation = reversedDirOf(e);
        e.frame = 0;
        e.subTicks = 0;
    }
}

}  // namespace

void stepPacer(EnemyContext& context, Enemy& e) {
    if (e.kind == 6) moveShots(context, e);
    if (e.dead) return;
    if (touchCharacters(context, e)) cutRange(e);
    if (e.walking)
        pace(context, e);
    else if (e.kind == 6 && e.attacking)
        attack(context, e);
}

}  // namespace blixes
