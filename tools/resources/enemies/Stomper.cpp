// Kind 7, the stomper: a hulking mossy boulder of a troll with tusks and a heavy brow. It lifts a foot, brings it
// down with a shock wave rolling along the floor, and when hurt hunches up, sinks into the earth and rises again
// elsewhere.
#include <algorithm>
#include <cmath>

#include "resources/enemies/EnemyArt.h"
#include "resources/enemies/EnemyKinds.h"
#include "resources/enemies/EnemySheet.h"

namespace blixes {
namespace {

using namespace art;

// Drawn for a body of 70 x 90 pixels (7 x 9 cells) and scaled to the size asked for.
constexpr double W = 70, H = 90;

const Rgb Granite{0.58, 0.51, 0.60};
const Rgb FarGranite = shade(Granite, -0.28);
const Rgb Crack = shade(Granite, -0.5);
const Rgb Moss = palette::Leaf;
const Rgb Tusk = palette::Cream;
const Rgb Shock{1.0, 0.95, 0.78};

struct StomperPose {
    Point frontFoot{52, H};
    double shift = 0;   // the body moved forward, pixels
    double lean = 0;    // radians about the feet, forward when positive
    double crouch = 0;  // 0 standing .. 1 hunched down, arms over the head
    double sink = 0;    // pushed into the ground, pixels
    double armsUp = 0;  // 0 hanging .. 1 raised high
    double mouth = 0;
    Point look{0.6, 0};
    double lid = 0.35;
};

void drawLeg(cairo_t* cr, Point hip, Point foot, Rgb colour) {
    const Point knee = jointOf(hip, foot + Point{0, -6}, 12.5, 12.5, -1);
    drawLimb(cr, {hip, knee, foot + Point{0, -6}}, 16, colour);
    cairo_move_to(cr, foot.x - 10, foot.y);
    cairo_curve_to(cr, foot.x - 11, foot.y - 8, foot.x + 6, foot.y - 10, foot.x + 12, foot.y - 4);
    cairo_curve_to(cr, foot.x + 13, foot.y - 1, foot.x + 12, foot.y, foot.x + 10, foot.y);
    cairo_close_path(cr);
    fillShaded(cr, colour, foot.x - 10, foot.y - 10, foot.x + 12, foot.y);
    // Three stubby toes.
    setColour(cr, shade(colour, -0.45));
    cairo_set_line_width(cr, 1.2);
    for (int i = 0; i < 2; ++i) {
        cairo_move_to(cr, foot.x + 4 + i * 4, foot.y);
        cairo_line_to(cr, foot.x + 3 + i * 4, foot.y - 3.5);
    }
    cairo_stroke(cr);
}

void drawArm(cairo_t* cr, Point shoulder, Point fist, Rgb colour) {
    const Point elbow = jointOf(shoulder, fist, 16, 16, fist.y > shoulder.y ? 1 : -1);
    drawLimb(cr, {shoulder, elbow, fist}, 13, colour);
    ellipsePath(cr, fist.x, fist.y, 7, 6.5);
    fillShaded(cr, colour, fist.x - 7, fist.y - 7, fist.x + 7, fist.y + 7);
    setColour(cr, shade(colour, -0.45));
    cairo_set_line_width(cr, 1.1);
    cairo_move_to(cr, fist.x + 1, fist.y - 4);
    cairo_line_to(cr, fist.x + 3, fist.y + 2);
    cairo_stroke(cr);
}

void drawStomper(cairo_t* cr, const StomperPose& p) {
    const double drop = 14 * p.crouch;
    cairo_save(cr);
    cairo_translate(cr, 0, p.sink);
    const Point backHip{27 + p.shift, 64 + drop}, frontHip{46 + p.shift, 64 + drop};
    const Point backFoot{22, H}, frontFoot = p.crouch > 0 ? lerp(p.frontFoot, Point{54, H}, p.crouch) : p.frontFoot;

    // Where the fists go, in the body's own frame: hanging, raised for the stamp, or clasped over the head when
    // hunched.
    const Point hangFar{13, 64}, hangNear{63, 62}, upFar{12, 4}, upNear{60, -2}, hunchFar{34, 12}, hunchNear{50, 10};
    auto fist = [&](Point hang, Point up, Point hunch) { return lerp(lerp(hang, up, p.armsUp), hunch, p.crouch); };

    drawLeg(cr, backHip, backFoot, FarGranite);
    cairo_save(cr);
    cairo_translate(cr, 36 + p.shift, H);
    cairo_rotate(cr, p.lean);
    cairo_translate(cr, -36, -H + drop);
    drawArm(cr, {30, 38}, fist(hangFar, upFar, hunchFar), FarGranite);
    // The boulder of a body, with cracks and moss.
    cairo_move_to(cr, 14, 60);
    cairo_curve_to(cr, 6, 46, 10, 26, 24, 20);
    cairo_curve_to(cr, 36, 14, 54, 16, 60, 28);
    cairo_curve_to(cr, 66, 40, 64, 58, 56, 68);
    cairo_curve_to(cr, 44, 75, 22, 73, 14, 60);
    cairo_close_path(cr);
    fillShaded(cr, Granite, 8, 16, 64, 72);
    setColour(cr, Crack);
    cairo_set_line_width(cr, 1.3);
    cairo_move_to(cr, 22, 40);
    cairo_line_to(cr, 26, 46);
    cairo_line_to(cr, 24, 52);
    cairo_move_to(cr, 26, 46);
    cairo_line_to(cr, 31, 48);
    cairo_move_to(cr, 40, 60);
    cairo_line_to(cr, 44, 56);
    cairo_line_to(cr, 49, 58);
    cairo_stroke(cr);
    ellipsePath(cr, 18, 34, 4, 6);
    setColour(cr, shade(Granite, 0.35));
    cairo_fill(cr);
    // A paler slab of a belly.
    cairo_save(cr);
    cairo_move_to(cr, 14, 60);
    cairo_curve_to(cr, 6, 46, 10, 26, 24, 20);
    cairo_curve_to(cr, 36, 14, 54, 16, 60, 28);
    cairo_curve_to(cr, 66, 40, 64, 58, 56, 68);
    cairo_curve_to(cr, 44, 75, 22, 73, 14, 60);
    cairo_clip(cr);
    ellipsePath(cr, 50, 54, 13, 15);
    fillShaded(cr, mix(Granite, palette::Cream, 0.35), 38, 40, 62, 70);
    cairo_restore(cr);
    // Moss over the shoulders, in tufts.
    cairo_move_to(cr, 16, 30);
    cairo_curve_to(cr, 20, 20, 36, 14, 50, 18);
    cairo_curve_to(cr, 46, 22, 44, 21, 41, 24);
    cairo_curve_to(cr, 38, 21, 35, 23, 32, 26);
    cairo_curve_to(cr, 29, 23, 26, 25, 24, 29);
    cairo_curve_to(cr, 21, 27, 19, 29, 16, 30);
    cairo_close_path(cr);
    fillShaded(cr, Moss, 16, 14, 50, 30);

    // The near arm goes behind the head when raised.
    drawArm(cr, {49, 40}, fist(hangNear, upNear, hunchNear), Granite);
    // The head, sunk between the shoulders: heavy brow, small fierce eyes, tusks.
    const Point head{51, 27};
    ellipsePath(cr, head.x, head.y, 13.5, 12);
    fillShaded(cr, Granite, head.x - 13, head.y - 12, head.x + 13, head.y + 12);
    const double open = p.mouth;
    cairo_move_to(cr, head.x - 3, head.y + 5);
    cairo_curve_to(cr, head.x + 1, head.y + 6 + 5 * open, head.x + 8, head.y + 6 + 5 * open, head.x + 11, head.y + 4);
    cairo_curve_to(cr, head.x + 7, head.y + 6, head.x + 1, head.y + 6, head.x - 3, head.y + 5);
    cairo_close_path(cr);
    fillFlat(cr, shade(palette::Berry, -0.5), 1.4);
    for (int i = 0; i < 2; ++i) {
        const double x = head.x + 1 + i * 7;
        cairo_move_to(cr, x - 1.8, head.y + 6.5 + 2 * open);
        cairo_line_to(cr, x + 1.8, head.y + 6.5 + 2 * open);
        cairo_line_to(cr, x + 0.5, head.y + 1.5 + 2 * open);
        cairo_close_path(cr);
        fillFlat(cr, Tusk, 1.1);
    }
    drawEye(cr, Eye{{head.x - 2.5, head.y - 2}, 3.6, p.look, 0.55, p.lid, 0.7, Granite, false, false});
    drawEye(cr, Eye{{head.x + 6, head.y - 1.5}, 4, p.look, 0.55, p.lid, -0.7, Granite, false, false});
    cairo_move_to(cr, head.x - 8, head.y - 7);
    cairo_curve_to(cr, head.x - 2, head.y - 4, head.x + 1, head.y - 4, head.x + 2, head.y - 5.5);
    cairo_curve_to(cr, head.x + 4, head.y - 4, head.x + 8, head.y - 4, head.x + 11, head.y - 6);
    cairo_curve_to(cr, head.x + 8, head.y - 10, head.x - 4, head.y - 11, head.x - 8, head.y - 7);
    cairo_close_path(cr);
    fillShaded(cr, shade(Granite, -0.15), head.x - 8, head.y - 11, head.x + 11, head.y - 4);
    cairo_restore(cr);
    drawLeg(cr, frontHip, frontFoot, Granite);
    cairo_restore(cr);
}

// How far ahead of the body's front edge the stamp reaches at each frame of the stomp, in cells.
constexpr int ReachCells[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 6, 6, 7, 6, 3, 1};

// The stamp: settles (frames 0 to 2), heaves the front foot and both fists up (3 to 8), brings the foot down ahead
// (9, 10), lands it with a shock wave (11) that rolls out (12, 13) and dies away while it steps back (14, 15).
StomperPose stompPose(int f) {
    StomperPose p;
    p.frontFoot = {track(f, {{0, 52}, {3, 52}, {8, 56}, {9, 66}, {10, 71}, {11, 73}, {13, 72}, {14, 63}, {15, 55}}),
                   H + track(f, {{0, 0}, {2, 0}, {7, -22}, {8, -24}, {9, -13}, {10, -4}, {11, 0}})};
    p.shift = track(f, {{0, 0}, {3, 0}, {8, -3}, {11, 8}, {13, 7}, {15, 1}});
    p.lean = track(f, {{0, 0}, {3, 0}, {8, -0.13}, {9, -0.04}, {11, 0.1}, {13, 0.07}, {15, 0}});
    p.armsUp = track(f, {{0, 0}, {3, 0.1}, {8, 1}, {9, 0.85}, {11, 0}});
    p.mouth = track(f, {{0, 0}, {7, 0.2}, {11, 1}, {13, 0.7}, {15, 0}});
    p.lid = track(f, {{0, 0.35}, {8, 0.5}, {11, 0.2}, {15, 0.35}});
    p.look = {0.8, track(f, {{8, -0.3}, {11, 0.5}})};
    // Breathing while it settles.
    if (f <= 2) p.shift = 0.8 * std::sin(f * M_PI / 2);
    return p;
}

void drawRubble(cairo_t* cr, Point at, double size, double spin) {
    cairo_save(cr);
    cairo_translate(cr, at.x, at.y);
    cairo_rotate(cr, spin);
    cairo_move_to(cr, -size, -size * 0.4);
    cairo_line_to(cr, -size * 0.2, -size);
    cairo_line_to(cr, size, -size * 0.3);
    cairo_line_to(cr, size * 0.6, size * 0.8);
    cairo_line_to(cr, -size * 0.7, size * 0.7);
    cairo_close_path(cr);
    cairo_restore(cr);
    fillShaded(cr, FarGranite, at.x - size, at.y - size, at.x + size, at.y + size);
}

// The stamp's reach along the floor: whooshes as the foot comes down, then the shock wave rolling out from where
// it lands, rocks flung up, and the dust that settles after it.
void drawShock(cairo_t* cr, int f) {
    const double front = W + ReachCells[f] * 10;
    const double landX = 76;
    if (f == 9 || f == 10) {
        // Motion arcs behind the falling foot and dust pushed ahead of it.
        setColour(cr, Shock);
        cairo_set_line_width(cr, 1.8);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        for (int i = 0; i < 3; ++i) {
            cairo_arc(cr, 52, H - 12, 22 + i * 5, -1.3 + (f - 9) * 0.4, -0.5 + (f - 9) * 0.4);
            cairo_new_sub_path(cr);
        }
        cairo_stroke(cr);
        for (double x = landX; x < front - 4; x += 14)
            drawDust(cr, {x + 6, H}, 9 + (f - 9) * 3, 0.15);
    }
    if (f >= 11 && f <= 13) {
        // Ripples on the floor reaching the front of the wave, the outer one strongest as it travels.
        const double rx = front - landX;
        for (int i = 0; i < 3; ++i) {
            const double r = rx * (1 - i * 0.28);
            const double width = (f == 13 ? 2.4 : 4.2) - i * 0.9;
            cairo_save(cr);
            cairo_translate(cr, landX, H);
            cairo_scale(cr, r, r * 0.32);
            cairo_arc(cr, 0, 0, 1, M_PI * 1.02, M_PI * 1.98);
            cairo_restore(cr);
            setColour(cr, palette::Outline);
            cairo_set_line_width(cr, width + 2);
            cairo_stroke_preserve(cr);
            setColour(cr, i == 0 ? Shock : palette::Sun);
            cairo_set_line_width(cr, width);
            cairo_stroke(cr);
        }
        // The impact flash under the foot, and rubble flying ahead.
        if (f == 11) {
            starPath(cr, {landX + 4, H - 6}, 11, 0.3);
            fillFlat(cr, palette::Sun, 1.6);
        }
        const double rise = (f - 10) * 9.0;
        drawRubble(cr, {landX + 14 + (f - 11) * 10.0, H - 6 - rise}, 3.5, f * 0.8);
        drawRubble(cr, {std::min(front - 8, landX + 34 + (f - 11) * 14.0), H - 4 - rise * 0.7}, 2.8, f * 1.3);
        drawRubble(cr, {landX - 6, H - 8 - rise * 0.8}, 3, f * 0.6);
        drawDust(cr, {front - 14, H}, 12, (f - 11) / 3.0);
    }
    if (f == 14 || f == 15) {
        for (double x = landX; x < front - 6; x += 12)
            drawDust(cr, {x, H}, f == 14 ? 14 : 10, 0.5 + (f - 14) * 0.3);
    }
}

// Hurt or about to dig in: a flinch (frame 0), then hunched with its fists over its head (1).
StomperPose hidePose(int f) {
    StomperPose p;
    p.crouch = f == 0 ? 0.35 : 1;
    p.armsUp = f == 0 ? 0.5 : 0.8;
    p.lid = 0.75;
    p.mouth = f == 0 ? 0.8 : 0.4;
    p.look = {0.5, 0.5};
    return p;
}

// The mound of earth it digs through, with clods thrown up.
void drawMound(cairo_t* cr, double height, double t, int clods) {
    if (height > 0.5) {
        cairo_move_to(cr, 2, H);
        cairo_curve_to(cr, 10, H - height, 26, H - height * 1.4, 36, H - height * 1.4);
        cairo_curve_to(cr, 48, H - height * 1.4, 62, H - height, 70, H);
        cairo_close_path(cr);
        fillShaded(cr, enemyPalette::Dirt, 2, H - height * 1.4, 70, H);
    }
    for (int i = 0; i < clods; ++i) {
        const double a = 0.5 + i * 0.55;
        const double d = 10 + 26 * t + (i % 2) * 6;
        const Point at{36 + std::cos(M_PI - a) * d * 1.1, H - height - std::sin(a) * d * 0.9 + 20 * t * t};
        ellipsePath(cr, at.x, at.y, 2.6, 2.1);
        fillFlat(cr, shade(enemyPalette::Dirt, 0.1), 1.2);
    }
}

// Sinking (and dying): hunched, it goes down into the earth; at frame 9 only the top of its head shows.
void drawSink(cairo_t* cr, int f) {
    StomperPose p = hidePose(1);
    p.sink = lerp(6, 84, f / 9.0);
    drawStomper(cr, p);
    drawMound(cr, 5 + 3 * std::sin(f * 0.7), f / 9.0, f < 8 ? 6 : 3);
}

// Rising: the earth bulges and cracks, the head pushes up, and it comes out hunched (frame 9).
void drawRise(cairo_t* cr, int f) {
    StomperPose p = hidePose(1);
    p.sink = f == 0 ? H + 10 : lerp(80, 0, (f - 1) / 8.0);
    p.lid = 0.5;
    drawStomper(cr, p);
    drawMound(cr, lerp(9, 2, f / 9.0), 1 - f / 9.0, f >= 1 && f <= 7 ? 6 : 0);
}

}  // namespace

std::vector<EnemyStrip> drawStomper(EnemyBodySize size) {
    const FrameBox box{size.widthPixels(), size.heightPixels(), 78, 20, 12};
    EnemySheet sheet(box, size, W, H, PairOrder::RightFirst);
    // Strip numbers: this kind's pairs begin with the one facing right.
    sheet.pair("stomp", 16, [](cairo_t* cr, int f) {  // 0, 1
        drawStomper(cr, stompPose(f));
        drawShock(cr, f);
    });
    sheet.pair("sink", 10, drawSink);                                                 // 2, 3
    sheet.pair("hide", 2, [](cairo_t* cr, int f) { drawStomper(cr, hidePose(f)); });  // 4, 5
    sheet.pair("rise", 10, drawRise);                                                 // 6, 7
    return sheet.take();
}

}  // namespace blixes
