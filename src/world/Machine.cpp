/*
 * Places a stage-file record as an animated picture, marks grid cells for it and draws it relative
 * to the camera. Drawing has two sources: the Picture's points, or the strip that buildStrip makes
 * from them, which wins once it exists. Reveal clipping applies to the Picture alone.
 */
#include "world/Machine.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "world/Stamping.h"

namespace blixes {

namespace {

// Cuts a pixel offset toward zero, as the drawing does: 7.9 and -7.9 become 7 and -7. An offset is held within
// MaxOffset pixels, far beyond any Stage, so that no position arithmetic can overflow.
constexpr double MaxOffset = 1 << 24;

// The clamp comes before the cast because converting a double outside int's range is undefined;
// NaN passes through a clamp, so it is caught first.
int cutTowardZero(double offset) {
    if (std::isnan(offset)) return 0;
    return static_cast<int>(std::clamp(offset, -MaxOffset, MaxOffset));
}

}  // namespace

Machine::Machine(int x1, int y1, int x2, int y2, int listIndex)
    : width((x2 - x1) * 10),
      height((y2 - y1) * 10),
      x(x1),
      y(y1),
      revealRect{0, 20, (x2 - x1) * 10, (y2 - y1) * 10},
      index(listIndex) {}

Machine Machine::fromRecord(const ObjectRecord& record, int listIndex, Picture picture) {
    Machine machine(record.x1, record.y1, record.x2, record.y2, listIndex);
    machine.picture = std::move(picture);
    return machine;
}

// Picture and strip are moved out first, since the assignment overwrites every field; anything
// else except the index returns to its constructed value.
void Machine::restart(const ObjectRecord& record) {
    Machine fresh(record.x1, record.y1, record.x2, record.y2, index);
    fresh.picture = std::move(picture);
    fresh.strip = std::move(strip);
    *this = std::move(fresh);
}

void Machine::stamp(TileGrid& grid, CellCode code) const {
    stampMachineCells(grid, x, y, width, height, code);
}

void Machine::buildStrip(const Surface& stagePicture) {
    strip.emplace(picture, x, y, stagePicture);
    picture = Picture{};
}

void Machine::draw(Surface& target, const CameraView& camera, const std::optional<ClipRect>& clip) const {
    if (hidden) return;
    // The offset is cut before the sum: x = 3 with offsetX = -7.9 gives 30 - 7 = 23, not 22.
    const int sx = x * 10 + cutTowardZero(offsetX) - camera.x;
    const int sy = y * 10 + cutTowardZero(offsetY) - camera.y;
    if (cornersInRect(sx, sy, width, height, clip) == 0) return;
    if (strip) {
        strip->draw(target, frame, sx, sy);
        return;
    }
    const bool revealsWholeWidth = revealRect.left == 0 && revealRect.right == width;
    if (!revealMode || revealsWholeWidth) {
        drawPictureFrame(target, picture, frame, sx, sy);
        return;
    }
    if (frame < 0 || frame >= picture.frameCount()) return;
    // With revealRect.top 20 and left 30, point (10, 19) is drawn and (10, 20) is left out.
    for (const PicturePoint& p : picture.frames[static_cast<std::size_t>(frame)].points)
        if (p.y < revealRect.top || pointInRect(p.x, p.y, revealRect))
            target.setPixel(sx + p.x, sy + p.y, Colour{p.colour & 0xffffff});
}

}  // namespace blixes
