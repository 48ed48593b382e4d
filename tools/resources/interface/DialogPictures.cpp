#include <cmath>
#include <cstdint>

#include "resources/art/Canvas.h"
#include "resources/interface/Ink.h"
#include "resources/interface/Pictures.h"
#include "resources/interface/Scenery.h"

namespace blixes::art {
namespace {

enum class Look { Normal, Pressed, Lit };
constexpr Look Looks[3] = {Look::Normal, Look::Pressed, Look::Lit};

// A cream plaque for blue captions: raised when normal, sunk when pressed, golden when highlighted.
void plaque(cairo_t* cr, double w, double h, Look look) {
    const double r = std::min(12.0, h * 0.3);
    const Rgb face = look == Look::Lit       ? shade(palette::Sun, 0.25)
                     : look == Look::Pressed ? Rgb{0.86, 0.78, 0.62}
                                             : palette::Cream;
    const double drop = look == Look::Pressed ? 1.5 : 0;
    if (look == Look::Lit) {
        roundedRectPath(cr, 0.5, 0.5, w - 1, h - 1, r + 1);
        setColour(cr, Rgb{1, 0.98, 0.8});
        cairo_fill(cr);
    }
    roundedRectPath(cr, 2, 2 + drop, w - 4, h - 4 - drop, r);
    fillInked(cr, face, 2.2);
    // A rim: a light bevel on top (a shadow when pressed) and a darker lip at the bottom.
    cairo_save(cr);
    roundedRectPath(cr, 2, 2 + drop, w - 4, h - 4 - drop, r);
    cairo_clip(cr);
    if (look == Look::Pressed) {
        roundedRectPath(cr, 1, 1, w - 2, 6, 3);
        setColour(cr, shade(face, -0.35), 0.8);
        cairo_fill(cr);
    } else {
        roundedRectPath(cr, 7, 4.5, w - 14, 4, 2);
        setColour(cr, Rgb{1, 1, 1}, 0.7);
        cairo_fill(cr);
        cairo_rectangle(cr, 0, h - 8, w, 8);
        setColour(cr, shade(face, -0.22));
        cairo_fill(cr);
    }
    cairo_restore(cr);
    roundedRectPath(cr, 2, 2 + drop, w - 4, h - 4 - drop, r);
    setColour(cr, palette::Outline);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    if (look == Look::Lit) {
        sparkle(cr, 9, 8, 5, Rgb{1, 1, 0.95});
        sparkle(cr, w - 10, h - 9, 4, Rgb{1, 1, 0.95});
    }
}

}  // namespace

Picture dialogButton(bool wide) {
    // The caption box is (1, 6) .. (122 or 243, 47) and the buttons stand 45 px apart: 44 px tall boards.
    const int w = wide ? 245 : 124, h = 44;
    std::vector<PictureFrame> frames;
    for (Look look : Looks) {
        Canvas canvas(w, h);
        plaque(canvas.cr(), w, h, look);
        frames.push_back(canvas.toFrame());
    }
    return pictureOf(std::move(frames));
}

Picture pageButton(PageButton kind) {
    const int w = 52, h = 32;
    std::vector<PictureFrame> frames;
    for (Look look : Looks) {
        Canvas canvas(w, h);
        cairo_t* cr = canvas.cr();
        plaque(cr, w, h, look);
        const double cx = w / 2.0, cy = h / 2.0 + (look == Look::Pressed ? 1.5 : 0) - 0.5;
        const Rgb mark = kind == PageButton::Close ? palette::Berry : palette::Teal;
        if (kind == PageButton::Close) {
            for (double a : {M_PI / 4, -M_PI / 4}) {
                double dx = std::cos(a) * 8, dy = std::sin(a) * 8;
                limb(cr, {{cx - dx, cy - dy}, {cx + dx, cy + dy}}, 4.5, mark, 1.6);
            }
        } else {
            double d = kind == PageButton::Left ? -1 : 1;
            cairo_move_to(cr, cx + d * 11, cy);
            cairo_line_to(cr, cx - d * 3, cy - 10);
            cairo_line_to(cr, cx - d * 3, cy - 4.5);
            cairo_line_to(cr, cx - d * 11, cy - 4.5);
            cairo_line_to(cr, cx - d * 11, cy + 4.5);
            cairo_line_to(cr, cx - d * 3, cy + 4.5);
            cairo_line_to(cr, cx - d * 3, cy + 10);
            cairo_close_path(cr);
            fillInked(cr, mark, 1.8);
        }
        frames.push_back(canvas.toFrame());
    }
    return pictureOf(std::move(frames));
}

Picture portraitFrame() {
    // The help pages draw the Characters 5 px left of the frame's x and 7 px below its top (Zureva 5 px right of it),
    // so their pictures cover x -8 .. 52 and y 5 .. 111 of the frame. The frame is a gold ring around a soft plate
    // centred on that column, x -12 .. 60, and no more than 100 px tall, so that the three stacked 100 px apart on
    // pages 5 and 6 do not overlap; Mr Blix, the tallest, stands out over its bottom rim.
    const double ox = 12;  // the frame's x 0 in the canvas
    Canvas canvas(73, 100);
    cairo_t* cr = canvas.cr();
    roundedRectPath(cr, 0.5, 0.5, 72, 99, 13);
    fillInked(cr, palette::Sun, 2);
    roundedRectPath(cr, 3.5, 3.5, 66, 93, 11);
    setColour(cr, shade(palette::Sun, -0.35));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    roundedRectPath(cr, 5, 5, 63, 90, 10);
    cairo_pattern_t* glow = cairo_pattern_create_radial(ox + 20, 40, 5, ox + 24, 55, 60);
    cairo_pattern_add_color_stop_rgb(glow, 0, 0.40, 0.30, 0.46);
    cairo_pattern_add_color_stop_rgb(glow, 1, 0.12, 0.08, 0.16);
    cairo_set_source(cr, glow);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(glow);
    setColour(cr, palette::Outline);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    for (auto [x, y] : {std::pair{7.0, 7.0}, {66.0, 7.0}, {7.0, 93.0}, {66.0, 93.0}}) {
        ellipsePath(cr, x, y, 3, 3);
        fillInked(cr, shade(palette::Sun, 0.3), 1.2);
    }
    return pictureOf({canvas.toFrame(static_cast<int>(ox), 0)});
}

Picture brickTile() {
    // Dark bricks behind the help pages, tiled every 256 x 193 px. The tile is 214 px tall and repeats itself after
    // 193 rows, so that the lowest row of tiles also covers the screen down to its bottom row.
    constexpr int W = 256, Pitch = 193, H = 214;
    constexpr double RowH[8] = {24, 24, 24, 24, 24, 24, 24, 25};
    Canvas canvas(W, H);
    cairo_t* cr = canvas.cr();
    cairo_rectangle(cr, 0, 0, W, H);
    setColour(cr, Rgb{0.06, 0.05, 0.07});
    cairo_fill(cr);
    std::uint32_t seed = 0xb41c5u;
    auto dice = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return ((seed >> 8) & 0xffff) / 65536.0;
    };
    double tints[8][4];
    for (auto& row : tints) {
        for (double& t : row)
            t = dice();
    }
    for (int repeat = 0; repeat < 2; ++repeat) {
        double y = repeat * Pitch;
        for (int row = 0; row < 8 && y < H; ++row) {
            double offset = (row % 2) * 32.0;
            for (int b = -1; b < 4; ++b) {
                double x = offset + b * 64;
                double t = tints[row][(b + 4) % 4];
                // Dark, quiet bricks: the help texts in yellow and orange must stand out on them.
                Rgb brick = shade(Rgb{0.21, 0.15, 0.19}, -0.12 + 0.2 * t);
                roundedRectPath(cr, x + 2, y + 2, 60, RowH[row] - 4, 3);
                cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + RowH[row]);
                Rgb hi = shade(brick, 0.1), lo = shade(brick, -0.25);
                cairo_pattern_add_color_stop_rgb(g, 0, hi.r, hi.g, hi.b);
                cairo_pattern_add_color_stop_rgb(g, 1, lo.r, lo.g, lo.b);
                cairo_set_source(cr, g);
                cairo_fill(cr);
                cairo_pattern_destroy(g);
                // A chip or two for texture.
                ellipsePath(cr, x + 10 + 40 * t, y + 7 + 8 * tints[(row + 3) % 8][(b + 5) % 4], 2.2, 1.4);
                setColour(cr, shade(brick, -0.2));
                cairo_fill(cr);
            }
            y += RowH[row];
        }
    }
    return pictureOf({canvas.toFrame()});
}

}  // namespace blixes::art
