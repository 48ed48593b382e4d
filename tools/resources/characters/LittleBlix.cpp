/*
 * Paints one small rose-coloured figure with cairo and assembles the rows of her animation.
 * littleBlixSheet() hands the shared art object and one default pose to the row builders, which
 * get their pictures through the virtual draw(). draw() turns the pose into joints with poseRig()
 * and paints limbs, body and head from the farthest to the nearest, so the order of its calls is
 * the depth order. The helpers above the class each undo their own transform before returning. The
 * art object holds no data, so a picture depends only on the Figure and the constants here.
 */
#include "resources/characters/LittleBlix.h"

#include <cmath>

#include "resources/characters/BodyParts.h"
#include "resources/characters/CommonRows.h"
#include "resources/characters/Rig.h"

namespace blixes::art {

namespace {

constexpr CellSize Cell{30, 80};
constexpr double Ground = 80;
constexpr Rgb Skin = palette::Rose;
constexpr Rgb Shoes = palette::Plum;

// Thigh and shin together reach 17 pixels, while the plans put 16.5 between the hips (y 59) and
// the feet (y 75.5). At rest the legs are therefore almost straight; changing a length or a plan
// alters how much the knees bend.
constexpr double Thigh = 8.5, Shin = 8.5, LegWidth = 5;
constexpr double UpperArm = 8, Forearm = 7.8, ArmWidth = 3.4, HandSize = 2.6;
constexpr double HeadRx = 12.8, HeadRy = 12.3;

const RigPlan SidePlan{{15, 58}, {16.5, 59}, {13.5, 59}, {17.5, 43}, {12.5, 43},
                       {16, 25}, {19, 56},   {11, 56},   {18, 75.5}, {12.5, 75.5}};
// The view from behind uses this plan too, so the near hand and foot are on the right of the
// picture in both views.
const RigPlan FrontPlan{{15, 58}, {18, 59},   {12, 59},  {22.5, 44.5}, {7.5, 44.5},
                        {15, 25}, {24.5, 56}, {5.5, 56}, {18.5, 75.5}, {11.5, 75.5}};

constexpr LimbStyle Limbs{Thigh, Shin, LegWidth, UpperArm, Forearm, ArmWidth, HandSize, 5, 5.5, -0.12, Skin, Shoes, Ground};

void body(cairo_t* cr, const RigPlan& plan, const Figure& f) {
    cairo_save(cr);
    enterTorso(cr, plan, f);
    blob(cr, {15, 50.5}, f.view == View::Side ? 9.5 : 10, 14.5, Skin);
    if (f.view != View::Back) {
        cairo_new_path(cr);
        // The figure is drawn facing right, so from the side the pale belly sits 2.5 pixels
        // forward of the middle. From behind it is left out altogether.
        const double cx = f.view == View::Side ? 17.5 : 15;
        ellipsePath(cr, cx, 54.5, f.view == View::Side ? 5 : 6.5, 8.5);
        setColour(cr, shade(Skin, 0.55));
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void tuft(cairo_t* cr) {
    const Rgb hair = shade(Skin, -0.3);
    // Both strands are in one path and stroked twice: 4.6 wide in the outline colour, then 2.4
    // wide in the hair colour, which leaves a 1.1 pixel rim on either side. Stroking the strands
    // one after the other would draw the second rim across the first strand.
    for (int pass = 0; pass < 2; ++pass) {
        const double w = pass == 0 ? 4.6 : 2.4;
        const Rgb c = pass == 0 ? palette::Outline : hair;
        cairo_new_path(cr);
        cairo_move_to(cr, -1, -11);
        cairo_curve_to(cr, -4, -15, -6, -19, -3, -22);
        cairo_curve_to(cr, -1, -24, 3, -23, 2.5, -20);
        cairo_move_to(cr, 2, -11);
        cairo_curve_to(cr, 3, -14, 5, -16, 7, -15.5);
        setColour(cr, c);
        cairo_set_line_width(cr, w);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
}

void head(cairo_t* cr, const Rig& rig, const Figure& f) {
    cairo_save(cr);
    enterHead(cr, rig, f);
    // Goes before the skull so that the roots at y -11 vanish behind it; the top of the skull is
    // at y -12.3.
    tuft(cr);
    blob(cr, {0, 0}, HeadRx, HeadRy, Skin);
    Face face = f.face;
    switch (f.view) {
        case View::Side:
            // Shifts the pupils forward, towards where she is heading. A look of 0 becomes 0.45,
            // and 0.8 is capped at 1, the end of the range.
            face.look.x = std::min(1.0, face.look.x + 0.45);
            // Brows appear only when the feeling is strong, whether resolve or worry; the resting
            // face has none.
            if (std::abs(face.brow) > 0.3) {
                brow(cr, {-2.4, -7.6}, 2.3, face.brow, -1, 1.2);
                brow(cr, {6, -8.2}, 2.8, face.brow, 1, 1.2);
            }
            eye(cr, {-2.4, 0}, 3.2, 4.9, face, Skin, -1);
            eye(cr, {6, 0}, 4, 5.4, face, Skin, 1);
            blush(cr, {10.4, 5}, 1.8, 1.3, Skin);
            mouth(cr, {6.8, 8}, 5.4, face.mouth);
            break;
        case View::Front:
            if (std::abs(face.brow) > 0.3) {
                brow(cr, {-5, -7.4}, 2.8, face.brow, -1, 1.2);
                brow(cr, {5, -7.4}, 2.8, face.brow, 1, 1.2);
            }
            eye(cr, {-5, 0.5}, 4.1, 5.4, face, Skin, -1);
            eye(cr, {5, 0.5}, 4.1, 5.4, face, Skin, 1);
            blush(cr, {-9.4, 6.2}, 2.2, 1.4, Skin);
            blush(cr, {9.4, 6.2}, 2.2, 1.4, Skin);
            mouth(cr, {0, 8}, 5.6, face.mouth);
            break;
        case View::Back:
            // The back of the head: a soft swirl where the tuft grows from.
            cairo_new_path(cr);
            cairo_arc(cr, 0.5, -5, 3, 0.5, 4.2);
            setColour(cr, shade(Skin, -0.2));
            cairo_set_line_width(cr, 1.1);
            cairo_stroke(cr);
            break;
    }
    cairo_restore(cr);
    // An angle of 0 is a valid start for the circling, so only negative values mean no stars. This
    // comes after the restore: the ring is placed from rig.head and does not pass through the
    // transform of enterHead().
    if (f.stars >= 0) headStars(cr, rig.head + Vec{0, -12}, 13, 3.2, f.stars);
}

class LittleBlixArt final : public CharacterArt {
public:
    CellSize cell() const override { return Cell; }
    // The points {19, 56} and {11, 56} repeat the resting hands of SidePlan; keep the two in step.
    Gait gait() const override { return {5.5, 4.5, 1.4, 4.5, 8, 24, {19, 56}, {11, 56}, {25, 47}, 3.5, 0}; }
    PortraitLayout portrait() const override { return {{8, 6, 88, 86}, {15, 30}, 1.95, {0, 4}}; }

    void draw(cairo_t* cr, const Figure& f) const override {
        placeFigure(cr, f, Cell);
        const RigPlan& plan = f.view == View::Side ? SidePlan : FrontPlan;
        const Rig r = poseRig(plan, f);
        switch (f.view) {
            case View::Side:
                // The body hides the tops of both legs and of the far arm. The near arm comes
                // last, so it can pass in front of the body and the face.
                drawArm(cr, Limbs, r.shoulderFar, r.handFar, -1, -0.18);
                drawLeg(cr, Limbs, r.hipFar, r.footFar, 1, 1, -0.15);
                drawLeg(cr, Limbs, r.hipNear, r.footNear, 1, 1, 0);
                body(cr, plan, f);
                head(cr, r, f);
                drawArm(cr, Limbs, r.shoulderNear, r.handNear, -1, 0);
                break;
            case View::Front:
                drawLeg(cr, Limbs, r.hipFar, r.footFar, -1, -0.3, 0);
                drawLeg(cr, Limbs, r.hipNear, r.footNear, 1, 0.3, 0);
                body(cr, plan, f);
                head(cr, r, f);
                // Arms follow the head here, so a raised hand shows in front of the face.
                drawArm(cr, Limbs, r.shoulderFar, r.handFar, outwardBend(r.shoulderFar, r.handFar, -1), 0);
                drawArm(cr, Limbs, r.shoulderNear, r.handNear, outwardBend(r.shoulderNear, r.handNear, 1), 0);
                break;
            case View::Back:
                drawLeg(cr, Limbs, r.hipFar, r.footFar, -1, 0, 0);
                drawLeg(cr, Limbs, r.hipNear, r.footNear, 1, 0, 0);
                body(cr, plan, f);
                drawArm(cr, Limbs, r.shoulderFar, r.handFar, outwardBend(r.shoulderFar, r.handFar, -1), -0.1);
                drawArm(cr, Limbs, r.shoulderNear, r.handNear, outwardBend(r.shoulderNear, r.handNear, 1), -0.1);
                // Seen from behind, raised hands are beyond the head, so the head must cover them.
                head(cr, r, f);
                break;
        }
    }

    void idleGesture(Figure& f, double a) const override {
        // She turns to the player and waves.
        f.handNear = f.handNear + Vec{10, -25} * a;
        // At a = 1 the look is -0.45, which cancels the 0.45 that head() adds in the side view, so
        // her pupils end up centred on the player.
        f.face.look = lerp(f.face.look, Vec{-0.45, 0.1}, a);
        f.face.mouth = a > 0.5 ? Mouth::Grin : Mouth::Smile;
        f.face.brow = 0.2 * a;
        f.headTilt += 0.1 * a;
        f.lean -= 0.05 * a;
    }
};

}  // namespace

// The object is built on the first call and lives until the program ends, so callers may keep the
// reference.
const CharacterArt& littleBlixArt() {
    static const LittleBlixArt art;
    return art;
}

// A row's number is its place in the push order, so inserting or dropping a line renumbers all
// later rows. hurtLeft is row 9 and hurtRight row 10 here, the reverse of Mr Blix's sheet.
Sheet littleBlixSheet() {
    const CharacterArt& art = littleBlixArt();
    const Figure side;
    Sheet sheet;
    sheet.push_back({"portrait.thd", portraitRow(art)});
    sheet.push_back({"idleRight.thd", idleRow(art, Facing::Right, side, IdleKind::Gesture)});
    sheet.push_back({"idleLeft.thd", idleRow(art, Facing::Left, side, IdleKind::Gesture)});
    sheet.push_back({"walkRight.thd", walkRow(art, Facing::Right, side)});
    sheet.push_back({"walkLeft.thd", walkRow(art, Facing::Left, side)});
    sheet.push_back({"climb.thd", climbRow(art)});
    sheet.push_back({"longFall.thd", longFallRow(art)});
    sheet.push_back({"gap.thd", gapRow()});
    sheet.push_back({"death.thd", deathRow(art)});
    sheet.push_back({"hurtLeft.thd", hurtRow(art, Facing::Left, side)});
    sheet.push_back({"hurtRight.thd", hurtRow(art, Facing::Right, side)});
    sheet.push_back({"appear.thd", appearanceRow(art)});
    sheet.push_back({"recover.thd", recoverRow(art)});
    sheet.push_back({"ladderIdle.thd", ladderIdleRow(art)});
    sheet.push_back({"drown.thd", drowningRow(art)});
    // These four empty rows keep the work row at number 19.
    for (int row = 15; row <= 18; ++row)
        sheet.push_back({"gap.thd", gapRow()});
    sheet.push_back({"work.thd", workRow(art, side)});
    return sheet;
}

}  // namespace blixes::art
