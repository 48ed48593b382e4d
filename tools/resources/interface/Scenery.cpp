/*
 * Draws the props of the interface pictures with cairo, each placed and sized by a few
 * coordinates. A function lays a path on the caller's context and fills or strokes it, while
 * heartPath stops after the path and leaves the painting to its caller. Parts are painted from
 * back to front, so the order of steps decides what covers what. Colour, line width, line cap and
 * fill rule set outside a cairo_save and cairo_restore pair stay on the context after the call.
 * Block tints, blade heights and ripple offsets are computed from coordinates, so the same call
 * gives the same drawing.
 */
#include "resources/interface/Scenery.h"

#include <cmath>

namespace blixes::art {

void verticalGradient(cairo_t* cr, double x, double y, double w, double h, const std::vector<Rgb>& stops) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
    for (std::size_t i = 0; i < stops.size(); ++i) {
        // Stops are spread evenly from top to bottom: three land at 0, 0.5 and 1. A single stop is
        // put at 0, because the division would otherwise be 0 by 0.
        double at = stops.size() == 1 ? 0 : static_cast<double>(i) / static_cast<double>(stops.size() - 1);
        cairo_pattern_add_color_stop_rgb(g, at, stops[i].r, stops[i].g, stops[i].b);
    }
    cairo_rectangle(cr, x, y, w, h);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// The ridge is sampled every 4 pixels and closed down to bottom. x1 must be greater than x0, since
// the width divides. waves counts full sine periods over the width, so 0.5 gives a single rise or
// dip, and phase shifts where it begins.
void hill(cairo_t* cr, double x0, double x1, double ridge, double amplitude, double waves, double phase, double bottom,
          Rgb colour, double px) {
    cairo_move_to(cr, x0, bottom);
    for (double x = x0; x <= x1 + 0.5; x += 4) {
        double t = (x - x0) / (x1 - x0);
        // y grows downwards, so subtracting the sine turns its positive half into a crest.
        cairo_line_to(cr, x, ridge - amplitude * std::sin(t * waves * 2 * M_PI + phase));
    }
    cairo_line_to(cr, x1, bottom);
    cairo_close_path(cr);
    // The highest point the sine can reach. The light end of the gradient sits there, so the
    // shading spans the hill down to bottom whatever its amplitude.
    double top = ridge - amplitude;
    cairo_pattern_t* g = cairo_pattern_create_linear(0, top, 0, bottom);
    Rgb hi = shade(colour, 0.18), lo = shade(colour, -0.35);
    cairo_pattern_add_color_stop_rgb(g, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(g, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    if (px > 0) {
        setColour(cr, shade(colour, -0.55));
        cairo_set_line_width(cr, px);
        cairo_stroke(cr);
    } else {
        // The fill kept the path for the outline. Without an outline it must be dropped here, or
        // the next shape drawn on this context would include the hill.
        cairo_new_path(cr);
    }
}

void cloud(cairo_t* cr, double cx, double cy, double w, Rgb colour) {
    // Each puff is an x offset, a y offset and a radius, as fractions of w. The outer ones reach a
    // little past the nominal width: the left edge lies at -0.36 - 0.2 = -0.56 w.
    const double puffs[][3] = {{-0.36, 0.02, 0.2}, {-0.14, -0.12, 0.27}, {0.14, -0.08, 0.24}, {0.36, 0.04, 0.18}};
    for (const auto& p : puffs) {
        // Starts each circle on its own; otherwise cairo_arc would join it by a line to the end of
        // the previous one.
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + p[0] * w, cy + p[1] * w, p[2] * w, 0, 2 * M_PI);
    }
    roundedRectPath(cr, cx - 0.5 * w, cy - 0.02 * w, w, 0.2 * w, 0.1 * w);
    // The puffs overlap each other and the flat base. The winding rule keeps the overlaps filled,
    // where the even-odd rule would punch holes in them.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, cy - 0.4 * w, 0, cy + 0.2 * w);
    Rgb lo = shade(colour, -0.18);
    cairo_pattern_add_color_stop_rgb(g, 0, colour.r, colour.g, colour.b);
    cairo_pattern_add_color_stop_rgb(g, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// Four curves run from tip to tip. Both control points of a curve sit at 0.12 r from the centre on
// each axis, which pulls the sides inwards and leaves thin points.
void sparkle(cairo_t* cr, double cx, double cy, double r, Rgb colour) {
    cairo_move_to(cr, cx, cy - r);
    cairo_curve_to(cr, cx + r * 0.12, cy - r * 0.12, cx + r * 0.12, cy - r * 0.12, cx + r, cy);
    cairo_curve_to(cr, cx + r * 0.12, cy + r * 0.12, cx + r * 0.12, cy + r * 0.12, cx, cy + r);
    cairo_curve_to(cr, cx - r * 0.12, cy + r * 0.12, cx - r * 0.12, cy + r * 0.12, cx - r, cy);
    cairo_curve_to(cr, cx - r * 0.12, cy - r * 0.12, cx - r * 0.12, cy - r * 0.12, cx, cy - r);
    cairo_close_path(cr);
    setColour(cr, colour);
    cairo_fill(cr);
}

void ladder(cairo_t* cr, double x, double top, double bottom, double w, double pitch) {
    const Rgb wood{0.72, 0.50, 0.28};
    // The first rung hangs 0.6 of a pitch below the top, and no rung starts within 2 pixels of the
    // bottom. pitch must be positive or the loop would not end.
    for (double y = top + pitch * 0.6; y < bottom - 2; y += pitch) {
        roundedRectPath(cr, x + 2, y - 2, w - 4, 4, 1.5);
        fillInked(cr, shade(wood, -0.1), 1.6);
    }
    // The rails come after the rungs and cover their ends: rungs run from x + 2 to x + w - 2, and
    // each rail is 5 wide.
    for (double rail : {x, x + w - 5}) {
        roundedRectPath(cr, rail, top, 5, bottom - top, 2);
        fillInked(cr, wood, 1.8);
    }
}

void stoneLedge(cairo_t* cr, double x, double y, double w, double h, bool grassy) {
    const Rgb stone = palette::Stone;
    roundedRectPath(cr, x, y, w, h, 3);
    // This darker base shows through as mortar, since every block is drawn 1 pixel in from its
    // cell.
    fillInked(cr, shade(stone, -0.15), 2);
    // Courses of blocks, each row shifted by half a block.
    const double course = 14, block = 26;
    int row = 0;
    for (double cy = y + 2; cy < y + h - 3; cy += course, ++row) {
        // The last course is cut to what is left above the lower edge. With y 2 and h 56 the
        // courses start at 4, 18, 32 and 46, and the last is 10 high instead of 14.
        double ch = std::min(course, y + h - 2 - cy);
        for (double bx = x + 2 - (row % 2) * block / 2; bx < x + w - 2; bx += block) {
            double l = std::max(bx, x + 2), r = std::min(bx + block, x + w - 2);
            // Slivers at the ends of shifted rows are skipped; after the 1 pixel inset on both
            // sides they would have almost no width or a negative one.
            if (r - l < 3) continue;
            roundedRectPath(cr, l + 1, cy + 1, r - l - 2, ch - 2, 2);
            // For positive coordinates this gives a tint from -0.08 up to 0.08 that depends on the
            // block's position alone.
            double tint = std::fmod((bx * 7.3 + cy * 3.1) * 0.013, 0.16) - 0.08;
            fillInked(cr, shade(stone, tint), 0);
        }
    }
    if (grassy) {
        cairo_move_to(cr, x - 1, y + 4);
        for (double gx = x - 1; gx <= x + w + 1; gx += 5) {
            // Blade tips rise 3 to 6 pixels above y for positive x, so a grassy ledge needs that
            // much room over its rectangle.
            cairo_line_to(cr, gx + 2.5, y - 3 - std::fmod(gx * 1.7, 3.0));
            cairo_line_to(cr, gx + 5, y + 2);
        }
        cairo_line_to(cr, x + w + 1, y + 6);
        cairo_line_to(cr, x - 1, y + 6);
        cairo_close_path(cr);
        fillInked(cr, palette::Leaf, 1.6);
    }
}

namespace {

// Leaves an open path that starts with its own move, so a caller can either stroke it as a line or
// go on from its right end to close a shape.
void waveLine(cairo_t* cr, double x0, double x1, double y, double phase, double amp, double len) {
    cairo_move_to(cr, x0, y + amp * std::sin(phase));
    for (double x = x0; x <= x1; x += 2)
        cairo_line_to(cr, x, y + amp * std::sin((x - x0) / len * 2 * M_PI + phase));
}

}  // namespace

void pool(cairo_t* cr, double x0, double x1, double surface, double bottom, double phase, double fromY) {
    // The corner radius stays under half the depth, so both the side and the corner fit: a pool 40
    // deep gets 18, one 60 deep gets the full 22.
    const double r = std::min(22.0, (bottom - surface) * 0.45);
    auto shape = [&] {
        waveLine(cr, x0, x1, surface, phase, 2.5, 34);
        cairo_line_to(cr, x1, bottom - r);
        cairo_arc(cr, x1 - r, bottom - r, r, 0, M_PI / 2);
        cairo_arc(cr, x0 + r, bottom - r, r, M_PI / 2, M_PI);
        cairo_close_path(cr);
    };
    cairo_save(cr);
    // The clip hides what lies above fromY. The 4 pixel margin at the sides and the bottom leaves
    // room for the outline, which extends beyond the shape by half its width.
    cairo_rectangle(cr, x0 - 4, fromY, x1 - x0 + 8, bottom - fromY + 4);
    cairo_clip(cr);
    shape();
    // Shading and ripples are laid out from surface, not from fromY. A second call with a lower
    // fromY and the same other arguments therefore matches the water already drawn.
    fillVertical(cr, surface, bottom, shade(palette::Sky, -0.05), shade(palette::Teal, -0.4));
    setColour(cr, palette::Outline);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    for (double row = surface + 16; row < bottom - 10; row += 15) {
        for (double x = x0 + 14 + std::fmod(row * 3.7, 30.0); x < x1 - 20; x += 58) {
            cairo_move_to(cr, x, row);
            cairo_curve_to(cr, x + 4, row - 2, x + 8, row - 2, x + 12, row);
            setColour(cr, shade(palette::Sky, 0.35));
            cairo_set_line_width(cr, 1.6);
            cairo_stroke(cr);
        }
    }
    // The clip has to end before the surface line is drawn, because its crests rise above fromY
    // and would be cut off.
    cairo_restore(cr);
    if (fromY > surface) {
        waveLine(cr, x0 + 2, x1 - 2, fromY, phase + 1.3, 2, 26);
    } else {
        waveLine(cr, x0 + 2, x1 - 2, surface, phase, 2.5, 34);
    }
    setColour(cr, shade(palette::Sky, 0.55));
    cairo_set_line_width(cr, 2.6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void lever(cairo_t* cr, double x, double y, bool on) {
    double a = on ? 0.6 : -0.6;
    Point pivot{x, y - 9};
    Point knob = reach(pivot, M_PI - a, 22);
    limb(cr, {pivot, knob}, 3.5, palette::Stone, 1.6);
    ellipsePath(cr, knob.x, knob.y, 4.5, 4.5);
    fillInked(cr, on ? palette::Leaf : palette::Berry, 1.6);
    // The base is drawn last to hide the lower end of the stick. Its curve peaks at three quarters
    // of 14, so 10.5 above y, which covers the pivot at 9.
    cairo_move_to(cr, x - 12, y);
    cairo_curve_to(cr, x - 12, y - 14, x + 12, y - 14, x + 12, y);
    cairo_close_path(cr);
    fillInked(cr, shade(palette::Stone, -0.2), 1.8);
}

void crankWheel(cairo_t* cr, double cx, double cy, double r, double angle) {
    ellipsePath(cr, cx, cy, r, r);
    fillInked(cr, shade(palette::Sun, -0.3), 2);
    ellipsePath(cr, cx, cy, r * 0.72, r * 0.72);
    fillInked(cr, shade(palette::Sun, -0.05), 1.4);
    for (int i = 0; i < 4; ++i) {
        // Four spokes a quarter turn apart. As y grows downwards, a larger angle turns the wheel
        // clockwise.
        double a = angle + i * M_PI / 2;
        limb(cr, {{cx, cy}, {cx + std::cos(a) * r * 0.7, cy + std::sin(a) * r * 0.7}}, 2.6, shade(palette::Sun, -0.35),
             1.0);
    }
    ellipsePath(cr, cx, cy, r * 0.2, r * 0.2);
    fillInked(cr, palette::Stone, 1.4);
    // The handle sits on the rim in line with the first spoke, but its grip points up whatever the
    // angle.
    Point handle{cx + std::cos(angle) * r * 0.95, cy + std::sin(angle) * r * 0.95};
    limb(cr, {handle, {handle.x + 1, handle.y - 9}}, 4, palette::Berry, 1.4);
}

// (x, y) is the centre of the first head. At size 10 the stem is 16 long and stands 4.8 to the
// right; in a pair the second head lies 13 to the right and 3 higher. Stems are stroked first so
// that the heads cover their lower ends.
void musicNote(cairo_t* cr, double x, double y, double size, bool pair, Rgb colour) {
    double stem = size * 1.6;
    auto head = [&](double hx, double hy) {
        cairo_save(cr);
        cairo_translate(cr, hx, hy);
        cairo_rotate(cr, -0.4);
        ellipsePath(cr, 0, 0, size * 0.55, size * 0.4);
        // Restoring does not discard the path, so the tilted ellipse is kept while painting
        // happens in the caller's coordinates.
        cairo_restore(cr);
        fillInked(cr, colour, 1.6);
    };
    double dx = size * 0.48;
    if (pair) {
        double x2 = x + size * 1.3;
        cairo_move_to(cr, x + dx, y);
        cairo_line_to(cr, x + dx, y - stem);
        cairo_line_to(cr, x2 + dx, y - stem - size * 0.3);
        cairo_line_to(cr, x2 + dx, y - size * 0.3);
        setColour(cr, palette::Outline);
        cairo_set_line_width(cr, 2.4);
        cairo_stroke(cr);
        head(x, y);
        head(x2, y - size * 0.3);
    } else {
        cairo_move_to(cr, x + dx, y);
        cairo_line_to(cr, x + dx, y - stem);
        cairo_curve_to(cr, x + dx + size * 0.2, y - stem * 0.6, x + dx + size * 0.9, y - stem * 0.7,
                       x + dx + size * 0.6, y - stem * 0.25);
        setColour(cr, palette::Outline);
        cairo_set_line_width(cr, 2.4);
        cairo_stroke(cr);
        head(x, y);
    }
}

void speedLines(cairo_t* cr, double x, double y, double angle, double length, int count, double gap) {
    double dx = std::cos(angle), dy = std::sin(angle);
    double nx = -dy, ny = dx;
    for (int i = 0; i < count; ++i) {
        // Offsets are centred on (x, y): three lines with a gap of 8 lie at -8, 0 and 8.
        double o = (i - (count - 1) / 2.0) * gap;
        // Outer lines are shorter; in that example the outer two have 1 - 0.25 * 8 / 24, about
        // 0.92 of the length. gap must not be 0, as it divides.
        double l = length * (1 - 0.25 * std::abs(o) / (gap * count));
        double sx = x + nx * o, sy = y + ny * o;
        cairo_move_to(cr, sx, sy);
        cairo_line_to(cr, sx - dx * l, sy - dy * l);
        setColour(cr, palette::Cream);
        cairo_set_line_width(cr, 2.2);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
}

void dottedPath(cairo_t* cr, const std::vector<Point>& points, Rgb colour, bool arrow, double dot) {
    if (points.size() < 2) return;
    // Smooth the polyline with Catmull-Rom segments and drop evenly spaced dots along it.
    std::vector<Point> dense;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        // A missing neighbour at either end is replaced by the end point itself, so the curve
        // still starts and ends on the given points.
        Point p0 = points[i == 0 ? 0 : i - 1], p1 = points[i], p2 = points[i + 1];
        Point p3 = points[i + 2 < points.size() ? i + 2 : i + 1];
        for (int k = 0; k < 24; ++k) {
            double t = k / 24.0, t2 = t * t, t3 = t2 * t;
            auto cm = [&](double a, double b, double c, double d) {
                return 0.5 * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (-a + 3 * b - 3 * c + d) * t3);
            };
            dense.push_back({cm(p0.x, p1.x, p2.x, p3.x), cm(p0.y, p1.y, p2.y, p3.y)});
        }
    }
    // Each segment stops one step short of its end, which is the next segment's first sample. The
    // very last point therefore has to be added here.
    dense.push_back(points.back());
    // Starting with a full spacing puts a dot on the first step. Dots fall on samples, so gaps
    // round up: a dot of 2.6 asks for 8.32, and samples 3 apart give 9.
    double spacing = dot * 3.2, travelled = spacing;
    for (std::size_t i = 1; i < dense.size(); ++i) {
        double seg = std::hypot(dense[i].x - dense[i - 1].x, dense[i].y - dense[i - 1].y);
        travelled += seg;
        if (travelled >= spacing) {
            travelled = 0;
            ellipsePath(cr, dense[i].x, dense[i].y, dot, dot);
            fillFlatInked(cr, colour, 1.2);
        }
    }
    if (arrow) {
        // The direction is taken over the last five steps rather than one, which follows the end
        // of the curve more steadily. The arrowhead's point lies s beyond the last point.
        Point tip = dense.back(), from = dense[dense.size() > 6 ? dense.size() - 6 : 0];
        double a = std::atan2(tip.y - from.y, tip.x - from.x);
        double s = dot * 3.4;
        cairo_move_to(cr, tip.x + std::cos(a) * s, tip.y + std::sin(a) * s);
        cairo_line_to(cr, tip.x + std::cos(a + 2.4) * s, tip.y + std::sin(a + 2.4) * s);
        cairo_line_to(cr, tip.x + std::cos(a - 2.4) * s, tip.y + std::sin(a - 2.4) * s);
        cairo_close_path(cr);
        fillFlatInked(cr, colour, 1.4);
    }
}

void impact(cairo_t* cr, double cx, double cy, double r, Rgb colour) {
    const int spikes = 9;
    for (int i = 0; i <= spikes * 2; ++i) {
        // Steps of 20 degrees from the top, with outer and inner corners in turn. The nineteenth
        // point falls on the first again.
        double a = i * M_PI / spikes - M_PI / 2;
        double rr = (i % 2 == 0) ? r : r * 0.5;
        double x = cx + std::cos(a) * rr, y = cy + std::sin(a) * rr;
        if (i == 0) {
            cairo_move_to(cr, x, y);
        } else {
            cairo_line_to(cr, x, y);
        }
    }
    cairo_close_path(cr);
    fillInked(cr, colour, 1.8);
}

// Runs from the bottom tip up the left side, through the notch at 0.24 h and down the mirrored
// right side. Some control points lie just outside the box, but the curves stay within it.
void heartPath(cairo_t* cr, double x, double y, double w, double h) {
    double cx = x + w / 2;
    cairo_move_to(cr, cx, y + h);
    cairo_curve_to(cr, x + w * 0.18, y + h * 0.72, x - w * 0.02, y + h * 0.45, x + w * 0.03, y + h * 0.26);
    cairo_curve_to(cr, x + w * 0.09, y - h * 0.02, x + w * 0.43, y - h * 0.04, cx, y + h * 0.24);
    cairo_curve_to(cr, x + w * 0.57, y - h * 0.04, x + w * 0.91, y - h * 0.02, x + w * 0.97, y + h * 0.26);
    cairo_curve_to(cr, x + w * 1.02, y + h * 0.45, x + w * 0.82, y + h * 0.72, cx, y + h);
    cairo_close_path(cr);
}

// The side curves reach about 0.975 r from the centre, as a curve with both controls at 1.3 r gets
// three quarters of the way. Stem and leaf need roughly 1.25 r above cy.
void apple(cairo_t* cr, double cx, double cy, double r) {
    cairo_move_to(cr, cx, cy - r * 0.7);
    cairo_curve_to(cr, cx + r * 1.3, cy - r * 1.3, cx + r * 1.3, cy + r * 0.9, cx, cy + r);
    cairo_curve_to(cr, cx - r * 1.3, cy + r * 0.9, cx - r * 1.3, cy - r * 1.3, cx, cy - r * 0.7);
    cairo_close_path(cr);
    fillInked(cr, palette::Berry, 1.6);
    cairo_move_to(cr, cx, cy - r * 0.7);
    cairo_line_to(cr, cx + r * 0.15, cy - r * 1.2);
    setColour(cr, palette::Outline);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    ellipsePath(cr, cx + r * 0.45, cy - r * 1.05, r * 0.35, r * 0.18);
    fillInked(cr, palette::Leaf, 1.2);
}

}  // namespace blixes::art
