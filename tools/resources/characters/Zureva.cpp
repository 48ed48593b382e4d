/*
 * Paints Zureva in whatever pose a Figure describes and renders the rows of his sheet. Each row
 * maker here builds a fresh Figure per frame, bends it into that frame's pose and hands it to
 * ZurevaArt::draw, which places the figure, works out the joints and paints the parts from back to
 * front. The flying stick is the exception, as it is painted without him. zurevaSheet joins these
 * rows with the shared ones in a fixed order, because a row's position is its number.
 */
#include "resources/characters/Zureva.h"

#include <algorithm>
#include <cmath>

#include "resources/characters/BodyParts.h"
#include "resources/characters/CommonRows.h"
#include "resources/characters/Rig.h"

namespace blixes::art {

namespace {

constexpr CellSize Cell{40, 90};
// Equal to Cell's height, the line placeFigure turns and scales about, so a squashed figure keeps
// its soles on it.
constexpr double Ground = 90;
constexpr Rgb Skin = palette::Cocoa;
constexpr Rgb Band = palette::Tangerine;
constexpr Rgb Boots{0.30, 0.19, 0.14};
constexpr Rgb Wood{0.86, 0.64, 0.36};

// Thigh and shin add up to 32.5, while SidePlan's near hip and ankle are about 31.5 apart, so the
// leg reaches the ground at rest with a little to spare. Lengthening the plan without the limbs
// would use that up.
constexpr double Thigh = 16.5, Shin = 16, LegWidth = 4.6;
constexpr double UpperArm = 13, Forearm = 12.5, ArmWidth = 3.6, HandSize = 2.9;
constexpr double HeadRx = 8.6, HeadRy = 9.4;
constexpr double StickLength = 34, StickWidth = 2.8;

// Filled by position in RigPlan's field order. He faces right, so the near hand and foot rest a
// little ahead of the far ones.
const RigPlan SidePlan{{19, 53},   {21, 54},   {17, 54}, {22, 27},     {17, 27},
                       {21.5, 12}, {24.5, 50}, {15, 50}, {22.5, 85.5}, {16, 85.5}};
// Serves the back view as well: the near limbs stay on the right of the cell in both.
const RigPlan FrontPlan{{20, 53}, {22.5, 54}, {17.5, 54}, {26.5, 28},   {13.5, 28},
                        {20, 12}, {28.5, 50}, {11.5, 50}, {23.5, 85.5}, {16.5, 85.5}};

constexpr LimbStyle Limbs{Thigh, Shin, LegWidth, UpperArm, Forearm, ArmWidth, HandSize, 5.5, 5, -0.2, Skin, Boots, Ground};

// The stick from end to end: a wooden staff with dark knobbed tips.
void stick(cairo_t* cr, Vec bottom, Vec top) {
    tube(cr, bottom, top, StickWidth, Wood);
    const Vec d = top - bottom;
    const Vec band = bottom + d * 0.55;
    // A ring across the staff, 55 % of the way up. (-d.y, d.x) is perpendicular to it; on a staff
    // of 34 the ring is about 4.1 long and so sticks out past the 2.8 width.
    cairo_new_path(cr);
    cairo_move_to(cr, band.x - d.y * 0.06, band.y + d.x * 0.06);
    cairo_line_to(cr, band.x + d.y * 0.06, band.y - d.x * 0.06);
    setColour(cr, shade(Wood, -0.35));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    ball(cr, top, 2.3, shade(Wood, -0.3), 1.2);
    ball(cr, bottom, 1.9, shade(Wood, -0.3), 1.2);
}

// An angle of 0 points the staff straight up and a positive one tips it forward. stickGrip is the
// share of the length below the hand: 0.4 leaves 13.6 below and 20.4 above.
void stickInHand(cairo_t* cr, Vec hand, const Figure& f) {
    const Vec d{std::sin(f.stickAngle), -std::cos(f.stickAngle)};
    stick(cr, hand - d * (StickLength * f.stickGrip), hand + d * (StickLength * (1 - f.stickGrip)));
}

// The ends are fixed points in the torso's space, so the stick bobs and leans with him, and
// stickAngle and stickGrip have no effect here.
void stickOnBack(cairo_t* cr, const RigPlan& plan, const Figure& f) {
    cairo_save(cr);
    enterTorso(cr, plan, f);
    stick(cr, {10, 58}, {29, 24});
    cairo_restore(cr);
}

// The outline is written in resting cell coordinates; enterTorso carries it to the same place as
// the shoulders and hips from poseRig.
void torso(cairo_t* cr, const RigPlan& plan, const Figure& f) {
    cairo_save(cr);
    enterTorso(cr, plan, f);
    const double dx = f.view == View::Side ? 0 : 0.5;
    cairo_new_path(cr);
    cairo_move_to(cr, 13.5 + dx, 25);
    cairo_curve_to(cr, 17 + dx, 22.5, 22 + dx, 22.5, 26.5 + dx, 25);
    cairo_curve_to(cr, 28 + dx, 33, 26.5 + dx, 45, 25 + dx, 55);
    cairo_curve_to(cr, 24 + dx, 59, 15 + dx, 59, 14 + dx, 55);
    cairo_curve_to(cr, 13 + dx, 45, 11.5 + dx, 33, 13.5 + dx, 25);
    cairo_close_path(cr);
    fillShaded(cr, Skin, 12, 23, 28, 59);
    if (f.view != View::Back) {
        // A pale chest and a belt.
        cairo_new_path(cr);
        // In profile the chest faces right, so the pale patch moves forward and gets narrower.
        const double cx = f.view == View::Side ? 22.5 : 20.5;
        ellipsePath(cr, cx, 38, f.view == View::Side ? 3.2 : 4.5, 9);
        setColour(cr, shade(Skin, 0.4));
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, 14, 50.5);
    cairo_line_to(cr, 25.5 + dx, 50.5);
    setColour(cr, Band);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Expects the head's space on cr, with the origin at the head's middle. The tails are painted
// before the clip because they hang outside the head.
void headband(cairo_t* cr, const Figure& f, bool tails) {
    if (tails) {
        // The loose ends flutter behind.
        const double s = std::sin(f.phase * 2), k = std::cos(f.phase * 2 + 1);
        tube(cr, {-7, -4}, {-13.5, -2.5 + 1.6 * s}, 1.8, Band);
        tube(cr, {-7, -3.5}, {-12.5, 1 + 1.6 * k}, 1.8, Band);
    }
    // The clip trims the straight band to the curve of the head. A clip can only shrink, so the
    // restore is what lets later parts paint outside it.
    cairo_save(cr);
    cairo_new_path(cr);
    ellipsePath(cr, 0, 0, HeadRx, HeadRy);
    cairo_clip(cr);
    cairo_rectangle(cr, -HeadRx - 1, -7.6, 2 * HeadRx + 2, 3.1);
    setColour(cr, Band);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Side and front views paint this before the head, so the skull covers the lower edge and leaves
// the tufts; the back view paints it on top.
void hair(cairo_t* cr, double forward) {
    const Rgb c = shade(Skin, -0.5);
    cairo_new_path(cr);
    cairo_move_to(cr, -7.5 + forward, -4);
    cairo_line_to(cr, -9.5 + forward, -10);
    cairo_line_to(cr, -4.5 + forward, -7.5);
    cairo_line_to(cr, -3 + forward, -12);
    cairo_line_to(cr, 0.5 + forward, -8);
    cairo_line_to(cr, 3.5 + forward, -11.5);
    cairo_line_to(cr, 4.5 + forward, -6);
    cairo_close_path(cr);
    setColour(cr, c);
    cairo_fill_preserve(cr);
    outline(cr, 1.4);
}

void head(cairo_t* cr, const Rig& rig, const Figure& f) {
    cairo_save(cr);
    enterHead(cr, rig, f);
    // A copy, since the side view changes the gaze and the Figure is const.
    Face face = f.face;
    switch (f.view) {
        case View::Side:
            hair(cr, -1);
            headband(cr, f, false);
            blob(cr, {0, 0}, HeadRx, HeadRy, Skin, 1.8);
            headband(cr, f, true);
            // In profile he looks ahead: the gaze moves forward by 0.5 and stops at 1, so
            // slideRow's 0.6 becomes 1 rather than 1.1.
            face.look.x = std::min(1.0, face.look.x + 0.5);
            brow(cr, {-1.5, -4.8}, 1.8, face.brow + 0.3, -1, 1.4);
            brow(cr, {4, -5}, 2.4, face.brow + 0.3, 1, 1.5);
            eye(cr, {-1.3, -0.8}, 2.3, 3.4, face, Skin, -1);
            eye(cr, {4.4, -0.6}, 2.9, 3.7, face, Skin, 1);
            ball(cr, {9, 2.4}, 2.6, shade(Skin, -0.08), 1.3);
            mouth(cr, {5.2, 6.4}, 5.4, face.mouth);
            break;
        case View::Front:
            hair(cr, 0);
            blob(cr, {0, 0}, HeadRx, HeadRy, Skin, 1.8);
            headband(cr, f, false);
            brow(cr, {-3.6, -4.6}, 2.4, face.brow + 0.3, -1, 1.5);
            brow(cr, {3.6, -4.6}, 2.4, face.brow + 0.3, 1, 1.5);
            eye(cr, {-3.7, -0.6}, 2.9, 3.7, face, Skin, -1);
            eye(cr, {3.7, -0.6}, 2.9, 3.7, face, Skin, 1);
            ball(cr, {0, 2.8}, 2.1, shade(Skin, -0.08), 1.3);
            mouth(cr, {0, 6.4}, 6, face.mouth);
            break;
        case View::Back: {
            blob(cr, {0, 0}, HeadRx, HeadRy, Skin, 1.8);
            // The back of his head is mostly hair.
            cairo_save(cr);
            cairo_new_path(cr);
            ellipsePath(cr, 0, 0, HeadRx, HeadRy);
            cairo_clip(cr);
            cairo_new_path(cr);
            // Raised by 3 and shorter than the head, so it ends at y 5.4 and leaves a strip of
            // skin at the nape, down to 9.4.
            ellipsePath(cr, 0, -3, HeadRx + 1, HeadRy - 1);
            setColour(cr, shade(Skin, -0.5));
            cairo_fill(cr);
            cairo_restore(cr);
            // The hair has covered the inner half of the head's outline, so it is drawn again once
            // the clip is lifted.
            cairo_new_path(cr);
            ellipsePath(cr, 0, 0, HeadRx, HeadRy);
            outline(cr, 1.8);
            hair(cr, 0);
            headband(cr, f, false);
            // The knot at the back and one loose end hanging from it.
            tube(cr, {0.5, -6}, {3.5 + std::cos(f.phase * 2), 0}, 1.5, Band);
            ball(cr, {0, -6.2}, 1.7, Band, 1.0);
            break;
        }
    }
    cairo_restore(cr);
    // Outside the head's space, so the stars stay level while the head tilts. A negative value
    // means no stars.
    if (f.stars >= 0) headStars(cr, rig.head + Vec{0, -9}, 12, 3, f.stars, 3, 2.4);
}

// The lower end gets the same bob and lean as the joints in poseRig; rig.hip already includes the
// bob. The upper end sits inside the head, so the head must be painted afterwards to hide it.
void neck(cairo_t* cr, const Figure& f, const Rig& rig) {
    tube(cr, rotateAbout(Vec{20, 26 + f.bob}, rig.hip, f.lean), rig.head + Vec{-0.5, 6}, 4, shade(Skin, -0.1));
}

// Holds no state of its own: everything that varies comes in through the Figure, so one shared
// const instance can serve all the rows.
class ZurevaArt final : public CharacterArt {
public:
    CellSize cell() const override { return Cell; }
    // The points (24.5, 50) and (15, 50) are the same as SidePlan's resting handNear and handFar.
    Gait gait() const override { return {8, 5, 1.6, 6, 11, 40, {24.5, 50}, {15, 50}, {33.5, 44}, 5, 0}; }
    PortraitLayout portrait() const override { return {{-4, 3, 76, 83}, {20, 19}, 2.5, {0, 6}}; }

    // Leaves placeFigure's transform on cr. Whatever a row paints after this call moves, turns and
    // scales with him; whatever it paints before stays in plain cell coordinates.
    void draw(cairo_t* cr, const Figure& f) const override {
        placeFigure(cr, f, Cell);
        const RigPlan& plan = f.view == View::Side ? SidePlan : FrontPlan;
        const Rig r = poseRig(plan, f);
        switch (f.view) {
            case View::Side:
                // Painted first, so that his body covers the middle of the stick.
                if (f.stick == Stick::OnBack) stickOnBack(cr, plan, f);
                // In profile both arms bend the same way, and so do both legs, so the pairs share
                // their bend values.
                drawArm(cr, Limbs, r.shoulderFar, r.handFar, -1, -0.2);
                drawLeg(cr, Limbs, r.hipFar, r.footFar, 1, 1, -0.15);
                drawLeg(cr, Limbs, r.hipNear, r.footNear, 1, 1, 0);
                torso(cr, plan, f);
                neck(cr, f, r);
                head(cr, r, f);
                // Before the near arm, so that the hand closes over the staff.
                if (f.stick == Stick::InHand) stickInHand(cr, r.handNear, f);
                drawArm(cr, Limbs, r.shoulderNear, r.handNear, -1, 0);
                break;
            case View::Front:
                drawLeg(cr, Limbs, r.hipFar, r.footFar, -1, -0.3, 0);
                drawLeg(cr, Limbs, r.hipNear, r.footNear, 1, 0.3, 0);
                if (f.stick == Stick::OnBack) stickOnBack(cr, plan, f);
                torso(cr, plan, f);
                neck(cr, f, r);
                head(cr, r, f);
                // From the front the arms mirror each other, so they take opposite signs.
                drawArm(cr, Limbs, r.shoulderFar, r.handFar, outwardBend(r.shoulderFar, r.handFar, -1), 0);
                if (f.stick == Stick::InHand) stickInHand(cr, r.handNear, f);
                drawArm(cr, Limbs, r.shoulderNear, r.handNear, outwardBend(r.shoulderNear, r.handNear, 1), 0);
                break;
            case View::Back:
                drawLeg(cr, Limbs, r.hipFar, r.footFar, -1, 0, 0);
                drawLeg(cr, Limbs, r.hipNear, r.footNear, 1, 0, 0);
                torso(cr, plan, f);
                drawArm(cr, Limbs, r.shoulderFar, r.handFar, outwardBend(r.shoulderFar, r.handFar, -1), -0.1);
                drawArm(cr, Limbs, r.shoulderNear, r.handNear, outwardBend(r.shoulderNear, r.handNear, 1), -0.1);
                neck(cr, f, r);
                head(cr, r, f);
                // His back is towards the viewer, so the stick goes on last, over everything. A
                // stick in hand is shown here too: only Gone hides it.
                if (f.stick != Stick::Gone) stickOnBack(cr, plan, f);
                break;
        }
    }

    // Blends the gesture over the pose already in f by the amount a: 0 changes nothing and 1 gives
    // the full gesture, so it can ease in and out.
    void idleGesture(Figure& f, double a) const override {
        // He plants his stick and leans on it, a hand on his hip, and gives the player a look.
        f.stickGrip = lerp(f.stickGrip, 0.95, a);
        f.stickAngle = lerp(f.stickAngle, 0.08, a);
        f.handNear = f.handNear + Vec{4, 4} * a;
        f.handFar = f.handFar + Vec{-3, -8} * a;
        f.face.look = lerp(f.face.look, Vec{-0.6, 0.1}, a);
        f.face.brow += 0.3 * a;
        f.headTilt += 0.08 * a;
        f.lean -= 0.03 * a;
    }
};

// Frames 0 to 4 wind up, frame 5 whips forward, and frames 6 to 9 hold the follow-through.
Picture throwRow(const CharacterArt& art, Facing facing) {
    return renderRow(Cell, 10, facing, [&](cairo_t* cr, int frame) {
        // Frames past 6 repeat it, which makes the hold.
        const int k = std::min(frame, 6);
        Figure f;
        // Sets the base stance. The lines below add to its hands, feet and lean, so it has to come
        // first.
        walkPose(f, art.gait(), 0);
        f.face.brow = 0.8;
        if (k <= 4) {
            // Winding up: the stick swings back over his shoulder.
            const double t = easeInOut(k / 4.0);
            f.handNear = f.handNear + Vec{-9, -25} * t;
            f.handFar = f.handFar + Vec{8, -9} * t;
            f.stickAngle = lerp(0.35, -1.3, t);
            f.lean += -0.12 * t;
            f.footNear.x += 2 * t;
        } else if (k == 5) {
            // The whip forward.
            f.handNear = f.handNear + Vec{4, -22};
            f.handFar = f.handFar + Vec{-4, -4};
            f.stickAngle = 1.35;
            f.stickGrip = 0.55;
            f.lean += 0.08;
            f.footNear.x += 3;
            f.face.mouth = Mouth::Open;
        } else {
            // Let go: the arm follows through, the hand open after the stick.
            f.stick = Stick::Gone;
            f.handNear = f.handNear + Vec{12, -13};
            f.handFar = f.handFar + Vec{-6, -2};
            f.lean += 0.14;
            f.footNear.x += 3;
            f.face.mouth = Mouth::Grin;
        }
        art.draw(cr, f);
        // The arc sweeps over his shoulder from behind to the front, along the way the stick has
        // just come.
        if (k == 5) streak(cr, {22, 30}, 18, -2.6, -0.9, 1.8);
    });
}

// The stick flying, spinning about its middle: right at (28, 45), left at (12, 45), so that it leaves his hand
// at the height of his hand.
Picture thrownStickRow(bool right) {
    // The two centres mirror each other about x 20, the middle of the cell. renderInBox does not
    // mirror, so the left row sets its own centre and spin.
    const double cx = right ? 28 : 12, cy = 45, spin = right ? 1 : -1;
    return renderInBox({-10, 22, 52, 68}, 10, [&](cairo_t* cr, int frame) {
        // Ten steps of 36 degrees make one full turn, so frame 9 leads back into frame 0 without a
        // jump.
        const double a = spin * (0.3 + 2 * M_PI * frame / 10);
        const Vec d{std::cos(a) * StickLength * 0.46, std::sin(a) * StickLength * 0.46};
        const double r = StickLength * 0.46;
        for (int end = 0; end < 2; ++end) {
            // The tips are half a turn apart. Each streak covers 0.95 to 0.25 radians behind its
            // tip, and multiplying by spin keeps it behind when the stick turns the other way.
            const double tip = a + end * M_PI;
            streak(cr, {cx, cy}, r - 1.5, tip - spin * 0.95, tip - spin * 0.25, 1.6);
        }
        stick(cr, Vec{cx, cy} - d, Vec{cx, cy} + d);
    });
}

// Frames 0 to 2 raise the stick, 3 and 4 swing it, 5 and 6 hold the blow, and 7 to 9 recover. Each
// stage starts from the values where the last one ended (angle -0.8, then 2.0; grip 0.25, then
// 0.5), so a change to one end needs the same change in the next stage, or the pose jumps.
Picture hitRow(const CharacterArt& art, Facing facing) {
    return renderRow(Cell, 10, facing, [&](cairo_t* cr, int frame) {
        Figure f;
        walkPose(f, art.gait(), 0);
        f.face.brow = 1;
        f.face.mouth = Mouth::Flat;
        const Vec up{-3, -24}, strike{2, -6};
        if (frame <= 2) {
            // Up and back over the head.
            const double t = easeOut((frame + 1) / 3.0);
            f.handNear = f.handNear + up * t;
            f.stickAngle = lerp(0.35, -0.8, t);
            f.stickGrip = lerp(0.4, 0.25, t);
            f.lean += -0.1 * t;
        } else if (frame <= 4) {
            // The swing down and forward.
            const double t = (frame - 2) / 2.0;
            f.handNear = f.handNear + lerp(up, strike, t);
            f.stickAngle = lerp(-0.8, 2.0, t);
            f.stickGrip = lerp(0.25, 0.5, t);
            f.lean += lerp(-0.1, 0.15, t);
            f.footNear.x += 4 * t;
            f.face.mouth = Mouth::Open;
        } else {
            // The blow lands, then he draws back to stand.
            const double t = frame <= 6 ? 0.0 : easeInOut((frame - 6) / 4.0);
            f.handNear = f.handNear + strike * (1 - t);
            f.stickAngle = lerp(2.0, 0.35, t);
            f.stickGrip = lerp(0.5, 0.4, t);
            f.lean += 0.15 * (1 - t);
            f.footNear.x += 4 * (1 - t);
            f.face.mouth = frame <= 6 ? Mouth::Grin : Mouth::Smile;
        }
        art.draw(cr, f);
        // The start of the arc stays put while its end moves on, so the streak grows with the
        // swing.
        if (frame == 3 || frame == 4) streak(cr, {27, 44}, 19, -1.9, frame == 3 ? -0.6 : 0.2, 2);
        if (frame == 5 || frame == 6) star(cr, {44, 50}, frame == 5 ? 4.5 : 3, 0.3);
    });
}

// Poses a default Figure directly, without walkPose, so the offsets below are the whole stance.
// Everything that moves repeats a whole number of times in ten frames, so the row loops.
Picture slideRow(const CharacterArt& art, Facing facing) {
    return renderRow(Cell, 10, facing, [&](cairo_t* cr, int frame) {
        const double p = 2 * M_PI * frame / 10;
        Figure f;
        // Surfing down the slope on his heels: leaning back, arms out, the stick held out for balance.
        f.turn = 0.16;
        f.shift = {-2, -3};
        f.squash = 0.93;
        // The hips sink by about 6 and dip twice per loop. The feet do not follow the bob, so the
        // knees bend.
        f.bob = 6 + 0.8 * std::sin(2 * p);
        f.lean = -0.25;
        f.footNear = {6, 0};
        f.footFar = {-5, 0};
        // The hands rise and fall in opposition, as if balancing.
        f.handNear = {7, -17 + std::sin(p)};
        f.handFar = {-9, -14 - std::sin(p)};
        f.stickAngle = 1.25;
        f.stickGrip = 0.5;
        f.face = Face{Eyes::Open, 0, {0.6, 0.2}, Mouth::Grin, 0.4};
        f.phase = p * 2;
        // Dust thrown up from his heels, drifting back.
        for (int i = 0; i < 3; ++i) {
            // The puffs are a third of a cycle apart. As t goes from 0 to 1, each drifts from x 4
            // back towards -12, rises by up to 6 and grows; fmod then starts it again at his
            // heels.
            const double t = std::fmod(frame / 10.0 + i / 3.0, 1.0);
            puff(cr, {4 - 16 * t, 86 - 6 * t}, 2 + 3.2 * t);
        }
        // After the dust, so that he covers it and the puffs do not take on his turn and squash.
        art.draw(cr, f);
    });
}

}  // namespace

// Built on the first call and kept until the program ends, so references to it stay valid.
const CharacterArt& zurevaArt() {
    static const ZurevaArt art;
    return art;
}

// Append in this exact order: inserting or removing an entry renumbers every row after it.
Sheet zurevaSheet() {
    const CharacterArt& art = zurevaArt();
    Figure plain, empty;
    // Walking while the stick is away: his hand ready to catch it.
    empty.stick = Stick::Gone;
    empty.handNear = {5, -8};
    empty.face.look = {1, 0};
    Sheet sheet;
    sheet.push_back({"portrait.thd", portraitRow(art)});
    sheet.push_back({"idleRight.thd", idleRow(art, Facing::Right, plain, IdleKind::Gesture)});
    sheet.push_back({"idleLeft.thd", idleRow(art, Facing::Left, plain, IdleKind::Gesture)});
    sheet.push_back({"walkRight.thd", walkRow(art, Facing::Right, plain)});
    sheet.push_back({"walkLeft.thd", walkRow(art, Facing::Left, plain)});
    sheet.push_back({"climb.thd", climbRow(art)});
    sheet.push_back({"longFall.thd", longFallRow(art)});
    // Fills position 7, so that death and the rows after it keep their numbers.
    sheet.push_back({"gap.thd", gapRow()});
    sheet.push_back({"death.thd", deathRow(art)});
    // Here the left-facing row comes first, unlike in the other pairs.
    sheet.push_back({"hurtLeft.thd", hurtRow(art, Facing::Left, plain)});
    sheet.push_back({"hurtRight.thd", hurtRow(art, Facing::Right, plain)});
    sheet.push_back({"throwRight.thd", throwRow(art, Facing::Right)});
    sheet.push_back({"throwLeft.thd", throwRow(art, Facing::Left)});
    sheet.push_back({"stickRight.thd", thrownStickRow(true)});
    sheet.push_back({"stickLeft.thd", thrownStickRow(false)});
    sheet.push_back({"hitRight.thd", hitRow(art, Facing::Right)});
    sheet.push_back({"hitLeft.thd", hitRow(art, Facing::Left)});
    sheet.push_back({"slideRight.thd", slideRow(art, Facing::Right)});
    sheet.push_back({"slideLeft.thd", slideRow(art, Facing::Left)});
    sheet.push_back({"work.thd", workRow(art, plain)});
    sheet.push_back({"appear.thd", appearanceRow(art)});
    sheet.push_back({"throwWalkRight.thd", walkRow(art, Facing::Right, empty)});
    sheet.push_back({"throwWalkLeft.thd", walkRow(art, Facing::Left, empty)});
    sheet.push_back({"recover.thd", recoverRow(art)});
    sheet.push_back({"ladderIdle.thd", ladderIdleRow(art)});
    sheet.push_back({"drown.thd", drowningRow(art)});
    return sheet;
}

}  // namespace blixes::art
