/*
 * Paints a broad berry-coloured figure whose head can rise on a telescoping neck, who can raise
 * his fists in a guard, and who can ride a surfboard with or without a passenger. mrBlixSheet()
 * describes those states as base Figures and passes them to the shared row builders and to two row
 * makers of its own. All of them end in draw(), which first folds the states into a copy of the
 * pose, then poses the rig, then corrects hands and head, and only then paints from back to front.
 * The passenger is Little Blix's own art, drawn scaled inside his picture.
 */
#include "resources/characters/MrBlix.h"

#include <algorithm>
#include <cmath>

#include "resources/characters/BodyParts.h"
#include "resources/characters/CommonRows.h"
#include "resources/characters/LittleBlix.h"
#include "resources/characters/Rig.h"

namespace blixes::art {

namespace {

constexpr CellSize Cell{50, 100};
constexpr double Ground = 100;
constexpr Rgb Skin = palette::Berry;
constexpr Rgb Shoes = palette::Plum;
constexpr Rgb Board = palette::Tangerine;

// The legs reach 11 pixels but the plans leave only 8 between hips (y 85) and feet (y 93), so his
// knees are bent even at rest and have some room to stretch.
constexpr double Thigh = 5.5, Shin = 5.5, LegWidth = 8.5;
constexpr double UpperArm = 10, Forearm = 9.5, ArmWidth = 6.5, HandSize = 4.2;
// The head: a wide dome with a flat lid, 28 high. Raised, its lid lies on the cell's top row.
constexpr double HeadHalfHeight = 14, RaisedHeadY = 1 + HeadHalfHeight;
// On the board he stands on its deck, this high.
constexpr double BoardDeck = 93;

const RigPlan SidePlan{{25, 82}, {29, 85},   {21, 85}, {32, 57}, {19, 58},
                       {26, 34}, {38, 74.5}, {16, 76}, {31, 93}, {20, 93}};
const RigPlan FrontPlan{{25, 82}, {32, 85},   {18, 85},  {43, 59}, {7, 59},
                        {25, 34}, {46.5, 76}, {3.5, 76}, {33, 93}, {17, 93}};

constexpr LimbStyle Limbs{Thigh, Shin, LegWidth, UpperArm, Forearm, ArmWidth, HandSize, 8, 7, -0.15, Skin, Shoes, Ground};

void body(cairo_t* cr, const RigPlan& plan, const Figure& f) {
    cairo_save(cr);
    enterTorso(cr, plan, f);
    // Spans x 2 to 48 and y 44.5 to 91.5, nearly the whole width of the cell. It covers the hips
    // at y 85, which is why the legs are drawn before it.
    blob(cr, {25, 68}, 23, 23.5, Skin);
    if (f.view != View::Back) {
        cairo_new_path(cr);
        const bool side = f.view == View::Side;
        ellipsePath(cr, side ? 31 : 25, 72, side ? 12 : 15, 16);
        setColour(cr, shade(Skin, 0.42));
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// The head's outline: a flat lid with round corners, sides swelling a little and a broad round chin.
void headPath(cairo_t* cr, Vec c, double halfWidth, double corner) {
    const double x0 = c.x - halfWidth, x1 = c.x + halfWidth, t = c.y - HeadHalfHeight, b = c.y + HeadHalfHeight;
    const double k = corner;
    cairo_new_path(cr);
    cairo_move_to(cr, x0 + k, t);
    cairo_line_to(cr, x1 - k, t);
    cairo_arc(cr, x1 - k, t + k, k, -M_PI / 2, 0);
    // Each side bows outward past halfWidth and then turns in to the chin, which dips slightly
    // below b. The left side mirrors the right; change both together or the head becomes lopsided.
    cairo_curve_to(cr, x1 + 1.2, t + k + 7, x1 + 0.5, b - 4, x1 - 7, b - 0.5);
    cairo_curve_to(cr, x1 - 13, b + 1, x0 + 13, b + 1, x0 + 7, b - 0.5);
    cairo_curve_to(cr, x0 - 0.5, b - 4, x0 - 1.2, t + k + 7, x0, t + k);
    cairo_arc(cr, x0 + k, t + k, k, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// Where the head's middle is: on the body, or raised with its lid at the top of the cell.
Vec headCentre(const Rig& rig, const Figure& f) {
    // Only the height is blended: with the resting head at y 34, a neck of 0.5 gives 24.5 and a
    // neck of 1 gives 15. At 1 the rig's height no longer counts, so bobbing while walking does
    // not move the lid up and down, while sideways movement still comes through.
    return {rig.head.x, lerp(rig.head.y, RaisedHeadY, f.neck)};
}

void neck(cairo_t* cr, Vec from, Vec to) {
    const double width = 14;
    tube(cr, from, to, width, shade(Skin, -0.1));
    // The rings of the telescoping neck.
    const Vec d = to - from;
    const double len = length(d);
    // Guards the division below against a neck of almost no length, which has no usable direction.
    if (len < 2) return;
    // u points along the neck and side is half its width at right angles to it, so the rings stay
    // square to the neck when it slants.
    const Vec u = d * (1 / len), side{-u.y * width / 2, u.x * width / 2};
    // Rings keep clear of both ends. A fully raised neck at rest runs from y 50 to y 25, a length
    // of 25, and gets six rings, at 3, 7, 11, 15, 19 and 23.
    for (double s = 3; s < len - 1; s += 4) {
        const Vec p = from + u * s;
        cairo_new_path(cr);
        cairo_move_to(cr, p.x - side.x, p.y - side.y);
        cairo_line_to(cr, p.x + side.x, p.y + side.y);
        setColour(cr, shade(Skin, -0.4));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
}

void head(cairo_t* cr, Vec c, const Figure& f) {
    // Raising the head also makes it wider and squarer: the straight part of the lid, 2 *
    // (halfWidth - corner), grows from 23 to 37.4 pixels.
    const double halfWidth = lerp(20.5, 23.2, f.neck), corner = lerp(9, 4.5, f.neck);
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    // Lean and tilt fade out as the neck rises, so the raised lid is level. The turn is about c,
    // and moving back afterwards lets the rest of the function keep using the same coordinates.
    cairo_rotate(cr, (f.lean + f.headTilt) * (1 - f.neck));
    cairo_translate(cr, -c.x, -c.y);
    headPath(cr, c, halfWidth, corner);
    cairo_save(cr);
    // The clip confines the shading and the lid to the head's shape. It needs the save just above,
    // because a cairo clip can only shrink until a restore.
    cairo_clip_preserve(cr);
    fillShaded(cr, Skin, c.x - halfWidth, c.y - HeadHalfHeight, c.x + halfWidth, c.y + HeadHalfHeight);
    // The darker lid.
    headPath(cr, c, halfWidth, corner);
    cairo_clip(cr);
    // Two pixels of this rectangle lie above the head and on either side, where the clip trims
    // them, so the dark lid is 6 pixels deep and follows the round corners. The light line that
    // follows marks its lower edge.
    cairo_rectangle(cr, c.x - halfWidth - 2, c.y - HeadHalfHeight - 2, 2 * halfWidth + 4, 8);
    setColour(cr, shade(Skin, -0.22));
    cairo_fill(cr);
    cairo_move_to(cr, c.x - halfWidth, c.y - HeadHalfHeight + 6);
    cairo_line_to(cr, c.x + halfWidth, c.y - HeadHalfHeight + 6);
    setColour(cr, shade(Skin, 0.3));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // Drops the clip before outlining; otherwise the outer half of the outline would be cut away.
    cairo_restore(cr);
    headPath(cr, c, halfWidth, corner);
    outline(cr);

    Face face = f.face;
    // Works on a copy of the face. The guard can only strengthen the brow, never weaken it, and it
    // replaces just the plain smile, so a pose that sets another mouth, such as a cry of pain,
    // keeps it.
    if (f.guard > 0.5) {
        face.brow = std::max(face.brow, f.guard);
        if (face.mouth == Mouth::Smile) face.mouth = Mouth::Flat;
    }
    switch (f.view) {
        case View::Side:
            face.look.x = std::min(1.0, face.look.x + 0.45);
            brow(cr, c + Vec{-3, -10.5}, 4, face.brow, -1, 2.2);
            brow(cr, c + Vec{9, -11}, 5, face.brow, 1, 2.4);
            eye(cr, c + Vec{-3, -3}, 4.4, 6.4, face, Skin, -1);
            eye(cr, c + Vec{9, -2.5}, 5.3, 7, face, Skin, 1);
            mouth(cr, c + Vec{10, 9.5}, 10, face.mouth);
            ball(cr, c + Vec{18.5, 4}, 4.4, shade(Skin, -0.12));
            break;
        case View::Front:
            brow(cr, c + Vec{-8, -11}, 5, face.brow, -1, 2.4);
            brow(cr, c + Vec{8, -11}, 5, face.brow, 1, 2.4);
            eye(cr, c + Vec{-8, -2.5}, 5.4, 7, face, Skin, -1);
            eye(cr, c + Vec{8, -2.5}, 5.4, 7, face, Skin, 1);
            mouth(cr, c + Vec{0, 9.5}, 11, face.mouth);
            ball(cr, c + Vec{0, 4}, 4, shade(Skin, -0.12));
            break;
        case View::Back:
            break;
    }
    cairo_restore(cr);
    // Uses c, not rig.head, so the stars go up with a raised head.
    if (f.stars >= 0) headStars(cr, c + Vec{0, -6}, 26, 4, f.stars);
}

// The gleam of the guard in front of his fists.
void shieldGlint(cairo_t* cr, Vec fist) {
    for (int i = 0; i < 2; ++i) {
        const double r = 9 + 4 * i;
        streak(cr, fist + Vec{-r + 4, 4}, r, -0.75, 0.75, 1.6 - 0.4 * i);
    }
}

// The surfboard and the water it rides, in cell coordinates; the board rocks with the phase.
void board(cairo_t* cr, double phase, bool front) {
    // Rocks by at most 0.05 radians about the middle of the board, which moves the nose at x 59 by
    // about 1.7 pixels. The wave gets the same rocking, so the two calls of one frame stay
    // together.
    const double rock = 0.05 * std::sin(phase);
    cairo_save(cr);
    cairo_translate(cr, 25, 96);
    cairo_rotate(cr, rock);
    cairo_translate(cr, -25, -96);
    if (!front) {
        // The wave he rides, curling over behind him, and its spray.
        const double crest = 70 + 3 * std::sin(phase);
        cairo_new_path(cr);
        cairo_move_to(cr, -10, 100);
        cairo_curve_to(cr, -10, 88, -8, crest + 2, 0, crest);
        cairo_curve_to(cr, 5, crest - 1, 9, crest + 3, 9, crest + 7);
        cairo_curve_to(cr, 5, crest + 4, 2, crest + 6, 3, crest + 12);
        cairo_curve_to(cr, 4, 88, 12, 94, 18, 100);
        cairo_close_path(cr);
        cairo_pattern_t* sea = cairo_pattern_create_linear(0, crest, 0, 100);
        cairo_pattern_add_color_stop_rgb(sea, 0, 0.55, 0.82, 0.95);
        cairo_pattern_add_color_stop_rgb(sea, 1, 0.18, 0.50, 0.72);
        // The context takes its own reference to the pattern, so destroying it after the fill
        // merely gives up ours. The fill keeps the path for the dark edge stroked next.
        cairo_set_source(cr, sea);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(sea);
        setColour(cr, Rgb{0.10, 0.30, 0.48});
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        // Foam along the lip.
        cairo_new_path(cr);
        cairo_move_to(cr, -6, crest + 6);
        cairo_curve_to(cr, -4, crest + 1, 2, crest - 0.5, 8, crest + 6);
        setColour(cr, palette::Cream);
        cairo_set_line_width(cr, 2.2);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        for (int i = 0; i < 3; ++i) {
            // Three drops, a third of a cycle apart, each rise 9 pixels and fall again while
            // drifting 4 to the right. At phase 0 their t is 0, 1/3 and 2/3. A full turn of phase
            // brings back the same picture, so the loop has no jump. fmod keeps the sign, so t
            // stays within 0 to 1 only for a phase of 0 or more.
            const double t = std::fmod(phase / (2 * M_PI) + i / 3.0, 1.0);
            drop(cr, {2 + 4 * t, crest - 3 - 9 * std::sin(M_PI * t)}, 1.3 + 0.3 * (i % 2));
        }
        cairo_restore(cr);
        return;
    }
    // The board, its nose turned up.
    cairo_new_path(cr);
    cairo_move_to(cr, -3, 93);
    cairo_line_to(cr, 46, 93);
    cairo_curve_to(cr, 53, 93, 57, 90, 59, 89);
    cairo_curve_to(cr, 59, 93, 55, 99, 46, 99);
    cairo_line_to(cr, -2, 99);
    cairo_curve_to(cr, -6, 99, -6, 93, -3, 93);
    cairo_close_path(cr);
    fillShaded(cr, Board, -6, 89, 59, 99);
    cairo_new_path(cr);
    cairo_move_to(cr, -2, 96);
    cairo_line_to(cr, 50, 96);
    setColour(cr, palette::Cream);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    // Restored before the foam is drawn, so the foam lies level on the water while the board rocks
    // above it.
    cairo_restore(cr);
    // Foam curling along the bottom of the board.
    for (int i = 0; i < 8; ++i) {
        // Adding i to the phase makes neighbouring tufts slide out of step, up to 2.5 pixels
        // either way.
        const double x = -6 + i * 8.5 + 2.5 * std::sin(phase + i);
        cairo_new_path(cr);
        ellipsePath(cr, x, 99.5, 3.4, 1.8);
        setColour(cr, Rgb{0.75, 0.90, 0.98});
        cairo_fill_preserve(cr);
        setColour(cr, Rgb{0.35, 0.62, 0.85});
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
    }
}

// Little Blix sitting on his back, holding on to his head, with her hips at seat (his figure's coordinates).
void rider(cairo_t* cr, Vec seat, const Figure& mr) {
    Figure her;
    // Lifting the feet and moving them forward folds her legs into a sitting pose; the hands reach
    // forward to his head.
    her.footNear = {8, -10};
    her.footFar = {6, -9};
    her.handNear = {8, -6};
    her.handFar = {7, -4};
    // Runs one radian ahead of her bobbing, so she sways loosely instead of moving as one piece
    // with him.
    her.lean = 0.12 + 0.04 * std::sin(mr.phase + 1);
    her.bob = 0.6 * std::sin(mr.phase);
    her.face.mouth = Mouth::Grin;
    // She blinks and glances together with him, but the grin stays whatever his mouth does.
    her.face.lid = mr.face.lid;
    her.face.look = mr.face.look;
    constexpr double k = 0.9;
    cairo_save(cr);
    // The point (15, 58) is the hip in her own plans. After scaling it lands on seat: for a seat
    // of (6, 53) the shift is (-7.5, 0.8), and 15 * 0.9 - 7.5 = 6. If her plans move the hip,
    // these numbers must follow.
    cairo_translate(cr, seat.x - 15 * k, seat.y - 58 * k);
    cairo_scale(cr, k, k);
    // Her draw() places the figure without a save of its own, so the save and restore around this
    // call keep her placement from affecting what is drawn of him afterwards.
    littleBlixArt().draw(cr, her);
    cairo_restore(cr);
}

class MrBlixArt final : public CharacterArt {
public:
    CellSize cell() const override { return Cell; }
    // {38, 74.5} and {16, 76} are the resting hands of SidePlan again, and have to change with it.
    Gait gait() const override { return {6, 4, 1.8, 5, 9, 33, {38, 74.5}, {16, 76}, {44, 64}, 5, 0.035}; }
    PortraitLayout portrait() const override { return {{10, 6, 90, 86}, {25, 46}, 1.45, {0, 4}}; }

    void draw(cairo_t* cr, const Figure& given) const override {
        // The states below are added to a copy, so the caller's pose can be reused for other
        // frames.
        Figure f = given;
        // A raised head stays level on his top row, whatever the body below it does.
        f.turn *= 1 - f.neck;
        // In the guard he crouches a little and leans into it.
        f.bob += 2 * f.guard;
        f.lean += 0.06 * f.guard;
        if (f.surf) {
            // Crouched on the board, feet apart, arms out for balance.
            f.footNear.x += 5;
            f.footFar.x -= 5;
            // Lifts him by 7 pixels, from the ground at 100 to the deck at 93.
            f.shift.y += BoardDeck - Ground;
            f.bob += f.rider ? 6 : 3;
            f.lean += 0.12;
            // Added to whatever the pose already does with the hands, so a row's own arm movement
            // still shows. From rest the near hand comes to (47, 59.5) and the far one to (0, 63).
            f.handNear = f.handNear + Vec{9, -15};
            f.handFar = f.handFar + Vec{-16, -13};
            f.turn += 0.04 * std::sin(f.phase);
            // Wave first, then board, then the man, each covering the one before. Both calls come
            // before placeFigure(), so water and board stay in cell coordinates and are not lifted
            // or turned with him.
            board(cr, f.phase, false);
            board(cr, f.phase, true);
        }
        cairo_save(cr);
        placeFigure(cr, f, Cell);
        const RigPlan& plan = f.view == View::Side ? SidePlan : FrontPlan;
        Rig r = poseRig(plan, f);
        // The guard raises both fists before his chest, forearms up like a shield.
        if (f.guard > 0) {
            // The targets are fixed places in the cell, so at full guard the fists ignore bob and
            // lean. Only 0.3 of the pose's hand movement is kept: an arm swing of 10 pixels
            // becomes 3, and the fists stay up while he walks.
            r.handNear = lerp(r.handNear, Vec{44, 55} + f.handNear * 0.3, f.guard);
            r.handFar = lerp(r.handFar, Vec{40, 51} + f.handFar * 0.3, f.guard);
        }
        const Vec hc = headCentre(r, f);
        switch (f.view) {
            case View::Side: {
                // The far arm is drawn exactly once: behind the body while the guard is less than
                // half up, or after the body from 0.5 on, when the fist has come round to the
                // front.
                if (f.guard < 0.5) drawArm(cr, Limbs, r.shoulderFar, r.handFar, -1, -0.18);
                drawLeg(cr, Limbs, r.hipFar, r.footFar, 1, 1, -0.15);
                drawLeg(cr, Limbs, r.hipNear, r.footNear, 1, 1, 0);
                body(cr, plan, f);
                if (f.guard >= 0.5) drawArm(cr, Limbs, r.shoulderFar, r.handFar, -1, -0.1);
                // The lower end starts inside the body and turns with bob and lean as the torso
                // does. The upper end stops 10 pixels below the head's middle, inside its half
                // height of 14, so the head drawn next hides the joint.
                if (f.neck > 0.02) neck(cr, rotateAbout(Vec{26, 50 + f.bob}, r.hip, f.lean), hc + Vec{0, 10});
                head(cr, hc, f);
                // Little Blix sits on his back behind his head, rocking with him.
                if (f.rider) rider(cr, rotateAbout(Vec{6, 53 + f.bob}, r.hip, f.lean), f);
                drawArm(cr, Limbs, r.shoulderNear, r.handNear, -1, 0);
                if (f.guard >= 0.5) shieldGlint(cr, r.handNear);
                break;
            }
            case View::Front:
                drawLeg(cr, Limbs, r.hipFar, r.footFar, -1, -0.3, 0);
                drawLeg(cr, Limbs, r.hipNear, r.footNear, 1, 0.3, 0);
                body(cr, plan, f);
                if (f.neck > 0.02) neck(cr, Vec{25, 50 + f.bob}, hc + Vec{0, 10});
                head(cr, hc, f);
                drawArm(cr, Limbs, r.shoulderFar, r.handFar, outwardBend(r.shoulderFar, r.handFar, -1), 0);
                drawArm(cr, Limbs, r.shoulderNear, r.handNear, outwardBend(r.shoulderNear, r.handNear, 1), 0);
                break;
            case View::Back:
                drawLeg(cr, Limbs, r.hipFar, r.footFar, -1, 0, 0);
                drawLeg(cr, Limbs, r.hipNear, r.footNear, 1, 0, 0);
                body(cr, plan, f);
                drawArm(cr, Limbs, r.shoulderFar, r.handFar, outwardBend(r.shoulderFar, r.handFar, -1), -0.1);
                drawArm(cr, Limbs, r.shoulderNear, r.handNear, outwardBend(r.shoulderNear, r.handNear, 1), -0.1);
                // Last, so that hands reaching up a ladder disappear behind the head.
                head(cr, hc, f);
                break;
        }
        cairo_restore(cr);
    }

    void idleGesture(Figure& f, double a) const override {
        // A big yawn, head back, arms spread in a stretch.
        f.handNear = f.handNear + Vec{12, -20} * a;
        f.handFar = f.handFar + Vec{-10, -18} * a;
        // The lids droop as a grows, to 0.36 at a = 0.6, and then the closed eyes take over with
        // no lid of their own. The maximum keeps a blink that is already under way. Eyes and mouth
        // are set outright, even at a = 0, so an expression in the base pose is lost.
        f.face.eyes = a > 0.6 ? Eyes::Closed : Eyes::Open;
        f.face.lid = std::max(f.face.lid, a > 0.6 ? 0.0 : a * 0.6);
        f.face.mouth = a > 0.3 ? Mouth::Open : Mouth::Smile;
        f.lean -= 0.07 * a;
        f.headTilt -= 0.1 * a;
    }
};

Picture surfRow(const CharacterArt& art, Facing facing, bool withRider) {
    return renderRow(Cell, 10, facing, [&](cairo_t* cr, int frame) {
        Figure f;
        f.surf = true;
        f.rider = withRider;
        f.phase = 2 * M_PI * frame / 10;
        // Two dips per cycle; being a whole number, they let frame 9 run on into frame 0. draw()
        // adds 3 for the crouch, or 6 with the rider, so alone he sinks between 1.8 and 4.2
        // pixels.
        f.bob = 1.2 * std::sin(2 * f.phase);
        f.face.mouth = Mouth::Grin;
        art.draw(cr, f);
    });
}

Picture headUpFallRow(const CharacterArt& art, Facing facing) {
    return renderRow(Cell, 10, facing, [&](cairo_t* cr, int frame) {
        const double p = 2 * M_PI * frame / 10;
        Figure f;
        f.neck = 1;
        f.phase = p;
        f.shift.x = 1.2 * std::sin(p);
        // The two hands move in opposite directions, one up as the other goes down, which makes
        // the raised arms flutter.
        f.handNear = {9, -30 + 1.5 * std::sin(p)};
        f.handFar = {-9, -30 - 1.5 * std::sin(p)};
        f.footNear = {2 + 2 * std::sin(p + 0.6), -4};
        f.footFar = {-2 + 2 * std::sin(p + 0.6), -2};
        f.face.look = {0, 0.8};
        f.face.mouth = Mouth::Ooh;
        art.draw(cr, f);
        // Air rushing up past him.
        for (int i = 0; i < 4; ++i) {
            // Each streak climbs 9 pixels a frame and starts again from the bottom after 80. At
            // frame 0 the four begin at y 100, 77, 54 and 31. They are drawn after draw() has
            // restored the context, so they do not sway with him.
            const double y = 100 - std::fmod(frame * 9 + i * 23.0, 80);
            // Even i go to the left and odd i to the right, just outside the cell's width of 50. i
            // / 2 is meant as a whole-number division: it sets the second pair 2.5 pixels further
            // right, giving -4, 53, -1.5 and 55.5.
            const double x = (i % 2 == 0 ? -4 : 53) + (i / 2) * 2.5;
            cairo_new_path(cr);
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x, y - 11);
            setColour(cr, palette::Cream);
            cairo_set_line_width(cr, 1.3);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
        }
    });
}

}  // namespace

const CharacterArt& mrBlixArt() {
    static const MrBlixArt art;
    return art;
}

Sheet mrBlixSheet() {
    const CharacterArt& art = mrBlixArt();
    // Each of these differs from the default pose only in the fields set below. A row builder adds
    // its movement on top, so the same walkRow() gives the plain walk, the walk with raised head
    // and the walk in guard.
    Figure plain, guard, headUp, surf, surfWithLittle;
    guard.guard = 1;
    headUp.neck = 1;
    surf.surf = true;
    surfWithLittle.surf = true;
    surfWithLittle.rider = true;
    Sheet sheet;
    // The push order fixes the row numbers, 0 for the portrait to 35 for ladderIdle. Left and
    // right do not always come in the same order: the surf rows 19 to 22 put left first, the other
    // pairs right first.
    sheet.push_back({"portrait.thd", portraitRow(art)});
    sheet.push_back({"idleRight.thd", idleRow(art, Facing::Right, plain, IdleKind::Gesture)});
    sheet.push_back({"idleLeft.thd", idleRow(art, Facing::Left, plain, IdleKind::Gesture)});
    sheet.push_back({"walkRight.thd", walkRow(art, Facing::Right, plain)});
    sheet.push_back({"walkLeft.thd", walkRow(art, Facing::Left, plain)});
    sheet.push_back({"climb.thd", climbRow(art)});
    sheet.push_back({"longFall.thd", longFallRow(art)});
    sheet.push_back({"gap.thd", gapRow()});
    sheet.push_back({"death.thd", deathRow(art)});
    sheet.push_back({"hurtRight.thd", hurtRow(art, Facing::Right, plain)});
    sheet.push_back({"hurtLeft.thd", hurtRow(art, Facing::Left, plain)});
    sheet.push_back({"hurtGuardRight.thd", hurtRow(art, Facing::Right, guard)});
    sheet.push_back({"hurtGuardLeft.thd", hurtRow(art, Facing::Left, guard)});
    sheet.push_back({"headUpRight.thd", walkRow(art, Facing::Right, headUp)});
    sheet.push_back({"headUpLeft.thd", walkRow(art, Facing::Left, headUp)});
    sheet.push_back({"guardRight.thd", walkRow(art, Facing::Right, guard)});
    sheet.push_back({"guardLeft.thd", walkRow(art, Facing::Left, guard)});
    sheet.push_back({"headUpFallRight.thd", headUpFallRow(art, Facing::Right)});
    sheet.push_back({"headUpFallLeft.thd", headUpFallRow(art, Facing::Left)});
    sheet.push_back({"surfLeft.thd", surfRow(art, Facing::Left, false)});
    sheet.push_back({"surfRight.thd", surfRow(art, Facing::Right, false)});
    sheet.push_back({"surfLittleLeft.thd", surfRow(art, Facing::Left, true)});
    sheet.push_back({"surfLittleRight.thd", surfRow(art, Facing::Right, true)});
    sheet.push_back({"idleGuardRight.thd", idleRow(art, Facing::Right, guard, IdleKind::LookAround)});
    sheet.push_back({"idleGuardLeft.thd", idleRow(art, Facing::Left, guard, IdleKind::LookAround)});
    sheet.push_back({"idleHeadUpRight.thd", idleRow(art, Facing::Right, headUp, IdleKind::LookAround)});
    sheet.push_back({"idleHeadUpLeft.thd", idleRow(art, Facing::Left, headUp, IdleKind::LookAround)});
    sheet.push_back({"appear.thd", appearanceRow(art)});
    sheet.push_back({"hurtHeadUpRight.thd", hurtRow(art, Facing::Right, headUp)});
    sheet.push_back({"hurtHeadUpLeft.thd", hurtRow(art, Facing::Left, headUp)});
    sheet.push_back({"recover.thd", recoverRow(art)});
    sheet.push_back({"idleSurfRight.thd", idleRow(art, Facing::Right, surf, IdleKind::LookAround)});
    sheet.push_back({"idleSurfLeft.thd", idleRow(art, Facing::Left, surf, IdleKind::LookAround)});
    sheet.push_back({"idleSurfLittleRight.thd", idleRow(art, Facing::Right, surfWithLittle, IdleKind::LookAround)});
    sheet.push_back({"idleSurfLittleLeft.thd", idleRow(art, Facing::Left, surfWithLittle, IdleKind::LookAround)});
    sheet.push_back({"ladderIdle.thd", ladderIdleRow(art)});
    return sheet;
}

}  // namespace blixes::art
