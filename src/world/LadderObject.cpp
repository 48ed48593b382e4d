#include "world/LadderObject.h"

#include "world/Stamping.h"

namespace blixes {

namespace {

// How near a travelling ladder must stay to Mr Blix, in rows, for him to keep climbing it; the others must overlap.
constexpr int MrBlixReach = 3;

// Draws the points of frame 0 at (x, y); with rowsBelowFirst, only those less than that many pixels below the
// frame's first stored point; with a clip, only those inside it.
void drawSegment(Surface& target, const Picture& picture, int x, int y, const ClipRect* clip, int rowsBelowFirst) {
    if (picture.empty()) return;
    const std::vector<PicturePoint>& points = picture.frames.front().points;
    if (points.empty()) return;
    const int firstRow = points.front().y;
    for (const PicturePoint& p : points) {
        if (rowsBelowFirst > 0 && p.y >= firstRow + rowsBelowFirst) continue;
        const int px = x + p.x;
        const int py = y + p.y;
        if (clip && !pointInRect(px, py, *clip)) continue;
        target.setPixel(px, py, Colour{p.colour & 0xffffff});
    }
}

}  // namespace

LadderObject::LadderObject(TileGrid& grid, int x, int y, int width, int height, int kind, int index)
    : x(x), y(y), pixelX(x * 10), pixelY(y * 10), kind(kind), width(width), height(height), index(index) {
    stamp(grid);
}

LadderObject LadderObject::fromRecord(TileGrid& grid, const LadderRecord& record, int index) {
    LadderObject ladder(grid, record.x1, record.y1, record.x2 - record.x1, record.y2 - record.y1, record.kind, index);
    if (record.kind == TravellingKind) {
        ladder.low = record.y1 + record.low;
        ladder.high = record.y1 + record.high;
    }
    return ladder;
}

void LadderObject::stamp(TileGrid& grid) const {
    stampLadderCells(grid, x, y, width, height);
}

void LadderObject::unstamp(TileGrid& grid) const {
    unstampLadderCells(grid, x, y, width, height, kind);
}

void LadderObject::step(TileGrid& grid, const PartyBodies& party) {
    if (kind != TravellingKind) return;
    halfStep = !halfStep;
    if (direction == -1 && y <= low) {
        direction = 1;
        halfStep = true;
        return;
    }
    if (direction == 1 && y + height >= high) {
        direction = -1;
        halfStep = false;
        return;
    }
    if (!halfStep) return;
    unstamp(grid);
    y += direction;
    for (std::size_t i = 0; i < party.size(); ++i) {
        CharacterBody& c = *party[i];
        if (c.cellX != x) continue;
        const int reach = static_cast<int>(i) == MrBlixIndex ? MrBlixReach : 0;
        if (y + height - reach < c.cellY || c.cellY + c.cellH < y + reach) c.climbing = false;
    }
    stamp(grid);
}

void LadderObject::draw(Surface& target, CameraView camera, const ClipRect& clip) const {
    if (hidden) return;
    const int sx = x * 10 - camera.x;
    int sy = y * 10 - camera.y;
    if (kind == TravellingKind && halfStep) sy -= 5 * direction;

    const bool leftInView = clip.left < sx && sx < clip.right;
    const bool rightInView = clip.left < sx + width * 10 && sx + width * 10 < clip.right;
    if ((!leftInView && !rightInView) || sy > clip.bottom || sy + height * 10 < clip.top) return;

    // n counts the rows of 10 pixels still to draw; whole segments above the view and rows below it are skipped.
    int n = height;
    int skip = sy > clip.top ? 0 : (clip.top - sy) / SegmentHeight * SegmentHeight;
    const int over = sy + height * 10 - clip.bottom;
    if (over > 0) n -= over / 10;
    n -= skip / 10;

    const ClipRect* pointClip = leftInView && rightInView ? nullptr : &clip;
    for (; n > 0; n -= 2, skip += SegmentHeight)
        drawSegment(target, picture, sx, sy + skip, pointClip, 0);
    // An even count leaves one row over: the upper half of a segment closes the ladder.
    if (n == 0) drawSegment(target, picture, sx, sy + skip, pointClip, SegmentHeight / 2);
}

}  // namespace blixes
