// Kind 6, the seed lobber: a grumpy golden gourd that waddles its range with a springy sprout on its head, bends
// the sprout back and flings acorns in high arcs.
#include <cmath>

#include "resources/enemies/EnemyArt.h"
#include "resources/enemies/EnemyKinds.h"
#include "resources/enemies/EnemySheet.h"

namespace blixes {
namespace {

using namespace art;

// Drawn for a body of 40 x 50 pixels (4 x 5 cells) and scaled to the size asked for.
constexpr double W = 40, H = 50;

const Rgb Rind{0.98, 0.72, 0.24};
const Rgb Rib = shade(palette::Tangerine, -0.15);
const Rgb Sprout = palette::Leaf;
const Rgb Acorn{0.66, 0.42, 0.22};
const Rgb AcornCap = shade(palette::Cocoa, -0.3);

struct GourdPose {
    double hop = 0;     // raised off the floor, pixels
    double squash = 0;  // flattened when positive, stretched when negative
    double nearLift = 0, farLift = 0;
    double stem = 0;  // the sprout: -1 pulled back, 0 upright, 1 flung forward
    bool seedLoaded = false;
    Point look{0.7, 0};
    double lid = 0.35;
    double mouth = 0;
    bool knockedOut = false;
    double wilt = 0;
};

void drawAcorn(cairo_t* cr, Point c, double size) {
    ellipsePath(cr, c.x, c.y + size * 0.25, size * 0.85, size);
    fillShaded(cr, Acorn, c.x - size, c.y - size, c.x + size, c.y + size);
    cairo_move_to(cr, c.x - size * 1.05, c.y - size * 0.05);
    cairo_curve_to(cr, c.x - size, c.y - size * 1.0, c.x + size, c.y - size * 1.0, c.x + size * 1.05,
                   c.y - size * 0.05);
    cairo_close_path(cr);
    fillShaded(cr, AcornCap, c.x - size, c.y - size, c.x + size, c.y);
    cairo_move_to(cr, c.x, c.y - size * 0.7);
    cairo_line_to(cr, c.x + size * 0.3, c.y - size * 1.2);
    setColour(cr, palette::Outline);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    ellipsePath(cr, c.x - size * 0.35, c.y + size * 0.2, size * 0.22, size * 0.35);
    setColour(cr, shade(Acorn, 0.5));
    cairo_fill(cr);
}

void drawGourd(cairo_t* cr, const GourdPose& p) {
    const double rx = 16 * (1 + p.squash), ry = 13.5 * (1 - p.squash);
    const Point c{20, H - 3 - ry - p.hop};
    // Stubby feet.
    for (int side = -1; side <= 1; side += 2) {
        const double lift = side < 0 ? p.farLift : p.nearLift;
        ellipsePath(cr, 20 + side * 7 + 2, H - 2.6 - lift, 5, 2.8);
        fillShaded(cr, side < 0 ? shade(palette::Tangerine, -0.45) : shade(palette::Tangerine, -0.3), 13, H - 6, 30, H);
    }
    // The sprout on top: a springy stem ending in a leaf cup.
    const Point base{c.x - 2, c.y - ry + 2};
    const double bend = p.stem * 1.15;
    const double length = 17 * (1 - 0.3 * p.wilt);
    const double droop = p.wilt * 1.6;
    const Point tip = base + Point{std::sin(bend + droop), -std::cos(bend + droop)} * length;
    const Point mid = base + Point{std::sin((bend + droop) * 0.4), -std::cos((bend + droop) * 0.4)} * (length * 0.6);
    for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        cairo_translate(cr, base.x + side * 3, base.y);
        cairo_rotate(cr, side * (0.9 + p.wilt * 0.5));
        ellipsePath(cr, 0, -4.5, 2.6, 5);
        cairo_restore(cr);
        fillShaded(cr, Sprout, base.x - 8, base.y - 9, base.x + 8, base.y);
    }
    cairo_move_to(cr, base.x, base.y);
    cairo_curve_to(cr, mid.x, mid.y, mid.x, mid.y, tip.x, tip.y);
    setColour(cr, palette::Outline);
    cairo_set_line_width(cr, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cr);
    setColour(cr, shade(Sprout, -0.15));
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, tip.x, tip.y);
    cairo_rotate(cr, bend + droop);
    cairo_move_to(cr, -5.5, -1.5);
    cairo_curve_to(cr, -5, 3, 5, 3, 5.5, -1.5);
    cairo_curve_to(cr, 3, 0.5, -3, 0.5, -5.5, -1.5);
    cairo_close_path(cr);
    fillShaded(cr, Sprout, -5, -2, 5, 3);
    if (p.seedLoaded) drawAcorn(cr, {0, -4}, 3.6);
    cairo_restore(cr);

    // The ribbed gourd.
    ellipsePath(cr, c.x, c.y, rx, ry);
    fillShaded(cr, Rind, c.x - rx, c.y - ry, c.x + rx, c.y + ry);
    cairo_save(cr);
    ellipsePath(cr, c.x, c.y, rx - 1, ry - 1);
    cairo_clip(cr);
    setColour(cr, Rib);
    cairo_set_line_width(cr, 1.4);
    for (int i = -2; i <= 2; ++i) {
        if (i == 0) continue;
        const double x = c.x + i * rx * 0.42 - 3;
        cairo_move_to(cr, x + i * 0.5, c.y - ry);
        cairo_curve_to(cr, x + i * 2.5, c.y - ry * 0.4, x + i * 2.5, c.y + ry * 0.4, x + i * 0.5, c.y + ry);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    ellipsePath(cr, c.x - 8, c.y - ry * 0.5, 3.5, 2.2);
    setColour(cr, shade(Rind, 0.6));
    cairo_fill(cr);

    // A grumpy face toward the front.
    const Point face{c.x + 6, c.y - 1};
    for (int i = 0; i < 2; ++i) {
        drawEye(cr, Eye{{face.x - 4.5 + i * 8, face.y - 3.5},
                        3.9,
                        p.look,
                        0.5,
                        p.lid,
                        i == 0 ? 0.8 : -0.8,
                        Rind,
                        true,
                        p.knockedOut});
    }
    const double open = p.mouth;
    cairo_move_to(cr, face.x - 4, face.y + 4.5);
    cairo_curve_to(cr, face.x - 1, face.y + 3 + 5 * open, face.x + 4, face.y + 3 + 5 * open, face.x + 7, face.y + 4);
    cairo_curve_to(cr, face.x + 3, face.y + 5.5, face.x - 1, face.y + 5.5, face.x - 4, face.y + 4.5);
    cairo_close_path(cr);
    fillFlat(cr, shade(palette::Berry, -0.45), 1.3);
    cairo_move_to(cr, face.x + 1, face.y + 5);
    cairo_line_to(cr, face.x + 3, face.y + 5);
    cairo_line_to(cr, face.x + 2, face.y + 7);
    cairo_close_path(cr);
    fillFlat(cr, palette::Cream, 0.7);
}

// A waddling hop on alternate feet, the sprout springing behind each hop.
GourdPose movePose(int f) {
    const double phase = loopPhase(f, 10);
    GourdPose p;
    p.hop = 2.5 * std::abs(std::sin(phase));
    p.squash = 0.07 * std::cos(2 * phase);
    p.nearLift = 3 * std::max(0.0, std::sin(phase));
    p.farLift = 3 * std::max(0.0, -std::sin(phase));
    p.stem = -0.2 * std::sin(2 * phase + 0.8);
    p.seedLoaded = true;
    return p;
}

// Bends the sprout back with a seed in its cup (frames 0 to 5) and flings it (6, held while the seed flies).
GourdPose attackPose(int f) {
    GourdPose p;
    p.stem = track(f, {{0, 0}, {5, -1.1}, {6, 1.0}});
    p.squash = track(f, {{0, 0}, {5, 0.13}, {6, -0.1}});
    p.seedLoaded = f <= 5;
    p.lid = track(f, {{0, 0.35}, {5, 0.55}, {6, 0.2}});
    p.mouth = f == 6 ? 1 : 0;
    p.look = {0.8, -0.6};
    return p;
}

// Bonked: it squashes, tips onto its back and lies there dazed; frame 5 is held until it goes.
void drawDeath(cairo_t* cr, int f) {
    GourdPose p;
    p.knockedOut = true;
    p.mouth = 0.5;
    p.squash = track(f, {{0, -0.08}, {1, 0.2}, {2, 0.05}});
    p.wilt = track(f, {{1, 0}, {4, 1}});
    const double angle = track(f, {{1, 0}, {3, -1.35}, {4, -1.5}});
    const Point pivot{8, H - 4};
    cairo_save(cr);
    cairo_translate(cr, pivot.x, pivot.y);
    cairo_rotate(cr, angle);
    cairo_translate(cr, -pivot.x, -pivot.y + std::abs(angle) * 1.5);
    drawGourd(cr, p);
    cairo_restore(cr);
    if (f >= 2) drawDizzyStars(cr, {16, 10 + 2.0 * f}, 11, 3, f * 0.9);
}

}  // namespace

std::vector<EnemyStrip> drawSeedLobber(EnemyBodySize size) {
    const FrameBox box{size.widthPixels(), size.heightPixels(), 16, 30, 18};
    EnemySheet sheet(box, size, W, H, PairOrder::RightFirst);
    // Strip numbers: this kind's pairs begin with the one facing right.
    sheet.pair("waddle", 10, [](cairo_t* cr, int f) { drawGourd(cr, movePose(f)); });  // 0, 1
    sheet.pair("fling", 7, [](cairo_t* cr, int f) { drawGourd(cr, attackPose(f)); });  // 2, 3
    sheet.pair("death", 6, drawDeath);                                                 // 4, 5
    // 6: the acorn, drawn at its flight point with its middle near (5, 5), where the game tests its cell.
    sheet.add({"acorn.thd", drawShot(-5, -5, 21, 21, true, [](cairo_t* cr) { drawAcorn(cr, {5, 4.5}, 5); })});
    return sheet.take();
}

}  // namespace blixes
