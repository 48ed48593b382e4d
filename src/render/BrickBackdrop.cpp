/*
 * Paints the brick tiles first and the black strip last, so the strip covers whatever the tiles at
 * x 773 put from column 795 on.
 */
#include "render/BrickBackdrop.h"

#include "drawing/Blitter.h"

namespace blixes {

Surface paintBrickBackdrop(const Picture& bricks) {
    Surface backdrop(800, 600);
    for (int y = 0; y < 500; y += 193)
        for (int x = 5; x < 800; x += 256) drawPictureFrame(backdrop, bricks, 0, x, y);
    backdrop.fillRect(Rect{795, 0, 800, 600}, Colour{0});
    return backdrop;
}

}  // namespace blixes
