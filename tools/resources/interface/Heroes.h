#pragma once

#include <cairo.h>

namespace blixes::art {

// The three Blixes and a sample enemy as the interface pictures show them (the splash, the menu, the help pages):
// one parametrised drawing each, posed by a Pose. Coordinates are local: the feet stand on (0, 0), up is -y, and
// at scale 1 the bodies have the sizes of the game (Little Blix 30 x 80, Mr Blix 50 x 100, Zureva 40 x 90).

enum class Face { Smile, Grin, Surprised, Determined };

struct Pose {
    double facing = 1;      // +1 looks right, -1 left
    double step = 0;        // the walk cycle, in turns
    double stride = 0;      // how far the legs swing (radians); 0 stands still
    double frontArm = 0.2;  // arm angles from hanging down (radians), positive forward
    double backArm = -0.2;
    double elbow = 0.35;  // elbow bend, forward
    double lean = 0;      // forward lean of the body (radians)
    double tuck = 0;      // 0 straight legs .. 1 knees pulled up
    double headUp = 0;    // Mr Blix: how far his head is raised on its neck (px at scale 1)
    double lookX = 1, lookY = 0;
    Face face = Face::Smile;
    bool stick = true;       // Zureva holds his stick
    double stickTurn = 0.0;  // the stick's angle against the forearm
};

void drawLittleBlix(cairo_t* cr, double x, double y, double scale, const Pose& pose);
void drawMrBlix(cairo_t* cr, double x, double y, double scale, const Pose& pose);
void drawZureva(cairo_t* cr, double x, double y, double scale, const Pose& pose);
// Zureva's stick on its own (thrown): centre (x, y), turned by angle.
void drawStick(cairo_t* cr, double x, double y, double scale, double angle);
// A sample enemy: a plum-coloured one-eyed horned blob about 34 x 32 at scale 1.
void drawCritter(cairo_t* cr, double x, double y, double scale, double facing, double squash = 0);

// Where the top of Mr Blix's flat head is, in local units above his feet, for the given head raise.
double mrBlixHeadTop(double headUp);

}  // namespace blixes::art
