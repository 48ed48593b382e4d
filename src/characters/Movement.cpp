#include "characters/Movement.h"

#include <cstddef>

#include "world/CollisionQueries.h"

namespace blixes {

namespace {

constexpr int FullStep = 10;
constexpr int HalfStep = 5;

// The view is 800 x 500 pixels of a screen 600 high. A Character nearer to an edge of the view than these scrolls
// the Camera instead of moving its picture, as long as the Camera can still move that way.
constexpr int ViewWidth = 800;
constexpr int ScreenHeight = 600;
constexpr int ScrollRightFrom = 600;  // the right edge on screen at or past this
constexpr int ScrollLeftFrom = 250;   // the left edge on screen at or before this
constexpr int ScrollUpFrom = 125;     // the top on screen at or above this
constexpr int ScrollDownFrom = 375;   // the bottom on screen at or below this
constexpr int CameraLowLimit = 10;    // the Camera scrolls left while above this, up while not below it

constexpr int FallLimit = 25;  // rows a Character survives falling; one more kills
constexpr int FallLimitStage1 = 15;
constexpr int LandingSoundEffect = 0;
constexpr int FallFrame = 2;
constexpr int RiseFrame = 5;

constexpr int SlideStage = 2;
constexpr int FullStepLeftOnMoverStage = 4;  // Movers carry leftward in whole cells here
constexpr int NobodyBoardsInactiveStage = 4;
constexpr int QuickStepsOffTheSlope = 5;
// The slope of Stage 2 runs through the cells (11, 37) and (90, 53); Zureva slides on it between these columns.
constexpr double SlideSlope = 16.0 / 79.0;
constexpr double SlideOffset = 37.0 - 11.0 * SlideSlope;
constexpr int SlideFirstColumn = 11;
constexpr int SlideLastColumn = 80;

// Little Blix, set down beside Mr Blix as he climbs out of the Water: right of his five columns, or left of him.
constexpr int SetDownRightColumns = 5;
constexpr int SetDownLeftColumns = 3;

Character& characterAt(MovementContext& context, int i) {
    return context.party[i];
}

bool isCurrent(const MovementContext& context, int i) {
    return context.party.currentCharacter == i;
}

// The Mover the Character stands on or last stood on, if its moverIndex names one.
Mover* moverOf(MovementContext& context, const Character& c) {
    if (c.moverIndex < 0 || static_cast<std::size_t>(c.moverIndex) >= context.movers.size()) return nullptr;
    return &context.movers[static_cast<std::size_t>(c.moverIndex)];
}

RiddenMover riddenMover(MovementContext& context, const Character& c) {
    const Mover* m = moverOf(context, c);
    return m ? RiddenMover{m->state, m->travelDirection} : RiddenMover{};
}

bool onLiftInMotion(MovementContext& context, const Character& c) {
    const Mover* m = moverOf(context, c);
    return c.onMover && m && m->state == MoverState::Lift;
}

bool isSlidingZureva(const Character& c) {
    return c.index == ZurevaIndex && c.sliding;
}

// Mr Blix falling with his head up drifts down half a cell a step.
bool fallsSlowly(const Character& c) {
    return c.index == MrBlixIndex && c.headUp && !c.dead;
}

void setHidden(MovementContext& context, int machine, bool hidden) {
    if (machine >= 0 && static_cast<std::size_t>(machine) < context.machines.size())
        context.machines[static_cast<std::size_t>(machine)].hidden = hidden;
}

void advanceFrame(Character& c) {
    ++c.frame;
    if (c.frame >= 10) c.frame = 0;
}

// Every Character keeps its own camera and scrolls it by its own position in its view; the Camera is the current
// Character's and follows it.
void scrollCameraX(MovementContext& context, int i, int by) {
    Character& c = characterAt(context, i);
    c.cameraX += by;
    if (isCurrent(context, i)) context.camera.x = c.cameraX;
}

void scrollCameraY(MovementContext& context, int i, int by) {
    Character& c = characterAt(context, i);
    c.cameraY += by;
    if (isCurrent(context, i)) context.camera.y = c.cameraY;
}

// The walking animation, or the pose of a Character that walks in the air.
void walkFrame(Character& c) {
    if (c.falling)
        c.frame = FallFrame;
    else if (c.rising)
        c.frame = RiseFrame;
    else if (!c.onMover)
        advanceFrame(c);
}

// Whether a Character with a lower Party index has walked on its own feet this tick (not carried, not falling). A
// Character walking left after it at the left edge of its view then neither scrolls nor moves its picture.
bool lowerIndexWalked(const MovementContext& context, int i) {
    for (int j = 0; j < i; ++j) {
        const Character& other = context.party[j];
        if (other.moved && !other.onMover && !other.falling) return true;
    }
    return false;
}

// Mr Blix in the Water lifts himself by a row against the bank; with room beside him there, he climbs out and sets
// a riding Little Blix down beside him. Without room the lift is taken back. True when he climbed out.
bool climbOutOfWater(MovementContext& context, int i, bool toRight) {
    Character& c = characterAt(context, i);
    c.screenY -= FullStep;
    c.cellY -= 1;
    if (!canStepSideways(context.grid, c, toRight)) {
        c.screenY += FullStep;
        c.cellY += 1;
        return false;
    }
    if (c.ridingSurf) {
        Character& little = characterAt(context, LittleBlixIndex);
        const int columns = toRight ? SetDownRightColumns : -SetDownLeftColumns;
        little.screenY -= FullStep;
        little.cellY -= 1;
        little.screenX += columns * FullStep;
        little.cellX += columns;
        little.idleTicks = 0;
        little.facingRight = toRight;
        little.ridingSurf = false;
    }
    c.idleShown = false;
    c.ridingSurf = false;
    c.surfing = false;
    return true;
}

// Solid or a LadderTop under either foot: the Character stands on the ground, whatever Mover is level with it.
bool groundUnderFeet(const TileGrid& grid, const Character& c) {
    const int feet = c.cellY + c.cellH + 1;
    for (int column = c.cellX; column <= c.cellX + c.cellW; ++column) {
        const CellCode code = grid.cellOrSolid(feet, column);
        if (code == CellCode::Solid || code == CellCode::LadderTop) return true;
    }
    return false;
}

bool walkBlocked(const Character& c) {
    return c.hurt || c.dead || c.inMachine || c.hitting || c.working;
}

void resetIdle(Character& c) {
    c.idleTicks = 0;
    c.idleShown = false;
}

}  // namespace

void walkRight(MovementContext& context, int i) {
    Character& c = characterAt(context, i);
    if (walkBlocked(c)) return;
    resetIdle(c);

    if (c.steering) {
        // The walk keys steer the Machine pair 2i / 2i + 1: the one facing the other way is shown.
        if (!c.facingRight) {
            setHidden(context, 2 * i, true);
            setHidden(context, 2 * i + 1, false);
            c.facingRight = true;
        }
        return;
    }
    if (c.climbing) {
        // Zureva waiting for his thrown object stays on the ladder.
        if (c.index == ZurevaIndex && c.throwing) return;
        c.climbing = false;
        c.facingRight = true;
    }
    if (c.index == ZurevaIndex && c.throwing && !c.onMover) c.throwWalk = true;

    const bool halfStep = c.onMover;
    c.moved = true;
    if (!c.onMover) c.facingRight = true;

    if (canStepSideways(context.grid, c, true)) {
        // On a Mover the Character takes its column on the tick the Mover has not; sliding, on every second call.
        if (c.onMover) {
            const Mover* m = moverOf(context, c);
            if (!m || !m->halfStep) c.cellX += 1;
        } else if (isSlidingZureva(c)) {
            if (context.counters.slideWalk >= 1.0) {
                context.counters.slideWalk = 0.0;
                c.cellX += 1;
            } else {
                context.counters.slideWalk = 1.0;
            }
        } else {
            c.cellX += 1;
        }

        const int step = halfStep || isSlidingZureva(c) ? HalfStep : FullStep;
        if (c.cameraX < context.pictureWidth - ViewWidth - CameraLowLimit && c.screenX + c.pixelW >= ScrollRightFrom)
            scrollCameraX(context, i, step);
        else
            c.screenX += step;

        if (c.index == MrBlixIndex && c.ridingSurf) {
            Character& little = characterAt(context, LittleBlixIndex);
            little.screenX = c.screenX;
            little.cameraX = c.cameraX;
            little.cellX = c.cellX;
        }
    } else if (c.surfing && climbOutOfWater(context, i, true)) {
        walkRight(context, i);
        return;
    }

    walkFrame(c);
}

void walkLeft(MovementContext& context, int i) {
    Character& c = characterAt(context, i);
    if (walkBlocked(c) || isSlidingZureva(c)) return;
    resetIdle(c);

    if (c.steering) {
        if (c.facingRight) {
            setHidden(context, 2 * i, false);
            setHidden(context, 2 * i + 1, true);
            c.facingRight = false;
        }
        return;
    }
    if (c.climbing) {
        if (c.index == ZurevaIndex && c.throwing) return;
        c.climbing = false;
        c.facingRight = false;
    }
    if (c.index == ZurevaIndex && c.throwing && !c.onMover) c.throwWalk = true;

    const bool halfStep = c.onMover && context.stageNumber != FullStepLeftOnMoverStage;
    c.moved = true;
    // Only the player turns a Character left: a Mover carrying it leftward does not.
    if (!c.onMover && context.walkLeftKeyDown && context.walkLeftKeyDown()) c.facingRight = false;

    if (canStepSideways(context.grid, c, false)) {
        if (halfStep) {
            const Mover* m = moverOf(context, c);
            if (!m || !m->halfStep) c.cellX -= 1;
        } else {
            c.cellX -= 1;
        }

        const int step = halfStep ? HalfStep : FullStep;
        if (c.cameraX > CameraLowLimit && c.screenX <= ScrollLeftFrom) {
            if (!lowerIndexWalked(context, i)) scrollCameraX(context, i, -step);
        } else {
            c.screenX -= step;
        }

        if (c.index == MrBlixIndex && c.ridingSurf) {
            Character& little = characterAt(context, LittleBlixIndex);
            little.screenX = c.screenX;
            little.cameraX = c.cameraX;
            little.cellX = c.cellX;
        }
    } else if (c.surfing && climbOutOfWater(context, i, false)) {
        walkLeft(context, i);
        return;
    }

    walkFrame(c);
}

void climbUp(MovementContext& context, int i) {
    Character& c = characterAt(context, i);
    if (c.steering || c.hurt) return;
    resetIdle(c);
    c.moved = true;
    if (onLiftInMotion(context, c)) return;

    Character& current = characterAt(context, context.party.currentCharacter);
    if (!findLadder(context.grid, c, LadderSearch::Up, current)) {
        if (c.climbBlocked) {
            c.climbBlocked = false;
            return;
        }
        if (!c.climbing) return;
        // Off the top of the ladder.
        c.cellY -= 1;
        c.screenY -= FullStep;
        c.climbing = false;
        c.frame = 0;
        return;
    }

    if (!c.climbing) c.frame = 0;
    c.climbing = true;
    c.rising = false;
    c.riseTicks = 0;
    c.fallTicks = 0;
    c.guarding = false;
    c.headUp = false;

    if (c.cameraY < CameraLowLimit || c.cellY * 10 - c.cameraY > ScrollUpFrom)
        c.screenY -= FullStep;
    else
        scrollCameraY(context, i, -FullStep);
    c.cellY -= 1;
    advanceFrame(c);
}

void stepDown(MovementContext& context, int i) {
    Character& c = characterAt(context, i);
    // A hurt Character does not climb; once its recover phase has begun it falls like anyone else.
    if (c.steering || (c.hurt && !(c.falling && c.recovering))) return;
    resetIdle(c);
    if (onLiftInMotion(context, c)) return;

    const bool climbingDown = !c.falling;
    if (climbingDown) {
        c.moved = true;
        c.guarding = false;
        c.headUp = false;
        Character& current = characterAt(context, context.party.currentCharacter);
        if (!findLadder(context.grid, c, LadderSearch::Down, current)) {
            c.climbing = false;
            c.frame = 0;
            return;
        }
        if (!c.climbing) c.frame = 0;
        c.climbing = true;
    }
    c.moved = true;

    MovementCounters& counters = context.counters;
    int step = FullStep;
    if (fallsSlowly(c)) {
        // A row every second step, half a cell of picture each.
        counters.headUpFall = 1 - counters.headUpFall;
        if (counters.headUpFall == 0) c.cellY += 1;
        step = HalfStep;
    } else if (isSlidingZureva(c)) {
        // A row every eighth step; the picture goes 1 or 2 pixels a step, 10 over the eight.
        if (counters.slideFall >= 7.0) {
            counters.slideFall = 0.0;
            c.cellY += 1;
        } else {
            counters.slideFall += 1.0;
        }
        step = counters.slideFall == 0.0 || counters.slideFall > 6.0 ? 2 : 1;
    } else {
        c.cellY += 1;
    }

    if (c.cameraY > context.pictureHeight - ScreenHeight + 90 || (c.cellY + c.cellH) * 10 - c.cameraY < ScrollDownFrom)
        c.screenY += step;
    else
        scrollCameraY(context, i, step);

    if (climbingDown || (c.index == MrBlixIndex && c.headUp)) advanceFrame(c);
}

bool standsOnMover(MovementContext& context, int m, int i) {
    Character& c = characterAt(context, i);
    if (c.dead || c.rising || c.hurt) return false;
    if (m < 0 || static_cast<std::size_t>(m) >= context.movers.size()) return false;
    const Mover& mover = context.movers[static_cast<std::size_t>(m)];
    const bool liftGoingUp = mover.state == MoverState::Lift && mover.travelDirection == -1;

    // A second attempt is made when a lift going up has risen into a falling Character's feet: the Character is
    // lifted onto it by a row, and put back if it still does not stand on the lift.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int left = c.cellX;
        const int right = c.cellX + c.cellW;
        const bool over =
            (left >= mover.x && left <= mover.x + mover.width) || (right >= mover.x && right <= mover.x + mover.width);
        const int feet = c.cellY + c.cellH + 1;

        if (over && feet == mover.y) {
            bool stands = true;
            if (mover.state == MoverState::Timed) {
                stands = true;
            } else if (mover.state == MoverState::Lift && m != c.moverIndex && mover.halfStep) {
                stands = false;  // a lift between two cells cannot be boarded
            } else if (context.stageNumber == NobodyBoardsInactiveStage && mover.state == MoverState::Inactive) {
                stands = false;
            } else if (groundUnderFeet(context.grid, c)) {
                // Beside the Mover on the ground. A lift going up takes the Character along by a row.
                stands = false;
                if (liftGoingUp) {
                    c.cellY -= 1;
                    c.screenY -= FullStep;
                }
            }
            if (!stands && attempt == 1) {
                c.cellY += 1;
                c.screenY += FullStep;
            }
            return stands;
        }

        if (attempt == 1) {
            c.cellY += 1;
            c.screenY += FullStep;
            return false;
        }
        if (!(liftGoingUp && c.falling && c.cellY + c.cellH == mover.y)) return false;
        c.cellY -= 1;
        c.screenY -= FullStep;
    }
    return false;
}

void fallAndLand(MovementContext& context, int i) {
    Character& c = characterAt(context, i);

    if (shouldFall(context.grid, c, riddenMover(context, c))) {
        c.climbing = false;
        c.guarding = false;
        if (context.stageNumber == SlideStage && i == ZurevaIndex) {
            if (slideTest(context)) {
                c.fallTicks = 0;
                c.sliding = true;
                return;
            }
            if (c.sliding) {
                // Off the end of the slope with a few quick steps forward.
                for (int n = 0; n < QuickStepsOffTheSlope; ++n)
                    walkRight(context, i);
                c.sliding = false;
            }
        }
        if (context.appearanceEnded && !(c.index == MrBlixIndex && c.headUp)) c.frame = FallFrame;
        stepDown(context, i);
        return;
    }

    if (!c.falling || c.dead || c.hurt) return;

    // A fall ending between two cells puts the view back on whole cells.
    if (c.cameraY % 10 != 0) {
        scrollCameraY(context, i, -HalfStep);
        c.screenY = c.cellY * 10 - c.cameraY;
    }
    const int limit = context.stageNumber == 1 ? FallLimitStage1 : FallLimit;
    if (c.fallTicks > limit) {
        c.dead = true;
        c.pendingSound = LandingSoundEffect;
    }
    c.falling = false;
    c.fallTicks = 0;
    if (context.appearanceEnded) c.frame = 0;
}

bool slideTest(MovementContext& context) {
    Character& z = characterAt(context, ZurevaIndex);
    if (z.cellX > SlideLastColumn || z.cellX < SlideFirstColumn) return false;
    const int lineY = static_cast<int>(z.cellX * SlideSlope + SlideOffset);
    if (!z.sliding && z.cellY != lineY) return false;
    z.sliding = true;
    walkRight(context, ZurevaIndex);
    stepDown(context, ZurevaIndex);
    return true;
}

}  // namespace blixes
