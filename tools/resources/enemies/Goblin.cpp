// Kinds 1 and 2, the goblins: big-eared, hook-nosed pests in pointed caps that walk their beat, lob what they
// carry and turn around with a scratch of the head. The two tribes share the drawing and differ in colours.
#include <cmath>
#include <optional>

#include "resources/enemies/EnemyArt.h"
#include "resources/enemies/EnemyKinds.h"
#include "resources/enemies/EnemySheet.h"

namespace blixes {
namespace {

using namespace art;

// Drawn for a body of 40 x 70 pixels (4 x 7 cells) and scaled to the size asked for.
constexpr double W = 40, H = 70;

// Holds what varies between two drawings of a goblin, in design pixels with y growing downward and
// H as the floor. A pose function sets the fields it animates and leaves the rest at these
// defaults, a relaxed stance. Both facing strips come from the same poses, so front here means
// right.
struct GoblinPose {
    double facing = 1;  // 1 looking ahead (right), -1 back, 0 at the viewer
    Point nearFoot{24, H};
    Point farFoot{16, H};
    // Positive values sink the hips and all above them; the feet stay where the pose puts them, so
    // the knees take up the difference.
    double bob = 0;
    // Radians about Hips; positive tips the upper body toward the front.
    double lean = 0;
    double backArm = 0.2;  // arm angles from straight down, toward the front when positive
    double frontArm = -0.2;
    bool backArmInFront = false;
    double backReach = 14.5;       // shoulder to hand
    double backShoulderShift = 0;  // the throwing shoulder swings forward with the throw
    bool missileInHand = false;
    std::optional<Point> scratch;  // where the front hand goes instead of swinging
    Point look{0.5, 0};
    double mouth = 0;
    double lid = 0.3;
    bool knockedOut = false;
    // Scale of the question mark over the head; 0 hides it.
    double query = 0;
};

// Pivot of the lean and root of both legs. A standing foot lies about 14 below it, less than the
// 16 a leg can span, which leaves the knees slightly bent.
const Point Hips{20, 54};

// Serves both the missile in the hand (size 5.5) and the flying shot (size 7), so the two look
// alike. Nearly all measures are multiples of size; the outline widths are not.
void drawMissile(cairo_t* cr, const GoblinTribe& tribe, Point centre, double size) {
    if (tribe.throwsFlask) {
        // A round flask with a cork, the brew glowing inside.
        ellipsePath(cr, centre.x, centre.y + size * 0.15, size, size);
        fillShaded(cr, mix(tribe.missile, palette::Sky, 0.25), centre.x - size, centre.y - size, centre.x + size,
                   centre.y + size);
        // The brew is a plain rectangle cut to shape by a clip one pixel inside the glass, which
        // keeps it off the outline. The restore lifts the clip again, or the cork above the glass
        // would be cut away.
        cairo_save(cr);
        ellipsePath(cr, centre.x, centre.y + size * 0.15, size - 1, size - 1);
        cairo_clip(cr);
        cairo_rectangle(cr, centre.x - size, centre.y + size * 0.1, 2 * size, size * 1.2);
        setColour(cr, tribe.missile);
        cairo_fill(cr);
        cairo_restore(cr);
        roundedRectPath(cr, centre.x - size * 0.35, centre.y - size * 1.35, size * 0.7, size * 0.6, 1);
        fillFlat(cr, palette::Cocoa, 1.2);
        ellipsePath(cr, centre.x - size * 0.4, centre.y - size * 0.2, size * 0.22, size * 0.3);
        setColour(cr, palette::Cream);
        cairo_fill(cr);
        return;
    }
    // A lumpy rock with a crack.
    cairo_move_to(cr, centre.x - size, centre.y);
    cairo_curve_to(cr, centre.x - size, centre.y - size * 0.9, centre.x + size * 0.2, centre.y - size * 1.15,
                   centre.x + size * 0.9, centre.y - size * 0.5);
    cairo_curve_to(cr, centre.x + size * 1.2, centre.y + size * 0.3, centre.x + size * 0.5, centre.y + size,
                   centre.x - size * 0.2, centre.y + size * 0.9);
    cairo_curve_to(cr, centre.x - size * 0.8, centre.y + size * 0.8, centre.x - size, centre.y + size * 0.4,
                   centre.x - size, centre.y);
    cairo_close_path(cr);
    fillShaded(cr, tribe.missile, centre.x - size, centre.y - size, centre.x + size, centre.y + size);
    cairo_move_to(cr, centre.x - size * 0.2, centre.y - size * 0.6);
    cairo_line_to(cr, centre.x + size * 0.1, centre.y);
    cairo_line_to(cr, centre.x - size * 0.3, centre.y + size * 0.4);
    setColour(cr, shade(tribe.missile, -0.45));
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
}

// The mark is built around its own origin and scaled there, so it grows out of base. Tiny values
// return early: a cairo scale of 0 is an invalid matrix and would put the whole context into an
// error state.
void drawQuery(cairo_t* cr, Point base, double pop) {
    if (pop <= 0.05) return;
    cairo_save(cr);
    cairo_translate(cr, base.x, base.y);
    cairo_scale(cr, pop, pop);
    // With y downward the arc runs clockwise from the left, over the top, to the lower right; the
    // line then adds the stem down toward the dot.
    cairo_arc(cr, 0, -10, 4, M_PI * 1.1, M_PI * 2.3);
    cairo_line_to(cr, 0, -3.5);
    setColour(cr, palette::Outline);
    cairo_set_line_width(cr, 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Keeps the path, so the 2 wide stroke can run over the 4 wide one and leave a rim of 1 on
    // each side. The belt and the cap's brim are made the same way.
    cairo_stroke_preserve(cr);
    setColour(cr, palette::Sun);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    ellipsePath(cr, 0, 1.5, 1.8, 1.8);
    fillFlat(cr, palette::Sun, 1.3);
    cairo_restore(cr);
}

class GoblinArt {
public:
    explicit GoblinArt(const GoblinTribe& tribe) : tribe_(tribe) {}

    // Paints from back to front, as later shapes cover earlier ones: back arm, legs, tunic, head,
    // front arm, question mark. Legs and question mark stay outside the lean, so the feet keep to
    // the floor and the mark stays upright.
    void draw(cairo_t* cr, const GoblinPose& p) const {
        const double f = p.facing;
        // Shoulders close up as the body turns side-on. At facing 0 spread is 1 and they sit at 13
        // and 27; at facing 1 it is 0.45 and they sit at 15.35 and 24.65.
        const double spread = 1 - 0.55 * std::abs(f);
        const Point backShoulder{20 - 7 * spread - 1.5 * f + p.backShoulderShift, 36};
        const Point frontShoulder{20 + 7 * spread + 1.5 * f, 36};

        cairo_save(cr);
        // Turns about the hips and moves them down by bob. The legs come between the back arm and
        // the tunic, so this transform is dropped for them and set up again below; both copies
        // must agree or the arm leaves its shoulder.
        cairo_translate(cr, Hips.x, Hips.y + p.bob);
        cairo_rotate(cr, p.lean);
        cairo_translate(cr, -Hips.x, -Hips.y);
        if (!p.backArmInFront)
            drawArm(cr, backShoulder, p.backArm, shade(tribe_.skin, -0.25), p.missileInHand, std::nullopt, p.backReach);
        cairo_restore(cr);

        const Point hips{Hips.x, Hips.y + p.bob};
        drawLeg(cr, hips + Point{-3, 0}, p.farFoot, shade(tribe_.skin, -0.25), f);
        drawLeg(cr, hips + Point{3, 0}, p.nearFoot, tribe_.skin, f);

        cairo_save(cr);
        cairo_translate(cr, hips.x, hips.y);
        cairo_rotate(cr, p.lean);
        cairo_translate(cr, -Hips.x, -Hips.y);
        drawTunic(cr, f);
        drawHead(cr, p);
        // The same arm as above, painted here instead when it must pass over tunic and head, as in
        // the throw. It then takes the full skin colour rather than the darker far-side one.
        if (p.backArmInFront)
            drawArm(cr, backShoulder, p.backArm, tribe_.skin, p.missileInHand, std::nullopt, p.backReach);
        drawArm(cr, frontShoulder, p.frontArm, tribe_.skin, false, p.scratch, 14.5);
        cairo_restore(cr);
        drawQuery(cr, {31, 2}, p.query);
    }

private:
    // The foot is a point on the sole. The limb stops 2.5 above it, and the shoe, painted
    // afterwards, hides the end.
    void drawLeg(cairo_t* cr, Point hip, Point foot, Rgb colour, double f) const {
        const Point knee = jointOf(hip, foot + Point{0, -2}, 8, 8, -1);
        drawLimb(cr, {hip, knee, foot + Point{0, -2.5}}, 6, colour);
        // Long pointed shoes, turned the way the goblin looks.
        const double toe = 4 + 4 * std::abs(f);
        // A goblin facing the viewer counts as looking right, so the shoes flip when facing turns
        // negative. Their length follows the size of the turn: toe is 4 at facing 0 and 8 at 1 or
        // -1.
        const double dir = f >= 0 ? 1 : -1;
        cairo_move_to(cr, foot.x - dir * 3.5, foot.y);
        cairo_curve_to(cr, foot.x - dir * 4.5, foot.y - 5, foot.x + dir * 1, foot.y - 5.5, foot.x + dir * toe,
                       foot.y - 3);
        cairo_curve_to(cr, foot.x + dir * (toe + 2.5), foot.y - 2.5, foot.x + dir * (toe + 3), foot.y - 4.5,
                       foot.x + dir * (toe + 2), foot.y - 5);
        cairo_curve_to(cr, foot.x + dir * (toe + 4.5), foot.y - 4, foot.x + dir * (toe + 3.5), foot.y,
                       foot.x + dir * toe, foot.y);
        cairo_close_path(cr);
        fillShaded(cr, shade(tribe_.tunic, -0.45), foot.x - 5, foot.y - 6, foot.x + 8, foot.y);
    }

    void drawArm(cairo_t* cr, Point shoulder, double angle, Rgb colour, bool missile, std::optional<Point> scratch,
                 double reach) const {
        // Sine goes to x and cosine to y, so 0 hangs straight down. The wound-up throw, angle -2.5
        // with reach 15, puts the hand 9 behind and 12 above the shoulder; 1.45 with reach 16.5
        // puts it 16.4 ahead and 2 below.
        Point hand = shoulder + Point{std::sin(angle), std::cos(angle)} * reach;
        // A scratch target overrides both angle and reach.
        if (scratch) hand = *scratch;
        // The elbow changes its bending side once the hand rises above the shoulder.
        const Point elbow = jointOf(shoulder, hand, 8.6, 8.6, hand.y < shoulder.y ? -1 : 1);
        drawLimb(cr, {shoulder, elbow, hand}, 5.5, colour);
        // Painted before the hand, so that the fist overlaps the missile and seems to grip it.
        if (missile) drawMissile(cr, tribe_, hand + Point{0, -3}, 5.5);
        ellipsePath(cr, hand.x, hand.y, 3.2, 3.2);
        fillShaded(cr, colour, hand.x - 3, hand.y - 3, hand.x + 3, hand.y + 3);
    }

    // The outline ignores facing; the turn shows in the details, with the knot sliding from 13
    // (back) through 20 to 27 (ahead) and the patch shifting slightly the other way. The hem falls
    // below the hips and covers the tops of the legs.
    void drawTunic(cairo_t* cr, double f) const {
        cairo_move_to(cr, 13, 35);
        cairo_curve_to(cr, 16, 31, 24, 31, 27, 35);
        cairo_curve_to(cr, 31, 41, 33, 49, 32, 56);
        cairo_curve_to(cr, 24, 58.5, 16, 58.5, 8, 56);
        cairo_curve_to(cr, 8, 49, 9, 41, 13, 35);
        cairo_close_path(cr);
        fillShaded(cr, tribe_.tunic, 8, 31, 32, 58);
        // A rope belt with a knot on the front side, and patches.
        cairo_move_to(cr, 9, 50);
        cairo_curve_to(cr, 16, 52, 24, 52, 31.5, 50);
        setColour(cr, palette::Outline);
        cairo_set_line_width(cr, 3.2);
        cairo_stroke_preserve(cr);
        setColour(cr, palette::Sun);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
        ellipsePath(cr, 20 + 7 * f, 51.5, 2, 2);
        fillFlat(cr, palette::Sun, 1.2);
        roundedRectPath(cr, 12 - 2 * f, 41, 5, 5, 1);
        setColour(cr, shade(tribe_.tunic, 0.3));
        cairo_fill_preserve(cr);
        setColour(cr, shade(tribe_.tunic, -0.5));
        cairo_set_line_width(cr, 0.9);
        cairo_stroke(cr);
    }

    // Turning is faked by sliding the features over the skull by different amounts: per unit of
    // facing the eyes move 4.5, the nose 6.5 and the mouth 4 beyond the head's own 1.5. Painting
    // order matters, as the skull hides the ear roots and the nose overlaps the eyes.
    void drawHead(cairo_t* cr, const GoblinPose& p) const {
        const double f = p.facing;
        const Point c{20 + 1.5 * f, 20};
        // Ears behind the head, tips up and out.
        for (int side = -1; side <= 1; side += 2) {
            const double base = c.x + side * 9.5 + 2 * f;
            // Shortens the ear on the side looked toward and lengthens the other. At facing 1 the
            // right ear runs from 33 to 41 and the left from 14 to 0; at facing 0 both are 11
            // long.
            const double tip = base + side * (11 - 3 * f * side);
            cairo_move_to(cr, base, c.y - 6);
            cairo_curve_to(cr, base + side * 5, c.y - 9, tip - side * 2, c.y - 12, tip, c.y - 13);
            cairo_curve_to(cr, tip - side * 3, c.y - 6, base + side * 4, c.y + 1, base, c.y + 3);
            cairo_close_path(cr);
            // At facing 0 neither side passes the test, so both ears take the darker shade.
            fillShaded(cr, side * f > 0 ? tribe_.skin : shade(tribe_.skin, -0.12), c.x - 20, c.y - 13, c.x + 20,
                       c.y + 3);
            cairo_move_to(cr, base + side * 1.5, c.y - 3);
            cairo_curve_to(cr, base + side * 4, c.y - 7, tip - side * 3, c.y - 10, tip - side * 1.5, c.y - 11);
            setColour(cr, shade(palette::Rose, -0.1));
            cairo_set_line_width(cr, 1.6);
            cairo_stroke(cr);
        }
        ellipsePath(cr, c.x, c.y, 12.5, 11.5);
        fillShaded(cr, tribe_.skin, c.x - 12, c.y - 12, c.x + 12, c.y + 12);
        // A floppy pointed cap, its tip flung back.
        cairo_move_to(cr, c.x - 11.5, c.y - 4);
        cairo_curve_to(cr, c.x - 10, c.y - 13, c.x + 8, c.y - 15, c.x + 11.5, c.y - 5);
        // The tip trails opposite to the facing, at x 0.5 for facing 1 and 8 for facing 0. The
        // bobble below repeats this expression and must change with it.
        cairo_curve_to(cr, c.x + 6, c.y - 14, c.x - 6 - 6 * f, c.y - 22, c.x - 12 - 9 * f, c.y - 19);
        cairo_curve_to(cr, c.x - 9 - 4 * f, c.y - 16, c.x - 12, c.y - 12, c.x - 11.5, c.y - 4);
        cairo_close_path(cr);
        fillShaded(cr, tribe_.cap, c.x - 14, c.y - 22, c.x + 10, c.y - 4);
        ellipsePath(cr, c.x - 12 - 9 * f, c.y - 19, 2.4, 2.4);
        fillFlat(cr, palette::Cream, 1.2);
        cairo_move_to(cr, c.x - 11.5, c.y - 4.5);
        cairo_curve_to(cr, c.x - 6, c.y - 8, c.x + 6, c.y - 8, c.x + 11.5, c.y - 5.5);
        setColour(cr, palette::Outline);
        cairo_set_line_width(cr, 3.4);
        cairo_stroke_preserve(cr);
        setColour(cr, shade(tribe_.cap, 0.45));
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);

        // Eyes close together above the hooked nose.
        const double gap = 4.8 * (1 - 0.2 * std::abs(f));
        for (int side = -1; side <= 1; side += 2) {
            // The brows of both eyes slope down toward the nose.
            Eye eye{{c.x + 4.5 * f + side * gap, c.y - 1.5},
                    4.2,
                    p.look,
                    0.5,
                    p.lid,
                    -0.8 * side,
                    tribe_.skin,
                    true,
                    p.knockedOut};
            drawEye(cr, eye);
        }
        const Point nose{c.x + 6.5 * f, c.y + 4};
        cairo_move_to(cr, nose.x - 3, nose.y - 3.5);
        // The hook's reach is scaled by facing: its lower end lies 5.5 ahead of the nose at 1 but
        // just 0.5 at 0, where the nose becomes a small blob.
        cairo_curve_to(cr, nose.x + 3 * f, nose.y - 4.5, nose.x + 7 * f, nose.y + 1, nose.x + 5 * f + 0.5, nose.y + 3);
        cairo_curve_to(cr, nose.x + 2 * f, nose.y + 4.5, nose.x - 3.5, nose.y + 3.5, nose.x - 3.5, nose.y);
        cairo_close_path(cr);
        fillShaded(cr, shade(tribe_.skin, 0.12), nose.x - 4, nose.y - 4, nose.x + 6, nose.y + 4);

        // A wide grin with two teeth, or a yell.
        const Point m{c.x + 4 * f, c.y + 8.5};
        // Above the threshold the mouth is an oval that grows with the value, 3.6 by 2.7 in radius
        // at 0.6 and 4 by 3.7 at 1. The teeth are added to either form.
        if (p.mouth > 0.1) {
            ellipsePath(cr, m.x, m.y, 3 + p.mouth, 1.2 + 2.5 * p.mouth);
            fillFlat(cr, shade(palette::Berry, -0.4), 1.3);
        } else {
            cairo_move_to(cr, m.x - 5.5, m.y - 1.2);
            cairo_curve_to(cr, m.x - 2, m.y + 2.2, m.x + 2, m.y + 2.2, m.x + 5.5, m.y - 1.2);
            cairo_close_path(cr);
            fillFlat(cr, shade(palette::Berry, -0.4), 1.3);
        }
        for (int side = -1; side <= 1; side += 2) {
            const double x = m.x + side * 2.4;
            cairo_move_to(cr, x - 1.2, m.y - 0.8);
            cairo_line_to(cr, x + 1.2, m.y - 0.8);
            cairo_line_to(cr, x, m.y + 1.8);
            cairo_close_path(cr);
            fillFlat(cr, palette::Cream, 0.8);
        }
    }

    // A reference, so the tribe must outlive this object.
    const GoblinTribe& tribe_;
};

// While the cosine is positive the foot swings forward, up to 5 off the floor; for the other half
// of the cycle it stays down and slides back. Phase 0 is mid-swing at centre, and a quarter cycle
// later the foot is down at its farthest forward.
Point strideFoot(double phase, double centre, double length) {
    return {centre + length * std::sin(phase), H - 5 * std::max(0.0, std::cos(phase))};
}

GoblinPose walkPose(int f) {
    // The 10 has to match the walk strip's frame count, or the loop would jump where it restarts.
    const double phase = loopPhase(f, 10);
    GoblinPose p;
    p.nearFoot = strideFoot(phase, 22, 7);
    // Half a cycle behind the near foot, so one foot is down while the other swings.
    p.farFoot = strideFoot(phase + M_PI, 18, 7);
    // The hips are lowest, by 1.6, when the feet are farthest apart and level out as they pass,
    // twice per cycle.
    p.bob = 1.6 * (1 - std::abs(std::cos(phase)));
    p.lean = 0.08;
    // The back arm swings with the near foot and the front arm with the far one, opposite limbs
    // together.
    p.backArm = 0.6 * std::sin(phase);
    p.frontArm = -0.6 * std::sin(phase);
    p.mouth = 0;
    return p;
}

// Turning around: from looking ahead, to the viewer, a look each way, a puzzled scratch of the head (frame 5, held
// longest) and a glance the other way; the game then walks it back.
GoblinPose turnPose(int f) {
    GoblinPose p;
    // Stops at -0.75, short of fully back. The feet match this: at frame 6 they have just crossed,
    // near at 19 and far at 21.
    p.facing = track(f, {{0, 1}, {2, 0}, {5, 0}, {6, -0.75}});
    p.look = {track(f, {{0, 0.5}, {2, 0}, {3, 1}, {4, -1}, {5, -0.4}, {6, -0.8}}), track(f, {{4, 0}, {5, -0.6}})};
    p.nearFoot = {track(f, {{0, 24}, {2, 25}, {6, 19}}), H};
    p.farFoot = {track(f, {{0, 16}, {2, 14}, {6, 21}}), H};
    p.backArm = track(f, {{0, 0.2}, {2, -0.3}, {6, 0.1}});
    p.frontArm = track(f, {{0, -0.2}, {2, 0.3}, {6, 0}});
    // Beside the skull, whose right edge is at 32.5 in this frame; the frontArm angle has no
    // effect here.
    if (f == 5) p.scratch = Point{34, 13};
    p.query = track(f, {{3, 0}, {5, 1}, {6, 0.6}});
    p.lid = f == 5 ? 0.45 : 0.25;
    return p;
}

// The throw: winds the missile back over the shoulder (frames 0 to 4), whips it forward (5) and follows through
// with the hand out front (6, held while the missile leaves).
GoblinPose throwPose(int f) {
    GoblinPose p;
    p.backArmInFront = true;
    // Frames 4 and 5 are neighbours on purpose of the motion: angles between -2.5 and 0.6 pass
    // through 0, so a frame between them would show the arm swinging down past the hip, not
    // overhead.
    p.backArm = track(f, {{0, 0.3}, {2, -1.7}, {4, -2.5}, {5, 0.6}, {6, 1.45}});
    p.backReach = track(f, {{0, 14.5}, {4, 15}, {6, 16.5}});
    p.backShoulderShift = track(f, {{0, 0}, {4, -1}, {5, 4}, {6, 6}});
    p.frontArm = track(f, {{0, -0.1}, {3, 0.9}, {5, 0.3}, {6, -0.5}});
    p.lean = track(f, {{0, 0}, {4, -0.16}, {5, 0.08}, {6, 0.16}});
    // The hand is empty in frame 6, where the separate shot strip takes over.
    p.missileInHand = f <= 5;
    p.mouth = track(f, {{3, 0}, {5, 0.8}, {6, 1}});
    p.lid = track(f, {{0, 0.3}, {4, 0.5}, {6, 0.2}});
    p.look = {1, 0};
    // The stance widens from 8 to 15. At frame 6 the near leg spans 15.2 from hip to ankle, close
    // to its limit of 16.
    p.nearFoot = {track(f, {{0, 24}, {4, 27}, {6, 29}}), H};
    p.farFoot = {track(f, {{0, 16}, {4, 13}, {6, 14}}), H};
    return p;
}

// Matches cairo_rotate about a pivot, for finding where a point of a rotated drawing ends up.
Point rotateAbout(Point p, Point pivot, double angle) {
    const double c = std::cos(angle), s = std::sin(angle);
    const Point d = p - pivot;
    return {pivot.x + d.x * c - d.y * s, pivot.y + d.x * s + d.y * c};
}

// Knocked silly: staggers back, the knees give, and it keels over onto its back; frame 9 is held until it goes.
void drawDeath(cairo_t* cr, const GoblinArt& art, int f) {
    // Near the heels but 8 above the floor, so that the body comes to rest about floor level when
    // it has turned onto its back.
    const Point pivot{12, 62};
    const double angle = track(f, {{0, -0.12}, {2, -0.28}, {4, -0.45}, {7, -1.42}});
    const double lying = track(f, {{4, 0}, {7, 1}});
    // Zero until the body starts to tip over at frame 4, then a twitch that dies down by frame 9.
    // The feet use it with opposite signs and so kick in turn.
    const double kick = lying * std::sin(f * 1.9) * track(f, {{7, 1}, {9, 0.2}});
    GoblinPose p;
    p.knockedOut = true;
    p.mouth = 0.6;
    p.backArm = track(f, {{0, -1.2}, {3, -2.2}, {7, -2.8}});
    p.frontArm = track(f, {{0, -1.6}, {3, 2.4}, {7, 2.9}});
    // Given before the fall's rotation. The lying target (36, 58) ends near (12, 38) once turned
    // by -1.42, which leaves the feet up in the air.
    p.nearFoot = lerp(Point{26, H}, Point{36, 58 + 2 * kick}, lying);
    p.farFoot = lerp(Point{16, H}, Point{32, 52 - 2 * kick}, lying);
    p.bob = track(f, {{1, 0}, {4, 6}, {7, 4}});
    cairo_save(cr);
    cairo_translate(cr, pivot.x, pivot.y);
    cairo_rotate(cr, angle);
    cairo_translate(cr, -pivot.x, -pivot.y);
    art.draw(cr, p);
    cairo_restore(cr);
    // The stars are drawn after the restore so that their ring stays upright, and the head's place
    // must therefore be worked out by hand. At frame 7, with bob 4, it goes from (20, 24) to about
    // (-24, 48).
    const Point head = rotateAbout({20, 20 + p.bob}, pivot, angle);
    drawDizzyStars(cr, head + Point{2, -13}, 10, 3.5, f * 0.9);
}

}  // namespace

// The order of the calls sets the strip numbers, so moving or inserting one renumbers all that
// follow. Each frame count must also agree with the last key frames of its pose function, such as
// 7 for keys up to 6.
std::vector<EnemyStrip> drawGoblin(EnemyBodySize size, const GoblinTribe& tribe) {
    const GoblinArt art(tribe);
    const FrameBox box{size.widthPixels(), size.heightPixels(), 16, 46, 14};
    EnemySheet sheet(box, size, W, H, PairOrder::LeftFirst);
    // Strip numbers: the even one of each pair faces left.
    sheet.pair("walk", 10, [&](cairo_t* cr, int f) { art.draw(cr, walkPose(f)); });   // 0, 1
    sheet.pair("turn", 7, [&](cairo_t* cr, int f) { art.draw(cr, turnPose(f)); });    // 2, 3
    sheet.pair("throw", 7, [&](cairo_t* cr, int f) { art.draw(cr, throwPose(f)); });  // 4, 5
    // A single strip serves both directions, so it takes one number and the death pair starts at
    // 7, left-facing first.
    sheet.add({tribe.throwsFlask ? "flask.thd" : "rock.thd",                          // 6
               drawShot(0, 0, 20, 20, true, [&](cairo_t* cr) {
                   // Fits the 20 by 20 frame: the flask reaches from about 1 at the cork to 18.6
                   // at the bottom.
                   drawMissile(cr, tribe, {10, 10.5}, 7);
               })});
    sheet.pair("death", 10, [&](cairo_t* cr, int f) { drawDeath(cr, art, f); });  // 7, 8
    return sheet.take();
}

}  // namespace blixes
