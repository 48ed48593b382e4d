#include "enemies/EnemyBehaviours.h"
#include "enemies/EnemyRules.h"

namespace blixes {

namespace {

constexpr double WalkSpeed = 0.5;
constexpr int AttackStrip = 2;  // after 1 - dir
constexpr int RestTicks = 24;
// The attack runs frames 0 to 11 and then holds frame 11 for 10 ticks, the shot leaving on the first of them.
constexpr int AttackFrames = 12;
constexpr int AttackShotTick = 1;
constexpr int AttackHoldTicks = 10;

// The range end is reached at or past the bound on the facing side.
bool atRangeEnd(const Enemy& e) {
    return e.facingRight ? column(e) + e.width >= e.rightBound : column(e) <= e.leftBound;
}

// A first sighting since the last turn starts the attack.
bool beginsAttack(EnemyContext& context, Enemy& e) {
    if (e.noticed || !seesCharacter(context.party, e)) return false;
    e.noticed = true;
    e.walking = false;
    e.resting = false;
    e.attacking = true;
    e.animation = reversedDirOf(e) + AttackStrip;
    e.frame = 0;
    e.subTicks = 0;
    return true;
}

}  // namespace

void stepRestingWalker(EnemyContext& context, Enemy& e) {
    moveShots(context, e);
    if (e.dead) return;
    touchCharacters(context, e);

    if (e.walking) {
        if (beginsAttack(context, e)) return;
        if (atRangeEnd(e)) {
            e.walking = false;
            e.resting = true;
            e.subTicks = 0;
        } else {
            moveAhead(e, WalkSpeed);
            e.frame = nextFrameLooping(e, e.animation, e.frame);
        }
    }
    if (e.resting) {
        if (beginsAttack(context, e)) return;
        ++e.subTicks;
        e.frame = nextFrameLooping(e, e.animation, e.frame);
        if (e.subTicks >= RestTicks) {
            e.facingRight = !e.facingRight;
            e.animation = reversedDirOf(e);
            e.walking = true;
            e.resting = false;
            e.noticed = false;
        }
    }
    if (e.attacking) {
        ++e.frame;
        if (e.frame < AttackFrames) return;
        e.frame = AttackFrames - 1;
        ++e.subTicks;
        if (e.subTicks == AttackShotTick) launchStraightShot(e);
        if (e.subTicks >= AttackHoldTicks) {
            e.attacking = false;
            e.walking = true;
            e.animation = reversedDirOf(e);
            e.frame = 0;
        }
    }
}

}  // namespace blixes
