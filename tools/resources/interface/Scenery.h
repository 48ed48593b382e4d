#pragma once

#include <cairo.h>

#include <vector>

#include "resources/art/Style.h"
#include "resources/interface/Ink.h"

namespace blixes::art {

// Props and scenery of the interface pictures: the splash, the menu, the credits and the help illustrations.

// A vertical gradient through the given stops over the rectangle.
void verticalGradient(cairo_t* cr, double x, double y, double w, double h, const std::vector<Rgb>& stops);
// A rolling hill: the area under a sine-swept ridge line from x0 to x1, down to bottom.
void hill(cairo_t* cr, double x0, double x1, double ridge, double amplitude, double waves, double phase, double bottom,
          Rgb colour, double px = OutlineWidth);
// A fluffy cloud centred at (cx, cy) of width w.
void cloud(cairo_t* cr, double cx, double cy, double w, Rgb colour);
// A twinkle: a four-pointed star of radius r.
void sparkle(cairo_t* cr, double cx, double cy, double r, Rgb colour);
// A wooden ladder from (x, top) down to bottom, w wide, rungs every pitch pixels.
void ladder(cairo_t* cr, double x, double top, double bottom, double w, double pitch = 14);
// A ledge of stone blocks: the rectangle, with a grass fringe on top when grassy.
void stoneLedge(cairo_t* cr, double x, double y, double w, double h, bool grassy = true);
// A pool of water with a wavy surface and rounded deep corners, only its part below fromY (the whole pool when
// fromY is at or above the surface); drawn again in front of a swimmer from just under the surface.
void pool(cairo_t* cr, double x0, double x1, double surface, double bottom, double phase, double fromY);
// A lever switch on a base at (x, y) (its foot), thrown right when on.
void lever(cairo_t* cr, double x, double y, bool on);
// A crank wheel of radius r at (cx, cy), turned by angle.
void crankWheel(cairo_t* cr, double cx, double cy, double r, double angle);
// A music note (a single or a pair of quavers) at (x, y).
void musicNote(cairo_t* cr, double x, double y, double size, bool pair, Rgb colour);
// Speed lines behind a moving figure: count parallel strokes ending at (x, y), going back along angle.
void speedLines(cairo_t* cr, double x, double y, double angle, double length, int count, double gap);
// A dotted path through the points, ending with an arrowhead when arrow is set.
void dottedPath(cairo_t* cr, const std::vector<Point>& points, Rgb colour, bool arrow = true, double dot = 2.6);
// A comic burst of impact at (cx, cy).
void impact(cairo_t* cr, double cx, double cy, double r, Rgb colour);
// A heart (the energy heart shape) in the box x..x+w, y..y+h.
void heartPath(cairo_t* cr, double x, double y, double w, double h);
// A small apple (an edible Item).
void apple(cairo_t* cr, double cx, double cy, double r);

}  // namespace blixes::art
