/*
 * Colour arithmetic and small cairo helpers that build, fill or stroke a path. The path builders
 * add to whatever path is current and paint nothing, so several shapes can share one later fill.
 * The gradient fills keep the path for an outline, whose stroke then clears it. Painting leaves
 * its source set on the context.
 */
#include "resources/art/Style.h"

#include <cmath>

namespace blixes::art {

// Each channel moves linearly: 0.2 with amount 0.35 becomes 0.48, and with -0.25 becomes 0.15.
Rgb shade(Rgb c, double amount) {
    if (amount >= 0) return Rgb{c.r + (1 - c.r) * amount, c.g + (1 - c.g) * amount, c.b + (1 - c.b) * amount};
    double k = 1 + amount;
    return Rgb{c.r * k, c.g * k, c.b * k};
}

Rgb mix(Rgb a, Rgb b, double t) {
    return Rgb{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

void setColour(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void fillShaded(cairo_t* cr, Rgb base, double x0, double y0, double x1, double y1) {
    cairo_pattern_t* light = cairo_pattern_create_linear(x0, y0, x1, y1);
    Rgb hi = shade(base, 0.35), lo = shade(base, -0.25);
    cairo_pattern_add_color_stop_rgb(light, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(light, 0.55, base.r, base.g, base.b);
    cairo_pattern_add_color_stop_rgb(light, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, light);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(light);
    outline(cr);
}

void rivetRow(cairo_t* cr, double x0, double x1, double y, double step, double radius, Rgb colour) {
    // The 0.01 absorbs rounding from repeated addition, so a rivet due exactly at x1 is still
    // drawn. The step must be positive or the loop never ends.
    for (double x = x0; x <= x1 + 0.01; x += step) {
        ellipsePath(cr, x, y, radius, radius);
        setColour(cr, colour);
        cairo_fill(cr);
    }
}

void fillVertical(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
}

void outline(cairo_t* cr, double width) {
    setColour(cr, palette::Outline);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
    // The scale is undone before any stroke, so the pen keeps an even width. Both radii must be
    // non-zero, since cairo rejects a singular matrix.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

void roundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - radius, y + radius, radius, -M_PI / 2, 0);
    cairo_arc(cr, x + w - radius, y + h - radius, radius, 0, M_PI / 2);
    cairo_arc(cr, x + radius, y + h - radius, radius, M_PI / 2, M_PI);
    cairo_arc(cr, x + radius, y + radius, radius, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

}  // namespace blixes::art
