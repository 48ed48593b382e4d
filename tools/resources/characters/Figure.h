#pragma once

#include <cmath>

namespace blixes::art {

struct Vec {
    double x = 0, y = 0;
};

inline Vec operator+(Vec a, Vec b) {
    return {a.x + b.x, a.y + b.y};
}
inline Vec operator-(Vec a, Vec b) {
    return {a.x - b.x, a.y - b.y};
}
inline Vec operator*(Vec a, double k) {
    return {a.x * k, a.y * k};
}
inline Vec lerp(Vec a, Vec b, double t) {
    return a + (b - a) * t;
}
inline double lerp(double a, double b, double t) {
    return a + (b - a) * t;
}
inline double length(Vec a) {
    return std::hypot(a.x, a.y);
}
// p turned by angle (radians, clockwise on screen) about c.
inline Vec rotateAbout(Vec p, Vec c, double angle) {
    const double s = std::sin(angle), k = std::cos(angle);
    const Vec d = p - c;
    return {c.x + d.x * k - d.y * s, c.y + d.x * s + d.y * k};
}

// Smooth 0..1 ramps for easing poses into each other.
inline double clamp01(double t) {
    return t < 0 ? 0 : (t > 1 ? 1 : t);
}
inline double easeInOut(double t) {
    return 0.5 - 0.5 * std::cos(M_PI * clamp01(t));
}
inline double easeOut(double t) {
    return std::sin(0.5 * M_PI * clamp01(t));
}
inline double easeIn(double t) {
    return 1 - std::cos(0.5 * M_PI * clamp01(t));
}

// Side: seen from the side, facing right (a left-facing row is the mirror image). Front: facing the player.
// Back: seen from behind, as on a ladder.
enum class View { Side, Front, Back };

enum class Eyes { Open, Wide, Closed, Squint, Crossed, Dizzy };
enum class Mouth { Smile, Grin, Open, Ooh, Frown, Flat };

struct Face {
    Eyes eyes = Eyes::Open;
    double lid = 0;  // eyelids: 0 open .. 1 shut
    Vec look;        // where the pupils point, -1 .. 1 each way
    Mouth mouth = Mouth::Smile;
    double brow = 0;  // > 0 frowning with resolve, < 0 worried
};

// What Zureva does with his stick.
enum class Stick { InHand, OnBack, Gone };

// A Character's pose in one frame, in the Character's cell coordinates ((0, 0) the CellRect's top-left corner, the
// feet on its bottom row), drawn facing right.
struct Figure {
    View view = View::Side;
    Vec shift;              // the whole figure, pixels
    double turn = 0;        // the whole figure turned about its feet (radians, clockwise)
    double scale = 1;       // the whole figure's size about its feet
    double squash = 1;      // height about the feet; below 1 squats and widens a little
    double bob = 0;         // torso, head and arms sink by this many pixels; the knees bend to follow
    double lean = 0;        // torso and head lean forward about the hips (radians)
    Vec handNear, handFar;  // hands moved from where they hang at rest (near = the side towards the player)
    Vec footNear, footFar;  // feet moved from where they stand (negative y lifts them)
    Vec head;               // the head moved on the body
    double headTilt = 0;
    Face face;
    double phase = 0;   // where a looping animation is (radians): waves, spray, flapping cloth
    double stars = -1;  // stars circling a dazed head, turned this far (radians); negative: none
    // Mr Blix
    double neck = 0;     // 0 head down on the body, 1 raised on the neck with its flat top at the cell's top row
    double guard = 0;    // 0 .. 1 into the guard: arms folded, feet planted, brows down
    bool surf = false;   // riding his board on the water
    bool rider = false;  // with Little Blix riding on his back
    // Zureva
    Stick stick = Stick::InHand;
    double stickAngle = 0.35;  // the stick in his hand, turned clockwise from upright (radians)
    double stickGrip = 0.4;    // where along the stick his hand holds it, 0 the bottom end .. 1 the top
};

}  // namespace blixes::art
