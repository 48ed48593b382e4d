// Kind 5, the roller: an armadillo curled into a spiked ball that speeds up and brakes along its range, its cross
// little face peering out of the front of the curl.
#include <cmath>

#include "resources/enemies/EnemyArt.h"
#include "resources/enemies/EnemyKinds.h"
#include "resources/enemies/EnemySheet.h"

namespace blixes {
namespace {

using namespace art;

// Drawn for a body of 40 x 40 pixels (4 x 4 cells) and scaled to the size asked for.
constexpr double W = 40, H = 40;
constexpr double Radius = 17;

const Rgb Shell{0.86, 0.56, 0.26};
const Rgb Seam = shade(Shell, -0.45);
const Rgb Face{0.96, 0.82, 0.70};
const Rgb Snout = palette::Rose;

struct RollerPose {
    double spin = 0;  // the shell's turn, radians
    double squash = 0;
    double hop = 0;  // raised off the floor, pixels
    Point look{0.8, 0};
    double lid = 0.35;
    bool knockedOut = false;
    double mouth = 0;
    double wobble = 0;  // the face tilted, radians
};

void drawRoller(cairo_t* cr, const RollerPose& p) {
    const double rx = Radius * (1 + p.squash), ry = Radius * (1 - p.squash);
    const Point c{20, H - ry - p.hop};
    // Spikes on the rim, turning with the shell.
    for (int i = 0; i < 8; ++i) {
        const double a = p.spin + (i + 0.5) * M_PI / 4;
        const Point base{c.x + rx * 0.92 * std::cos(a), c.y + ry * 0.92 * std::sin(a)};
        const Point tip{c.x + (rx + 5) * std::cos(a), c.y + (ry + 5) * std::sin(a)};
        const Point side{-std::sin(a) * 3.6, std::cos(a) * 3.6};
        cairo_move_to(cr, base.x + side.x, base.y + side.y);
        cairo_line_to(cr, tip.x, tip.y);
        cairo_line_to(cr, base.x - side.x, base.y - side.y);
        cairo_close_path(cr);
        fillFlat(cr, palette::Cream, 1.3);
    }
    ellipsePath(cr, c.x, c.y, rx, ry);
    fillShaded(cr, Shell, c.x - rx, c.y - ry, c.x + rx, c.y + ry);
    // The plates: seams from the rim curling toward the middle, and a shine that stays put.
    cairo_save(cr);
    ellipsePath(cr, c.x, c.y, rx - 1, ry - 1);
    cairo_clip(cr);
    setColour(cr, Seam);
    cairo_set_line_width(cr, 1.5);
    for (int i = 0; i < 8; ++i) {
        const double a = p.spin + i * M_PI / 4;
        cairo_move_to(cr, c.x + rx * std::cos(a), c.y + ry * std::sin(a));
        cairo_curve_to(cr, c.x + rx * 0.7 * std::cos(a + 0.35), c.y + ry * 0.7 * std::sin(a + 0.35),
                       c.x + rx * 0.45 * std::cos(a + 0.8), c.y + ry * 0.45 * std::sin(a + 0.8),
                       c.x + rx * 0.3 * std::cos(a + 1.4), c.y + ry * 0.3 * std::sin(a + 1.4));
    }
    cairo_stroke(cr);
    for (int i = 0; i < 8; ++i) {
        const double a = p.spin + i * M_PI / 4 + 0.4;
        ellipsePath(cr, c.x + rx * 0.62 * std::cos(a), c.y + ry * 0.62 * std::sin(a), 1.3, 1.3);
    }
    setColour(cr, shade(Shell, 0.35));
    cairo_fill(cr);
    cairo_restore(cr);
    ellipsePath(cr, c.x - 7, c.y - 9, 4, 2.4);
    setColour(cr, shade(Shell, 0.6));
    cairo_fill(cr);

    // The face peering out of the curl at the front.
    cairo_save(cr);
    cairo_translate(cr, c.x + 9, c.y + 1);
    cairo_rotate(cr, p.wobble);
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, side * 6.5, -5);
        cairo_curve_to(cr, side * 7, -10, side * 8, -13, side * 8.5, -15);
        cairo_curve_to(cr, side * 5, -13, side * 2, -10, side * 1.5, -7);
        cairo_close_path(cr);
        fillFlat(cr, Snout, 1.4);
    }
    ellipsePath(cr, 0, 0, 9, 9.5);
    fillShaded(cr, Face, -9, -9, 9, 9);
    ellipsePath(cr, 7.5, 4, 4.5, 3.6);
    fillShaded(cr, Snout, 3, 0, 12, 8);
    ellipsePath(cr, 11, 3, 1.6, 1.4);
    setColour(cr, palette::Outline);
    cairo_fill(cr);
    if (p.mouth > 0.1) {
        ellipsePath(cr, 5, 8, 2.2, 1 + 1.6 * p.mouth);
        fillFlat(cr, shade(palette::Berry, -0.4), 1.1);
    }
    for (int i = 0; i < 2; ++i) {
        drawEye(cr, Eye{{-3.5 + i * 6.5, -2.5 + i * 0.5},
                        3.7,
                        p.look,
                        0.48,
                        p.lid,
                        i == 0 ? 0.7 : -0.7,
                        Face,
                        true,
                        p.knockedOut});
    }
    cairo_restore(cr);
}

// One turn of the shell over the ten frames, bouncing a little, with dust and speed lines behind.
void drawRoll(cairo_t* cr, int f) {
    const double phase = loopPhase(f, 10);
    drawSpeedLines(cr, 1, 13, 29, 7 + 2 * std::sin(phase * 2), 3);
    drawDust(cr, {2 - (f % 5) * 1.2, H}, 9, (f % 5) / 4.0);
    RollerPose p;
    p.spin = phase;
    p.squash = 0.04 * std::cos(phase * 2);
    p.look = {0.9, 0.15 * std::sin(phase)};
    drawRoller(cr, p);
}

// Bonked: it bounces up with its eyes crossed, lands flat, wobbles dizzily and goes up in a puff.
void drawDeath(cairo_t* cr, int f) {
    RollerPose p;
    p.knockedOut = true;
    p.mouth = 0.7;
    p.hop = track(f, {{0, 4}, {1, 10}, {2, 6}, {3, 0}});
    p.squash = track(f, {{2, -0.05}, {3, 0.2}, {4, 0.05}, {5, 0.1}});
    p.spin = track(f, {{0, 0}, {3, 2.5}, {6, 3}});
    p.wobble = std::sin(f * 1.6) * 0.25;
    if (f <= 7) drawRoller(cr, p);
    if (f >= 3 && f <= 7) drawDizzyStars(cr, {22, 4 + Radius * p.squash * 2}, 11, 3, f * 0.9);
    if (f >= 6) drawPoof(cr, {20, 22}, 20, (f - 6) / 3.0);
}

}  // namespace

std::vector<EnemyStrip> drawRoller(EnemyBodySize size) {
    const FrameBox box{size.widthPixels(), size.heightPixels(), 14, 14, 16};
    EnemySheet sheet(box, size, W, H, PairOrder::RightFirst);
    // Strip numbers: this kind's pairs begin with the one facing right.
    sheet.pair("roll", 10, drawRoll);    // 0, 1
    sheet.pair("death", 10, drawDeath);  // 2, 3
    return sheet.take();
}

}  // namespace blixes
