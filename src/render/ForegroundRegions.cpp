/*
 * Puts scenery back in front of Characters by copying parts of the Stage's picture over the back
 * buffer. It has to run after the Characters are drawn, with the same camera, or the copy would
 * miss them. Only the overlap of a region with a Character's box is copied.
 */
#include "render/ForegroundRegions.h"

#include <algorithm>

namespace blixes {
namespace {

// A region in StagePicture pixels; a right edge of -1 reaches the TileGrid's last column.
struct ForegroundRegion {
    int stage;
    int left, top, right, bottom;
};
constexpr int ToGridEnd = -1;
constexpr ForegroundRegion Regions[] = {
    {2, 1020, 40, 1190, 330},
    {12, 1735, 1210, ToGridEnd, 1340},
    {13, 430, 290, 560, 430},
    {13, 1340, 290, 1520, 430},
};

void cover(Surface& backBuffer, const Stage& stage, const Party& party, CameraView camera, ForegroundRegion r) {
    // r is a copy, so the table keeps its marker. A grid of 200 columns gives a right edge of
    // 2000.
    if (r.right == ToGridEnd) r.right = stage.grid.cols() * 10;
    int left = r.left - camera.x;
    int top = r.top - camera.y;
    const int right = std::min(r.right - camera.x, 800);
    const int bottom = std::min(r.bottom - camera.y, 500);
    // A region wholly below the view gets past this test, but no box overlaps it, since boxBottom
    // stops at 500.
    if (bottom <= 0 || right <= 0 || left >= 800) return;
    left = std::max(left, 0);
    top = std::max(top, 0);
    for (int i = 0; i < 3; ++i) {
        const Character& c = party[i];
        // The box is wider than the cells: cellX 110 and cellW 4 seen from camera.x 1000 span 80
        // to 160, not 100 to 140.
        const int boxLeft = c.cellX * 10 - camera.x - 20;
        const int boxTop = c.cellY * 10 - camera.y - 10;
        const int boxRight = std::min((c.cellX + c.cellW + 2) * 10 - camera.x, 800);
        const int boxBottom = std::min((c.cellY + c.cellH + 2) * 10 - camera.y, 500);
        if (!(boxLeft < right && boxTop < bottom && left < boxRight && top < boxBottom)) continue;
        // These are screen pixels; adding the camera back finds the same spot in the Stage's
        // picture.
        const int overlapLeft = std::max(boxLeft, left);
        const int overlapTop = std::max(boxTop, top);
        const int overlapRight = std::min(boxRight, right) + (c.climbing ? 5 : 0);
        const int overlapBottom = std::min(boxBottom, bottom);
        // The copy reaches 5 pixels further left and 7 further down than the overlap.
        backBuffer.blit(overlapLeft - 5, overlapTop, overlapRight - overlapLeft + 5, overlapBottom - overlapTop + 7,
                        stage.picture, overlapLeft + camera.x - 5, overlapTop + camera.y);
    }
}

}  // namespace

void coverForegroundRegions(Surface& backBuffer, const Stage& stage, const Party& party, CameraView camera) {
    for (const ForegroundRegion& r : Regions)
        if (r.stage == stage.number) cover(backBuffer, stage, party, camera, r);
}

}  // namespace blixes
