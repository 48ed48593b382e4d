// Kind 3, the snapping plant: a one-eyed pod on a stalk, ringed with orange petals, rooted in a mound of earth. It
// sways, snaps its lips and spits seeds from the top of its body.
#include <cmath>

#include "resources/enemies/EnemyArt.h"
#include "resources/enemies/EnemyKinds.h"
#include "resources/enemies/EnemySheet.h"

namespace blixes {
namespace {

using namespace art;

// Drawn for a body of 40 x 50 pixels (4 x 5 cells) and scaled to the size asked for.
constexpr double W = 40, H = 50;

const Rgb Pod{0.50, 0.74, 0.32};
const Rgb Stalk = shade(palette::Leaf, -0.25);
const Rgb Lips = palette::Berry;
const Rgb Petal = palette::Tangerine;
const Rgb Withered{0.60, 0.48, 0.32};
const Rgb Seed{0.80, 0.86, 0.30};

struct PlantPose {
    double sway = 0;   // the head's lean forward (positive) or back, pixels
    double droop = 0;  // 0 upright .. 1 hanging its head
    double mouth = 0.3;
    double cheeks = 0;
    Point look{0.6, 0};
    double lid = 0.3;
    bool knockedOut = false;
    double wither = 0;  // 0 fresh .. 1 dried up
    int petals = 8;
};

void drawLeaf(cairo_t* cr, Point base, Point tip, double width, Rgb colour) {
    const Point d = tip - base;
    const Point n{-d.y, d.x};
    const double k = width / std::max(1.0, std::hypot(n.x, n.y));
    const Point a = lerp(base, tip, 0.4) + n * k, b = lerp(base, tip, 0.4) - n * k;
    cairo_move_to(cr, base.x, base.y);
    cairo_curve_to(cr, a.x, a.y, tip.x - d.x * 0.1 + n.x * k * 0.3, tip.y - d.y * 0.1 + n.y * k * 0.3, tip.x, tip.y);
    cairo_curve_to(cr, tip.x - d.x * 0.1 - n.x * k * 0.3, tip.y - d.y * 0.1 - n.y * k * 0.3, b.x, b.y, base.x, base.y);
    cairo_close_path(cr);
    fillShaded(cr, colour, std::min(base.x, tip.x), std::min(base.y, tip.y) - width, std::max(base.x, tip.x),
               std::max(base.y, tip.y) + width);
    cairo_move_to(cr, base.x, base.y);
    cairo_line_to(cr, lerp(base, tip, 0.8).x, lerp(base, tip, 0.8).y);
    setColour(cr, shade(colour, -0.35));
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
}

void drawPlant(cairo_t* cr, const PlantPose& p) {
    const Rgb pod = mix(Pod, Withered, p.wither), stalk = mix(Stalk, Withered, p.wither);
    const Rgb leaf = mix(palette::Leaf, Withered, p.wither), petal = mix(Petal, Withered, p.wither * 0.8);
    // The mound it grows from, with a pebble.
    ellipsePath(cr, 20, 53, 18, 9);
    fillShaded(cr, enemyPalette::Dirt, 2, 44, 38, 60);
    ellipsePath(cr, 30, 47.5, 2.4, 1.6);
    fillFlat(cr, palette::Stone, 1.0);
    drawLeaf(cr, {18, 46}, {2, 36 + 8 * p.droop}, 5, leaf);
    drawLeaf(cr, {22, 46}, {38, 39 + 7 * p.droop}, 4.5, leaf);

    // The stalk bends with the sway; a drooping head hangs from its top.
    const Point top{20 + p.sway * 0.55 + 3 * p.droop, 25 + 5 * p.droop};
    cairo_move_to(cr, 20, 47);
    cairo_curve_to(cr, 15, 40, 17 + p.sway * 0.2, 31, top.x, top.y);
    setColour(cr, palette::Outline);
    cairo_set_line_width(cr, 6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cr);
    setColour(cr, stalk);
    cairo_set_line_width(cr, 2.6);
    cairo_stroke(cr);

    cairo_save(cr);
    cairo_translate(cr, top.x, top.y);
    cairo_rotate(cr, p.droop * 1.25 + p.sway * 0.02);
    cairo_translate(cr, 0, -13);
    // Petals behind the pod.
    for (int i = 0; i < p.petals; ++i) {
        const double a = -M_PI / 2 + i * 2 * M_PI / 8 + 0.2;
        cairo_save(cr);
        cairo_rotate(cr, a);
        ellipsePath(cr, 13.5, 0, 5.5, 3.4);
        cairo_restore(cr);
        fillShaded(cr, petal, -18, -18, 18, 18);
    }
    cairo_save(cr);
    cairo_scale(cr, 1 + 0.16 * p.cheeks, 1 + 0.08 * p.cheeks);
    ellipsePath(cr, 0, 0, 11.5, 10.5);
    cairo_restore(cr);
    fillShaded(cr, pod, -11, -11, 11, 11);
    // Spots on the pod.
    ellipsePath(cr, -6, 4, 1.6, 1.3);
    ellipsePath(cr, -3, 7, 1.1, 1.0);
    setColour(cr, shade(pod, -0.3));
    cairo_fill(cr);
    // The lips: a wedge cut into the front of the pod, opening upward and downward with teeth on both jaws.
    const double open = 0.12 + 0.55 * p.mouth;
    const Point hinge{1, 2.5};
    const double jaw = 11.5 + 1.5 * p.cheeks;
    auto lipPoint = [&](double angle, double r) {
        return Point{hinge.x + r * std::cos(angle), hinge.y + r * std::sin(angle)};
    };
    const Point upper = lipPoint(-open, jaw), lower = lipPoint(open * 0.8, jaw * 0.95);
    cairo_move_to(cr, hinge.x, hinge.y);
    cairo_line_to(cr, upper.x, upper.y);
    cairo_line_to(cr, lower.x, lower.y);
    cairo_close_path(cr);
    fillFlat(cr, shade(Lips, -0.5), 1.4);
    for (int t = 1; t <= 2; ++t) {
        const double r = jaw * (0.45 + 0.25 * t);
        for (int jawSide = -1; jawSide <= 1; jawSide += 2) {
            const double a = jawSide < 0 ? -open : open * 0.8;
            const Point base = lipPoint(a, r);
            cairo_move_to(cr, base.x - 1.3, base.y);
            cairo_line_to(cr, base.x + 1.3, base.y);
            cairo_line_to(cr, base.x, base.y - jawSide * 2.4);
            cairo_close_path(cr);
            fillFlat(cr, palette::Cream, 0.8);
        }
    }
    for (const Point& lip : {upper, lower}) {
        cairo_move_to(cr, hinge.x + 3, hinge.y + (lip.y - hinge.y) * 0.25);
        cairo_line_to(cr, lip.x, lip.y);
        setColour(cr, palette::Outline);
        cairo_set_line_width(cr, 3.6);
        cairo_stroke_preserve(cr);
        setColour(cr, mix(Lips, Withered, p.wither));
        cairo_set_line_width(cr, 1.8);
        cairo_stroke(cr);
    }
    drawEye(cr, Eye{{4, -5.5}, 4.8, p.look, 0.5, p.lid, 0.8, pod, true, p.knockedOut});
    cairo_restore(cr);
}

PlantPose idlePose(int f) {
    const double phase = loopPhase(f, 6);
    PlantPose p;
    p.sway = 2 * std::sin(phase);
    p.mouth = 0.25 + 0.25 * std::sin(phase * 2);
    p.look = {0.6, 0.25 * std::sin(phase)};
    return p;
}

// Frame 0 draws back and swells; frame 1 snaps forward with the seed.
PlantPose firePose(int f) {
    PlantPose p;
    p.sway = f == 0 ? -3.5 : 3.5;
    p.cheeks = f == 0 ? 1 : 0;
    p.mouth = f == 0 ? 0 : 1;
    p.lid = f == 0 ? 0.5 : 0.15;
    p.look = {1, 0};
    return p;
}

// Knocked out, it hangs its head, sheds petals and dries up, then goes up in a puff.
void drawDeath(cairo_t* cr, int f) {
    PlantPose p;
    p.knockedOut = true;
    p.mouth = 0.5;
    p.sway = track(f, {{0, -3}, {2, 1}});
    p.droop = track(f, {{0, 0}, {6, 1}});
    p.wither = track(f, {{0, 0}, {7, 1}});
    p.petals = 8 - std::min(8, f);
    const double shrink = track(f, {{5, 1}, {9, 0.35}});
    cairo_save(cr);
    cairo_translate(cr, 20, H);
    cairo_scale(cr, shrink, shrink);
    cairo_translate(cr, -20, -H);
    drawPlant(cr, p);
    cairo_restore(cr);
    // The last petals flutter down.
    for (int i = 0; i < 3; ++i) {
        const double t = f - 1 - i * 1.5;
        if (t < 0 || t > 5) continue;
        const Point at{8 + i * 12 + 3 * std::sin(t * 1.7), 6 + t * 7};
        cairo_save(cr);
        cairo_translate(cr, at.x, at.y);
        cairo_rotate(cr, t * 0.9 + i);
        ellipsePath(cr, 0, 0, 3.6, 2.2);
        cairo_restore(cr);
        fillShaded(cr, mix(Petal, Withered, t / 5), at.x - 4, at.y - 3, at.x + 4, at.y + 3);
    }
    if (f >= 1 && f <= 3) drawDizzyStars(cr, {22, -3}, 11, 3, f * 0.9);
    if (f >= 6) drawPoof(cr, {20, 30}, 20, (f - 6) / 3.0);
}

void drawSeed(cairo_t* cr) {
    drawSpeedLines(cr, 5.5, 6, 14, 5, 3);
    ellipsePath(cr, 12.5, 10, 6, 5.6);
    fillShaded(cr, Seed, 6, 4, 19, 16);
    ellipsePath(cr, 11, 7.5, 2, 1.4);
    setColour(cr, shade(Seed, 0.7));
    cairo_fill(cr);
}

}  // namespace

std::vector<EnemyStrip> drawSnapPlant(EnemyBodySize size) {
    const FrameBox box{size.widthPixels(), size.heightPixels(), 14, 12, 20};
    EnemySheet sheet(box, size, W, H, PairOrder::LeftFirst);
    // Strip numbers: the even one of each pair faces left.
    sheet.pair("idle", 6, [](cairo_t* cr, int f) { drawPlant(cr, idlePose(f)); });  // 0, 1
    sheet.pair("spit", 2, [](cairo_t* cr, int f) { drawPlant(cr, firePose(f)); });  // 2, 3
    sheet.pair("death", 10, drawDeath);                                             // 4, 5
    // 6, 7: the seed, flying the way its plant faces.
    for (bool right : {false, true})
        sheet.add({std::string("seed") + (right ? "Right.thd" : "Left.thd"), drawShot(0, 0, 20, 20, right, drawSeed)});
    return sheet.take();
}

}  // namespace blixes
