/*
 * Draws into an array of 0x00RRGGBB pixels, row by row: points, fills, lines, polygons, blits and
 * scaled copies. Drawing outside the surface is clipped, not an error. Rectangles are clipped once
 * and then written through row pointers, while lines and polygon outlines go through setPixel,
 * which checks each point. Only stretchFrom applies the stored colour adjustment, and only in
 * halftone mode, by way of the lookup tables AdjustmentTable builds.
 */
#include "platform/Surface.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace blixes {

// A negative size becomes 0 and gives an empty surface. pixels_ is sized from the clamped members,
// so width_ and height_ must be declared before it.
Surface::Surface(int width, int height, Colour fill)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(static_cast<std::size_t>(width_) * height_, fill.pixel()) {}

void Surface::setPixel(int x, int y, Colour c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    row(y)[x] = c.pixel();
}

Colour Surface::pixelAt(int x, int y) const {
    // Outside the surface the answer is black, the same as for a black pixel.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Colour{};
    return Colour::fromPixel(row(y)[x]);
}

void Surface::fill(Colour c) { std::fill(pixels_.begin(), pixels_.end(), c.pixel()); }

void Surface::fillRect(const Rect& r, Colour c) {
    // A rectangle wholly outside gives an all-zero clip, and the loop draws nothing.
    Rect clip = intersect(r, bounds());
    Pixel p = c.pixel();
    for (int y = clip.top; y < clip.bottom; ++y) std::fill(row(y) + clip.left, row(y) + clip.right, p);
}

// The frame lies inside r, one pixel thick: for {0, 0, 10, 5} it covers columns 0 and 9 and rows 0
// and 4.
void Surface::frameRect(const Rect& r, Colour c) {
    if (r.empty()) return;
    fillRect(Rect{r.left, r.top, r.right, r.top + 1}, c);
    fillRect(Rect{r.left, r.bottom - 1, r.right, r.bottom}, c);
    fillRect(Rect{r.left, r.top, r.left + 1, r.bottom}, c);
    fillRect(Rect{r.right - 1, r.top, r.right, r.bottom}, c);
}

// Bresenham's algorithm with both end points drawn: err decides whether x, y or both step. From
// (0,0) to (3,1) it sets (0,0), (1,0), (2,1) and (3,1).
void Surface::line(Point from, Point to, Colour c) {
    int dx = std::abs(to.x - from.x), sx = from.x < to.x ? 1 : -1;
    int dy = -std::abs(to.y - from.y), sy = from.y < to.y ? 1 : -1;
    int err = dx + dy;
    Point p = from;
    while (true) {
        setPixel(p.x, p.y, c);
        if (p == to) break;
        int e2 = 2 * err;
        if (e2 >= dy) { err += dy; p.x += sx; }
        if (e2 <= dx) { err += dx; p.y += sy; }
    }
}

// Fills by the even-odd rule, one row at a time, then draws the outline over the fill's edges.
void Surface::polygon(std::span<const Point> points, Colour fillColour, Colour outline) {
    if (points.size() < 2) return;
    int top = height_, bottom = -1;
    for (const Point& p : points) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    top = std::max(top, 0);
    bottom = std::min(bottom, height_ - 1);
    std::vector<int> crossings;
    for (int y = top; y <= bottom; ++y) {
        crossings.clear();
        // Rows are sampled at their middle, so no whole-number corner lies on the sampling line.
        // Horizontal edges never cross it, and crossings come in pairs.
        double cy = y + 0.5;
        for (std::size_t i = 0; i < points.size(); ++i) {
            Point a = points[i], b = points[(i + 1) % points.size()];
            if ((a.y <= cy && b.y > cy) || (b.y <= cy && a.y > cy)) {
                double t = (cy - a.y) / static_cast<double>(b.y - a.y);
                crossings.push_back(static_cast<int>(std::lround(a.x + t * (b.x - a.x))));
            }
        }
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2)
            fillRect(Rect{crossings[i], y, crossings[i + 1], y + 1}, fillColour);
    }
    // The modulo joins the last point to the first, closing the shape.
    for (std::size_t i = 0; i < points.size(); ++i) line(points[i], points[(i + 1) % points.size()], outline);
}

void Surface::blit(int dx, int dy, int w, int h, const Surface& src, int sx, int sy, RasterOp op) {
    // Clip against the source, then the target, moving both origins together.
    if (sx < 0) { dx -= sx; w += sx; sx = 0; }
    if (sy < 0) { dy -= sy; h += sy; sy = 0; }
    // A left overhang moves the source start too: dx -5, sx 0 and w 20 become dx 0, sx 5 and w 15.
    if (dx < 0) { sx -= dx; w += dx; dx = 0; }
    if (dy < 0) { sy -= dy; h += dy; dy = 0; }
    w = std::min({w, src.width_ - sx, width_ - dx});
    h = std::min({h, src.height_ - sy, height_ - dy});
    if (w <= 0 || h <= 0) return;
    for (int y = 0; y < h; ++y) {
        const Pixel* s = src.row(sy + y) + sx;
        Pixel* d = row(dy + y) + dx;
        switch (op) {
            // memmove allows source and target to overlap within a row, as when a surface is
            // copied onto itself.
            case RasterOp::Copy: std::memmove(d, s, static_cast<std::size_t>(w) * sizeof(Pixel)); break;
            // White in the source keeps the target and black clears it; Or works the other way
            // round, with black keeping it.
            case RasterOp::And: for (int x = 0; x < w; ++x) d[x] &= s[x]; break;
            case RasterOp::Or: for (int x = 0; x < w; ++x) d[x] |= s[x]; break;
        }
    }
}

bool Surface::setColourAdjustment(const ColourAdjustment& a) {
    // A refused adjustment leaves the previous one in force.
    if (!a.valid()) return false;
    adjustment_ = a;
    return true;
}

AdjustmentTable::AdjustmentTable(const ColourAdjustment& a) {
    auto build = [&](std::uint8_t* table, int gamma) {
        double exponent = gamma / 10000.0;
        for (int v = 0; v < 256; ++v) {
            // Gamma 20000 means exponent 2, so 128 becomes 64; brightness 10 then adds a tenth of
            // full scale, giving 90. The clamp keeps the sum within a byte.
            double out = std::pow(v / 255.0, exponent) + a.brightness / 100.0;
            out = std::clamp(out, 0.0, 1.0);
            table[v] = static_cast<std::uint8_t>(std::lround(out * 255.0));
        }
    };
    build(red, a.redGamma);
    build(green, a.greenGamma);
    build(blue, a.blueGamma);
}

void Surface::stretchFrom(const Rect& dstRect, const Surface& src, const Rect& srcRect) {
    if (dstRect.empty() || srcRect.empty()) return;
    // The default adjustment changes nothing, so it takes the plain copying path.
    const bool adjust = halftone_ && adjustment_ != ColourAdjustment{};
    // The adjustment as three tables of pixels already shifted into place.
    std::vector<Pixel> red(256), green(256), blue(256);
    {
        AdjustmentTable table(adjust ? adjustment_ : ColourAdjustment{});
        for (int v = 0; v < 256; ++v) {
            red[v] = static_cast<Pixel>(table.red[v]) << 16;
            green[v] = static_cast<Pixel>(table.green[v]) << 8;
            blue[v] = table.blue[v];
        }
    }
    const Rect clip = intersect(dstRect, bounds());
    if (clip.empty()) return;
    const int dw = dstRect.width(), dh = dstRect.height();
    // This path checks no single pixel against the source, so the source rectangle must lie wholly
    // inside it.
    if (adjust && dw == srcRect.width() && dh == srcRect.height() && srcRect.left >= 0 && srcRect.top >= 0 &&
        srcRect.right <= src.width_ && srcRect.bottom <= src.height_) {
        // One to one, as every fade draws: green and blue together through one table, red through another.
        std::vector<std::uint16_t> greenBlue(65536);
        // The index is a pixel's low 16 bits, green above blue, so one lookup replaces two. Both
        // shifted results fit in 16 bits.
        for (int gv = 0; gv < 256; ++gv)
            for (int bv = 0; bv < 256; ++bv)
                greenBlue[static_cast<std::size_t>(gv << 8 | bv)] = static_cast<std::uint16_t>(green[gv] | blue[bv]);
        const Pixel* r = red.data();
        const std::uint16_t* gb = greenBlue.data();
        const int n = clip.width();
        for (int y = clip.top; y < clip.bottom; ++y) {
            // Whatever was clipped off the target is skipped in the source: with dstRect.left -10
            // and clip.left 0, reading starts 10 columns in.
            const Pixel* sp = src.row(srcRect.top + (y - dstRect.top)) + srcRect.left + (clip.left - dstRect.left);
            Pixel* dp = row(y) + clip.left;
            int i = 0;
            for (; i + 4 <= n; i += 4) {
                const Pixel p0 = sp[i], p1 = sp[i + 1], p2 = sp[i + 2], p3 = sp[i + 3];
                dp[i] = r[(p0 >> 16) & 0xff] | gb[p0 & 0xffff];
                dp[i + 1] = r[(p1 >> 16) & 0xff] | gb[p1 & 0xffff];
                dp[i + 2] = r[(p2 >> 16) & 0xff] | gb[p2 & 0xffff];
                dp[i + 3] = r[(p3 >> 16) & 0xff] | gb[p3 & 0xffff];
            }
            // The 0 to 3 pixels left over from the groups of four.
            for (; i < n; ++i) {
                const Pixel p = sp[i];
                dp[i] = r[(p >> 16) & 0xff] | gb[p & 0xffff];
            }
        }
        return;
    }
    const int sw = srcRect.width(), sh = srcRect.height();
    // Which source column feeds each target column (-1 outside the source).
    std::vector<int> columns(static_cast<std::size_t>(clip.width()));
    for (int x = clip.left; x < clip.right; ++x) {
        // Measured from dstRect, not the clip, so clipping does not shift the picture. Shrinking
        // 100 columns to 40, offset 3 reads column 300 / 40 = 7. The wide product avoids overflow.
        int sx = srcRect.left + static_cast<int>(static_cast<long long>(x - dstRect.left) * sw / dw);
        columns[static_cast<std::size_t>(x - clip.left)] = sx >= 0 && sx < src.width_ ? sx : -1;
    }
    for (int y = clip.top; y < clip.bottom; ++y) {
        const int sy = srcRect.top + static_cast<int>(static_cast<long long>(y - dstRect.top) * sh / dh);
        // Target rows without a source row keep their pixels, as do columns marked -1.
        if (sy < 0 || sy >= src.height_) continue;
        const Pixel* s = src.row(sy);
        Pixel* d = row(y) + clip.left;
        const int n = clip.width();
        if (!adjust) {
            for (int i = 0; i < n; ++i)
                if (columns[static_cast<std::size_t>(i)] >= 0) d[i] = s[columns[static_cast<std::size_t>(i)]];
            continue;
        }
        for (int i = 0; i < n; ++i) {
            const int sx = columns[static_cast<std::size_t>(i)];
            if (sx < 0) continue;
            const Pixel p = s[sx];
            d[i] = red[(p >> 16) & 0xff] | green[(p >> 8) & 0xff] | blue[p & 0xff];
        }
    }
}

}  // namespace blixes
