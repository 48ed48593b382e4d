/*
 * Paints the characters and the loose stick with cairo, laying shapes back to front so that later
 * ones cover the joints of earlier ones. Each hero's function saves the context, lets place() put
 * the feet on the origin, and builds a Figure that carries context, outline width and pose to the
 * face and limb helpers. Body and head sit in a nested save that turns them about the hips by the
 * lean, while legs and arms stay outside it. The current path is shared state, so each shape must
 * be filled or stroked away before the next begins.
 */
#include "resources/interface/Heroes.h"

#include <cmath>

#include "resources/interface/Ink.h"

namespace blixes::art {
namespace {

constexpr double Tau = 2 * M_PI;

constexpr Rgb White{1.0, 0.99, 0.96};
constexpr Rgb Wood{0.80, 0.60, 0.34};

// Outlines grow a little with the picture's scale so that big figures keep a bold cartoon line.
double lineFor(double scale) {
    // The result is in device pixels, 2.25 at scale 1 and 3.35 at scale 3. It has to pass through
    // ink(), or the context's own scale would be applied on top.
    return 1.7 + 0.55 * scale;
}

struct Figure {
    cairo_t* cr;
    double line;
    const Pose& pose;

    void eye(double cx, double cy, double rx, double ry) const {
        ellipsePath(cr, cx, cy, rx, ry);
        fillFlatInked(cr, White, line * 0.75);
        // The pupil moves by a share of the eye's radii, for looks within -1..1. With lookX 1 and
        // rx 3.9 it shifts 1.25 and reaches 3.28 from the centre, still inside the white.
        double px = cx + pose.lookX * rx * 0.32, py = cy + pose.lookY * ry * 0.3 + ry * 0.08;
        double r = std::min(rx, ry) * 0.58;
        if (pose.face == Face::Surprised) r *= 0.75;
        ellipsePath(cr, px, py, r * 0.9, r);
        setColour(cr, palette::Outline);
        cairo_fill(cr);
        ellipsePath(cr, px - r * 0.35, py - r * 0.4, r * 0.32, r * 0.32);
        setColour(cr, White);
        cairo_fill(cr);
    }

    // A brow over an eye; side is +1 for the eye further back (its inner end on the right), -1 for the front eye.
    // Brows arch gently; a determined face lowers their inner ends, a surprised one lifts them.
    void brow(double cx, double cy, double width, double side) const {
        double tilt = pose.face == Face::Determined ? 0.4 : pose.face == Face::Surprised ? -0.25 : -0.05;
        double lift = pose.face == Face::Surprised ? -1.5 : 0;
        // Each end's offset from the middle. For a determined face, width 4.5 and side 1, sin(0.4)
        // * 2.25 is 0.88: the left end rises by that much and the inner, right end sinks, since +y
        // is down.
        double dy = std::sin(tilt) * width / 2 * side;
        double x0 = cx - width / 2, x1 = cx + width / 2;
        cairo_move_to(cr, x0, cy + lift - dy);
        cairo_curve_to(cr, x0 + width * 0.3, cy + lift - dy - width * 0.22, x1 - width * 0.3,
                       cy + lift + dy - width * 0.22, x1, cy + lift + dy);
        setColour(cr, palette::Outline);
        cairo_set_line_width(cr, ink(cr, line * 0.9));
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }

    void mouth(double cx, double cy, double width) const {
        switch (pose.face) {
            case Face::Smile:
                // Angles grow from +x towards +y, so the sweep runs through the bottom of a circle
                // centred above the mouth. The path must be empty here, because cairo_arc draws a
                // line from a leftover current point.
                cairo_arc(cr, cx, cy - width * 0.45, width * 0.55, 0.35 * M_PI, 0.9 * M_PI);
                setColour(cr, palette::Outline);
                cairo_set_line_width(cr, ink(cr, line * 0.8));
                cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                cairo_stroke(cr);
                break;
            case Face::Grin:
                cairo_move_to(cr, cx - width * 0.5, cy - width * 0.15);
                cairo_curve_to(cr, cx - width * 0.3, cy + width * 0.55, cx + width * 0.4, cy + width * 0.55,
                               cx + width * 0.55, cy - width * 0.2);
                cairo_close_path(cr);
                fillFlatInked(cr, Rgb{0.55, 0.10, 0.16}, line * 0.7);
                break;
            case Face::Surprised:
                ellipsePath(cr, cx, cy, width * 0.22, width * 0.3);
                fillFlatInked(cr, Rgb{0.55, 0.10, 0.16}, line * 0.7);
                break;
            case Face::Determined:
                cairo_move_to(cr, cx - width * 0.4, cy);
                cairo_curve_to(cr, cx - width * 0.1, cy - width * 0.12, cx + width * 0.2, cy - width * 0.1,
                               cx + width * 0.45, cy + width * 0.05);
                setColour(cr, palette::Outline);
                cairo_set_line_width(cr, ink(cr, line * 0.8));
                cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                cairo_stroke(cr);
                break;
        }
    }

    // A two-part arm from the shoulder: the upper arm at `angle`, the forearm bent forward by the elbow.
    Point arm(Point shoulder, double angle, double upper, double lower, double thickness, Rgb colour,
              double handRadius) const {
        // The bend is added to the upper arm's angle: 0.2 with an elbow of 0.35 puts the forearm
        // at 0.55, further forward.
        Point elbow = reach(shoulder, angle, upper);
        Point hand = reach(elbow, angle + pose.elbow, lower);
        limb(cr, {shoulder, elbow, hand}, thickness, colour, line * 0.8);
        ellipsePath(cr, hand.x, hand.y, handRadius, handRadius);
        fillInked(cr, colour, line * 0.8);
        return hand;
    }

    // A leg from the hip through the knee; the tuck pulls the knee up and folds the shin back.
    Point leg(Point hip, double swing, double thigh, double shin, double thickness, Rgb colour) const {
        // At tuck 0 the knee is still slightly bent, the thigh at +0.08 and the shin at -0.1 from
        // the swing. At tuck 1 they turn to +1.33 and -1.2, which lifts the foot off the ground.
        Point knee = reach(hip, swing + 0.08 + pose.tuck * 1.25, thigh);
        Point foot = reach(knee, swing - 0.1 - pose.tuck * 1.1, shin);
        limb(cr, {hip, knee, foot}, thickness, colour, line * 0.8);
        return foot;
    }

    double swing(bool front) const {
        // The legs move in opposite phase: at step 0.25 with stride 0.5 the front one is at 0.5
        // and the back one at -0.5, and at step 0.5 they pass each other.
        double s = pose.stride * std::sin(Tau * pose.step);
        return front ? s : -s;
    }
};

// Changes the context's matrix, so the caller has to save it first. Translating before scaling
// keeps x and y in the caller's units; a negative facing mirrors about the feet, and 0 counts as
// right.
void place(cairo_t* cr, double x, double y, double scale, const Pose& pose) {
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale * (pose.facing < 0 ? -1 : 1), scale);
}

// Seats the shoe on the point that leg() returns, without turning it with the shin, so the sole
// stays level. At rest Little Blix's foot lands at y -1.07 and the oval ends at 0.69, close to the
// ground line.
void shoe(const Figure& f, Point foot, double rx, double ry, Rgb colour) {
    ellipsePath(f.cr, foot.x + rx * 0.35, foot.y - ry * 0.45, rx, ry);
    fillInked(f.cr, colour, f.line * 0.8);
}

}  // namespace

void drawLittleBlix(cairo_t* cr, double x, double y, double scale, const Pose& pose) {
    cairo_save(cr);
    place(cr, x, y, scale, pose);
    Figure f{cr, lineFor(scale), pose};
    const Rgb skin = palette::Rose, dark = shade(palette::Rose, -0.18), shoes = palette::Plum;

    // The far limbs go first and in a darker shade, and the body then covers their upper ends: the
    // hips at -17 lie inside the egg, whose lowest point is -15.
    Point backFoot = f.leg({-2, -17}, f.swing(false), 8, 8, 4.5, dark);
    shoe(f, backFoot, 5, 3.2, shade(shoes, -0.2));
    f.arm({-1, -38}, pose.backArm, 7.5, 7, 4, dark, 2.6);
    Point frontFoot = f.leg({3, -17}, f.swing(true), 8, 8, 4.5, skin);
    shoe(f, frontFoot, 5, 3.2, shoes);

    cairo_save(cr);
    // Moves the hips to the origin, turns, and moves back, so (0, -17) stays put. A lean of 0.1
    // carries the head's centre, 40 units higher, about 4 units forward.
    cairo_translate(cr, 0, -17);
    cairo_rotate(cr, pose.lean);
    cairo_translate(cr, 0, 17);
    // The body: a soft egg with a pale tummy.
    ellipsePath(cr, 0, -30, 11, 15);
    fillInked(cr, skin, f.line);
    ellipsePath(cr, 3, -27, 6.5, 9);
    setColour(cr, shade(skin, 0.5));
    cairo_fill(cr);
    // The head, with the yellow bow on top.
    ellipsePath(cr, 1, -57, 15, 14.5);
    fillInked(cr, skin, f.line);
    ellipsePath(cr, 9.5, -51, 3.4, 2.1);
    cairo_set_source_rgba(cr, palette::Berry.r, palette::Berry.g, palette::Berry.b, 0.55);
    cairo_fill(cr);
    for (double side : {-1.0, 1.0}) {
        // side mirrors one loop about x = -1; both loops meet at (-1, -71), where the knot drawn
        // afterwards hides the joint.
        cairo_move_to(cr, -1, -71);
        cairo_curve_to(cr, -1 + side * 4, -79, -1 + side * 9, -77, -1 + side * 8, -71.5);
        cairo_curve_to(cr, -1 + side * 6, -69, -1 + side * 3, -70, -1, -71);
        fillInked(cr, palette::Sun, f.line * 0.8);
    }
    ellipsePath(cr, -1, -71, 2.4, 2.2);
    fillInked(cr, palette::Tangerine, f.line * 0.7);
    f.eye(-2.5, -58, 3.9, 5.2);
    f.eye(7.5, -58, 4.4, 5.6);
    f.brow(-2.5, -65, 4.5, 1);
    f.brow(7.8, -65.5, 5, -1);
    f.mouth(7.5, -49, 6);
    cairo_restore(cr);

    f.arm({2, -38}, pose.frontArm, 7.5, 7, 4, skin, 2.7);
    cairo_restore(cr);
}

// A positive height, which drawMrBlix() negates because up is -y: a raise of 20 gives 118 and puts
// the cap's top edge at -118. Sharing it keeps the drawing and whatever stands on the head in
// agreement.
double mrBlixHeadTop(double headUp) {
    return 98 + headUp;
}

void drawMrBlix(cairo_t* cr, double x, double y, double scale, const Pose& pose) {
    cairo_save(cr);
    place(cr, x, y, scale, pose);
    Figure f{cr, lineFor(scale), pose};
    const Rgb skin = palette::Berry, dark = shade(palette::Berry, -0.2), feet = shade(palette::Berry, -0.5);

    Point backFoot = f.leg({-9, -15}, f.swing(false), 6.5, 6.5, 9, dark);
    shoe(f, backFoot, 9, 4.5, shade(feet, -0.15));
    // Round as he is, his arms stand out at both sides of the body.
    f.arm({-19, -47}, pose.backArm - 0.35, 9, 8, 8, dark, 5.2);
    Point frontFoot = f.leg({8, -15}, f.swing(true), 6.5, 6.5, 9, skin);
    shoe(f, frontFoot, 9, 4.5, feet);

    cairo_save(cr);
    cairo_translate(cr, 0, -15);
    cairo_rotate(cr, pose.lean);
    cairo_translate(cr, 0, 15);
    const double lift = pose.headUp;
    // The neck: a springy striped stalk that shows only while the head is raised.
    if (lift > 0) {
        // The lower end lies 4 units below the body's upper edge at -64, so the body painted later
        // hides the seam. For a raise of 20 the stalk runs from -86 to -60.
        const double top = -66 - lift, bottom = -60;
        roundedRectPath(cr, -6, top, 16, bottom - top, 4);
        fillInked(cr, palette::Cream, f.line * 0.8);
        // With a raise of 20 the bands fall at -82, -76, -70 and -64; the next, at -58, would run
        // past the end of the stalk.
        for (double band = top + 4; band < bottom - 2; band += 6) {
            cairo_move_to(cr, -5.5, band);
            cairo_curve_to(cr, -1, band + 2.5, 5, band + 2.5, 9.5, band);
            setColour(cr, palette::Tangerine);
            cairo_set_line_width(cr, 2.2);
            cairo_stroke(cr);
        }
    }
    // The big round body with its rosy tummy.
    ellipsePath(cr, 0, -37, 25, 27);
    fillInked(cr, skin, f.line);
    ellipsePath(cr, 5, -32, 15, 17);
    setColour(cr, shade(skin, 0.4));
    cairo_fill(cr);
    ellipsePath(cr, 2, -40, 5, 6);
    setColour(cr, shade(skin, 0.6));
    cairo_fill(cr);

    // The head: round at the bottom, flat on top under a yellow cap, so that the others can stand on it.
    const double top = -mrBlixHeadTop(lift), bottom = top + 34;
    const double left = -15, right = 19;
    cairo_move_to(cr, left + 4, top + 5);
    cairo_line_to(cr, right - 4, top + 5);
    cairo_curve_to(cr, right + 1, top + 5, right + 2, top + 14, right + 1, top + 20);
    // bottom is where the control points lie, not where the chin ends: the curve goes three
    // quarters of the way down from top + 20, so the chin is at top + 30.5.
    cairo_curve_to(cr, right, bottom, left, bottom, left - 1, top + 20);
    cairo_curve_to(cr, left - 2, top + 14, left - 1, top + 5, left + 4, top + 5);
    cairo_close_path(cr);
    fillInked(cr, shade(skin, 0.06), f.line);
    // The cap covers the head's upper edge at top + 5, and its own upper edge is the height that
    // mrBlixHeadTop() reports.
    roundedRectPath(cr, left - 2, top, right - left + 4, 6.5, 2.5);
    fillInked(cr, palette::Sun, f.line * 0.9);
    f.eye(0, top + 15, 4.6, 5.8);
    f.eye(10.5, top + 15, 5, 6.2);
    f.brow(0, top + 8.5, 5, 1);
    f.brow(10.8, top + 8.2, 5.5, -1);
    ellipsePath(cr, 16, top + 20.5, 4.6, 3.8);
    fillInked(cr, shade(skin, 0.25), f.line * 0.8);
    // A proud moustache.
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, 11, top + 23);
        cairo_curve_to(cr, 11 + side * 4, top + 21, 11 + side * 9, top + 23, 11 + side * 10, top + 27);
        cairo_curve_to(cr, 11 + side * 6, top + 27, 11 + side * 3, top + 26, 11, top + 25);
        cairo_close_path(cr);
        fillInked(cr, shade(palette::Cocoa, -0.35), f.line * 0.6);
    }
    f.mouth(11.5, top + 28.8, 7);
    cairo_restore(cr);

    f.arm({20, -47}, pose.frontArm + 0.35, 9, 8, 8, skin, 5.4);
    cairo_restore(cr);
}

void drawStick(cairo_t* cr, double x, double y, double scale, double angle) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    cairo_rotate(cr, angle);
    double line = lineFor(scale);
    limb(cr, {{-17, 0}, {17, 0}}, 3.6, Wood, line * 0.8);
    ellipsePath(cr, 17, 0, 3, 3);
    fillInked(cr, shade(Wood, -0.2), line * 0.7);
    for (double band : {-9.0, 5.0}) {
        cairo_move_to(cr, band, -1.8);
        cairo_line_to(cr, band, 1.8);
        setColour(cr, palette::Tangerine);
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void drawZureva(cairo_t* cr, double x, double y, double scale, const Pose& pose) {
    cairo_save(cr);
    place(cr, x, y, scale, pose);
    Figure f{cr, lineFor(scale), pose};
    const Rgb skin = palette::Cocoa, dark = shade(palette::Cocoa, -0.22), tunic = palette::Leaf;
    const Rgb shoes = shade(palette::Plum, -0.25);

    Point backFoot = f.leg({-2, -38}, f.swing(false), 18, 18, 4.2, dark);
    shoe(f, backFoot, 6, 2.8, shade(shoes, -0.2));
    f.arm({-1, -61}, pose.backArm, 13, 12, 3.4, dark, 2.6);

    cairo_save(cr);
    cairo_translate(cr, 0, -38);
    cairo_rotate(cr, pose.lean);
    cairo_translate(cr, 0, 38);
    // The scarf's tail flies behind him.
    cairo_move_to(cr, -2, -66);
    cairo_curve_to(cr, -8, -66, -12, -61, -16, -58);
    cairo_curve_to(cr, -13, -57, -9, -60, -2, -62);
    cairo_close_path(cr);
    fillInked(cr, palette::Tangerine, f.line * 0.8);
    // A slim tunic with a belt, and his shorts.
    roundedRectPath(cr, -5.5, -44, 12, 8, 3);
    fillInked(cr, shade(skin, -0.4), f.line * 0.8);
    cairo_move_to(cr, -5, -66);
    cairo_line_to(cr, 6.5, -66);
    cairo_curve_to(cr, 8.5, -58, 8.5, -47, 8, -41);
    cairo_line_to(cr, -6.5, -41);
    cairo_curve_to(cr, -7, -47, -7, -58, -5, -66);
    cairo_close_path(cr);
    fillInked(cr, tunic, f.line);
    cairo_rectangle(cr, -6.8, -47, 15, 3);
    setColour(cr, shade(palette::Sun, -0.35));
    cairo_fill(cr);
    // Neck, scarf and head: a long face with a big nose and a spiky crest.
    cairo_rectangle(cr, -1.5, -71, 6, 6);
    setColour(cr, skin);
    cairo_fill(cr);
    for (double spike : {-7.0, -3.0, 1.5}) {
        cairo_move_to(cr, spike - 2, -84);
        cairo_line_to(cr, spike - 1.5, -92 + (spike + 7) * 0.25);
        cairo_line_to(cr, spike + 4, -85);
        cairo_close_path(cr);
        fillInked(cr, shade(palette::Outline, 0.15), f.line * 0.6);
    }
    ellipsePath(cr, 2, -77, 9, 11);
    fillInked(cr, skin, f.line);
    ellipsePath(cr, -4, -76, 2.2, 3.2);
    fillInked(cr, dark, f.line * 0.6);
    f.eye(1.8, -80, 3, 4.1);
    f.eye(7.2, -80, 3.5, 4.5);
    f.brow(2, -86, 4, 1);
    f.brow(7.5, -86, 4.2, -1);
    // Only the path is built in the turned space. cairo keeps the path across a restore, so the
    // oval stays tilted while fillInked() shades it in the head's own axes.
    cairo_save(cr);
    cairo_translate(cr, 11, -75.5);
    cairo_rotate(cr, 0.25);
    ellipsePath(cr, 0, 0, 5, 3);
    cairo_restore(cr);
    fillInked(cr, shade(skin, 0.18), f.line * 0.8);
    f.mouth(7, -70.5, 4.5);
    // Head and tunic both end at -66, so the scarf's band from -68 to -63.5 goes on after them to
    // cover that joint.
    roundedRectPath(cr, -5, -68, 13, 4.5, 2.2);
    fillInked(cr, palette::Tangerine, f.line * 0.8);
    cairo_restore(cr);

    Point frontFoot = f.leg({3, -38}, f.swing(true), 18, 18, 4.2, skin);
    shoe(f, frontFoot, 6, 2.8, shoes);
    // The front arm holds the stick.
    Point shoulder{2, -61};
    // The joints are found as in Figure::arm(), but painting waits, because the stick has to lie
    // over the body and under the arm and hand.
    Point elbow = reach(shoulder, pose.frontArm, 13);
    double foreAngle = pose.frontArm + pose.elbow;
    Point hand = reach(elbow, foreAngle, 12);
    if (pose.stick) {
        // The stick lies across the hand, at right angles to the forearm unless turned.
        double across = foreAngle + M_PI / 2 + pose.stickTurn;
        // A unit vector in the convention of reach(). In the default pose the forearm is at 0.55
        // and across at 2.12, giving (0.85, -0.52): the tip lies 22 units in front of the hand and
        // 14 above it.
        double dx = std::sin(across), dy = std::cos(across);
        Point butt{hand.x - dx * 10, hand.y - dy * 10}, tip{hand.x + dx * 26, hand.y + dy * 26};
        limb(cr, {butt, tip}, 3.6, Wood, f.line * 0.8);
        ellipsePath(cr, tip.x, tip.y, 2.9, 2.9);
        fillInked(cr, shade(Wood, -0.2), f.line * 0.7);
    }
    limb(cr, {shoulder, elbow, hand}, 3.6, skin, f.line * 0.8);
    ellipsePath(cr, hand.x, hand.y, 2.9, 2.9);
    fillInked(cr, skin, f.line * 0.8);
    cairo_restore(cr);
}

void drawCritter(cairo_t* cr, double x, double y, double scale, double facing, double squash) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale * (facing < 0 ? -1 : 1), scale);
    double line = lineFor(scale);
    const Rgb body = shade(palette::Plum, 0.12), belly = shade(palette::Plum, 0.45);
    // Squashing trades height for width: 0 gives h 30 and w 17, 1 gives 21 and 21.25, with w being
    // half the width. The face is placed by shares of h and sinks with it, while the feet stay on
    // the ground.
    double h = 30 * (1 - squash * 0.3), w = 17 * (1 + squash * 0.25);
    for (double fx : {-7.0, 7.0}) {
        ellipsePath(cr, fx, -2.5, 5.5, 3);
        fillInked(cr, shade(palette::Plum, -0.45), line * 0.8);
    }
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, side * 5 - 3, -h + 5);
        cairo_line_to(cr, side * 9, -h - 6);
        cairo_line_to(cr, side * 11 + 1, -h + 7);
        cairo_close_path(cr);
        fillInked(cr, palette::Cream, line * 0.8);
    }
    cairo_move_to(cr, -w, -4);
    cairo_curve_to(cr, -w - 2, -h * 0.7, -w * 0.6, -h, 0, -h);
    cairo_curve_to(cr, w * 0.6, -h, w + 2, -h * 0.7, w, -4);
    cairo_curve_to(cr, w * 0.5, -1, -w * 0.5, -1, -w, -4);
    cairo_close_path(cr);
    fillInked(cr, body, line);
    ellipsePath(cr, 2, -h * 0.32, w * 0.55, h * 0.22);
    setColour(cr, belly);
    cairo_fill(cr);
    ellipsePath(cr, 5, -h * 0.62, 6.5, 6.5);
    fillFlatInked(cr, White, line * 0.75);
    ellipsePath(cr, 7, -h * 0.62, 3.2, 3.6);
    setColour(cr, palette::Outline);
    cairo_fill(cr);
    ellipsePath(cr, 6, -h * 0.62 - 1.5, 1.1, 1.1);
    setColour(cr, White);
    cairo_fill(cr);
    // An angry brow and a toothy grin.
    cairo_move_to(cr, -1, -h * 0.62 - 8);
    cairo_line_to(cr, 11, -h * 0.62 - 5);
    setColour(cr, palette::Outline);
    cairo_set_line_width(cr, ink(cr, line));
    cairo_stroke(cr);
    cairo_move_to(cr, 0, -h * 0.3);
    for (int i = 0; i < 4; ++i) {
        // The offsets run 3, 0, 3, 0, so the line dips at x 2 and 8.4 and returns at 5.2 and 11.6.
        // Closing along the base leaves two pointed teeth.
        cairo_line_to(cr, 2 + i * 3.2, -h * 0.3 + (i % 2 == 0 ? 3 : 0));
    }
    cairo_line_to(cr, 13, -h * 0.3);
    cairo_close_path(cr);
    fillFlatInked(cr, White, line * 0.6);
    cairo_restore(cr);
}

}  // namespace blixes::art
