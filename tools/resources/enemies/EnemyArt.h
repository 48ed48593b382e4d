#pragma once

#include <cairo.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "data/Picture.h"
#include "resources/art/Style.h"

namespace blixes::art {

// The enemies' additions to the house palette.
namespace enemyPalette {
// Every enemy eye is filled with exactly this colour, so that a sheet's gaze can be found again in its points.
inline constexpr Rgb EyeWhite{255 / 255.0, 250 / 255.0, 235 / 255.0};
inline constexpr Rgb Glint{1.0, 1.0, 1.0};
inline constexpr Rgb Dirt{0.47, 0.32, 0.20};
inline constexpr Rgb Smoke{0.93, 0.90, 0.86};
inline constexpr Rgb Spark{1.0, 0.92, 0.45};
}  // namespace enemyPalette

struct Point {
    double x = 0;
    double y = 0;
};

inline Point operator+(Point a, Point b) {
    return {a.x + b.x, a.y + b.y};
}
inline Point operator-(Point a, Point b) {
    return {a.x - b.x, a.y - b.y};
}
inline Point operator*(Point a, double k) {
    return {a.x * k, a.y * k};
}

double lerp(double a, double b, double t);
Point lerp(Point a, Point b, double t);
Rgb mix(Rgb a, Rgb b, double t);
// 0 at t <= 0, 1 at t >= 1, a sine ease in between.
double ease(double t);
// A value keyed at some frames and eased between them; held before the first key and after the last.
struct Key {
    double at;
    double value;
};
double track(double frame, std::initializer_list<Key> keys);
// The angle of a looping animation at a frame: a full turn over count frames.
double loopPhase(int frame, int count);

// The joint between two limb segments of the given lengths, bending to the side of bend (+1 or -1) of the line
// from root to tip. A tip out of reach straightens the limb.
Point jointOf(Point root, Point tip, double upper, double lower, double bend);

// The room a kind's frames are drawn in: the body's cell rectangle (bodyWidth x bodyHeight pixels, (0, 0) its
// top-left, the feet on its bottom pixel row) and the margins for what reaches out of it.
struct FrameBox {
    int bodyWidth = 0;
    int bodyHeight = 0;
    int ahead = 20;
    int behind = 20;
    int above = 20;
};

// Draws one frame, facing right, in body coordinates.
using FrameArt = std::function<void(cairo_t*, int frame)>;

// A strip of frameCount frames drawn by one parametrised drawing. The art always faces right; a strip facing left
// is its mirror image about the body's centre. Nothing is drawn below the feet: that is the ground.
Picture drawStrip(const FrameBox& box, bool facingRight, int frameCount, const FrameArt& art);
// A shot's one frame, drawn flying right inside width x height pixels from (left, top) of the point the game draws
// it at; flying left it is mirrored inside the same box.
Picture drawShot(int left, int top, int width, int height, bool facingRight, const std::function<void(cairo_t*)>& art);

// Shapes shared by the creatures.
// Fills the current path flat and outlines it.
void fillFlat(cairo_t* cr, Rgb colour, double outlineWidth = OutlineWidth);
// A limb through the joints, `thickness` wide outline included, with round ends.
void drawLimb(cairo_t* cr, std::initializer_list<Point> joints, double thickness, Rgb colour);

struct Eye {
    Point centre;
    double radius = 4;
    Point look{0.3, 0};  // where the pupil points, -1..1 each way
    double pupil = 0.5;  // pupil radius as a part of the eye
    double lid = 0.25;   // how far the upper lid comes down, 0..1
    double scowl = 0.6;  // lid and brow slope: > 0 lower at the front, the angry look
    Rgb lidColour{0.5, 0.5, 0.5};
    bool brow = true;
    bool knockedOut = false;  // a cross instead of the eye
};
void drawEye(cairo_t* cr, const Eye& eye);

void starPath(cairo_t* cr, Point centre, double radius, double rotation);
// Stars circling over a knocked-out head; phase turns them.
void drawDizzyStars(cairo_t* cr, Point centre, double radiusX, double radiusY, double phase);
// A puff of smoke: t from 0 (the burst) to 1 (the last wisps).
void drawPoof(cairo_t* cr, Point centre, double size, double t);
// A little cloud of dust kicked up at ground level; t from 0 (kicked) to 1 (settled).
void drawDust(cairo_t* cr, Point ground, double size, double t);
// A "!" over a creature that has noticed someone; pop from 0 (absent) to 1 (full size).
void drawAlarm(cairo_t* cr, Point base, double pop);
// Short speed lines trailing behind a moving thing, ending at x.
void drawSpeedLines(cairo_t* cr, double x, double y0, double y1, double length, int count);

}  // namespace blixes::art
