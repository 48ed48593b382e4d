#pragma once

#include "data/Picture.h"
#include "platform/Surface.h"

namespace blixes {

// Draws the border of the dialogs and text screens from the corner pictures of "frames",
// and the StageExit's picture. While closed it draws nothing.
struct FramePainter {
    bool closed = false;

    // The border of a width x height box whose top-left corner is origin; every pixel is set
    // on its own: the corners first, then the top, bottom and side edges over them.
    void drawBorder(Surface& target, Point origin, const Picture& border, int width, int height) const;
    // Frame 0 of the picture, point by point, at (x, y).
    void drawPicture(Surface& target, const Picture& picture, int x, int y) const;
};

}  // namespace blixes
