/*
 * Draws two short cartoon clips with cairo, mixes a sound track for each and writes both as AVI
 * files. renderVideo calls a frame function with the time in seconds, turns the cairo surface into
 * bottom-up BGR rows and hands them to AviWriter with the matching slice of sound. A frame is
 * worked out from its time alone, so the drawing keeps no state from one frame to the next. The
 * sound comes from Score, which adds notes and effects into one buffer. Picture and sound share no
 * timing data: their start times are written out in both places and must be changed together.
 */
#include "resources/Videos.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <stdexcept>
#include <tuple>

#include "resources/AviWriter.h"

namespace blixes {
namespace {

// AviWriter needs a width that is a multiple of 4; 320 x 3 = 960 bytes a row meets that.
constexpr int Width = 320;
constexpr int Height = 240;
constexpr int FramesPerSecond = 12;
constexpr int SampleRate = 22050;
constexpr double Pi = std::numbers::pi;

// Components run from 0 to 1, as cairo takes them.
struct Rgb {
    double r, g, b;
};

constexpr Rgb Ink{0.17, 0.13, 0.20};
constexpr Rgb White{1.0, 1.0, 1.0};

void setColour(cairo_t* cr, Rgb c, double alpha = 1.0) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

double clamp01(double v) {
    return std::clamp(v, 0.0, 1.0);
}
// Where t lies between a and b, as 0..1.
double phase(double t, double a, double b) {
    // Holds at 0 before a and at 1 after b, so an animation rests at its ends: phase(3.5, 3.2,
    // 3.8) is 0.5. a and b must differ.
    return clamp01((t - a) / (b - a));
}
// Starts and stops with zero speed: 0.25 gives about 0.16, 0.5 gives 0.5.
double easeInOut(double p) {
    return p * p * (3.0 - 2.0 * p);
}
// Runs past the goal and settles back: 0 gives 0, 0.5 gives about 1.09, the peak is near 1.1 and 1
// gives 1. Callers must allow for values above 1.
double easeOutBack(double p) {
    const double s = 1.7;
    double q = p - 1.0;
    return 1.0 + q * q * ((s + 1.0) * q + s);
}
// Four parabolas that meet at 1, each shifted so its lowest point lies mid-arc. Since 2.75 squared
// is 7.5625, the first reaches 1 at p = 1 / 2.75, about 0.36; the rebounds then dip to 0.75,
// 0.9375 and 0.984375.
double easeOutBounce(double p) {
    if (p < 1.0 / 2.75) return 7.5625 * p * p;
    if (p < 2.0 / 2.75) {
        p -= 1.5 / 2.75;
        return 7.5625 * p * p + 0.75;
    }
    if (p < 2.5 / 2.75) {
        p -= 2.25 / 2.75;
        return 7.5625 * p * p + 0.9375;
    }
    p -= 2.625 / 2.75;
    return 7.5625 * p * p + 0.984375;
}

// Adds a unit circle under a scaled matrix. The matrix is restored before the caller strokes, so
// the pen keeps an even width; the path itself survives cairo_restore. The new sub-path avoids a
// line from the previous point. Both radii must be non-zero, or the matrix cannot be inverted.
void ellipse(cairo_t* cr, double x, double y, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * Pi);
    cairo_restore(cr);
}

// Fills the current path with a soft top-left highlight over the body colour, then outlines it.
void fillShaded(cairo_t* cr, Rgb body, double cx, double cy, double radius) {
    // The bright centre sits up and to the left of the shape, and the dark stop lies at 1.2 radii,
    // outside a round body's edge. cx and cy must be the centre of the path being filled.
    cairo_pattern_t* shade =
        cairo_pattern_create_radial(cx - radius * 0.35, cy - radius * 0.4, radius * 0.1, cx, cy, radius * 1.2);
    cairo_pattern_add_color_stop_rgb(shade, 0.0, std::min(1.0, body.r + 0.25), std::min(1.0, body.g + 0.25),
                                     std::min(1.0, body.b + 0.25));
    cairo_pattern_add_color_stop_rgb(shade, 1.0, body.r * 0.7, body.g * 0.7, body.b * 0.7);
    cairo_set_source(cr, shade);
    // Keeps the path for the outline; the stroke below then clears it, so the next shape starts
    // afresh.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(shade);
    setColour(cr, Ink);
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
}

void fillFlat(cairo_t* cr, Rgb colour, double lineWidth = 2.0) {
    setColour(cr, colour);
    cairo_fill_preserve(cr);
    setColour(cr, Ink);
    cairo_set_line_width(cr, lineWidth);
    cairo_stroke(cr);
}

// Two eyes looking the same way; lookX in -1..1.
void drawEyes(cairo_t* cr, double x, double y, double spacing, double radius, double lookX) {
    for (double side : {-1.0, 1.0}) {
        ellipse(cr, x + side * spacing, y, radius, radius * 1.15);
        fillFlat(cr, White, 1.5);
        // The pupil moves by at most 0.35 of the radius and is half a radius wide, so it reaches
        // 0.85 and stays within the white.
        ellipse(cr, x + side * spacing + lookX * radius * 0.35, y + radius * 0.1, radius * 0.5, radius * 0.55);
        setColour(cr, Ink);
        cairo_fill(cr);
        ellipse(cr, x + side * spacing + lookX * radius * 0.35 - radius * 0.18, y - radius * 0.15, radius * 0.16,
                radius * 0.16);
        setColour(cr, White);
        cairo_fill(cr);
    }
}

void drawSmile(cairo_t* cr, double x, double y, double width) {
    cairo_new_path(cr);
    // Cairo's y axis points down, so angles between 0 and Pi lie below the centre and the arc
    // curves like a smile. Its lowest point is at y + width / 2.
    cairo_arc(cr, x, y - width * 0.5, width, Pi * 0.2, Pi * 0.8);
    setColour(cr, Ink);
    cairo_set_line_width(cr, 1.8);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void drawShadow(cairo_t* cr, double x, double groundY, double rx, double lift) {
    // The higher the lift, the smaller the shadow: 0 gives full size, 16 about 0.65 and 30 half.
    // The shadow itself stays on the ground.
    double shrink = 1.0 / (1.0 + lift / 30.0);
    ellipse(cr, x, groundY, rx * shrink, rx * 0.22 * shrink);
    setColour(cr, Ink, 0.25);
    cairo_fill(cr);
}

// Little Blix: small, green and quick, with big eyes and a springy antenna. hop lifts him off the ground.
void drawLittleBlix(cairo_t* cr, double x, double groundY, double hop, double walk) {
    const Rgb body{0.46, 0.80, 0.32};
    drawShadow(cr, x, groundY, 11, hop);
    double y = groundY - hop;
    // walk is an angle in radians. The two feet get opposite signs, and a walk of 0 puts them at
    // rest.
    double step = std::sin(walk) * 3.0;
    for (double side : {-1.0, 1.0}) {
        ellipse(cr, x + side * 6 + (side < 0 ? step : -step), y - 2.5, 5, 3);
        fillFlat(cr, {0.95, 0.62, 0.22}, 1.5);
    }
    double cy = y - 15;
    cairo_new_path(cr);
    cairo_move_to(cr, x, cy - 16);
    cairo_curve_to(cr, x + 15, cy - 16, x + 14, cy + 12, x, cy + 12);
    cairo_curve_to(cr, x - 14, cy + 12, x - 15, cy - 16, x, cy - 16);
    cairo_close_path(cr);
    fillShaded(cr, body, x, cy, 15);
    // The factor 1.3 keeps the antenna out of step with the feet.
    double sway = std::sin(walk * 1.3) * 4.0;
    cairo_move_to(cr, x, cy - 16);
    cairo_curve_to(cr, x, cy - 22, x + sway, cy - 24, x + sway * 1.5, cy - 28);
    setColour(cr, Ink);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    ellipse(cr, x + sway * 1.5, cy - 29, 3, 3);
    fillFlat(cr, {1.0, 0.85, 0.25}, 1.5);
    drawEyes(cr, x, cy - 5, 5.5, 4.6, 0.6);
    drawSmile(cr, x + 1, cy + 5, 4.5);
}

// Mr Blix: big, round and blue. neck raises his head above the body, as he does to carry the others.
void drawMrBlix(cairo_t* cr, double x, double groundY, double neck, double walk) {
    const Rgb body{0.33, 0.50, 0.88};
    drawShadow(cr, x, groundY, 32, 0);
    // The absolute value gives two bobs for each full cycle of the feet, one per step.
    double bob = std::fabs(std::sin(walk)) * 2.0;
    double step = std::sin(walk) * 4.0;
    for (double side : {-1.0, 1.0}) {
        ellipse(cr, x + side * 15 + (side < 0 ? step : -step), groundY - 4, 11, 5.5);
        fillFlat(cr, {0.20, 0.30, 0.62});
    }
    double cy = groundY - 36 - bob;
    for (double side : {-1.0, 1.0}) {
        ellipse(cr, x + side * 33, cy + 4 + side * std::sin(walk) * 2.0, 6, 9);
        fillFlat(cr, {0.28, 0.44, 0.80});
    }
    ellipse(cr, x, cy, 34, 32);
    fillShaded(cr, body, x, cy, 34);
    ellipse(cr, x, cy + 10, 20, 15);
    setColour(cr, {0.78, 0.86, 1.0}, 0.85);
    cairo_fill(cr);
    // A negative neck is allowed and sinks the head into the body, as the logo clip does for part
    // of its swing.
    double headY = cy - 24 - neck;
    // Drawn before the head, which then covers the neck's upper end. The rings start 6 below the
    // head's centre and stop short of the body, so they appear once neck is above 4.
    if (neck > 0.5) {
        cairo_rectangle(cr, x - 7, headY, 14, cy - 20 - headY);
        fillFlat(cr, {0.30, 0.46, 0.84});
        for (double ring = headY + 6; ring < cy - 22; ring += 5) {
            cairo_move_to(cr, x - 7, ring);
            cairo_line_to(cr, x + 7, ring);
        }
        setColour(cr, Ink, 0.5);
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
    }
    ellipse(cr, x, headY, 18, 14);
    fillShaded(cr, body, x, headY, 18);
    drawEyes(cr, x, headY - 2, 6.5, 4.2, 0.3);
    drawSmile(cr, x, headY + 6, 6.5);
}

// Zureva: tall, wiry and orange, with a tuft of hair and her stick; stickAngle turns the stick in her hand.
void drawZureva(cairo_t* cr, double x, double groundY, double stickAngle, double walk) {
    const Rgb body{0.93, 0.50, 0.24};
    drawShadow(cr, x, groundY, 12, 0);
    double stride = std::sin(walk) * 5.0;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColour(cr, Ink);
    cairo_set_line_width(cr, 3.0);
    cairo_move_to(cr, x - 2, groundY - 20);
    cairo_line_to(cr, x - 4 + stride, groundY - 1);
    cairo_move_to(cr, x + 2, groundY - 20);
    cairo_line_to(cr, x + 4 - stride, groundY - 1);
    cairo_stroke(cr);
    double cy = groundY - 40;
    ellipse(cr, x, cy, 8, 23);
    fillShaded(cr, body, x, cy, 14);
    // The arm holding the stick reaches forward; the stick turns around the hand.
    double handX = x + 14;
    double handY = cy - 6;
    cairo_move_to(cr, x - 5, cy - 12);
    cairo_line_to(cr, x - 12, cy + 4 - stride * 0.5);
    cairo_move_to(cr, x + 5, cy - 12);
    cairo_line_to(cr, handX, handY);
    setColour(cr, Ink);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // The hand holds the middle of the stick, which reaches 24 to either side. With y pointing
    // down, a growing angle turns it clockwise.
    double dx = std::cos(stickAngle) * 24.0;
    double dy = std::sin(stickAngle) * 24.0;
    cairo_move_to(cr, handX - dx, handY - dy);
    cairo_line_to(cr, handX + dx, handY + dy);
    setColour(cr, Ink);
    cairo_set_line_width(cr, 5.0);
    // The same line is stroked twice: 5 wide in dark, then 2.6 wide in brown, which leaves an edge
    // of 1.2 on each side.
    cairo_stroke_preserve(cr);
    setColour(cr, {0.58, 0.38, 0.18});
    cairo_set_line_width(cr, 2.6);
    cairo_stroke(cr);
    double headY = cy - 32;
    // The tuft comes before the head, so the head hides its roots.
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, x + i * 2.5, headY - 8);
        cairo_curve_to(cr, x + i * 4.0, headY - 15, x + i * 7.0 + 2, headY - 17, x + i * 9.0 + 3, headY - 15);
    }
    setColour(cr, {0.55, 0.20, 0.12});
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    ellipse(cr, x, headY, 9.5, 10.5);
    fillShaded(cr, body, x, headY, 10);
    drawEyes(cr, x + 1, headY - 1, 3.8, 2.9, 0.8);
    drawSmile(cr, x + 1.5, headY + 5, 3.5);
}

// The title's letters as strokes in a box one unit high (baseline at 0, x-height 0.62), so the
// lettering needs no font and looks the same on every machine. Each adds its path at x and
// returns its width.
using Glyph = double (*)(cairo_t*, double);

double glyphT(cairo_t* cr, double x) {
    cairo_move_to(cr, x, -1);
    cairo_line_to(cr, x + 0.7, -1);
    cairo_move_to(cr, x + 0.35, -1);
    cairo_line_to(cr, x + 0.35, 0);
    return 0.7;
}
double glyphH(cairo_t* cr, double x) {
    cairo_move_to(cr, x, -1);
    cairo_line_to(cr, x, 0);
    cairo_move_to(cr, x, -0.38);
    cairo_curve_to(cr, x + 0.05, -0.64, x + 0.45, -0.7, x + 0.45, -0.38);
    cairo_line_to(cr, x + 0.45, 0);
    return 0.45;
}
// The bar ends where the arc begins. The arc then runs backwards over the top, the left and the
// bottom to the lower right, leaving the gap below the bar.
double glyphE(cairo_t* cr, double x) {
    cairo_move_to(cr, x, -0.31);
    cairo_line_to(cr, x + 0.56, -0.31);
    cairo_arc_negative(cr, x + 0.28, -0.31, 0.28, 0, Pi / 4);
    return 0.56;
}
double glyphB(cairo_t* cr, double x) {
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x, -1);
    cairo_line_to(cr, x + 0.3, -1);
    // The upper bowl spans -1 to -0.52 and the lower one -0.52 to 0, so both meet at the middle
    // bar.
    cairo_arc(cr, x + 0.3, -0.76, 0.24, -Pi / 2, Pi / 2);
    cairo_line_to(cr, x, -0.52);
    cairo_move_to(cr, x, -0.52);
    cairo_line_to(cr, x + 0.33, -0.52);
    cairo_arc(cr, x + 0.33, -0.26, 0.26, -Pi / 2, Pi / 2);
    cairo_line_to(cr, x, 0);
    return 0.6;
}
double glyphL(cairo_t* cr, double x) {
    cairo_move_to(cr, x, -1);
    cairo_line_to(cr, x, 0);
    // A single upright has no width of its own; the pen and LetterGap make its room.
    return 0.0;
}
double glyphI(cairo_t* cr, double x) {
    cairo_move_to(cr, x, -0.62);
    cairo_line_to(cr, x, 0);
    // A zero-length stroke with round caps is the dot.
    cairo_move_to(cr, x, -0.92);
    cairo_line_to(cr, x, -0.92);
    return 0.0;
}
double glyphX(cairo_t* cr, double x) {
    cairo_move_to(cr, x, -0.62);
    cairo_line_to(cr, x + 0.45, 0);
    cairo_move_to(cr, x + 0.45, -0.62);
    cairo_line_to(cr, x, 0);
    return 0.45;
}
double glyphS(cairo_t* cr, double x) {
    cairo_move_to(cr, x + 0.42, -0.54);
    cairo_curve_to(cr, x + 0.3, -0.66, x + 0.02, -0.65, x + 0.03, -0.47);
    cairo_curve_to(cr, x + 0.04, -0.31, x + 0.43, -0.34, x + 0.44, -0.16);
    cairo_curve_to(cr, x + 0.45, 0.03, x + 0.1, 0.04, x, -0.07);
    return 0.45;
}
double glyphSpace(cairo_t*, double) {
    // The gaps on both sides are added as well, so the words stand 0.3 + 0.1 + 0.3 = 0.7 apart.
    return 0.1;
}

constexpr Glyph TitleGlyphs[] = {glyphT, glyphH, glyphE, glyphSpace, glyphB, glyphL, glyphI, glyphX, glyphE, glyphS};
constexpr double LetterGap = 0.3;

// Leaves the path in cr and returns the full width without the gap after the last letter: 3.87 of
// glyphs and 9 gaps of 0.3 make 6.57, or about 197 pixels at scale 1.
double titlePath(cairo_t* cr, double x) {
    for (Glyph g : TitleGlyphs)
        x += g(cr, x) + LetterGap;
    return x - LetterGap;
}

// "The Blixes" in chunky yellow letters with a dark outline and a drop shadow, centred on (cx, cy).
void drawTitle(cairo_t* cr, double cx, double cy, double scale, double alpha) {
    // Besides saving work, this keeps a zero scale away from cairo_scale, which would put the
    // context into an error state.
    if (alpha <= 0.0 || scale <= 0.01) return;
    const double capHeight = 30.0 * scale;
    cairo_new_path(cr);
    // This path is built just to measure the width and is thrown away before drawing.
    double width = titlePath(cr, 0);
    cairo_new_path(cr);
    // The three layers are drawn into a group and faded as one picture; fading each by itself
    // would let the dark outline show through the gold.
    cairo_push_group(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The scale applies while the path is built and is undone before the stroke, so the pen width
    // is in pixels. The colour is whatever source the caller has set.
    auto strokeTitle = [&](double dx, double dy, double lineWidth) {
        cairo_save(cr);
        cairo_translate(cr, cx - width * capHeight / 2 + dx, cy + capHeight / 2 + dy);
        cairo_scale(cr, capHeight, capHeight);
        titlePath(cr, 0);
        cairo_restore(cr);
        cairo_set_line_width(cr, lineWidth * scale);
        cairo_stroke(cr);
    };
    setColour(cr, Ink, 0.55);
    strokeTitle(2.5 * scale, 3.5 * scale, 12.0);
    setColour(cr, Ink);
    strokeTitle(0, 0, 12.0);
    cairo_pattern_t* gold = cairo_pattern_create_linear(0, cy - capHeight / 2, 0, cy + capHeight / 2);
    cairo_pattern_add_color_stop_rgb(gold, 0.0, 1.0, 1.0, 0.6);
    cairo_pattern_add_color_stop_rgb(gold, 0.5, 250 / 255.0, 250 / 255.0, 50 / 255.0);
    cairo_pattern_add_color_stop_rgb(gold, 1.0, 0.96, 0.62, 0.10);
    cairo_set_source(cr, gold);
    // The narrower pen on top of the 12-wide outline leaves a dark rim of 2.75 on each side.
    strokeTitle(0, 0, 6.5);
    cairo_pattern_destroy(gold);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
}

void drawCloud(cairo_t* cr, double x, double y, double size) {
    for (auto [dx, dy, r] : {std::tuple{0.0, 0.0, 1.0}, {0.9, 0.2, 0.75}, {-0.9, 0.25, 0.7}, {0.35, -0.45, 0.7}}) {
        // The four circles form one path filled once, so their overlaps do not show through the
        // partly transparent white.
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + dx * size, y + dy * size, r * size, 0, 2 * Pi);
    }
    setColour(cr, White, 0.9);
    cairo_fill(cr);
}

// The line the feet stand on; the grass begins 8 pixels higher, so the figures stand within it.
constexpr double GroundY = 206;

// A spring meadow: sky, a sun, drifting clouds and two hills.
void drawMeadow(cairo_t* cr, double t) {
    // The sky covers the whole surface, which wipes out the frame before.
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, Height);
    cairo_pattern_add_color_stop_rgb(sky, 0.0, 0.36, 0.62, 0.95);
    cairo_pattern_add_color_stop_rgb(sky, 0.75, 0.78, 0.90, 1.0);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    cairo_pattern_destroy(sky);
    cairo_pattern_t* sun = cairo_pattern_create_radial(270, 40, 6, 270, 40, 40);
    cairo_pattern_add_color_stop_rgba(sun, 0.0, 1.0, 0.98, 0.75, 1.0);
    cairo_pattern_add_color_stop_rgba(sun, 0.45, 1.0, 0.9, 0.4, 0.9);
    cairo_pattern_add_color_stop_rgba(sun, 1.0, 1.0, 0.9, 0.4, 0.0);
    cairo_set_source(cr, sun);
    cairo_paint(cr);
    cairo_pattern_destroy(sun);
    // The clouds drift at 5 and 3 pixels a second, 30 and 18 pixels over the six-second clip.
    drawCloud(cr, 40 + t * 5.0, 40, 12);
    drawCloud(cr, 190 + t * 3.0, 24, 9);
    cairo_move_to(cr, 0, 170);
    cairo_curve_to(cr, 90, 130, 170, 150, 230, 175);
    cairo_curve_to(cr, 270, 190, 300, 160, Width, 165);
    cairo_line_to(cr, Width, Height);
    cairo_line_to(cr, 0, Height);
    cairo_close_path(cr);
    setColour(cr, {0.42, 0.70, 0.36});
    cairo_fill(cr);
    cairo_rectangle(cr, 0, GroundY - 8, Width, Height - GroundY + 8);
    cairo_pattern_t* grass = cairo_pattern_create_linear(0, GroundY - 8, 0, Height);
    cairo_pattern_add_color_stop_rgb(grass, 0.0, 0.55, 0.82, 0.38);
    cairo_pattern_add_color_stop_rgb(grass, 1.0, 0.33, 0.60, 0.26);
    cairo_set_source(cr, grass);
    cairo_fill(cr);
    cairo_pattern_destroy(grass);
    cairo_move_to(cr, 0, GroundY - 8);
    cairo_line_to(cr, Width, GroundY - 8);
    setColour(cr, Ink, 0.35);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
}

void fadeToBlack(cairo_t* cr, double amount) {
    // Must be drawn last, because it darkens what is already on the surface.
    if (amount <= 0.0) return;
    cairo_set_source_rgba(cr, 0, 0, 0, clamp01(amount));
    cairo_paint(cr);
}

// The intro: the three walk in one after another, the title drops and bounces, then each shows
// what it does best (Little Blix hops, Mr Blix raises his head, Zureva twirls her stick).
void drawIntroFrame(cairo_t* cr, double t) {
    drawMeadow(cr, t);
    // Holds the start position, here off the left edge, until start, and the goal after end.
    auto walkIn = [t](double from, double to, double start, double end) {
        return from + (to - from) * easeInOut(phase(t, start, end));
    };
    // Feet stop at 2.8, just after Mr Blix, the last to arrive, is in place at 2.7.
    bool walking = t < 2.8;
    // A rising ramp times a falling one: the neck grows from 3.2 to 3.8, stays at 14 and is back
    // at 0 by 5.3.
    double neck = 14.0 * easeInOut(phase(t, 3.2, 3.8)) * (1.0 - easeInOut(phase(t, 4.8, 5.3)));
    drawMrBlix(cr, walkIn(-45, 88, 0.8, 2.7), GroundY, neck, walking ? t * 7.0 : 0.0);
    double stick = t < 3.0 ? -0.9 : -0.9 + (t - 3.0) * 7.0;
    drawZureva(cr, walkIn(-30, 238, 0.0, 2.3), GroundY, stick, walking ? t * 9.0 : 0.0);
    // Three hops a second from 3.0 on; introSound puts a pop at each take-off, so both must keep
    // the same rate.
    double hop = t < 3.0 ? 0.0 : std::fabs(std::sin((t - 3.0) * Pi * 3.0)) * 16.0 * (t < 5.4 ? 1.0 : 0.0);
    drawLittleBlix(cr, walkIn(-20, 160, 0.4, 1.9), GroundY, hop, walking ? t * 14.0 : 0.0);
    // The title falls from y = -40, above the picture, to 60, and first touches 60 at about 2.5
    // seconds.
    double drop = easeOutBounce(phase(t, 2.2, 3.0));
    drawTitle(cr, Width / 2.0, -40 + drop * 100, 1.0, t < 2.2 ? 0.0 : 1.0);
    // Runs along with the sound's fade. The last frame is at 71 / 12, about 5.92 seconds, so the
    // fade ends at about 0.86 and not at full black.
    fadeToBlack(cr, phase(t, 5.4, 6.0));
}

// The logo clip: the title springs out of a dark glow, the three pop up below it one by one,
// and sparkles twinkle around the title before it fades.
void drawLogoFrame(cairo_t* cr, double t) {
    cairo_pattern_t* glow = cairo_pattern_create_radial(Width / 2.0, 100, 10, Width / 2.0, 110, 220);
    cairo_pattern_add_color_stop_rgb(glow, 0.0, 0.45, 0.28, 0.62);
    cairo_pattern_add_color_stop_rgb(glow, 1.0, 0.08, 0.05, 0.16);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
    // The rotation must be undone after the rays, or the figures and the title would turn too.
    cairo_save(cr);
    cairo_translate(cr, Width / 2.0, 100);
    cairo_rotate(cr, t * 0.5);
    for (int ray = 0; ray < 12; ++ray) {
        cairo_move_to(cr, 0, 0);
        // The arc is joined to the centre by a line, which makes a wedge. The radius of 260
        // reaches past the farthest corner, about 213 away.
        cairo_arc(cr, 0, 0, 260, ray * Pi / 6, ray * Pi / 6 + Pi / 14);
        cairo_close_path(cr);
    }
    cairo_set_source_rgba(cr, 1.0, 0.95, 0.7, 0.07);
    cairo_fill(cr);
    cairo_restore(cr);

    // Before start a figure stands 110 pixels too low, out of sight; it then rises in 0.45 seconds
    // and overshoots by about 11. The starts 0.9, 1.2 and 1.5 match the first three pops in
    // logoSound.
    auto rise = [t](double start) { return 110.0 * (1.0 - easeOutBack(phase(t, start, start + 0.45))); };
    double bottom = Height - 8;
    drawMrBlix(cr, 160, bottom + rise(1.2), t > 2.2 ? 6.0 * std::sin((t - 2.2) * Pi) : 0.0, 0.0);
    drawLittleBlix(cr, 92, bottom + rise(0.9), t > 2.0 ? std::fabs(std::sin((t - 2.0) * Pi * 2.5)) * 10.0 : 0.0,
                   t * 3.0);
    drawZureva(cr, 232, bottom + rise(1.5), -0.6 + std::sin(t * 4.0) * 0.5, 0.0);

    // The overshoot takes the scale from 0.2 to about 1.08 before it settles at 1.
    double spring = easeOutBack(phase(t, 0.0, 0.8));
    drawTitle(cr, Width / 2.0, 78, 0.2 + 0.8 * spring, phase(t, 0.0, 0.25));
    for (int i = 0; i < 7; ++i) {
        // One sparkle starts every 0.2 seconds and lasts 0.5, so up to three overlap. logoSound
        // plays its high notes at the same times.
        double start = 1.9 + i * 0.2;
        double life = phase(t, start, start + 0.5);
        if (life <= 0.0 || life >= 1.0) continue;
        // Scatters the sparkles without random numbers, so each build gives the same picture: i =
        // 3 gives 40 + 291 mod 240 = 91.
        double sx = 40 + std::fmod(i * 97.0, 240.0);
        double sy = 42 + std::fmod(i * 53.0, 80.0);
        double size = 7.0 * std::sin(life * Pi);
        // Four long tips alternate with four inner points at a quarter of the size; the half sine
        // above makes the star grow and shrink.
        cairo_move_to(cr, sx, sy - size);
        cairo_line_to(cr, sx + size * 0.25, sy - size * 0.25);
        cairo_line_to(cr, sx + size, sy);
        cairo_line_to(cr, sx + size * 0.25, sy + size * 0.25);
        cairo_line_to(cr, sx, sy + size);
        cairo_line_to(cr, sx - size * 0.25, sy + size * 0.25);
        cairo_line_to(cr, sx - size, sy);
        cairo_line_to(cr, sx - size * 0.25, sy - size * 0.25);
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, 1.0, 1.0, 0.8);
        cairo_fill(cr);
    }
    fadeToBlack(cr, phase(t, 3.5, 4.0));
}

// A sound track being mixed, in seconds and hertz.
class Score {
public:
    // The length is fixed here: 6 seconds give 132300 samples, and sound past the end is cut off.
    explicit Score(double seconds) : mix_(static_cast<std::size_t>(seconds * SampleRate), 0.0) {}

    // A note with a quick attack and a decay; the odd harmonics give it a soft reedy colour.
    void note(double start, double length, double frequency, double level) {
        forSpan(start, length, [&](double local, double& out) {
            // The 10 ms ramp avoids a click at the start. The decay leaves about 5 percent at the
            // end, whatever the length.
            double envelope = std::min(1.0, local / 0.01) * std::exp(-local * 3.0 / length);
            double w = 2 * Pi * frequency * local;
            out += level * envelope * (std::sin(w) + 0.25 * std::sin(3 * w) + 0.1 * std::sin(5 * w));
        });
    }
    // A rubbery boing: a sweep with vibrato.
    void boing(double start, double length, double from, double to, double level) {
        // The pitch changes all the time, so the angle is summed step by step to keep the wave
        // free of jumps. This relies on forSpan visiting the samples in order.
        double angle = 0.0;
        forSpan(start, length, [&](double local, double& out) {
            double p = local / length;
            double frequency = (from + (to - from) * p) * (1.0 + 0.06 * std::sin(2 * Pi * 18.0 * local));
            angle += 2 * Pi * frequency / SampleRate;
            out += level * (1.0 - p) * std::sin(angle);
        });
    }
    // A short pop: a fast falling sine.
    void pop(double start, double level) {
        double angle = 0.0;
        forSpan(start, 0.08, [&](double local, double& out) {
            // The pitch falls from 900 Hz to 260 Hz over the 0.08 seconds.
            angle += 2 * Pi * (900.0 - 8000.0 * local) / SampleRate;
            out += level * std::exp(-local * 40.0) * std::sin(angle);
        });
    }
    void fadeOut(double start, double end) {
        // Scales what has been mixed so far and silences everything after end, so it belongs after
        // the last note.
        for (std::size_t i = 0; i < mix_.size(); ++i)
            mix_[i] *= 1.0 - phase(static_cast<double>(i) / SampleRate, start, end);
    }
    std::vector<std::int16_t> samples() const {
        std::vector<std::int16_t> out(mix_.size());
        // tanh keeps loud overlaps within -1..1, so the result stays within 30000 and cannot wrap
        // in 16 bits; quiet sound passes almost unchanged.
        for (std::size_t i = 0; i < mix_.size(); ++i)
            out[i] = static_cast<std::int16_t>(std::lround(std::tanh(mix_[i]) * 30000.0));
        return out;
    }

private:
    // Hands out a reference to the mix, so sounds that overlap add up. A start beyond the end of
    // the buffer leaves an empty loop.
    void forSpan(double start, double length, const std::function<void(double, double&)>& add) {
        auto first = static_cast<std::size_t>(std::max(0.0, start) * SampleRate);
        auto last = std::min(mix_.size(), static_cast<std::size_t>((start + length) * SampleRate));
        for (std::size_t i = first; i < last; ++i)
            add(static_cast<double>(i) / SampleRate - start, mix_[i]);
    }

    std::vector<double> mix_;
};

double noteFrequency(int midi) {
    // Note 69 is 440 Hz and 12 steps double the frequency: 72 gives about 523 Hz.
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

std::vector<std::int16_t> introSound() {
    Score score(6.0);
    // A bouncy tune in C major, eighth notes at 150 beats a minute, over a walking bass.
    const int melody[] = {72, 76, 79, 76, 77, 81, 79, 76, 74, 77, 76, 72, 74, 71, 72, -1,
                          72, 76, 79, 84, 81, 79, 77, 76, 74, 79, 77, 74, 72, -1, 72, -1};
    // 60 / 150 / 2 = 0.2 seconds.
    const double eighth = 0.2;
    // A -1 is a rest. The last of the 27 notes starts at 5.2 seconds, and notes last 1.6 steps so
    // that they run into each other.
    for (int i = 0; i < 27; ++i)
        if (melody[i % 32] >= 0) score.note(i * eighth, eighth * 1.6, noteFrequency(melody[i % 32]), 0.22);
    const int bass[] = {48, 55, 53, 55, 50, 55, 48, 43, 48, 52, 53, 55, 48, 48};
    // One bass note for every two melody steps, 14 x 0.4 = 5.6 seconds in all.
    for (int i = 0; i < 14; ++i)
        score.note(i * 0.4, 0.38, noteFrequency(bass[i]), 0.28);
    score.boing(2.75, 0.4, 180.0, 520.0, 0.35);
    for (int i = 0; i < 8; ++i)
        score.pop(3.0 + i * 1.0 / 3.0, 0.18);
    score.fadeOut(5.4, 6.0);
    return score.samples();
}

std::vector<std::int16_t> logoSound() {
    Score score(4.0);
    const int rising[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) {
        score.pop(0.9 + i * 0.3, 0.25);
        score.note(0.9 + i * 0.3, 0.5, noteFrequency(rising[i]), 0.22);
    }
    // A C major chord held under the sparkles.
    for (int pitch : {60, 64, 67, 72})
        score.note(2.1, 1.8, noteFrequency(pitch), 0.16);
    for (int i = 0; i < 7; ++i)
        score.note(1.9 + i * 0.2, 0.25, noteFrequency(96 + (i * 5) % 12), 0.06);
    score.fadeOut(3.5, 4.0);
    return score.samples();
}

std::vector<unsigned char> renderVideo(double seconds, const std::function<void(cairo_t*, double)>& drawFrame,
                                       const std::vector<std::int16_t>& sound) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, Width, Height);
    cairo_t* cr = cairo_create(surface);
    // cairo reports a failed surface or context through the status and not with a null pointer, so
    // one check covers both.
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
        throw std::runtime_error("cannot draw the video frames");
    }
    AviWriter avi(Width, Height, FramesPerSecond, SampleRate);
    std::vector<unsigned char> bgr(static_cast<std::size_t>(avi.frameBytes()));
    const int frames = static_cast<int>(std::lround(seconds * FramesPerSecond));
    for (int frame = 0; frame < frames; ++frame) {
        // Gives each frame the same starting matrix, pen and colour, whatever the one before has
        // set. The path is not part of the saved state.
        cairo_save(cr);
        drawFrame(cr, static_cast<double>(frame) / FramesPerSecond);
        cairo_restore(cr);
        // Pending drawing must reach the memory before the pixels are read.
        cairo_surface_flush(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        // DIB rows run from the bottom of the picture up.
        for (int y = 0; y < Height; ++y) {
            // Rows are found through the stride, which cairo chooses and which may be larger than
            // the visible row.
            const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
            unsigned char* out = bgr.data() + static_cast<std::size_t>(Height - 1 - y) * Width * 3;
            for (int x = 0; x < Width; ++x) {
                std::uint32_t pixel = row[x];
                // A pixel is a 32-bit number with red in bits 16 to 23, so taking the low byte
                // first gives the blue, green, red order of a DIB.
                out[3 * x] = static_cast<unsigned char>(pixel & 0xff);
                out[3 * x + 1] = static_cast<unsigned char>((pixel >> 8) & 0xff);
                out[3 * x + 2] = static_cast<unsigned char>((pixel >> 16) & 0xff);
            }
        }
        // A frame lasts 1837.5 samples. Working from the frame number makes the slices alternate
        // between 1837 and 1838 without drift: 0 to 1837, then 1837 to 3675. The sound must reach
        // at least to the start of the last frame.
        std::size_t first = static_cast<std::size_t>(frame) * SampleRate / FramesPerSecond;
        std::size_t last = std::min(sound.size(), static_cast<std::size_t>(frame + 1) * SampleRate / FramesPerSecond);
        avi.addFrame(bgr, std::span<const std::int16_t>(sound).subspan(first, last - first));
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return avi.finish();
}

}  // namespace

std::vector<unsigned char> introVideo() {
    // The length must agree with the Score length and the fade times of the clip; 6 seconds make
    // 72 frames.
    return renderVideo(6.0, drawIntroFrame, introSound());
}

std::vector<unsigned char> logoVideo() {
    return renderVideo(4.0, drawLogoFrame, logoSound());
}

void buildVideos(const ResWriter& res) {
    res.write("intro.avi", introVideo());
    res.write("logo 2.avi", logoVideo());
}

}  // namespace blixes
