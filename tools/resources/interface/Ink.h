#pragma once

#include <cairo.h>

#include <string>
#include <string_view>
#include <vector>

#include "resources/art/Style.h"

namespace blixes::art {

// Painting helpers shared by the interface pictures, on top of the house style.

struct Point {
    double x, y;
};

// The length in the current user space of px device pixels, so that outlines keep their weight at any scale.
double ink(cairo_t* cr, double px);
// Fills the current path with the house shading (light from the top left over the path's extents) and strokes it
// with an outline px device pixels wide; the path is cleared.
void fillInked(cairo_t* cr, Rgb base, double px = OutlineWidth);
// Fills the current path with a flat colour and outlines it; the path is cleared.
void fillFlatInked(cairo_t* cr, Rgb base, double px = OutlineWidth);
// A round-capped limb through the given points, thickness in user units, with the outline around it.
void limb(cairo_t* cr, const std::vector<Point>& joints, double thickness, Rgb colour, double px = OutlineWidth);
// The point at distance length from (x, y) in the direction angle (radians, 0 = straight down, positive towards +x).
Point reach(Point from, double angle, double length);
// A soft oval shadow on the ground.
void groundShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.35);

// A font of the lettering, by its fontconfig family name.
struct Lettering {
    const char* family = "Aharoni CLM";
    double size = 30;
    bool bold = true;
};

// The glyph order that draws the text as it reads: cairo lays glyphs out left to right, so a Hebrew text
// (words of Hebrew letters, spaces and punctuation) is reversed character by character.
std::string visualOrder(std::string_view utf8);

struct TextExtent {
    double left, top, width, height;  // of the ink, relative to the pen position on the baseline
    double advance;
};

TextExtent measure(cairo_t* cr, const Lettering& font, std::string_view utf8);
// Lettering with a dark outline of px device pixels under a vertical gradient from top to bottom colour.
void letter(cairo_t* cr, const Lettering& font, std::string_view utf8, double cx, double baseline, Rgb top, Rgb bottom,
            double px = 3.0, Rgb edge = palette::Outline);

// Lets go of the fonts that cairo and fontconfig keep for the life of the process, once no cairo object is left,
// so that a leak check at exit finds nothing of the lettering.
void releaseFontCaches();

}  // namespace blixes::art
