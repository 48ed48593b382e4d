#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/Colour.h"
#include "platform/ColourAdjustment.h"
#include "platform/Geometry.h"

namespace blixes {

// How a block transfer combines source and target pixels.
enum class RasterOp { Copy, And, Or };

// A memory drawing surface of 32-bit pixels. Every operation clips to the surface
// (and to the source, for transfers); nothing ever writes outside the pixel array.
class Surface {
public:
    Surface() = default;
    Surface(int width, int height, Colour fill = Colour{});

    int width() const { return width_; }
    int height() const { return height_; }
    Rect bounds() const { return Rect{0, 0, width_, height_}; }

    const Pixel* row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    Pixel* row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    std::span<const Pixel> pixels() const { return pixels_; }

    void setPixel(int x, int y, Colour c);
    Colour pixelAt(int x, int y) const;  // black outside the surface

    void fill(Colour c);
    void fillRect(const Rect& r, Colour c);
    void frameRect(const Rect& r, Colour c);  // one-pixel outline inside r
    void line(Point from, Point to, Colour c);  // includes both end points
    // Filled polygon (alternate fill rule) with a one-pixel outline.
    void polygon(std::span<const Point> points, Colour fillColour, Colour outline);

    // Transfers w x h pixels from src (sx, sy) to (dx, dy) here.
    void blit(int dx, int dy, int w, int h, const Surface& src, int sx, int sy, RasterOp op = RasterOp::Copy);

    // The colour adjustment used when this surface is the target of a halftone stretch.
    const ColourAdjustment& colourAdjustment() const { return adjustment_; }
    // Refuses (and keeps the old one) an adjustment outside the supported range.
    bool setColourAdjustment(const ColourAdjustment& a);
    void setHalftone(bool on) { halftone_ = on; }
    bool halftone() const { return halftone_; }

    // Stretches srcRect of src onto dstRect here, through the colour adjustment when halftone is on.
    void stretchFrom(const Rect& dstRect, const Surface& src, const Rect& srcRect);

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
    ColourAdjustment adjustment_;
    bool halftone_ = false;
};

// The per-channel lookup table of a colour adjustment: value v in 0..255 becomes
// clamp((v/255)^(gamma/10000) + brightness/100) scaled back to 0..255.
struct AdjustmentTable {
    std::uint8_t red[256];
    std::uint8_t green[256];
    std::uint8_t blue[256];
    explicit AdjustmentTable(const ColourAdjustment& a);
};

}  // namespace blixes
