#pragma once

#include <optional>

#include "data/Picture.h"
#include "platform/Surface.h"

namespace blixes {

// A clip rectangle whose four bounds are all inclusive.
struct ClipRect {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// The play area of the screen; the InterfaceBar fills the 100 rows below it.
inline constexpr ClipRect ViewRect{0, 0, 800, 500};

// Sets every point of a frame at (x + px, y + py), in stored order; only the target's
// bounds clip. A frame the picture does not have draws nothing.
void drawPictureFrame(Surface& target, const Picture& picture, int frame, int x, int y);

// Draws a frame at the cell's screen position only when the object lies strictly inside the view.
void drawPictureFrameIfInView(Surface& target, const Picture& picture, int frame, int column, int row,
                              int widthCells, int heightCells, int cameraX, int cameraY);

// How many of the corners (sx, sy), (sx + w, sy), (sx, sy + h), (sx + w, sy + h) lie in the
// clip rectangle; 4 without one.
int cornersInRect(int sx, int sy, int w, int h, const std::optional<ClipRect>& clip);
bool pointInRect(int x, int y, const ClipRect& clip);

}  // namespace blixes
