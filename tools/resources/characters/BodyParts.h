#pragma once

#include <cairo.h>

#include "resources/art/Style.h"
#include "resources/characters/Figure.h"

namespace blixes::art {

// The drawing pieces the three Characters are made of, and the small effects around them.

// The outline width of small features (eyes, mouths, fingers), thinner than a body's.
inline constexpr double FineLine = 1.3;

// Where the joint of a two-part limb from root to end lies: the knee or elbow, bulging to the side of bend
// (+1 to the right of the line from root to end seen along it downwards, i.e. forward for a leg facing right).
// A target out of reach straightens the limb towards it.
Vec limbJoint(Vec root, Vec end, double upper, double lower, double bend);
// The bend that puts a joint on the given side of the body (-1 left on screen, +1 right), whether the limb hangs
// down or reaches up.
inline double outwardBend(Vec root, Vec end, double side) {
    return end.y >= root.y ? side : -side;
}
// A limb as an outlined round tube through its joint.
void limb(cairo_t* cr, Vec root, Vec end, double upper, double lower, double bend, double width, Rgb colour);
// A tube along a straight or bent line (a neck, a tail of a headband).
void tube(cairo_t* cr, Vec a, Vec b, double width, Rgb colour);

// A round, shaded and outlined blob: hands, noses, knobs.
void ball(cairo_t* cr, Vec centre, double radius, Rgb colour, double line = 1.5);
// A shaded, outlined ellipse.
void blob(cairo_t* cr, Vec centre, double rx, double ry, Rgb colour, double line = OutlineWidth);
// A shoe whose sole rests on y = ground, its toe towards +x by toeward (0 for a shoe seen from the front).
void shoe(cairo_t* cr, Vec ankle, double ground, double halfLength, double height, double toeward, Rgb colour);

// A Character's limbs: the lengths and widths of its legs and arms, its shoes and colours.
struct LimbStyle {
    double thigh, shin, legWidth;
    double upperArm, forearm, armWidth, handSize;
    double shoeHalfLength, shoeHeight;
    double legShade;  // legs a little darker than the skin
    Rgb skin, shoes;
    double ground;
};
// A leg from hip to ankle with its shoe on the ground, and an arm from shoulder to hand;
// dim darkens the far-side limbs.
void drawLeg(cairo_t* cr, const LimbStyle& style, Vec hip, Vec ankle, double bend, double toeward, double dim);
void drawArm(cairo_t* cr, const LimbStyle& style, Vec shoulder, Vec hand, double bend, double dim);

// One eye: the white, the pupil looking where the face looks, its shine, and the eyelid of the face's lid
// coming down in the skin colour. side is -1 for the left eye on screen, +1 for the right (the squint's chevrons
// point inwards).
void eye(cairo_t* cr, Vec centre, double rx, double ry, const Face& face, Rgb skin, double side);
// A brow over an eye at centre, raised at the inner end when worried (brow < 0), lowered when determined.
void brow(cairo_t* cr, Vec centre, double halfWidth, double brow, double side, double width = 1.6);
void mouth(cairo_t* cr, Vec centre, double width, Mouth kind);
// A rosy cheek.
void blush(cairo_t* cr, Vec centre, double rx, double ry, Rgb skin);

// Effects: a four-point glint, a five-point star, a rising bubble, a dust puff, a motion streak (an arc about
// centre from angle a0 to a1), a sweat drop.
void sparkle(cairo_t* cr, Vec centre, double radius, Rgb colour = palette::Cream);
void star(cairo_t* cr, Vec centre, double radius, double angle, Rgb colour = palette::Sun);
void bubble(cairo_t* cr, Vec centre, double radius);
void puff(cairo_t* cr, Vec centre, double radius);
void streak(cairo_t* cr, Vec centre, double radius, double a0, double a1, double width, Rgb colour = palette::Cream);
void drop(cairo_t* cr, Vec centre, double size);
// Stars circling a dazed head on the ellipse (rx, ry) about centre, turned by phase.
void headStars(cairo_t* cr, Vec centre, double rx, double ry, double phase, int count = 3, double size = 2.6);

}  // namespace blixes::art
