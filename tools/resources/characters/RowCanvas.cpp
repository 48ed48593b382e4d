/*
 * Turns drawing callbacks into pictures made of points. Each frame gets a fresh canvas, shifted so
 * that cell coordinates fit on it; the callback draws, a rim may be added, and the opaque pixels
 * are read back in cell coordinates. The pixel effects are meant to be called inside a callback,
 * after the drawing they should change, because they rewrite the surface as it stands. The rim
 * comes after the callback and so follows the edge an effect leaves.
 */
#include "resources/characters/RowCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "resources/art/Canvas.h"

namespace blixes::art {

ArtBounds artBounds(CellSize cell) {
    return {-20, -10, cell.width + 10, cell.height + 10};
}

// Mirroring sends x to width - 1 - x, so for a cell 30 wide the columns -10 .. 39 map onto
// themselves and no art is lost.
ArtBounds pairBounds(CellSize cell) {
    return {-10, -10, cell.width + 10, cell.height + 10};
}

namespace {

// The pale rim round a Character's dark outline, so that it stands out against dark and busy scenery as well as
// against light: every clear pixel beside the figure becomes rim, within the canvas rows first .. last (a
// Character's cell, so that its feet stay on its bottom row and a raised head on its top row).
constexpr std::uint32_t Rim = 0xfff6eedc;  // opaque, cairo's premultiplied ARGB

void addRim(Canvas& canvas, int first, int last) {
    cairo_surface_t* s = cairo_get_target(canvas.cr());
    // Cairo must finish pending drawing before its pixels are touched directly, and be told
    // afterwards that they changed.
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    auto at = [&](int x, int y) -> std::uint32_t& {
        return reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride)[x];
    };
    // The mask is complete before any pixel changes; otherwise new rim pixels would count as
    // figure and the rim would keep spreading. Its threshold of half opacity is the one that
    // decides which pixels become points.
    std::vector<bool> solid(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            solid[static_cast<std::size_t>(y) * w + x] = (at(x, y) >> 24) >= 128;
    for (int y = std::max(0, first); y <= std::min(h - 1, last); ++y)
        for (int x = 0; x < w; ++x) {
            if (solid[static_cast<std::size_t>(y) * w + x]) continue;
            bool beside = false;
            for (int dy = -1; dy <= 1 && !beside; ++dy)
                for (int dx = -1; dx <= 1 && !beside; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    beside = nx >= 0 && ny >= 0 && nx < w && ny < h && solid[static_cast<std::size_t>(ny) * w + nx];
                }
            if (beside) at(x, y) = Rim;
        }
    cairo_surface_mark_dirty(s);
}

// Runs art on a fresh canvas for every frame; the canvas covers box, so anything outside it is cut off.
// A cell height above 0 gives the figure its rim on the cell's rows.
Picture renderFrames(ArtBounds box, int frameCount, const FrameArt& art, int rimRows) {
    std::vector<PictureFrame> frames;
    frames.reserve(static_cast<std::size_t>(frameCount));
    for (int f = 0; f < frameCount; ++f) {
        Canvas canvas(box.right - box.left, box.bottom - box.top);
        cairo_t* cr = canvas.cr();
        // Puts cell position (0, 0) at canvas pixel (-left, -top), which is (20, 10) for
        // artBounds.
        cairo_translate(cr, -box.left, -box.top);
        cairo_save(cr);
        art(cr, f);
        cairo_restore(cr);
        // For a cell 80 high with top -10, the rim is limited to canvas rows 10 .. 89.
        if (rimRows > 0) addRim(canvas, -box.top, -box.top + rimRows - 1);
        frames.push_back(canvas.toFrame(-box.left, -box.top));
    }
    return pictureOf(std::move(frames));
}

// A small stable hash of a pixel block, in 0 .. 1.
double blockNoise(int x, int y) {
    // The same block gives the same value in every frame, so a crumb that has gone stays gone as
    // an effect advances. The result stays below 1, at most 65535 / 65536.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return (h & 0xffff) / 65536.0;
}

// Hands f a reference to each pixel that is not fully transparent, in device coordinates. Colours
// are premultiplied, so f must keep every channel at or below alpha.
template <typename F>
void forEachPixel(cairo_t* cr, F&& f) {
    cairo_surface_t* s = cairo_get_target(cr);
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < w; ++x)
            if (row[x] >> 24) f(x, y, row[x]);
    }
    cairo_surface_mark_dirty(s);
}

std::uint32_t channel(std::uint32_t p, int shift) {
    return (p >> shift) & 0xff;
}

}  // namespace

Picture renderRow(CellSize cell, int frameCount, Facing facing, const FrameArt& art) {
    const ArtBounds box = facing == Facing::None ? artBounds(cell) : pairBounds(cell);
    Picture picture = renderFrames(box, frameCount, art, cell.height);
    if (facing != Facing::Left) return picture;
    // The left-facing row is the right-facing one turned round pixel for pixel, so that the pair match exactly.
    for (PictureFrame& frame : picture.frames) {
        std::vector<PicturePoint> turned;
        turned.reserve(frame.points.size());
        for (const PicturePoint& p : frame.points) {
            const int x = cell.width - 1 - p.x;
            if (x >= box.left && x < box.right) turned.push_back({static_cast<std::int16_t>(x), p.y, p.colour});
        }
        // Mirroring reverses the order within each row; sorting restores top to bottom, left to
        // right, as toFrame delivers it.
        std::sort(turned.begin(), turned.end(),
                  [](const PicturePoint& a, const PicturePoint& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
        frame.points = std::move(turned);
    }
    return picture;
}

Picture renderInBox(ArtBounds box, int frameCount, const FrameArt& art) {
    return renderFrames(box, frameCount, art, 0);
}

void dissolve(cairo_t* cr, double amount, double topY, double bottomY) {
    if (amount <= 0) return;
    double x0 = 0, y0 = topY, x1 = 0, y1 = bottomY;
    // The loop below works in device pixels, so the two heights go through the current transform
    // first.
    cairo_user_to_device(cr, &x0, &y0);
    cairo_user_to_device(cr, &x1, &y1);
    const double span = std::max(1.0, y1 - y0);
    forEachPixel(cr, [&](int x, int y, std::uint32_t& p) {
        // Each 2 x 2 crumb has its own moment to go; higher crumbs go sooner.
        const double height = std::clamp((y - y0) / span, 0.0, 1.0);
        // The weights add up to 1, so moment stays within 0 .. 1. With noise 0.5 a crumb at the
        // top has moment 0.35 and one at the bottom 0.65; at amount 0.4 the limit is 0.42, so only
        // the top one has gone.
        const double moment = 0.7 * blockNoise(x / 2, y / 2) + 0.3 * height;
        // The extra 5 percent lifts the limit above every possible moment at amount 1, so nothing
        // remains.
        const double a = amount * 1.05;
        if (moment < a) {
            p = 0;
            return;
        }
        if (moment < a + 0.12) {
            // The rim glows pale gold.
            const std::uint32_t alpha = p >> 24;
            // The gold is scaled by alpha before it is blended in, to match the premultiplied
            // pixel.
            const double m = 0.65;
            const std::uint32_t r = static_cast<std::uint32_t>(channel(p, 16) * (1 - m) + 255 * m * alpha / 255.0);
            const std::uint32_t g = static_cast<std::uint32_t>(channel(p, 8) * (1 - m) + 240 * m * alpha / 255.0);
            const std::uint32_t b = static_cast<std::uint32_t>(channel(p, 0) * (1 - m) + 190 * m * alpha / 255.0);
            p = (alpha << 24) | (r << 16) | (g << 8) | b;
        }
    });
}

void desaturate(cairo_t* cr, double amount, double lighten) {
    if (amount <= 0 && lighten <= 0) return;
    forEachPixel(cr, [&](int, int, std::uint32_t& p) {
        const double alpha = p >> 24;
        const double r = channel(p, 16), g = channel(p, 8), b = channel(p, 0);
        const double grey = 0.3 * r + 0.59 * g + 0.11 * b;
        auto mix = [&](double c) {
            const double d = c + (grey - c) * amount;
            // Paling aims at 92 percent of alpha, near white for that opacity. In an opaque pixel,
            // channel 100 with grey 150 and amount 0.5 becomes 125, and lighten 0.5 then brings it
            // to 180.
            return static_cast<std::uint32_t>(std::lround(d + (alpha * 0.92 - d) * lighten));
        };
        p = (p & 0xff000000u) | (mix(r) << 16) | (mix(g) << 8) | mix(b);
    });
}

void glow(cairo_t* cr, double amount) {
    if (amount <= 0) return;
    forEachPixel(cr, [&](int, int, std::uint32_t& p) {
        const double alpha = (p >> 24) / 255.0;
        auto mix = [&](int shift, double target) {
            const double c = channel(p, shift);
            // The target is premultiplied too: at amount 1 an opaque pixel becomes exactly (255,
            // 244, 200). Amounts above 1 could push a channel out of its byte.
            return static_cast<std::uint32_t>(std::lround(c + (target * alpha - c) * amount));
        };
        p = (p & 0xff000000u) | (mix(16, 255) << 16) | (mix(8, 244) << 8) | mix(0, 200);
    });
}

void submerge(cairo_t* cr, double y, double depth, double wavePhase) {
    cairo_save(cr);
    // cairo_save does not set the current path aside, so a leftover one would be filled with the
    // water.
    cairo_new_path(cr);
    const double left = -40, right = 120;
    cairo_move_to(cr, left, y);
    for (double x = left; x <= right; x += 2)
        cairo_line_to(cr, x, y + 1.2 * std::sin(x * 0.35 + wavePhase));
    cairo_line_to(cr, right, y + depth + 40);
    cairo_line_to(cr, left, y + depth + 40);
    cairo_close_path(cr);
    // ATOP paints only where something is already drawn, so the water tints the figure and leaves
    // the empty background clear.
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    cairo_pattern_t* water = cairo_pattern_create_linear(0, y, 0, y + depth);
    cairo_pattern_add_color_stop_rgba(water, 0, 0.35, 0.65, 0.85, 0.4);
    cairo_pattern_add_color_stop_rgba(water, 1, 0.20, 0.45, 0.75, 0.85);
    cairo_set_source(cr, water);
    cairo_fill(cr);
    cairo_pattern_destroy(water);
    cairo_restore(cr);
    // Below the surface the Character fades into the water.
    double x0 = 0, top = y + 3, x1 = 0, bottom = y + depth;
    cairo_user_to_device(cr, &x0, &top);
    cairo_user_to_device(cr, &x1, &bottom);
    forEachPixel(cr, [&](int x, int py, std::uint32_t& p) {
        // Fading starts 3 pixels below the line. With y 50 and depth 23 on an unscaled canvas it
        // runs from 53 to 73: ten pixels in, deep is 0.5 and about half the crumbs go; from 73
        // down deep is at least 1, above any noise value, so all go.
        const double deep = (py - top) / std::max(1.0, bottom - top);
        if (deep > 0 && blockNoise(x / 2, py / 2) < deep) p = 0;
    });
}

}  // namespace blixes::art
