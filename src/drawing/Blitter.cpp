/*
 * Draws picture frames point by point and answers the view and clip questions asked before
 * drawing. Cell positions become screen pixels at 10 pixels a cell, less the camera's offset.
 */
#include "drawing/Blitter.h"

namespace blixes {

void drawPictureFrame(Surface& target, const Picture& picture, int frame, int x, int y) {
    if (frame < 0 || frame >= picture.frameCount()) return;
    for (const PicturePoint& p : picture.frames[static_cast<std::size_t>(frame)].points)
        target.setPixel(x + p.x, y + p.y, Colour{p.colour & 0xffffff});
}

void drawPictureFrameIfInView(Surface& target, const Picture& picture, int frame, int column, int row,
                              int widthCells, int heightCells, int cameraX, int cameraY) {
    // Column 5 with the camera at 30 gives 5 * 10 - 30 = 20.
    const int sx = column * 10 - cameraX;
    const int sy = row * 10 - cameraY;
    // Strict on all four sides: an object touching the view's edge is not drawn.
    if (sx > 0 && sy > 0 && sx + widthCells * 10 < 800 && sy + heightCells * 10 < 500)
        drawPictureFrame(target, picture, frame, sx, sy);
}

bool pointInRect(int x, int y, const ClipRect& clip) {
    return clip.left <= x && x <= clip.right && clip.top <= y && y <= clip.bottom;
}

int cornersInRect(int sx, int sy, int w, int h, const std::optional<ClipRect>& clip) {
    if (!clip) return 4;
    // Each test adds 0 or 1. A 20 x 20 box at (-10, -10) against ViewRect has only its corner (10,
    // 10) inside, which gives 1.
    return static_cast<int>(pointInRect(sx, sy, *clip)) + static_cast<int>(pointInRect(sx + w, sy, *clip)) +
           static_cast<int>(pointInRect(sx, sy + h, *clip)) + static_cast<int>(pointInRect(sx + w, sy + h, *clip));
}

}  // namespace blixes
