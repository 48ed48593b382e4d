#include <array>

#include "enemies/EnemyBehaviours.h"
#include "enemies/EnemyRules.h"
#include "platform/RandomBetween.h"

namespace blixes {

namespace {

// Strips after 1 - dir.
constexpr int StompStrip = 0;
constexpr int SinkStrip = 2;
constexpr int HideStrip = 4;
constexpr int RiseStrip = 6;

// The stomper wakes for a Character whose feet are 0 to 4 rows below its own, left of this column, or when its
// box touches the screen.
constexpr int WakeRows = 5;
constexpr int WakeColumns = 110;
constexpr int ScreenRight = 800;
constexpr int ScreenBottom = 600;

// The stomp strip's frames: 0 ends a cycle, the foot lands on 11 and the Camera shakes on 11, 12 and 13.
constexpr int FootLands = 11;
constexpr int ThrowUpRows = 5;
// Above this draw the stomper turns and stomps on instead of going under.
constexpr double TurnChance = 0.7;
constexpr int HideFrameTicks = 5;
constexpr int UnhideFrameTicks = 3;
constexpr int HideFrames = 2;
constexpr int SinkFrames = 10;
constexpr int RiseFrames = 10;
constexpr int UndergroundTicks = 20;
// It rises at least this many columns left of its range's right end.
constexpr int RiseRoom = 5;

// How far ahead of its body each stomp frame reaches, in cells.
constexpr std::array<int, 16> StrikeReach = {0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 6, 6, 7, 6, 3, 1};

int reachOf(int frame) {
    return frame >= 0 && frame < static_cast<int>(StrikeReach.size()) ? StrikeReach[static_cast<std::size_t>(frame)]
                                                                      : 0;
}

bool awake(const EnemyContext& context, const Enemy& e) {
    for (const Character& c : context.party.characters) {
        const int below = feetRow(c) - feetRow(e);
        if (below >= 0 && below < WakeRows && c.cellX < WakeColumns) return true;
    }
    return boxOnScreen(static_cast<int>(e.x * 10) - context.camera.x, row(e) * 10 - context.camera.y, e.width * 10,
                       e.height * 10, ScreenRight, ScreenBottom);
}

// The stomp's blow: every Character with a corner in the body and the reach ahead of it is hit; Mr Blix's guard
// does not help. Little Blix is lost with the Machine she sits in.
void strikeCharacters(EnemyContext& context, const Enemy& e) {
    const int reach = reachOf(e.frame);
    const int left = e.facingRight ? column(e) : column(e) - reach;
    const int right = e.facingRight ? column(e) + e.width + reach : column(e) + e.width;
    const CellBounds strike{left, row(e), right, feetRow(e)};
    for (Character& c : context.party.characters) {
        if (c.dead || c.hurt) continue;
        const CellBounds body = c.bounds();
        if (!strike.contains(body.left, body.top) && !strike.contains(body.right, body.top) &&
            !strike.contains(body.left, body.bottom) && !strike.contains(body.right, body.bottom))
            continue;
        hitCharacter(c);
        if (c.index == LittleBlixIndex && c.inMachine) {
            c.energy = 0;
            c.hudDirty = true;
        }
    }
}

void goUnder(Enemy& e) {
    e.attacking = false;
    e.walking = false;
    e.hiding = true;
    e.subTicks = 0;
}

void stomp(EnemyContext& context, Enemy& e) {
    e.subTicks = (e.subTicks + 1) % 2;
    if (e.subTicks != 0) return;
    e.frame = nextFrameLooping(e, e.animation, e.frame);
    CameraView& camera = context.camera;
    switch (e.frame) {
        case 0:
            ++e.cycleTicks;
            if (e.cycleTicks != e.cyclesBeforeChoice) break;
            if (randomBetween(context.random, 0, 1) > TurnChance) {
                e.cycleTicks = 0;
                e.cyclesBeforeChoice = static_cast<int>(randomBetween(context.random, 1, 4));
                e.facingRight = !e.facingRight;
                e.animation = reversedDirOf(e) + StompStrip;
            } else {
                goUnder(e);
            }
            break;
        case FootLands:
            // The ground shakes along the whole row the stomper stands on.
            for (Character& c : context.party.characters) {
                if (c.dead || c.hurt || feetRow(c) != feetRow(e)) continue;
                c.cellY -= ThrowUpRows;
                c.screenY -= ThrowUpRows * 10;
            }
            camera.x -= 3;
            camera.y -= 5;
            break;
        case FootLands + 1:
            camera.x += 5;
            camera.y += 8;
            break;
        case FootLands + 2:
            camera.x -= 2;
            camera.y -= 3;
            break;
        default:
            break;
    }
}

// Hiding plays the hide strip forward before sinking, and backward (while rising) before stomping again.
void hide(EnemyContext& context, Enemy& e) {
    e.subTicks = (e.subTicks + 1) % (e.rising ? UnhideFrameTicks : HideFrameTicks);
    if (e.subTicks != 0) return;
    if (e.rising) {
        --e.frame;
        if (e.frame >= 0) return;
        e.hiding = e.rising = false;
        e.attacking = true;
        e.cycleTicks = 0;
        e.cyclesBeforeChoice = static_cast<int>(randomBetween(context.random, 1, 4));
        e.animation = reversedDirOf(e) + StompStrip;
        e.frame = 0;
    } else if (e.animation == reversedDirOf(e) + StompStrip) {
        e.animation = reversedDirOf(e) + HideStrip;
    } else {
        ++e.frame;
        if (e.frame < HideFrames) return;
        e.hiding = false;
        e.sinking = true;
        e.animation = reversedDirOf(e) + SinkStrip;
        e.frame = 0;
        e.subTicks = 0;
    }
}

void sink(Enemy& e) {
    e.subTicks = (e.subTicks + 1) % 2;
    if (e.subTicks != 0) return;
    ++e.frame;
    if (e.frame < SinkFrames) return;
    e.sinking = false;
    e.resting = true;  // underground: not drawn
    e.subTicks = 0;
}

void waitUnderground(EnemyContext& context, Enemy& e) {
    e.subTicks = (e.subTicks + 1) % UndergroundTicks;
    if (e.subTicks != 0) return;
    e.resting = false;
    e.rising = true;
    e.facingRight = randomBetween(context.random, 0, 1) > 0.5;
    e.animation = reversedDirOf(e) + RiseStrip;
    e.frame = 0;
    e.subTicks = 0;
    // Taken in doubles, so that a range end at the very bottom of an int does not wrap round.
    e.x = randomBetween(context.random, e.leftBound, static_cast<double>(e.rightBound) - RiseRoom);
}

void rise(Enemy& e) {
    e.subTicks = (e.subTicks + 1) % 2;
    if (e.subTicks != 0) return;
    ++e.frame;
    if (e.frame < RiseFrames) return;
    // Up: the hide strip backward from its frame 1, then stomping.
    e.hiding = true;
    e.animation = reversedDirOf(e) + HideStrip;
    e.frame = 1;
}

}  // namespace

void stepStomper(EnemyContext& context, Enemy& e) {
    if (e.dead || !awake(context, e)) return;
    if (e.attacking) strikeCharacters(context, e);
    // One phase at a time; rising and hiding are both set while the hide strip plays backward.
    if (e.attacking)
        stomp(context, e);
    else if (e.hiding)
        hide(context, e);
    else if (e.sinking)
        sink(e);
    else if (e.resting)
        waitUnderground(context, e);
    else if (e.rising)
        rise(e);
}

}  // namespace blixes
