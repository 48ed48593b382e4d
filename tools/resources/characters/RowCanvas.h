#pragma once

#include <cairo.h>

#include <functional>

#include "data/Picture.h"

namespace blixes::art {

// A Character's CellRect in pixels: 30 x 80, 50 x 100 or 40 x 90.
struct CellSize {
    int width = 0;
    int height = 0;
};

// Right and Left: a row of a pair that shows one state facing either way. None: a row without a twin.
enum class Facing { Right, Left, None };

// Draws frame f of a row on cr, in the Character's cell coordinates, facing right.
using FrameArt = std::function<void(cairo_t* cr, int frame)>;

// The rectangle a Character's art may cover, in cell coordinates: a foreground region covers a Character in
// front of the scenery only inside x -20 .. width + 10 and y -10 .. height + 10, so art beyond it would show in
// front of the scenery.
struct ArtBounds {
    int left, top, right, bottom;  // right and bottom exclusive
};
ArtBounds artBounds(CellSize cell);
// The part of it that stays inside when mirrored: x -10 .. width + 10, for the rows of a right and left pair.
ArtBounds pairBounds(CellSize cell);

// Renders the frames of one animation row, with a pale rim a pixel wide round the figure's dark outline so that
// the Character stays readable against any scenery; a left-facing row is the right-facing one mirrored about the
// middle of the cell. Whatever falls outside artBounds (pairBounds for a pair's row) is cut off.
Picture renderRow(CellSize cell, int frameCount, Facing facing, const FrameArt& art);
// The same inside an explicit rectangle (the HUD portrait's box, the flying stick's), not mirrored.
Picture renderInBox(ArtBounds box, int frameCount, const FrameArt& art);

// Pixel effects on what has been drawn on cr so far, in the canvas's own pixels.
// Breaks the picture up into sparkling crumbs: amount 0 leaves it whole, 1 takes it all away. The crumbs go from
// the top down, with a glowing rim along the edge of what remains.
void dissolve(cairo_t* cr, double amount, double topY, double bottomY);
// Drains the colour towards grey (amount 0 .. 1), keeping the brightness, and pales it by lighten (0 .. 1).
void desaturate(cairo_t* cr, double amount, double lighten = 0);
// Washes the colours towards a pale golden glow (amount 0 .. 1).
void glow(cairo_t* cr, double amount);
// Tints everything below the line y (cell coordinates, with a gentle wave) with water, deeper parts more, and
// lets it fade away in crumbs until nothing is left depth pixels below the line.
void submerge(cairo_t* cr, double y, double depth, double wavePhase);

}  // namespace blixes::art
