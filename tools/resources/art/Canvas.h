#pragma once

#include <cairo.h>

#include <functional>
#include <vector>

#include "data/Bitmap.h"
#include "data/Picture.h"

namespace blixes::art {

// A cairo drawing surface with an alpha channel, turned into the game's pictures.
// Pixels at least half opaque become points; the rest is transparent (simply absent).
class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() { return cr_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // The opaque pixels as a frame's points, row by row from the top, each at its pixel
    // position minus the origin (an origin of (10, 0) puts pixel column 10 at x = 0).
    PictureFrame toFrame(int originX = 0, int originY = 0) const;
    // The whole canvas as an opaque bitmap; transparent pixels show the background colour.
    Bitmap toBitmap(std::uint32_t backgroundRgb = 0) const;

private:
    int width_;
    int height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

Picture pictureOf(std::vector<PictureFrame> frames);

// A picture of count frames, one per call of draw(cr, frame), each on a fresh canvas of width x height plus
// extraBelow rows, its points taken relative to the origin.
Picture framesOf(int count, int width, int height, const std::function<void(cairo_t*, int)>& draw, int extraBelow = 0,
                 int originX = 0, int originY = 0);

}  // namespace blixes::art
