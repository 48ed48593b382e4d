/*
 * Paints the help pages' scenes with cairo and gives each one its name. helpPicture picks a scene
 * function by enumerator. That function makes its own canvas, paints props and figures from back
 * to front, since later shapes cover earlier ones, and hands the canvas to finish to become a
 * one-frame Picture. The scenes share no data, but inside a scene every helper works on the same
 * cairo context, so line settings left by one can reach the next. helpPictureName runs through the
 * same enumerators separately, so both switches must be extended together.
 */
#include <cmath>

#include "resources/art/Canvas.h"
#include "resources/interface/Heroes.h"
#include "resources/interface/Ink.h"
#include "resources/interface/Pictures.h"
#include "resources/interface/Scenery.h"

namespace blixes::art {
namespace {

// Small scenes of the Blixes at work for the help pages. They are drawn point by point over the brick backdrop,
// so they have no background of their own: only the figures, the props and a patch of ground.

constexpr Rgb Cheer = palette::Leaf;
constexpr Rgb Danger{0.90, 0.20, 0.18};

// y is the line the figures stand on: scenes pass the same value here and as the y of those on the
// ground. The earth runs from y - 1 down to y + 9. Its rounded ends take 16 px each, so x1 - x0
// must be more than 32 or the two ends cross.
void grassStrip(cairo_t* cr, double x0, double x1, double y) {
    // A mound of earth with a grassy top for the figures to stand on.
    cairo_move_to(cr, x0, y + 9);
    cairo_curve_to(cr, x0 + 4, y - 1, x0 + 10, y - 1, x0 + 16, y - 1);
    cairo_line_to(cr, x1 - 16, y - 1);
    cairo_curve_to(cr, x1 - 10, y - 1, x1 - 4, y - 1, x1, y + 9);
    cairo_close_path(cr);
    fillInked(cr, shade(palette::Cocoa, -0.1), 2);
    cairo_move_to(cr, x0 + 4, y + 2);
    // Each pass adds one blade 6 px wide. The fmod varies the tips by up to 2.5 px without random
    // numbers, so the same strip is drawn alike every time: with x0 = 6, the first blade has gx =
    // 10, 13 mod 2.5 = 0.5, and its tip at y - 4.5. The next has gx = 16, 20.8 mod 2.5 = 0.8, and
    // its tip at y - 4.8. Stopping at x1 - 6 keeps the last blade's foot left of x1.
    for (double gx = x0 + 4; gx < x1 - 6; gx += 6) {
        cairo_line_to(cr, gx + 3, y - 4 - std::fmod(gx * 1.3, 2.5));
        cairo_line_to(cr, gx + 6, y + 1.5);
    }
    // Going back along y + 4 closes the zigzag into one solid band, which covers the top of the
    // earth.
    cairo_line_to(cr, x1 - 4, y + 4);
    cairo_line_to(cr, x0 + 4, y + 4);
    cairo_close_path(cr);
    fillInked(cr, palette::Leaf, 1.5);
}

// The mark and its line width are fractions of r, so the badge keeps its proportions at any size;
// only the disc's outline, 2, is fixed.
void tick(cairo_t* cr, double cx, double cy, double r) {
    ellipsePath(cr, cx, cy, r, r);
    fillInked(cr, Cheer, 2);
    cairo_move_to(cr, cx - r * 0.5, cy);
    cairo_line_to(cr, cx - r * 0.1, cy + r * 0.42);
    cairo_line_to(cr, cx + r * 0.55, cy - r * 0.4);
    setColour(cr, palette::Cream);
    cairo_set_line_width(cr, r * 0.3);
    // The round cap and join are not restored afterwards, so they stay on the context for later
    // strokes that set none of their own.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void cross(cairo_t* cr, double cx, double cy, double r) {
    ellipsePath(cr, cx, cy, r, r);
    fillInked(cr, Danger, 2);
    // Both bars go into one path and are stroked together after the loop. Each reaches 0.45 r from
    // the centre, plus 0.15 r for the round cap: with r = 14 that is 8.4 px, well inside the disc.
    for (double a : {M_PI / 4, -M_PI / 4}) {
        cairo_move_to(cr, cx - std::cos(a) * r * 0.45, cy - std::sin(a) * r * 0.45);
        cairo_line_to(cr, cx + std::cos(a) * r * 0.45, cy + std::sin(a) * r * 0.45);
    }
    setColour(cr, palette::Cream);
    cairo_set_line_width(cr, r * 0.3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// A fat arrow for a key press: up, down or sideways.
void keyArrow(cairo_t* cr, double cx, double cy, double size, double angle, Rgb colour) {
    // Angle 0 points up, since y grows downwards, and positive angles turn clockwise: M_PI / 2
    // points right and M_PI down. Size is the distance from the centre to the tip; the tail ends
    // at 0.9 of it.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    double s = size;
    cairo_move_to(cr, 0, -s);
    cairo_line_to(cr, s * 0.8, -s * 0.1);
    cairo_line_to(cr, s * 0.32, -s * 0.1);
    cairo_line_to(cr, s * 0.32, s * 0.9);
    cairo_line_to(cr, -s * 0.32, s * 0.9);
    cairo_line_to(cr, -s * 0.32, -s * 0.1);
    cairo_line_to(cr, -s * 0.8, -s * 0.1);
    cairo_close_path(cr);
    // Cairo keeps the current path through a restore, already transformed. Restoring before the
    // fill therefore leaves the arrow turned but lets fillInked work in the canvas's own axes.
    cairo_restore(cr);
    fillInked(cr, colour, 2);
}

void dizzyStars(cairo_t* cr, double cx, double cy, double r) {
    for (int i = 0; i < 3; ++i) {
        // A step of 2.1 radians is close to a third of a turn, so the three stars spread evenly
        // around the ring. The height is cut to 0.4 so the ring looks tilted: with r = 20 it is 20
        // px to each side but only 8 px up and down.
        double a = i * 2.1 + 0.4;
        sparkle(cr, cx + std::cos(a) * r, cy + std::sin(a) * r * 0.4, 5, palette::Sun);
    }
}

// Call this last: the frame is taken from what the canvas holds at that moment.
Picture finish(Canvas& canvas) {
    return pictureOf({canvas.toFrame()});
}

// Two scenes side by side on one canvas: the left ground ends at x 185 and the right one starts at
// 198. The ledge tops at 112 and 14 over the same ground at 170 give drops of 58 and 156 px, which
// is the difference the picture has to show.
Picture fall() {
    Canvas canvas(385, 180);
    cairo_t* cr = canvas.cr();
    // Left: a short drop is safe.
    stoneLedge(cr, 6, 112, 84, 60);
    grassStrip(cr, 6, 185, 170);
    Pose hop;
    hop.tuck = 0.35;
    hop.frontArm = 2.3;
    hop.backArm = 1.9;
    hop.face = Face::Grin;
    drawLittleBlix(cr, 118, 142, 1.0, hop);
    dottedPath(cr, {{82, 104}, {104, 100}, {118, 118}, {124, 160}}, palette::Cream);
    tick(cr, 162, 130, 13);
    // Right: a long fall is the end.
    stoneLedge(cr, 200, 14, 62, 158);
    grassStrip(cr, 198, 382, 170);
    Pose falling;
    falling.frontArm = 2.8;
    falling.backArm = 2.5;
    falling.elbow = -0.3;
    falling.tuck = 0.2;
    falling.face = Face::Surprised;
    falling.lookY = -1;
    // He has lost his stick: it is drawn loose beside him below, so the pose must not show one as
    // well.
    falling.stick = false;
    drawZureva(cr, 302, 136, 1.1, falling);
    speedLines(cr, 302, 22, -M_PI / 2, 20, 3, 10);
    drawStick(cr, 342, 60, 1.0, 1.1);
    dottedPath(cr, {{256, 8}, {280, 10}, {296, 24}}, palette::Cream, false);
    cross(cr, 356, 138, 14);
    return finish(canvas);
}

Picture climb() {
    Canvas canvas(335, 180);
    cairo_t* cr = canvas.cr();
    stoneLedge(cr, 150, 40, 180, 26);
    grassStrip(cr, 10, 330, 172);
    ladder(cr, 122, 30, 172, 30, 14);
    Pose climbing;
    climbing.frontArm = 2.9;
    climbing.backArm = 2.6;
    climbing.elbow = 0.2;
    climbing.stride = 0.35;
    climbing.step = 0.25;
    climbing.tuck = 0.25;
    climbing.face = Face::Determined;
    climbing.lookY = -1;
    drawMrBlix(cr, 128, 158, 0.95, climbing);
    // Both arrows share x 60 and differ only in angle, up for the first and down for the second.
    keyArrow(cr, 60, 60, 22, 0, palette::Cream);
    keyArrow(cr, 60, 128, 22, M_PI, palette::Cream);
    // Little Blix waits on the ledge above.
    Pose wait;
    // Turned left, towards the ladder and the climber.
    wait.facing = -1;
    wait.frontArm = 1.4;
    wait.backArm = -1.4;
    wait.elbow = -0.4;
    wait.face = Face::Grin;
    drawLittleBlix(cr, 250, 42, 0.8, wait);
    return finish(canvas);
}

Picture jump() {
    Canvas canvas(475, 148);
    cairo_t* cr = canvas.cr();
    // The figures' y values, 128 and 118, lie 2 px below the ledge tops at 126 and 116, so the
    // feet overlap the stone and no gap shows.
    stoneLedge(cr, 4, 126, 150, 22);
    stoneLedge(cr, 318, 116, 154, 32);
    // Her path through the air, behind her three poses: crouch, fly, land.
    dottedPath(cr, {{70, 96}, {150, 54}, {236, 44}, {330, 60}, {404, 84}}, palette::Cream);
    Pose crouch;
    crouch.tuck = 0.45;
    crouch.frontArm = -0.6;
    crouch.backArm = -0.9;
    crouch.lean = 0.25;
    crouch.face = Face::Determined;
    drawLittleBlix(cr, 62, 128, 0.85, crouch);
    Pose air;
    air.tuck = 0.9;
    air.frontArm = 1.7;
    air.backArm = -1.7;
    air.elbow = -0.5;
    air.face = Face::Grin;
    drawLittleBlix(cr, 236, 80, 0.85, air);
    Pose land;
    land.tuck = 0.2;
    land.frontArm = 1.7;
    land.backArm = -1.2;
    land.face = Face::Smile;
    drawLittleBlix(cr, 420, 118, 0.85, land);
    return finish(canvas);
}

Picture hit() {
    Canvas canvas(268, 172);
    cairo_t* cr = canvas.cr();
    grassStrip(cr, 6, 262, 164);
    Pose swing;
    swing.frontArm = 1.7;
    swing.elbow = 0.1;
    swing.backArm = -0.8;
    swing.lean = 0.25;
    swing.stride = 0.45;
    swing.step = 0.25;
    swing.face = Face::Determined;
    swing.stickTurn = -1.25;
    drawZureva(cr, 86, 164, 1.2, swing);
    // The burst sits between the two figures, at x 168 between 86 and 214; moving either one means
    // moving it too. The stars share the critter's x for the same reason.
    impact(cr, 168, 104, 20, palette::Sun);
    drawCritter(cr, 214, 164, 1.25, -1, 0.35);
    dizzyStars(cr, 214, 112, 20);
    return finish(canvas);
}

Picture throwing() {
    Canvas canvas(432, 262);
    cairo_t* cr = canvas.cr();
    grassStrip(cr, 6, 300, 254);
    stoneLedge(cr, 318, 70, 110, 184);
    lever(cr, 372, 70, true);
    sparkle(cr, 392, 40, 9, palette::Sun);
    sparkle(cr, 356, 34, 6, palette::Sun);
    // The stick spins out to the switch and comes back to his hand.
    dottedPath(cr, {{104, 140}, {170, 96}, {260, 58}, {342, 48}}, palette::Sun);
    dottedPath(cr, {{336, 66}, {276, 112}, {190, 150}, {120, 160}}, palette::Cream);
    // One stick shown at three moments: two near the outward path and one near the return path,
    // each with a different turn so that it seems to spin. The thrower's own stick is therefore
    // switched off below.
    drawStick(cr, 178, 92, 1.1, -0.8);
    drawStick(cr, 270, 56, 1.1, 0.5);
    drawStick(cr, 214, 142, 1.0, 1.6);
    Pose thrower;
    thrower.frontArm = 2.1;
    thrower.elbow = -0.25;
    thrower.backArm = -0.9;
    thrower.lean = 0.12;
    thrower.stride = 0.35;
    thrower.step = 0.25;
    thrower.stick = false;
    thrower.face = Face::Grin;
    drawZureva(cr, 72, 254, 1.6, thrower);
    // An enemy in the way is knocked over by the flying stick too.
    drawCritter(cr, 246, 254, 1.1, -1, 0.3);
    impact(cr, 246, 196, 12, palette::Sun);
    return finish(canvas);
}

Picture play() {
    Canvas canvas(266, 192);
    cairo_t* cr = canvas.cr();
    grassStrip(cr, 6, 260, 184);
    // A work site: a crank on a sturdy machine box.
    roundedRectPath(cr, 146, 96, 104, 88, 6);
    fillInked(cr, shade(palette::Teal, -0.2), 2);
    for (double gy : {134.0, 152.0, 170.0}) {
        roundedRectPath(cr, 172, gy, 68, 7, 3);
        fillInked(cr, shade(palette::Teal, -0.45), 1.2);
    }
    ellipsePath(cr, 226, 112, 7, 7);
    fillInked(cr, palette::Sun, 1.4);
    // Drawn after the box so that the wheel lies over its left edge at x 146, on the side where he
    // stands.
    crankWheel(cr, 140, 112, 19, M_PI * 0.97);
    Pose work;
    work.frontArm = 1.55;
    work.backArm = 1.2;
    work.elbow = 0.3;
    work.lean = 0.2;
    work.stick = false;
    work.face = Face::Grin;
    drawZureva(cr, 86, 184, 1.2, work);
    musicNote(cr, 40, 70, 11, false, palette::Sun);
    musicNote(cr, 190, 44, 12, true, palette::Rose);
    musicNote(cr, 238, 80, 9, false, palette::Cream);
    return finish(canvas);
}

Picture onHead() {
    Canvas canvas(396, 192);
    cairo_t* cr = canvas.cr();
    grassStrip(cr, 6, 250, 186);
    stoneLedge(cr, 232, 52, 160, 134);
    apple(cr, 330, 36, 9);
    sparkle(cr, 350, 26, 6, palette::Sun);
    // Both values are used twice, for drawing Mr. Blix and for finding the top of his head, so
    // they are named to keep the two in step.
    const double scale = 0.95, neck = 30;
    Pose raised;
    raised.headUp = neck;
    raised.frontArm = 0.9;
    raised.backArm = -0.9;
    raised.face = Face::Grin;
    drawMrBlix(cr, 150, 186, scale, raised);
    keyArrow(cr, 96, 96, 16, 0, palette::Cream);
    Pose reach;
    reach.frontArm = 2.1;
    reach.elbow = 0.35;
    reach.backArm = -0.6;
    reach.face = Face::Grin;
    reach.lookY = -0.5;
    // mrBlixHeadTop gives an unscaled height, so it is multiplied by his scale, not by hers of
    // 0.8, and taken from his ground line at 186. With another neck or scale here she would float
    // above his head or sink into it.
    drawLittleBlix(cr, 153, 186 - mrBlixHeadTop(neck) * scale, 0.8, reach);
    dottedPath(cr, {{180, 40}, {206, 14}, {240, 34}}, palette::Cream);
    return finish(canvas);
}

Picture defend() {
    Canvas canvas(416, 162);
    cairo_t* cr = canvas.cr();
    grassStrip(cr, 6, 410, 156);
    Pose guard;
    guard.frontArm = 1.55;
    guard.backArm = 1.35;
    guard.elbow = 0.1;
    guard.lean = -0.1;
    guard.face = Face::Determined;
    drawMrBlix(cr, 120, 156, 1.1, guard);
    // The push that keeps enemies off: arcs in front of his hands.
    for (int i = 0; i < 3; ++i) {
        // The arcs have radii 30, 42 and 54 and thin out from 3.2 to 2.6 to 2.0. Each is stroked
        // in its own pass because a stroke has one width; it also empties the path, so no line
        // joins one arc to the next.
        double r = 30 + i * 12;
        cairo_arc(cr, 150, 98, r, -0.7, 0.7);
        setColour(cr, palette::Cream);
        cairo_set_line_width(cr, 3.2 - i * 0.6);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    // At y 146 the critter hangs 10 px above the ground line at 156, as if thrown back.
    drawCritter(cr, 262, 146, 1.2, -1, 0.25);
    dizzyStars(cr, 262, 96, 20);
    speedLines(cr, 296, 128, 0, 26, 3, 8);
    // A shot bounces off the guard.
    ellipsePath(cr, 350, 70, 8, 8);
    fillInked(cr, palette::Tangerine, 1.8);
    dottedPath(cr, {{196, 92}, {260, 70}, {338, 66}}, palette::Tangerine, false, 2.2);
    impact(cr, 192, 96, 11, palette::Sun);
    return finish(canvas);
}

Picture surfAlone() {
    Canvas canvas(212, 212);
    cairo_t* cr = canvas.cr();
    const double surface = 118, bottom = 206;
    // The pool is drawn twice with the swimmer between the two. Only the last argument differs,
    // 108 behind him and 128 in front; the others must stay equal or the two layers will not line
    // up.
    pool(cr, 4, 208, surface, bottom, 0.4, surface - 10);
    Pose swim;
    swim.frontArm = 1.9;
    swim.backArm = -1.3;
    swim.stride = 0.5;
    swim.face = Face::Grin;
    drawMrBlix(cr, 104, surface + 26, 1.05, swim);
    // The water in front of him hides his legs; his paddling throws up splashes.
    pool(cr, 4, 208, surface, bottom, 0.4, surface + 10);
    for (double sx : {40.0, 168.0}) {
        for (int drop = 0; drop < 3; ++drop) {
            // Three drops at sx - 9, sx and sx + 9, with the middle one 8 px higher: y 112, 104
            // and 112.
            ellipsePath(cr, sx + (drop - 1) * 9, surface - 6 - (drop % 2) * 8, 3, 4);
            fillInked(cr, shade(palette::Sky, 0.5), 1.2);
        }
    }
    speedLines(cr, 36, surface - 34, M_PI, 24, 3, 9);
    return finish(canvas);
}

Picture surfWithLittle() {
    Canvas canvas(316, 212);
    cairo_t* cr = canvas.cr();
    const double surface = 132, bottom = 206;
    pool(cr, 4, 250, surface, bottom, 0.9, surface - 10);
    // Zureva cheers from the bank: he cannot swim.
    stoneLedge(cr, 236, 110, 78, 96);
    Pose cheer;
    cheer.facing = -1;
    cheer.frontArm = 2.8;
    cheer.elbow = 0.1;
    cheer.face = Face::Grin;
    drawZureva(cr, 280, 110, 0.9, cheer);
    Pose swim;
    swim.frontArm = 1.8;
    swim.backArm = -1.3;
    swim.face = Face::Grin;
    const double x = 140, feet = surface + 24, scale = 1.0;
    drawMrBlix(cr, x, feet, scale, swim);
    Pose ride;
    ride.tuck = 0.85;
    ride.frontArm = 1.5;
    ride.backArm = -1.3;
    ride.elbow = -0.5;
    ride.face = Face::Grin;
    // She rides at 50 of his units above his feet: 156 - 50 = 106, which is 26 px above the water.
    // She is drawn after him but before the front water, which must come last.
    drawLittleBlix(cr, x - 21, feet - 50 * scale, 0.78, ride);
    pool(cr, 4, 250, surface, bottom, 0.9, surface + 10);
    speedLines(cr, 72, surface - 24, M_PI, 34, 3, 10);
    return finish(canvas);
}

Picture onHeadWithGuys() {
    Canvas canvas(196, 246);
    cairo_t* cr = canvas.cr();
    grassStrip(cr, 8, 188, 238);
    const double scale = 0.95, neck = 20, x = 98;
    Pose raised;
    raised.headUp = neck;
    raised.frontArm = 1.2;
    raised.backArm = -1.2;
    raised.face = Face::Determined;
    drawMrBlix(cr, x, 238, scale, raised);
    // Both riders stand on this one height, worked out from the same neck and scale that he is
    // drawn with. They are set 11 px right and 13 px left of his middle to share the head.
    const double head = 238 - mrBlixHeadTop(neck) * scale;
    Pose balance;
    balance.frontArm = 1.2;
    balance.elbow = 0.35;
    balance.backArm = -1.5;
    balance.face = Face::Grin;
    balance.stickTurn = -1.55;  // held level, as a balancing pole
    drawZureva(cr, x + 11, head, 0.9, balance);
    Pose wave;
    wave.facing = -1;
    wave.frontArm = 1.5;
    wave.backArm = -1.5;
    wave.elbow = -0.4;
    wave.face = Face::Grin;
    drawLittleBlix(cr, x - 13, head, 0.82, wave);
    return finish(canvas);
}

}  // namespace

// Returns a string literal, so the pointer stays valid and must not be freed. Count, or a value
// outside the enumeration, gives an empty string.
const char* helpPictureName(HelpPicture picture) {
    switch (picture) {
        case HelpPicture::Climb:
            return "climb.thd";
        case HelpPicture::Fall:
            return "fall.thd";
        case HelpPicture::Jump:
            return "jump.thd";
        case HelpPicture::Hit:
            return "hit.thd";
        case HelpPicture::Throw:
            return "throw.thd";
        case HelpPicture::OnHead:
            return "onHead.thd";
        case HelpPicture::Defend:
            return "defend.thd";
        case HelpPicture::OnHeadWithGuys:
            return "onHeadWithGuys.thd";
        case HelpPicture::SurfAlone:
            return "surfAlone.thd";
        case HelpPicture::SurfWithLittle:
            return "surfWithLittle.thd";
        case HelpPicture::Play:
            return "play.thd";
        // Count is listed instead of a default label, so compilers that check switches over
        // enumerations can warn when a new picture has no case.
        case HelpPicture::Count:
            break;
    }
    return "";
}

// Draws the scene afresh on each call and keeps nothing, so a caller that needs it again should
// hold on to the result. Count or an unknown value gives a default Picture with no scene drawn.
Picture helpPicture(HelpPicture picture) {
    switch (picture) {
        case HelpPicture::Climb:
            return climb();
        case HelpPicture::Fall:
            return fall();
        case HelpPicture::Jump:
            return jump();
        case HelpPicture::Hit:
            return hit();
        case HelpPicture::Throw:
            // The function cannot be called throw like its enumerator's file, as that is a C++
            // keyword.
            return throwing();
        case HelpPicture::OnHead:
            return onHead();
        case HelpPicture::Defend:
            return defend();
        case HelpPicture::OnHeadWithGuys:
            return onHeadWithGuys();
        case HelpPicture::SurfAlone:
            return surfAlone();
        case HelpPicture::SurfWithLittle:
            return surfWithLittle();
        case HelpPicture::Play:
            return play();
        case HelpPicture::Count:
            break;
    }
    return {};
}

}  // namespace blixes::art
