// Kind 4, the horned walker: a slate-blue, barrel-bodied beast with a rhino's nose horn and a ridge of orange
// spikes. It plods its beat and, seeing someone, paws the ground, charges its horns and rams a crackling spark out
// along the floor.
#include <cmath>

#include "resources/enemies/EnemyArt.h"
#include "resources/enemies/EnemyKinds.h"
#include "resources/enemies/EnemySheet.h"

namespace blixes {
namespace {

using namespace art;

// Drawn for a body of 60 x 60 pixels (6 x 6 cells) and scaled to the size asked for.
constexpr double W = 60, H = 60;

const Rgb Hide{0.42, 0.50, 0.68};
const Rgb FarHide = shade(Hide, -0.3);
const Rgb Belly{0.72, 0.76, 0.86};
const Rgb Muzzle{0.86, 0.72, 0.72};
const Rgb Hoof = shade(palette::Cocoa, -0.35);
const Rgb Horn = palette::Cream;

struct HornedPose {
    double phase = 0;  // gait
    double step = 0;   // stride length 0..1
    double bob = 0;
    double lunge = 0;     // the body pushed forward, pixels
    double rear = 0;      // the body tipped back (negative) or forward, radians
    double headDown = 0;  // 0 head up .. 1 horns to the ground
    double glow = 0;      // the horns charged, 0..1
    double paw = 0;       // the near front hoof raised, 0..1
    double mouth = 0;
    Point look{0.7, 0};
    double lid = 0.35;
    bool knockedOut = false;
    double splay = 0;  // legs given way, 0..1
};

void drawLeg(cairo_t* cr, Point hip, Point foot, Rgb colour) {
    const Point knee = jointOf(hip, foot, 10.5, 10.5, hip.x < 27 ? 1 : -1);
    drawLimb(cr, {hip, knee, foot + Point{0, -3}}, 9, colour);
    roundedRectPath(cr, foot.x - 4.5, foot.y - 5, 9, 5, 2);
    fillShaded(cr, Hoof, foot.x - 4, foot.y - 5, foot.x + 4, foot.y);
}

void drawSpark(cairo_t* cr, Point c, double r, double turn) {
    for (int i = 0; i < 12; ++i) {
        const double a = turn + i * M_PI / 6;
        const double rr = (i % 2 == 0) ? r : r * 0.55;
        if (i == 0)
            cairo_move_to(cr, c.x + rr * std::cos(a), c.y + rr * std::sin(a));
        else
            cairo_line_to(cr, c.x + rr * std::cos(a), c.y + rr * std::sin(a));
    }
    cairo_close_path(cr);
    fillFlat(cr, enemyPalette::Spark, 1.3);
}

void drawWalker(cairo_t* cr, const HornedPose& p) {
    const double lift = 4 * p.step;
    const double stride = 5 * p.step;
    auto footAt = [&](double hipX, double phase) {
        return Point{hipX + stride * std::sin(phase) + p.lunge * 0.3, H - lift * std::max(0.0, std::cos(phase))};
    };
    const double bodyY = p.bob;
    const Point backHip{15 + p.lunge, 41 + bodyY}, frontHip{38 + p.lunge, 41 + bodyY};
    auto splayed = [&](Point foot, double out) { return lerp(foot, Point{foot.x + out, H}, p.splay); };
    // Far legs first, a little behind.
    drawLeg(cr, backHip + Point{-3, -1}, splayed(footAt(12, p.phase + M_PI), -10), FarHide);
    drawLeg(cr, frontHip + Point{-3, -1}, splayed(footAt(35, p.phase), 8), FarHide);

    cairo_save(cr);
    cairo_translate(cr, 8 + p.lunge, H - 2);
    cairo_rotate(cr, p.rear);
    cairo_translate(cr, -8, -(H - 2) + bodyY);
    // The tail, a tuft at its tip.
    cairo_move_to(cr, 9, 32);
    cairo_curve_to(cr, 2, 30, 0, 24, 2, 19);
    setColour(cr, palette::Outline);
    cairo_set_line_width(cr, 4);
    cairo_stroke_preserve(cr);
    setColour(cr, Hide);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    ellipsePath(cr, 2, 18, 2.6, 3.4);
    fillFlat(cr, palette::Tangerine, 1.3);
    // The barrel of a body, a pale belly and the spiked ridge.
    for (int i = 0; i < 4; ++i) {
        const double x = 14 + i * 8;
        const double y = 22.5 - std::sin((i + 0.5) / 4 * M_PI) * 1.5;
        cairo_move_to(cr, x - 3.5, y + 2);
        cairo_line_to(cr, x - 0.5, y - 5);
        cairo_line_to(cr, x + 3.5, y + 2);
        cairo_close_path(cr);
        fillShaded(cr, palette::Tangerine, x - 3, y - 5, x + 3, y + 2);
    }
    ellipsePath(cr, 27, 34, 20.5, 12.5);
    fillShaded(cr, Hide, 7, 21, 47, 47);
    cairo_save(cr);
    ellipsePath(cr, 27, 34, 19.5, 11.5);
    cairo_clip(cr);
    ellipsePath(cr, 28, 46, 16, 6);
    setColour(cr, Belly);
    cairo_fill(cr);
    cairo_restore(cr);
    // Hide creases.
    setColour(cr, shade(Hide, -0.35));
    cairo_set_line_width(cr, 1.1);
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, 20 + i * 6, 27);
        cairo_curve_to(cr, 21 + i * 6, 31, 21 + i * 6, 35, 19 + i * 6, 38);
    }
    cairo_stroke(cr);

    // The head swings down about the neck.
    const Point neck{43, 31};
    cairo_save(cr);
    cairo_translate(cr, neck.x, neck.y);
    cairo_rotate(cr, p.headDown * 0.95);
    cairo_translate(cr, -neck.x, -neck.y);
    // Ear, brow horn, head, muzzle, nose horn.
    cairo_move_to(cr, 41, 21);
    cairo_curve_to(cr, 37, 15, 36, 13, 35, 12);
    cairo_curve_to(cr, 39, 13, 44, 16, 45, 19);
    cairo_close_path(cr);
    fillShaded(cr, Hide, 35, 12, 45, 21);
    const Rgb horn = mix(Horn, enemyPalette::Spark, p.glow);
    cairo_move_to(cr, 46, 20);
    cairo_curve_to(cr, 47, 15, 49, 12, 51, 9);
    cairo_curve_to(cr, 51.5, 13, 51.5, 16, 51, 20);
    cairo_close_path(cr);
    fillShaded(cr, horn, 46, 9, 52, 20);
    ellipsePath(cr, 49, 26, 10, 9);
    fillShaded(cr, Hide, 39, 17, 59, 35);
    ellipsePath(cr, 55.5, 31, 6.5, 5.2);
    fillShaded(cr, Muzzle, 49, 26, 62, 36);
    ellipsePath(cr, 59, 30, 1.2, 1.6);
    setColour(cr, palette::Outline);
    cairo_fill(cr);
    if (p.mouth > 0.05) {
        cairo_move_to(cr, 51, 34);
        cairo_curve_to(cr, 54, 35 + 3 * p.mouth, 58, 35 + 3 * p.mouth, 61, 34);
        cairo_close_path(cr);
        fillFlat(cr, shade(palette::Berry, -0.4), 1.2);
        cairo_move_to(cr, 54, 34.5);
        cairo_line_to(cr, 55.5, 34.5);
        cairo_line_to(cr, 54.7, 36.3);
        cairo_close_path(cr);
        fillFlat(cr, palette::Cream, 0.7);
    }
    cairo_move_to(cr, 53, 26.5);
    cairo_curve_to(cr, 56, 22, 59, 17, 63, 11);
    cairo_curve_to(cr, 63, 17, 62, 23, 60, 27.5);
    cairo_close_path(cr);
    fillShaded(cr, horn, 53, 11, 63, 28);
    cairo_move_to(cr, 55, 24);
    cairo_line_to(cr, 59, 24.5);
    setColour(cr, shade(horn, -0.3));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    drawEye(cr, Eye{{48.5, 23.5}, 4.4, p.look, 0.48, p.lid, 0.9, Hide, true, p.knockedOut});
    // Charged horns crackle.
    if (p.glow > 0.3) {
        drawSpark(cr, {63, 11}, 2.5 + 3 * p.glow, p.glow * 3);
        drawSpark(cr, {51, 9}, 1.5 + 2 * p.glow, p.glow * 2);
    }
    cairo_restore(cr);
    cairo_restore(cr);

    // Near legs in front.
    const Point nearFront = footAt(40, p.phase + M_PI) + Point{0, -9 * p.paw};
    drawLeg(cr, backHip + Point{1, 0}, splayed(footAt(17, p.phase), -12), Hide);
    drawLeg(cr, frontHip + Point{1, 0}, splayed(nearFront, 10), Hide);
}

HornedPose walkPose(int f) {
    HornedPose p;
    p.phase = loopPhase(f, 10);
    p.step = 1;
    p.bob = 1.2 * std::abs(std::sin(p.phase));
    p.rear = 0.03 * std::sin(2 * p.phase);
    return p;
}

// The long attack: paws the ground twice (frames 0 to 3), lowers its head while the horns charge (4 to 7), lunges
// (8 to 10) and rams the floor (11, held while the spark flies).
HornedPose attackPose(int f) {
    HornedPose p;
    p.rear = track(f, {{0, 0}, {2, -0.16}, {4, -0.08}, {7, 0.02}, {10, 0.1}});
    p.paw = f <= 3 ? std::abs(std::sin(f * M_PI / 2)) : 0;
    p.headDown = track(f, {{3, 0}, {7, 0.6}, {10, 1.05}, {11, 1.15}});
    p.glow = track(f, {{4, 0}, {8, 1}, {11, 1}});
    p.lunge = track(f, {{7, -2}, {10, 7}, {11, 8}});
    p.bob = track(f, {{3, 0}, {7, 2.5}, {11, 4}});
    p.mouth = track(f, {{6, 0}, {9, 0.8}, {11, 1}});
    p.lid = track(f, {{0, 0.35}, {6, 0.5}, {11, 0.45}});
    p.look = {1, 0.3};
    return p;
}

// Staggered, its legs give way and it flops to the floor, stars and all, and goes up in a puff.
void drawDeath(cairo_t* cr, int f) {
    HornedPose p;
    p.knockedOut = true;
    p.mouth = 0.6;
    p.lunge = track(f, {{0, -3}, {2, -1}});
    p.rear = track(f, {{0, -0.14}, {3, 0.05}});
    p.splay = track(f, {{0, 0}, {4, 1}});
    p.bob = track(f, {{0, 0}, {4, 12}});
    p.headDown = track(f, {{0, -0.2}, {4, 0.5}});
    if (f <= 7) drawWalker(cr, p);
    if (f >= 1 && f <= 6) drawDizzyStars(cr, {48, 12 + p.bob}, 12, 3.5, f * 0.9);
    if (f >= 6) drawPoof(cr, {30, 40}, 26, (f - 6) / 3.0);
}

// The spark the ram sends along the floor.
void drawGroundSpark(cairo_t* cr) {
    cairo_move_to(cr, 1, 12);
    cairo_line_to(cr, 4, 9);
    cairo_line_to(cr, 6, 13);
    cairo_line_to(cr, 8, 8);
    setColour(cr, palette::Outline);
    cairo_set_line_width(cr, 3.2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    setColour(cr, enemyPalette::Spark);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    drawSpark(cr, {11.5, 10}, 8.5, 0.2);
    ellipsePath(cr, 11.5, 10, 3.6, 3.6);
    setColour(cr, palette::Cream);
    cairo_fill(cr);
}

}  // namespace

std::vector<EnemyStrip> drawHornedWalker(EnemyBodySize size) {
    const FrameBox box{size.widthPixels(), size.heightPixels(), 20, 20, 16};
    EnemySheet sheet(box, size, W, H, PairOrder::RightFirst);
    // Strip numbers: this kind's pairs begin with the one facing right.
    sheet.pair("walk", 10, [](cairo_t* cr, int f) { drawWalker(cr, walkPose(f)); });  // 0, 1
    sheet.pair("ram", 12, [](cairo_t* cr, int f) {                                    // 2, 3
        drawWalker(cr, attackPose(f));
        // The horns strike the floor: a burst of dust and sparks where the spark sets off.
        if (f >= 10) {
            drawDust(cr, {68, H}, 12, f == 10 ? 0 : 0.4);
            drawSpark(cr, {70, H - 6}, f == 10 ? 4 : 6, f * 0.7);
        }
    });
    sheet.pair("death", 10, drawDeath);  // 4, 5
    // 6, 7: the spark, chosen by facing right, so the one flying left comes first.
    for (bool right : {false, true})
        sheet.add({std::string("spark") + (right ? "Right.thd" : "Left.thd"),
                   drawShot(0, 0, 20, 20, right, drawGroundSpark)});
    return sheet.take();
}

}  // namespace blixes
