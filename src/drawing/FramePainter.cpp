/*
 * Builds a border of any size from four fixed corner pictures. The corners are drawn first, and
 * the edges between them are then made by repeating points taken from the ends of the corners'
 * point lists, so the stored order of those points decides where the edges run and what colour
 * they have.
 */
#include "drawing/FramePainter.h"

#include "drawing/Blitter.h"

namespace blixes {
namespace {

// fromEnd counts back from the last point, 0 being the last itself. A missing frame or too short a
// list gives null, and the caller then leaves out the edge that needs it.
const PicturePoint* lastPoint(const Picture& p, int frame, int fromEnd) {
    if (frame >= p.frameCount()) return nullptr;
    const auto& points = p.frames[static_cast<std::size_t>(frame)].points;
    if (static_cast<int>(points.size()) <= fromEnd) return nullptr;
    return &points[points.size() - 1 - static_cast<std::size_t>(fromEnd)];
}

}  // namespace

void FramePainter::drawBorder(Surface& target, Point origin, const Picture& border, int width, int height) const {
    if (closed) return;
    const int W = width, H = height;
    auto set = [&](int x, int y, Colour c) { target.setPixel(origin.x + x, origin.y + y, c); };
    auto colourOf = [](const PicturePoint& p) { return Colour{p.colour & 0xffffff}; };

    drawPictureFrame(target, border, 0, origin.x - 2, origin.y);
    drawPictureFrame(target, border, 1, origin.x + W - 44, origin.y);
    drawPictureFrame(target, border, 2, origin.x - 2, origin.y + H - 67);
    drawPictureFrame(target, border, 3, origin.x + W - 44, origin.y + H - 67);

    // The top and bottom edges repeat the last two points of the left corners.
    for (int corner : {0, 2}) {
        // The same offsets as the corner's own drawing (-2 across, H - 67 down for the bottom
        // one), so the edge continues from the point it repeats.
        const int down = corner == 0 ? 0 : H - 67;
        for (int which : {0, 1}) {
            const PicturePoint* p = lastPoint(border, corner, which);
            if (!p) continue;
            for (int i = 0; i <= W - 75; ++i) set(p->x + i - 2, p->y + down, colourOf(*p));
        }
    }
    // The side edges: three shades on each side, keyed to the top-right corner's last point.
    const PicturePoint* l = lastPoint(border, 1, 0);
    // The last point gives the side edges their columns and first row; the one before it gives the
    // key shade.
    const PicturePoint* k = lastPoint(border, 1, 1);
    if (!l || !k) return;
    const Colour key = colourOf(*k);
    // Both ends count: a height of 100 gives i from 0 to 34, which is 35 rows.
    for (int i = 0; i <= H - 66; ++i) {
        const int y = l->y + i;
        set(W + l->x - 44, y, key);
        set(W + l->x - 45, y, Colour::rgb(155, 155, 155));
        set(W + l->x - 46, y, Colour::rgb(255, 255, 255));
        set(l->x - 36, y, Colour::rgb(220, 220, 220));
        set(l->x - 35, y, Colour::rgb(205, 205, 205));
        set(l->x - 34, y, key);
    }
}

void FramePainter::drawPicture(Surface& target, const Picture& picture, int x, int y) const {
    if (closed) return;
    drawPictureFrame(target, picture, 0, x, y);
}

}  // namespace blixes
