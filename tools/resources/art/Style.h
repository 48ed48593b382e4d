#pragma once

#include <cairo.h>

namespace blixes::art {

// The house style of the demo art: clean dark outlines, soft shading, a warm palette.
struct Rgb {
    double r, g, b;
};

namespace palette {
inline constexpr Rgb Outline{0.16, 0.10, 0.08};      // warm near-black for every outline
inline constexpr Rgb Cream{0.98, 0.93, 0.80};
inline constexpr Rgb Sun{0.99, 0.78, 0.25};           // golden yellow
inline constexpr Rgb Tangerine{0.96, 0.52, 0.18};
inline constexpr Rgb Berry{0.80, 0.22, 0.30};         // Mr Blix's red
inline constexpr Rgb Rose{0.96, 0.62, 0.66};          // Little Blix's pink
inline constexpr Rgb Cocoa{0.55, 0.34, 0.20};         // Zureva's brown
inline constexpr Rgb Leaf{0.42, 0.70, 0.30};
inline constexpr Rgb Teal{0.20, 0.58, 0.60};
inline constexpr Rgb Sky{0.52, 0.75, 0.90};
inline constexpr Rgb Plum{0.42, 0.26, 0.50};
inline constexpr Rgb Stone{0.62, 0.58, 0.54};
inline constexpr Rgb Night{0.10, 0.09, 0.16};
}  // namespace palette

inline constexpr double OutlineWidth = 2.0;

// A colour lighter (amount > 0) or darker (amount < 0) by mixing with white or black.
Rgb shade(Rgb c, double amount);
// The colour a fraction t of the way from a to b.
Rgb mix(Rgb a, Rgb b, double t);
void setColour(cairo_t* cr, Rgb c, double alpha = 1.0);
// Fills the current path with a soft top-left light and strokes it with the outline, then clears the path.
void fillShaded(cairo_t* cr, Rgb base, double x0, double y0, double x1, double y1);
void outline(cairo_t* cr, double width = OutlineWidth);
// A row of round rivet heads of the radius from (x0, y) to (x1, y), every step pixels.
void rivetRow(cairo_t* cr, double x0, double x1, double y, double step, double radius, Rgb colour);
// Fills the current path from top at row y0 to bottom at row y1 and keeps the path for a stroke.
void fillVertical(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom);
// Adds an ellipse centred at (cx, cy) to the current path.
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
void roundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius);

}  // namespace blixes::art
