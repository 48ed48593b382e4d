#include <cmath>

#include "resources/art/Canvas.h"
#include "resources/interface/Ink.h"
#include "resources/interface/Pictures.h"
#include "resources/interface/Scenery.h"

namespace blixes::art {
namespace {

constexpr int BarW = 800, BarH = 100;

// Each Character's bay in the bar: the 80 x 80 portrait patch, the column of hearts and the 2 x 2 item slots.
struct Bay {
    int patchX;   // the patch spans patchX .. patchX + 79, rows 18 .. 97
    int heartsX;  // hearts at rows 12, 35, 58, 81, 18 x 19 each
    int slotsX;   // slots of 48 x 48 at slotsX and slotsX + 48, rows 3 and 51
    Rgb colour;
};

constexpr Bay Bays[3] = {
    {38, 130, 149, palette::Rose}, {298, 391, 409, palette::Berry}, {556, 649, 667, palette::Cocoa}};

constexpr Rgb BarWood{0.34, 0.21, 0.15};
constexpr Rgb Gold{0.93, 0.72, 0.30};

void rivet(cairo_t* cr, double x, double y, double r) {
    ellipsePath(cr, x, y, r, r);
    fillInked(cr, Gold, 1.4);
    ellipsePath(cr, x - r * 0.3, y - r * 0.3, r * 0.3, r * 0.3);
    setColour(cr, Rgb{1, 0.97, 0.85});
    cairo_fill(cr);
}

}  // namespace

Picture facesBar() {
    Canvas canvas(BarW, BarH);
    cairo_t* cr = canvas.cr();
    // Carved wood under a gilded edge.
    verticalGradient(cr, 0, 0, BarW, BarH, {shade(BarWood, 0.12), BarWood, shade(BarWood, -0.35)});
    for (int i = 0; i < 9; ++i) {
        double gy = 8 + i * 10.5;
        cairo_move_to(cr, 0, gy);
        for (double x = 0; x <= BarW; x += 20)
            cairo_line_to(cr, x, gy + 1.6 * std::sin(x / 67.0 + i * 1.9) + 0.8 * std::sin(x / 17.0 + i));
        setColour(cr, shade(BarWood, -0.22), 0.9);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    cairo_rectangle(cr, 0, 0, BarW, 3);
    setColour(cr, Gold);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 0, BarW, 1);
    setColour(cr, shade(Gold, 0.5));
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 3, BarW, 1);
    setColour(cr, palette::Outline);
    cairo_fill(cr);

    for (const Bay& bay : Bays) {
        // The sunken panel that holds the bay.
        roundedRectPath(cr, bay.patchX - 8, 8, bay.slotsX + 96 + 4 - (bay.patchX - 8), 92, 10);
        fillFlatInked(cr, shade(BarWood, -0.45), 1.5);
        // The item slots' dark well (the slot rings and their black squares are drawn over it).
        roundedRectPath(cr, bay.slotsX - 1, 2, 98, 98, 6);
        setColour(cr, shade(BarWood, -0.7));
        cairo_fill(cr);
        // The hearts' groove.
        roundedRectPath(cr, bay.heartsX - 3, 9, 24, 91, 6);
        fillFlatInked(cr, shade(BarWood, -0.62), 1.2);
        // The portrait's plate: a soft glow in the Character's colour inside a gold ring, filling the 80 x 80
        // patch that is copied back under every portrait redraw.
        roundedRectPath(cr, bay.patchX - 4, 14, 88, 88, 14);
        fillInked(cr, Gold, 2);
        roundedRectPath(cr, bay.patchX, 18, 80, 80, 11);
        cairo_pattern_t* glow = cairo_pattern_create_radial(bay.patchX + 34, 44, 4, bay.patchX + 40, 58, 62);
        Rgb hi = shade(bay.colour, 0.55), lo = shade(bay.colour, -0.45);
        cairo_pattern_add_color_stop_rgb(glow, 0, hi.r, hi.g, hi.b);
        cairo_pattern_add_color_stop_rgb(glow, 1, lo.r, lo.g, lo.b);
        cairo_set_source(cr, glow);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(glow);
        setColour(cr, palette::Outline);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    // Gold studs in the gaps between the bays and at the ends.
    for (double x : {14.0, 270.0, 529.0, 785.0}) {
        rivet(cr, x, 30, 5);
        rivet(cr, x, 72, 5);
    }
    return pictureOf({canvas.toFrame()});
}

Picture slotRings() {
    // The game fills each slot's inside (3 .. 42) black, so only a thin ring of the frame shows; the ring is 3 px
    // wide on every side, its inner two rows on the right and bottom black like the square.
    std::vector<PictureFrame> frames;
    for (bool selected : {true, false}) {
        Canvas canvas(48, 48);
        cairo_t* cr = canvas.cr();
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
        roundedRectPath(cr, 0, 0, 48, 48, 5);
        Rgb ring = selected ? shade(palette::Sun, 0.15) : shade(Gold, -0.45);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 48, 48);
        Rgb hi = shade(ring, selected ? 0.6 : 0.3), lo = shade(ring, -0.35);
        cairo_pattern_add_color_stop_rgb(g, 0, hi.r, hi.g, hi.b);
        cairo_pattern_add_color_stop_rgb(g, 0.5, ring.r, ring.g, ring.b);
        cairo_pattern_add_color_stop_rgb(g, 1, lo.r, lo.g, lo.b);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        cairo_rectangle(cr, 2, 2, 44, 44);
        setColour(cr, selected ? Rgb{1, 1, 0.85} : shade(ring, -0.3));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        cairo_rectangle(cr, 3, 3, 42, 42);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_fill(cr);
        if (selected) {
            for (auto [x, y] : {std::pair{3.0, 3.0}, {44.0, 3.0}, {3.0, 44.0}, {44.0, 44.0}}) {
                cairo_rectangle(cr, x - 1, y - 1, 2, 2);
                setColour(cr, Rgb{1, 1, 0.9});
                cairo_fill(cr);
            }
        }
        frames.push_back(canvas.toFrame());
    }
    return pictureOf(std::move(frames));
}

Picture hearts() {
    // 18 x 19 hearts: full, the lowest full one (a brighter heart with a glint, also the sound level's mark) and
    // empty.
    std::vector<PictureFrame> frames;
    for (int kind = 0; kind < 3; ++kind) {
        Canvas canvas(18, 19);
        cairo_t* cr = canvas.cr();
        heartPath(cr, 1, 1.5, 16, 16.5);
        if (kind == 2) {
            fillFlatInked(cr, Rgb{0.24, 0.17, 0.22}, 1.6);
            heartPath(cr, 4, 4.5, 10, 10);
            setColour(cr, Rgb{0.34, 0.25, 0.30});
            cairo_fill(cr);
        } else {
            Rgb red = kind == 0 ? Rgb{0.86, 0.16, 0.22} : Rgb{1.0, 0.34, 0.30};
            fillInked(cr, red, 1.6);
            ellipsePath(cr, 5.6, 6.4, 2.2, 1.7);
            setColour(cr, Rgb{1, 0.92, 0.9});
            cairo_fill(cr);
            if (kind == 1) {
                ellipsePath(cr, 12.4, 6.2, 1.2, 1.1);
                setColour(cr, Rgb{1, 0.97, 0.9});
                cairo_fill(cr);
            }
        }
        frames.push_back(canvas.toFrame());
    }
    return pictureOf(std::move(frames));
}

Picture volumeRing() {
    // A gold ring around the 18 x 19 heart drawn at the same point.
    Canvas canvas(30, 30);
    cairo_t* cr = canvas.cr();
    const double cx = 9 + 5, cy = 9.5 + 5;
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, 13.5, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, cx, cy, 10.5, 2 * M_PI, 0);
    fillInked(cr, Gold, 1.3);
    return pictureOf({canvas.toFrame(5, 5)});
}

}  // namespace blixes::art
