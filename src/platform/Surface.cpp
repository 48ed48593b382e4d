#include "platform/Surface.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace blixes {

Surface::Surface(int width, int height, Colour fill)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(static_cast<std::size_t>(width_) * height_, fill.pixel()) {}

void Surface::setPixel(int x, int y, Colour c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    row(y)[x] = c.pixel();
}

Colour Surface::pixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Colour{};
    return Colour::fromPixel(row(y)[x]);
}

void Surface::fill(Colour c) { std::fill(pixels_.begin(), pixels_.end(), c.pixel()); }

void Surface::fillRect(const Rect& r, Colour c) {
    Rect clip = intersect(r, bounds());
    Pixel p = c.pixel();
    for (int y = clip.top; y < clip.bottom; ++y) std::fill(row(y) + clip.left, row(y) + clip.right, p);
}

void Surface::frameRect(const Rect& r, Colour c) {
    if (r.empty()) return;
    fillRect(Rect{r.left, r.top, r.right, r.top + 1}, c);
    fillRect(Rect{r.left, r.bottom - 1, r.right, r.bottom}, c);
    fillRect(Rect{r.left, r.top, r.left + 1, r.bottom}, c);
    fillRect(Rect{r.right - 1, r.top, r.right, r.bottom}, c);
}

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
    for (std::size_t i = 0; i < points.size(); ++i) line(points[i], points[(i + 1) % points.size()], outline);
}

void Surface::blit(int dx, int dy, int w, int h, const Surface& src, int sx, int sy, RasterOp op) {
    // Clip against the source, then the target, moving both origins together.
    if (sx < 0) { dx -= sx; w += sx; sx = 0; }
    if (sy < 0) { dy -= sy; h += sy; sy = 0; }
    if (dx < 0) { sx -= dx; w += dx; dx = 0; }
    if (dy < 0) { sy -= dy; h += dy; dy = 0; }
    w = std::min({w, src.width_ - sx, width_ - dx});
    h = std::min({h, src.height_ - sy, height_ - dy});
    if (w <= 0 || h <= 0) return;
    for (int y = 0; y < h; ++y) {
        const Pixel* s = src.row(sy + y) + sx;
        Pixel* d = row(dy + y) + dx;
        switch (op) {
            case RasterOp::Copy: std::memmove(d, s, static_cast<std::size_t>(w) * sizeof(Pixel)); break;
            case RasterOp::And: for (int x = 0; x < w; ++x) d[x] &= s[x]; break;
            case RasterOp::Or: for (int x = 0; x < w; ++x) d[x] |= s[x]; break;
        }
    }
}

bool Surface::setColourAdjustment(const ColourAdjustment& a) {
    if (!a.valid()) return false;
    adjustment_ = a;
    return true;
}

AdjustmentTable::AdjustmentTable(const ColourAdjustment& a) {
    auto build = [&](std::uint8_t* table, int gamma) {
        double exponent = gamma / 10000.0;
        for (int v = 0; v < 256; ++v) {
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
    bool adjust = halftone_ && adjustment_ != ColourAdjustment{};
    AdjustmentTable table(adjust ? adjustment_ : ColourAdjustment{});
    Rect clip = intersect(dstRect, bounds());
    int dw = dstRect.width(), dh = dstRect.height();
    int sw = srcRect.width(), sh = srcRect.height();
    for (int y = clip.top; y < clip.bottom; ++y) {
        int syy = srcRect.top + static_cast<int>(static_cast<long long>(y - dstRect.top) * sh / dh);
        if (syy < 0 || syy >= src.height_) continue;
        const Pixel* s = src.row(syy);
        Pixel* d = row(y);
        for (int x = clip.left; x < clip.right; ++x) {
            int sxx = srcRect.left + static_cast<int>(static_cast<long long>(x - dstRect.left) * sw / dw);
            if (sxx < 0 || sxx >= src.width_) continue;
            Pixel p = s[sxx];
            if (adjust) {
                p = (static_cast<Pixel>(table.red[(p >> 16) & 0xff]) << 16) |
                    (static_cast<Pixel>(table.green[(p >> 8) & 0xff]) << 8) | table.blue[p & 0xff];
            }
            d[x] = p;
        }
    }
}

}  // namespace blixes
