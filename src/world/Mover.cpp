#include "world/Mover.h"

#include "world/Stamping.h"
#include "world/stages/MoverTables.h"

namespace blixes {

namespace {

// The screen limits of the rider camera: a lift carrying a Character up scrolls once the Character's top is less
// than 126 pixels from the view's top, one carrying it down once its bottom is more than 374 pixels down.
constexpr int RiderTopLimit = 126;
constexpr int RiderBottomLimit = 374;
constexpr int CameraTopLimit = 9;        // the camera scrolls up only while above this row
constexpr int CameraBottomMargin = 510;  // ... and down only while at most the StagePicture height less this
constexpr int HalfCell = 5;

bool stampedAtConstruction(int state) {
    return state != MoverState::Inactive && state != MoverState::Lift && state != MoverState::PingPong &&
           state != MoverState::PingPongOther;
}

// The points of a frame, each at (x + px, y + py); pure black points are left out when asked.
void drawPoints(Surface& target, const Picture& picture, int frame, int x, int y, bool leaveOutBlack) {
    if (frame < 0 || frame >= picture.frameCount()) return;
    for (const PicturePoint& p : picture.frames[static_cast<std::size_t>(frame)].points) {
        const std::uint32_t colour = p.colour & 0xffffff;
        if (leaveOutBlack && colour == 0) continue;
        target.setPixel(x + p.x, y + p.y, Colour{colour});
    }
}

}  // namespace

Mover::Mover(TileGrid& grid, int x, int y, int width, int height, int kind, int low, int high, int index)
    : carryArmed(kind == CarryingKind),
      state(kind == CarryingKind ? MoverState::Resting : kind),
      x(x),
      y(y),
      width(width),
      height(height),
      kind(kind),
      low(low),
      high(high),
      index(index) {
    if (stampedAtConstruction(state)) stamp(grid, CellCode::MoverTop);
}

Mover Mover::fromRecord(TileGrid& grid, const MoverRecord& record, int index) {
    int low = 0;
    int high = 0;
    if (record.kind == MoverState::Shuttling) {
        low = record.x + record.low;
        high = record.x + record.high;
    } else if (record.kind == MoverState::Lift) {
        low = record.y + record.low;
        high = record.y + record.high;
    }
    return Mover(grid, record.x, record.y, record.width, record.height, record.kind, low, high, index);
}

void Mover::stamp(TileGrid& grid, CellCode code) const {
    stampMoverCells(grid, x, y, width, height, state, code);
}

void Mover::step(MoverStepContext& context) {
    if (state == MoverState::Shuttling) {
        shuttleStep(context.grid);
    } else if (state == MoverState::Lift) {
        liftStep(context);
    }
}

void Mover::startLift(MoverStepContext& context) {
    state = MoverState::Lift;
    stamp(context.grid, CellCode::Empty);
    step(context);
    if (travelDirection != -1) return;
    for (CharacterBody* c : context.party)
        if (c->moverIndex == index) c->screenY += HalfCell;
}

void Mover::shuttleStep(TileGrid& grid) {
    halfStep = !halfStep;
    stamp(grid, CellCode::Empty);
    atFarEnd = false;
    if (halfStep) x += travelDirection;
    // Past a bound the shuttle turns and makes up the column it went too far at once.
    if (travelDirection == -1 && x < low) {
        travelDirection = 1;
        x += 2;
    } else if (travelDirection == 1 && x + width > high) {
        travelDirection = -1;
        x -= 2;
    } else if (travelDirection == 1 && x + width == high && !halfStep) {
        atFarEnd = true;
    }
    stamp(grid, CellCode::MoverTop);
}

void Mover::liftStep(MoverStepContext& context) {
    halfStep = !halfStep;
    if (liftWaitsAtRow(context.stageNumber, index) && y == LiftWaitingRow &&
        !(context.climbKeyHeld && context.climbKeyHeld())) {
        stop(context, 0);
        return;
    }
    if (travelDirection == -1 && y <= low) {
        if (liftJumpsToBottom(context.stageNumber, index)) {
            y = high;
            return;
        }
        if (liftStopsAtBounds(context.stageNumber, index)) {
            stop(context, liftTopStopFrame(context.stageNumber));
            return;
        }
        travelDirection = 1;
        halfStep = true;
    } else if (travelDirection == 1 && y + height >= high) {
        if (liftStopsAtBounds(context.stageNumber, index)) {
            stop(context, 0);
            return;
        }
        travelDirection = -1;
        halfStep = false;
    } else if (halfStep) {
        for (std::size_t i = 0; i < riders.size(); ++i)
            if (riders[i]) context.party[i]->cellY += travelDirection;
        y += travelDirection;
    }
    moveRiderCameras(context);
}

void Mover::stop(MoverStepContext& context, int stopFrame) {
    state = MoverState::Resting;
    stamp(context.grid, CellCode::MoverTop);
    frame = stopFrame;
    for (std::size_t i = 0; i < riders.size(); ++i) {
        if (!riders[i]) continue;
        CharacterBody& c = *context.party[i];
        c.screenY = c.cellY * 10 - c.cameraY;
    }
}

// A rider near the top (going up) or the bottom (going down) of the view keeps its place on the screen and its
// camera follows the lift, 5 pixels a step; the Camera follows the current Character's. Any other rider's picture
// follows the lift, half a cell along its way between two cells.
void Mover::moveRiderCameras(MoverStepContext& context) {
    for (std::size_t i = 0; i < riders.size(); ++i) {
        if (!riders[i]) continue;
        CharacterBody& c = *context.party[i];
        const bool current = static_cast<int>(i) == context.currentCharacter;
        // Going up, the rider's own camera is tested against the top: for the current Character it is the Camera;
        // another rider's camera must not run above the StagePicture while the Camera is elsewhere.
        if (travelDirection == -1 && c.cameraY > CameraTopLimit && c.cellY * 10 - c.cameraY < RiderTopLimit) {
            c.cameraY -= HalfCell;
            if (current) context.camera.y = c.cameraY;
        } else if (travelDirection == 1 && c.cameraY <= context.stagePictureHeight - CameraBottomMargin &&
                   (c.cellY + c.cellH) * 10 - c.cameraY > RiderBottomLimit) {
            c.cameraY += HalfCell;
            if (current) context.camera.y = c.cameraY;
        } else {
            c.screenY = c.cellY * 10 - c.cameraY - (halfStep ? HalfCell * travelDirection : 0);
        }
    }
}

void Mover::buildStrip(const Surface& stagePicture) {
    if (!picture) return;
    strip.emplace(*picture, x, y, stagePicture);
    picture.reset();
}

int Mover::wallCount(const TileGrid& grid) const {
    const int column = x + width + 1;
    int n = 0;
    for (int row = y - 1; row <= y + 3; ++row)
        if (grid.cell(row, column) == CellCode::Solid) ++n;
    return n;
}

int Mover::cabinFrame(const TileGrid& grid) const {
    const bool leaving = (halfStep && travelDirection == 1) || (!halfStep && travelDirection == -1);
    switch (wallCount(grid)) {
        case 0:
        case 1:
            return 6;
        case 2:
            return leaving ? 6 : 5;
        case 3:
            return leaving ? 4 : 3;
        case 4:
            return 2;
        default:
            return 1;
    }
}

void Mover::draw(const TileGrid& grid, Surface& target, CameraView camera, int stageNumber, const ClipRect& clip) {
    if (state == MoverState::Inactive) return;
    // Between two cells a travelling Mover is drawn half a cell back along its way.
    const int halfway = halfStep ? -HalfCell * travelDirection : 0;
    int dx = 0;
    int dy = 0;
    switch (state) {
        case MoverState::Shuttling:
            dx = halfway;
            frame = 0;
            break;
        case MoverState::Lift:
            dy = halfway;
            frame = cabinFrameFollowsWalls(stageNumber, index) ? cabinFrame(grid) : 0;
            break;
        case MoverState::Resting:
            if (restingMoverDrawnHalfway(stageNumber, index)) dy = halfway;
            break;
        case MoverState::Counter:
            frame = count >= 1 ? count + 1 : (anyRider() ? 1 : 0);
            break;
        default:
            break;
    }
    const int sx = x * 10 - camera.x + dx;
    const int sy = y * 10 - camera.y + dy;
    if (cornersInRect(sx, sy + 10, width * 10, height * 10, clip) == 0) return;
    if (strip) {
        strip->draw(target, frame, sx, sy);
    } else if (picture) {
        drawPoints(target, *picture, frame, sx, sy, atFarEnd);
    }
}

}  // namespace blixes
