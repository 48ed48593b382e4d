/*
 * Steps an enemy that alternates between an idle loop and a short firing animation. The resting
 * and attacking flags choose the phase, and each phase hands over by setting the other's flag.
 * subTicks is shared by both phases as their frame divider, while cycleTicks counts only the wait
 * between shots.
 */
#include "enemies/EnemyBehaviours.h"
#include "enemies/EnemyRules.h"

namespace blixes {

namespace {

constexpr int IdleStrip = 0;
constexpr int FiringStrip = 2;
constexpr int FiringPeriod = 48;
constexpr int IdleFrames = 6;
constexpr int FiringFrameTicks = 10;
// The plant fires only while its box touches the play view, not the InterfaceBar below it.
constexpr int ViewRight = 800;
constexpr int ViewBottom = 500;

bool inView(const Enemy& e, CameraView camera) {
    return boxOnScreen(column(e) * 10 - camera.x, row(e) * 10 - camera.y, e.width * 10, e.height * 10, ViewRight,
                       ViewBottom);
}

}  // namespace

void stepShooter(EnemyContext& context, Enemy& e) {
    moveShots(context, e);
    if (e.dead || !e.hittable) return;
    touchCharacters(context, e);

    if (e.resting) {
        e.cycleTicks = (e.cycleTicks + 1) % FiringPeriod;
        // A firing chance missed out of view is not kept: the count is already back at 0, so the
        // next comes 48 resting ticks later.
        if (e.cycleTicks == 0) {
            if (inView(e, context.camera)) {
                e.animation = dirOf(e) + FiringStrip;
                e.frame = 0;
                e.resting = false;
                e.attacking = true;
            }
        } else {
            e.subTicks = (e.subTicks + 1) % 2;
            if (e.subTicks == 0) e.frame = (e.frame + 1) % IdleFrames;
        }
    }
    // No else here, so the first firing step falls in the tick that starts the attack. subTicks
    // carries over: one full wait flips it 47 times, from 0 to 1, and frame 0 then lasts nine
    // steps instead of ten.
    if (e.attacking) {
        e.subTicks = (e.subTicks + 1) % FiringFrameTicks;
        if (e.subTicks != 0) return;
        ++e.frame;
        if (e.frame == 1) launchStraightShot(e);
        if (e.frame >= 2) {
            e.animation = dirOf(e) + IdleStrip;
            e.frame = 0;
            e.resting = true;
            e.attacking = false;
        }
    }
}

}  // namespace blixes
