#include <algorithm>

#include "enemies/EnemyBehaviours.h"
#include "enemies/EnemyRules.h"

namespace blixes {

namespace {

constexpr double SlowSpeed = 0.3;
constexpr double FastSpeed = 0.7;
constexpr double FallSpeed = 0.5;
constexpr int PauseLength = 10;
// The attack: the shot leaves on its 9th tick, frame 9 holds from the 10th to the 34th, the 35th turns.
constexpr int AttackShotTick = 9;
constexpr int AttackHoldFrom = 10;
constexpr int AttackHoldTo = 34;
constexpr int AttackEndTick = 35;
constexpr int AttackHeldFrame = 9;
constexpr int LongFallTicks = 10;

// Strips, by facing pair: dir is added.
constexpr int WalkStrip = 0;
constexpr int NoticeStrip = 2;
constexpr int AttackStrip = 4;
constexpr int FallStrip = 8;
constexpr int LongFallStrip = 10;

bool holdsUpAfterLongFall(CellCode code) {
    return code == CellCode::Solid || code == CellCode::LadderTop || code == CellCode::MoverTop ||
           code == CellCode::MovingTop;
}

// Whether the row under the feet holds the Enemy. A Deadly cell kills it, and so does a hard landing after a long
// fall; a soft landing (on Wall, say) ends the long fall. The grid's edge is a floor.
bool floorCheck(const TileGrid& grid, Enemy& e) {
    if (e.dead) return true;
    const int under = feetRow(e) + 1;
    for (int c = column(e); c < column(e) + e.width; ++c) {
        const CellCode code = grid.cellOrSolid(under, c);
        if (e.fellFar && holdsUpAfterLongFall(code)) {
            e.hurt();
            return true;
        }
        if (code == CellCode::Deadly) {
            e.hurt();
            return true;
        }
        if (code == CellCode::Empty) return false;
    }
    e.fellFar = false;
    return true;
}

// One falling tick after the Enemy has dropped half a row. The first fall of its life fixes the drift for every
// fall after it; from the tenth falling tick on, the fall is a long one.
void fallStep(Enemy& e) {
    if (e.fallTicks == -1) {
        if (e.facingRight) {
            const double drift = (77.1 - e.x) / 10;
            e.fallDrift = drift > 0 ? drift : 0;
        } else {
            const double drift = (83 - e.width - e.x) / 10;
            e.fallDrift = drift < 0 ? drift : 0;
        }
    }
    ++e.fallTicks;
    if (e.fallTicks == LongFallTicks) {
        e.fallTicks = LongFallTicks - 1;
        e.frame = 0;
        e.animation = dirOf(e) + LongFallStrip;
        e.fellFar = true;
    } else {
        e.frame = e.fallTicks;
        e.x += e.fallDrift;
        e.animation = dirOf(e) + FallStrip;
    }
}

void beginTurn(Enemy& e) {
    e.turning = true;
    e.turnHold = true;
    e.frame = 0;
    e.animation = dirOf(e) + NoticeStrip;
}

// The turn strip at half speed, pausing on frame 4 and again on frame 0 after frame 9. True when it has taken the
// tick's animation step.
bool turnStep(Enemy& e) {
    if (!e.turning) return false;
    if (e.turnHold) {
        e.turnHold = false;
        return true;
    }
    ++e.frame;
    if (e.frame == 4) {
        e.resting = true;
        e.pauseTicks = 0;
    }
    if (e.frame == 10) {
        e.frame = 0;
        e.resting = true;
        e.pauseTicks = 0;
        e.turning = false;
    }
    e.turnHold = true;
    return true;
}

// The end of a pause: what follows depends on whether a sighting is being answered.
void endPause(Enemy& e) {
    if (!e.turning) {
        if (e.noticed && (e.mode == 0 || e.mode == 2)) {
            if (e.fast) {
                // The charge has ended at the range end: back at the slow speed the other way.
                e.walking = true;
                e.fast = false;
                e.noticed = false;
                e.facingRight = !e.facingRight;
            } else {
                e.walking = false;
                e.fast = true;
            }
            e.animation = dirOf(e);
        } else if (e.noticed && e.mode == 1) {
            e.frame = -1;  // the animation step raises it to the attack's first frame
            e.animation = dirOf(e) + AttackStrip;
        } else if (!e.noticed) {
            e.facingRight = !e.facingRight;
            e.animation = dirOf(e);
        }
    }
    e.resting = false;
    e.pauseTicks = 0;
}

bool attackShown(const Enemy& e) {
    return (e.mode == 1 || e.mode == 2) && (e.animation == AttackStrip || e.animation == AttackStrip + 1);
}

bool atRangeEnd(const Enemy& e) {
    return e.facingRight ? e.rightBound <= e.x + e.width : e.leftBound >= e.x;
}

}  // namespace

void stepPatroller(EnemyContext& context, Enemy& e) {
    moveShots(context, e);
    if (e.dead) return;
    touchCharacters(context, e);

    if (!floorCheck(context.grid, e)) {
        e.y += FallSpeed;
        fallStep(e);
        return;
    }

    if (!e.noticed && seesCharacter(context.party, e)) {
        if (e.mode == 1) {
            e.resting = true;
            e.pauseTicks = 0;
            e.frame = 0;
            e.animation = dirOf(e) + NoticeStrip;
            e.noticed = true;
        } else if (e.mode == 0 || e.mode == 2) {
            beginTurn(e);
            e.noticed = true;
        }
    }

    if (e.resting) {
        if (e.pauseTicks != PauseLength) {
            ++e.pauseTicks;
            return;
        }
        endPause(e);
    }

    if (attackShown(e)) {
        ++e.pauseTicks;
        if (e.pauseTicks == AttackEndTick) {
            e.facingRight = !e.facingRight;
            e.animation = dirOf(e);
            e.noticed = false;
            e.pauseTicks = 0;
        }
        if (e.pauseTicks == AttackShotTick) launchStraightShot(e);
        if (e.pauseTicks >= AttackHoldFrom && e.pauseTicks <= AttackHoldTo) {
            e.frame = AttackHeldFrame;
            return;
        }
    } else if (!e.turning) {
        if (e.walking)
            moveAhead(e, SlowSpeed);
        else if (e.fast)
            moveAhead(e, FastSpeed);
        if (atRangeEnd(e)) {
            e.sightCooldown = std::max(e.sightCooldown - 1, 0);
            if (e.mode == 0) {
                beginTurn(e);
            } else if (e.mode == 1 || e.mode == 2) {
                e.animation = dirOf(e) + AttackStrip;
                e.frame = 0;
            }
            return;
        }
    }

    if (!turnStep(e)) e.frame = nextFrameLooping(e, e.animation, e.frame);
}

}  // namespace blixes
