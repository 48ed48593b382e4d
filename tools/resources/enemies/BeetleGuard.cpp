// Kind 0, the beetle guard: a stocky teal beetle standing on two legs, with a horn, snapping mandibles and a
// belly full of acid that it spits as a glob.
#include <cmath>

#include "resources/enemies/EnemyArt.h"
#include "resources/enemies/EnemyKinds.h"
#include "resources/enemies/EnemySheet.h"

namespace blixes {
namespace {

using namespace art;

// Drawn for a body of 50 x 60 pixels (5 x 6 cells) and scaled to the size asked for.
constexpr double W = 50, H = 60;

const Rgb Shell = palette::Teal;
const Rgb Belly{0.99, 0.86, 0.52};
const Rgb Limb = shade(palette::Teal, -0.55);
const Rgb FarLimb = shade(palette::Teal, -0.7);
const Rgb Head = shade(palette::Teal, -0.22);
const Rgb Horn = palette::Cream;
const Rgb Acid{0.66, 0.88, 0.24};

struct BeetlePose {
    Point nearFoot{28, H};
    Point farFoot{21, H};
    Point nearHand{34, 43};
    Point farHand{28, 43};
    double bob = 0;   // the body lowered by so many pixels (raised when negative)
    double lean = 0;  // radians about the hips, forward when positive
    double cheeks = 0;
    double mouth = 0;
    Point look{0.5, 0};
    double eyeSize = 1;
    double lid = 0.3;
    bool knockedOut = false;
    double alarm = 0;
};

const Point Hips{25, 45};

void drawLeg(cairo_t* cr, Point hip, Point foot, Rgb colour) {
    const Point knee = jointOf(hip, foot, 8.6, 8.6, -1);
    drawLimb(cr, {hip, knee, foot + Point{0, -2}}, 9, colour);
    ellipsePath(cr, foot.x + 2.5, foot.y - 3, 6.5, 3.6);
    fillShaded(cr, colour, foot.x - 4, foot.y - 7, foot.x + 9, foot.y);
}

void drawArm(cairo_t* cr, Point shoulder, Point hand, Rgb colour) {
    const Point elbow = jointOf(shoulder, hand, 6.5, 6.5, 1);
    drawLimb(cr, {shoulder, elbow, hand}, 6, colour);
    ellipsePath(cr, hand.x, hand.y, 3.2, 3.0);
    fillShaded(cr, colour, hand.x - 3, hand.y - 3, hand.x + 3, hand.y + 3);
}

void drawBeetle(cairo_t* cr, const BeetlePose& p) {
    const Point hips{Hips.x, Hips.y + p.bob};
    const Point shoulder{30, 31};
    drawLeg(cr, hips + Point{-3, 0}, p.farFoot, FarLimb);

    cairo_save(cr);
    cairo_translate(cr, hips.x, hips.y);
    cairo_rotate(cr, p.lean);
    cairo_translate(cr, -Hips.x, -Hips.y);
    drawArm(cr, shoulder + Point{-4, 0}, p.farHand + Point{0, -p.bob}, FarLimb);

    // Belly plates in front, the wing case over the back.
    ellipsePath(cr, 27, 34, 13, 14);
    fillShaded(cr, Belly, 14, 20, 40, 48);
    setColour(cr, shade(Belly, -0.3));
    cairo_set_line_width(cr, 1.2);
    for (int i = 0; i < 3; ++i) {
        const double y = 29 + i * 6;
        cairo_move_to(cr, 30, y);
        cairo_curve_to(cr, 33, y + 1.5, 37, y + 1.5, 39.5, y - 0.5);
    }
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, 18, 31);
    cairo_rotate(cr, -0.18);
    ellipsePath(cr, 0, 0, 13.5, 18.5);
    cairo_restore(cr);
    fillShaded(cr, Shell, 6, 14, 30, 48);
    cairo_save(cr);
    cairo_translate(cr, 18, 31);
    cairo_rotate(cr, -0.18);
    // A golden rim along the front edge of the wing case, two spots and a shine.
    cairo_save(cr);
    cairo_scale(cr, 11.5, 16.5);
    cairo_arc(cr, 0, 0, 1, -1.2, 1.3);
    cairo_restore(cr);
    setColour(cr, palette::Sun);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    ellipsePath(cr, -3, 6, 3.2, 3.8);
    ellipsePath(cr, 3, -5, 2.4, 2.8);
    setColour(cr, shade(Shell, -0.35));
    cairo_fill(cr);
    ellipsePath(cr, -5, -9, 2.2, 4.5);
    setColour(cr, shade(Shell, 0.6));
    cairo_fill(cr);
    cairo_restore(cr);

    drawLeg(cr, hips + Point{2, 0}, p.nearFoot, Limb);

    // Head: horn, antenna, puffed cheeks, mandibles, eye.
    const Point head{32, 18};
    cairo_move_to(cr, 26, 10);
    cairo_curve_to(cr, 22, 4, 18, 2, 16, -1);
    setColour(cr, palette::Outline);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    ellipsePath(cr, 16, -1, 2, 2);
    fillFlat(cr, palette::Sun, 1.2);
    cairo_move_to(cr, 29, 10);
    cairo_curve_to(cr, 32, 5, 37, 2, 42, -2);
    cairo_curve_to(cr, 41, 3, 39, 8, 36, 11);
    cairo_close_path(cr);
    fillShaded(cr, Horn, 29, -2, 42, 11);
    ellipsePath(cr, head.x, head.y, 12, 11);
    fillShaded(cr, Head, head.x - 12, head.y - 11, head.x + 12, head.y + 11);
    if (p.cheeks > 0) {
        // The acid glows through the swollen cheeks.
        const double c = p.cheeks;
        ellipsePath(cr, 36 + c, 24 + c * 0.5, 5 + 4 * c, 3.5 + 3.5 * c);
        fillShaded(cr, mix(shade(Head, 0.25), Acid, 0.6 * c), 30, 20, 44, 32);
    }
    // The mouth, and a pair of ivory pincers that part as it opens.
    if (p.mouth > 0.05) {
        ellipsePath(cr, 41.5, 25.5, 1.8 + 1.8 * p.mouth, 1 + 3 * p.mouth);
        fillFlat(cr, shade(palette::Berry, -0.45), 1.2);
    } else {
        cairo_move_to(cr, 37, 25);
        cairo_curve_to(cr, 39, 26.5, 41, 26.5, 43, 25.5);
        setColour(cr, palette::Outline);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
    }
    for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        cairo_translate(cr, 41, 25.5);
        cairo_rotate(cr, (0.15 + p.mouth * 0.45) * side);
        cairo_move_to(cr, -1, -1.8 * side);
        cairo_curve_to(cr, 4, -3.2 * side, 8, -1.5 * side, 8.5, 1.8 * side);
        cairo_curve_to(cr, 6.5, 0.2 * side, 3, 0.6 * side, -1, 1.2 * side);
        cairo_close_path(cr);
        cairo_restore(cr);
        fillShaded(cr, palette::Cream, 39, 20, 50, 31);
    }
    drawEye(cr, Eye{{37, 15}, 4.6 * p.eyeSize, p.look, 0.48, p.lid, 0.7, Head, true, p.knockedOut});

    drawArm(cr, shoulder, p.nearHand + Point{0, -p.bob}, Limb);
    cairo_restore(cr);
    drawAlarm(cr, {22, -2}, p.alarm);
}

// Where a walking foot is at a phase of the stride: pushing back on the ground, then lifted forward.
Point strideFoot(double phase, double centre, double length) {
    return {centre + length * std::sin(phase), H - 4.5 * std::max(0.0, std::cos(phase))};
}

Point rotateAbout(Point p, Point pivot, double angle) {
    const double c = std::cos(angle), s = std::sin(angle);
    const Point d = p - pivot;
    return {pivot.x + d.x * c - d.y * s, pivot.y + d.x * s + d.y * c};
}

BeetlePose walkPose(int f) {
    const double phase = loopPhase(f, 10);
    BeetlePose p;
    p.nearFoot = strideFoot(phase, 26, 7);
    p.farFoot = strideFoot(phase + M_PI, 23, 7);
    p.bob = 1.4 * (1 - std::abs(std::cos(phase)));
    p.lean = 0.05;
    p.nearHand = {33 - 4 * std::sin(phase), 43};
    p.farHand = {28 + 4 * std::sin(phase), 43};
    return p;
}

// Notice and turn: looks up, sees someone ("!", frame 4 held), glances back over its shoulder, and ends in the
// pose it began with, because the game turns it only after the last pause.
BeetlePose noticePose(int f) {
    BeetlePose p;
    p.eyeSize = track(f, {{0, 1}, {3, 1.3}, {5, 1.25}, {7, 1.1}, {9, 1}});
    p.lid = track(f, {{0, 0.3}, {3, 0}, {6, 0.1}, {9, 0.3}});
    p.alarm = track(f, {{1, 0}, {3, 1.15}, {4, 1}, {6, 0.7}, {7, 0}});
    p.look = {track(f, {{0, 0.5}, {4, 0.3}, {5, -1}, {7, -1}, {9, 0.5}}), track(f, {{0, 0}, {4, -0.4}, {6, 0}})};
    p.lean = track(f, {{0, 0}, {4, -0.1}, {6, -0.04}, {9, 0}});
    p.bob = track(f, {{0, 0}, {3, -1.5}, {6, -0.5}, {9, 0}});
    const double startle = track(f, {{0, 0}, {3, 1}, {5, 1}, {8, 0}});
    p.nearHand = lerp(Point{34, 43}, Point{38, 33}, startle);
    p.farHand = lerp(Point{28, 43}, Point{33, 32}, startle);
    p.mouth = track(f, {{2, 0}, {4, 0.35}, {6, 0}});
    return p;
}

// The spit: rears back and swells its cheeks (frames 0 to 8), then lunges with the mouth wide (frame 9, held
// while the glob flies).
BeetlePose attackPose(int f) {
    BeetlePose p;
    p.lean = track(f, {{0, 0}, {5, -0.22}, {7, -0.26}, {8, 0.02}, {9, 0.2}});
    p.cheeks = track(f, {{0, 0}, {4, 0.75}, {8, 1}, {9, 0}});
    p.mouth = track(f, {{7, 0}, {8, 0.15}, {9, 1}});
    p.bob = track(f, {{0, 0}, {5, 1.5}, {8, 1}, {9, 0}});
    p.lid = track(f, {{0, 0.3}, {6, 0.55}, {8, 0.5}, {9, 0.15}});
    p.look = {0.8, 0};
    const double swing = track(f, {{0, 0}, {6, -1}, {8, -1}, {9, 1}});
    p.nearHand = {34 + 5 * swing, 42 - 2 * std::abs(swing)};
    p.farHand = {29 + 4 * swing, 42 - 2 * std::abs(swing)};
    p.farFoot = {19, H};
    p.nearFoot = {30, H};
    return p;
}

// What is left of the spit at the lips.
void drawSpray(cairo_t* cr) {
    ellipsePath(cr, 47, 31, 1.8, 2.4);
    ellipsePath(cr, 51, 24, 1.5, 1.5);
    ellipsePath(cr, 52, 28.5, 1.2, 1.2);
    fillFlat(cr, Acid, 1.0);
}

// Knocked over: turned by angle about its hips toward its back (lying from 0, standing, to 1, flat on its shell),
// legs kicking in the air, squashed against the floor when squash < 1, stars circling its head.
void drawKnockedOver(cairo_t* cr, double angle, double lying, double kick, double hop, double squash,
                     double starPhase) {
    const Point pivot{22, 42};
    BeetlePose p;
    p.knockedOut = true;
    p.mouth = 0.35;
    p.nearFoot = lerp(Point{28, H}, Point{44 + 3 * kick, 40 - 2 * kick}, lying);
    p.farFoot = lerp(Point{21, H}, Point{42 - 3 * kick, 33 + 2 * kick}, lying);
    p.nearHand = lerp(Point{34, 43}, Point{42, 24 + 2 * kick}, lying);
    p.farHand = lerp(Point{28, 43}, Point{40, 20 - 2 * kick}, lying);
    cairo_save(cr);
    cairo_translate(cr, 0, H + hop);
    cairo_scale(cr, 1 + (1 - squash) * 0.5, squash);
    cairo_translate(cr, 0, -H);
    cairo_translate(cr, pivot.x, pivot.y);
    cairo_rotate(cr, angle);
    cairo_translate(cr, -pivot.x, -pivot.y);
    drawBeetle(cr, p);
    cairo_restore(cr);
    const Point head = rotateAbout({32, 18}, pivot, angle);
    if (starPhase >= 0) drawDizzyStars(cr, {head.x + 2, H + hop - (H - head.y) * squash - 12}, 11, 3.5, starPhase);
}

// Knocked over onto its back, legs kicking ever slower; frame 9 is held until it vanishes.
void drawGroundDeath(cairo_t* cr, int f) {
    drawKnockedOver(cr, track(f, {{0, 0}, {1, 0.12}, {5, -M_PI / 2}}), track(f, {{2, 0}, {5, 1}}),
                    std::sin(f * 2.1) * track(f, {{5, 1}, {9, 0.25}}), track(f, {{0, 0}, {1, -5}, {3, -3}, {5, 0}}), 1,
                    f >= 2 ? f * 0.9 : -1);
}

// Falling: arms flung up, legs kicking, eyes wide.
BeetlePose fallPose(int f) {
    const double phase = loopPhase(f, 5);
    BeetlePose p;
    p.eyeSize = 1.3;
    p.lid = 0;
    p.mouth = 0.8;
    p.look = {0, 0.8};
    p.lean = 0.06 * std::sin(phase);
    p.nearFoot = {29 + 4 * std::sin(phase), 57 - 2 * std::cos(phase)};
    p.farFoot = {21 - 4 * std::sin(phase), 57 + 2 * std::cos(phase)};
    p.nearHand = {37 + 3 * std::sin(phase * 2), 19 + 2 * std::cos(phase)};
    p.farHand = {24 - 3 * std::sin(phase * 2), 17 - 2 * std::cos(phase)};
    p.alarm = f >= 2 ? 1 : 0.5 * f;
    return p;
}

// Frame 0 tumbles through the air; from frame 1 it has landed on its back, flattened, and bounces to rest.
void drawLongFall(cairo_t* cr, int f) {
    if (f == 0) {
        BeetlePose p = fallPose(3);
        p.alarm = 0;
        cairo_save(cr);
        cairo_translate(cr, 25, 32);
        cairo_rotate(cr, 2.4);
        cairo_translate(cr, -25, -32);
        drawBeetle(cr, p);
        cairo_restore(cr);
        return;
    }
    const double squash = track(f, {{1, 0.5}, {2, 0.95}, {3, 0.68}, {4, 0.84}, {5, 0.78}});
    drawKnockedOver(cr, -M_PI / 2, 1, std::sin(f * 2.1) * track(f, {{3, 1}, {9, 0.2}}), 0, squash,
                    f >= 2 ? f * 0.9 : -1);
    if (f <= 3) {
        drawDust(cr, {-4, H}, 12, (f - 1) / 3.0);
        drawDust(cr, {44, H}, 12, (f - 1) / 3.0);
    }
}

void drawGlob(cairo_t* cr) {
    // A wobbling acid glob with a shine and two droplets, inside the 30 x 30 box the shot hits with.
    cairo_move_to(cr, 16, 4);
    cairo_curve_to(cr, 24, 3, 27, 10, 25, 16);
    cairo_curve_to(cr, 23, 22, 16, 24, 11, 22);
    cairo_curve_to(cr, 5, 20, 4, 13, 7, 8);
    cairo_curve_to(cr, 9, 5, 12, 4, 16, 4);
    cairo_close_path(cr);
    fillShaded(cr, Acid, 5, 3, 26, 24);
    ellipsePath(cr, 12, 9, 3, 2);
    setColour(cr, shade(Acid, 0.7));
    cairo_fill(cr);
    ellipsePath(cr, 5, 25, 2.6, 2.6);
    fillShaded(cr, Acid, 2, 22, 8, 28);
    ellipsePath(cr, 23, 26, 2, 2);
    fillShaded(cr, Acid, 21, 24, 25, 28);
}

}  // namespace

std::vector<EnemyStrip> drawBeetleGuard(EnemyBodySize size) {
    const FrameBox box{size.widthPixels(), size.heightPixels(), 16, 26, 18};
    EnemySheet sheet(box, size, W, H, PairOrder::LeftFirst);
    // Strip numbers: the even one of each pair faces left.
    sheet.pair("walk", 10, [](cairo_t* cr, int f) { drawBeetle(cr, walkPose(f)); });      // 0, 1
    sheet.pair("notice", 10, [](cairo_t* cr, int f) { drawBeetle(cr, noticePose(f)); });  // 2, 3
    sheet.pair("spit", 10, [](cairo_t* cr, int f) {                                       // 4, 5
        drawBeetle(cr, attackPose(f));
        if (f == 9) drawSpray(cr);
    });
    sheet.pair("death", 10, drawGroundDeath);                                         // 6, 7
    sheet.pair("fall", 10, [](cairo_t* cr, int f) { drawBeetle(cr, fallPose(f)); });  // 8, 9
    sheet.pair("longFall", 10, drawLongFall);                                         // 10, 11
    sheet.add({"glob.thd", drawShot(0, 0, 30, 30, true, drawGlob)});                  // 12
    return sheet.take();
}

}  // namespace blixes
