/*
 * Builds the animation rows that the Characters have in common. A row function passes a lambda to
 * renderRow or renderInBox, which makes a fresh Figure for the frame, poses it and hands it to
 * CharacterArt::draw through drawFigure; nothing is carried from one frame to the next. The art
 * supplies the cell size, the gait and the shape, so the same pose code serves different bodies.
 * Effects on the whole image, such as desaturate, glow and submerge, come after the figure because
 * they work on what has been drawn. Looping movements take their phase from the frame number over
 * the row's length.
 */
#include "resources/characters/CommonRows.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "resources/characters/BodyParts.h"

namespace blixes::art {

namespace {

constexpr double Tau = 2 * M_PI;

// A fixed sequence of numbers in 0 .. 1 for scattering sparkles and bubbles the same way every build.
class Scatter {
public:
    // The unsigned arithmetic here and in next() wraps around by definition, so a seed gives the
    // same sequence on every platform.
    explicit Scatter(std::uint32_t seed) : state_(seed * 2654435761u + 12345u) {}
    double next() {
        state_ = state_ * 1664525u + 1013904223u;
        // Dropping the low 8 bits leaves 24, and dividing by 2 to the 24th gives a value from 0 up
        // to but not including 1.
        return (state_ >> 8) / 16777216.0;
    }

private:
    std::uint32_t state_;
};

// At phase 0 the stride is open by 0.4, so the feet stand 0.4 of a stride ahead and behind,
// neither is lifted, and the sway is zero. The base is a copy, so the caller's Figure stays
// unchanged.
Figure stance(const CharacterArt& art, Figure base) {
    walkPose(base, art.gait(), 0);
    return base;
}

// The save and restore keep transforms and colours set while drawing the Character from leaking
// into effects drawn afterwards.
void drawFigure(cairo_t* cr, const CharacterArt& art, const Figure& figure) {
    cairo_save(cr);
    art.draw(cr, figure);
    cairo_restore(cr);
}

// Where a Character lies after falling over: turned a quarter onto its back, shrunk so that it fits the width it
// may cover, centred in that width with its back on the ground.
void lyingDown(Figure& f, CellSize cell, double t) {
    // A cell 16 wide and 64 high gives 40 / 64 = 0.625; wider cells stop at 0.8. The lines below
    // assign turn, scale and shift instead of adding to them, so adjustments to those fields must
    // come after this call.
    const double k = std::min(0.8, (cell.width + 24.0) / cell.height);
    f.turn = -t * M_PI / 2 * 0.97;
    f.scale = lerp(1.0, k, t);
    f.shift.x = t * (k * cell.height / 2 - 5);
    f.shift.y = -t * k * cell.width * 0.42;
}

}  // namespace

// Adds to the offsets already in the Figure, so a base pose such as a raised hand survives;
// calling it twice on one Figure would double the step. The phase p is in radians, and one full
// turn is two steps.
void walkPose(Figure& f, const Gait& g, double p) {
    // The stride opens from the short stance step at phase 0 (near foot ahead) to a full step at phase pi.
    const double open = 0.4 + 0.6 * (1 - std::cos(p)) / 2;
    // At p = pi / 2 the cosine is 0 and the sine 1: the feet pass each other, the far one at its
    // full lift and the near one on the ground.
    const double c = std::cos(p), s = std::sin(p);
    f.footNear.x += open * g.stride * c;
    f.footFar.x += -open * g.stride * c;
    // A foot lifts while it swings forward.
    f.footNear.y += -g.lift * std::max(0.0, -s);
    f.footFar.y += -g.lift * std::max(0.0, s);
    // The doubled angle dips the body twice per cycle, whenever the feet are furthest apart: by
    // 0.4 of bob at phase 0 and by all of it at pi. In between, as the feet pass, the body rises.
    f.bob += g.bob * open * std::cos(2 * p);
    // Each hand swings against the foot on its side.
    f.handNear.x += -open * g.armSwing * c;
    f.handFar.x += open * g.armSwing * c;
    // A hand also rises by up to a quarter of its swing while it is behind the body, which for the
    // near hand is when the cosine is positive.
    f.handNear.y += -0.25 * g.armSwing * std::max(0.0, c) * open;
    f.handFar.y += -0.25 * g.armSwing * std::max(0.0, -c) * open;
    f.lean += 0.05 * open;
    // The body rocks from foot to foot, lifted so that the lower foot stays on the ground.
    f.turn += g.sway * s;
    f.shift.y -= std::abs(g.sway * s) * (g.stride * 1.5 + 2);
    f.phase = p;
}

// Adds to the pose, so it goes after any line that assigns the hands or the bob; otherwise the
// breath would be overwritten.
void breathe(Figure& f, double p) {
    f.bob += 0.6 * std::sin(p);
    f.handNear.y += 0.4 * std::sin(p);
    f.handFar.y += 0.4 * std::sin(p);
}

// With at = 7 the lid is half down in frames 6 and 8 and shut in frame 7. The distance does not
// wrap around the loop, so a blink at frame 0 would have no closing half in the last frame.
double blinkLid(int frame, int at) {
    const int d = std::abs(frame - at);
    return d == 0 ? 1.0 : (d == 1 ? 0.5 : 0.0);
}

// Frames 0 to 9 are the change from greyish and sleepy to chosen, complete at frame 8 and then
// held. Frame 10 has s = 0 and so shows the unchosen face again, and frame 11 is the dead one.
Picture portraitRow(const CharacterArt& art) {
    const PortraitLayout layout = art.portrait();
    return renderInBox(layout.box, 12, [&](cairo_t* cr, int frame) {
        const bool dead = frame == 11;
        const double s = frame <= 9 ? easeInOut(std::min(1.0, frame / 8.0)) : 0.0;
        Figure f;
        f.view = View::Front;
        f.stick = Stick::OnBack;
        f.face.look = lerp(Vec{-0.9, 0.35}, Vec{0, 0}, s);
        f.face.lid = lerp(0.4, 0.0, s);
        f.face.mouth = s > 0.55 ? Mouth::Grin : Mouth::Smile;
        f.headTilt = lerp(-0.1, 0.0, s);
        f.face.brow = lerp(-0.2, 0.3, s);
        if (dead) {
            f.face = Face{Eyes::Crossed, 0, {}, Mouth::Frown, -0.6};
            f.headTilt = 0.15;
        }
        // A little hop of joy on being chosen.
        const double hop = frame <= 9 ? -3 * std::sin(M_PI * std::min(1.0, frame / 8.0)) : 0.0;
        const double cx = (layout.box.left + layout.box.right) / 2.0, cy = (layout.box.top + layout.box.bottom) / 2.0;
        // Cairo applies the transform set last to the points first: focus moves to the origin, is
        // scaled there, and then lands at the box's middle plus offset. The hop sits in the outer
        // translation, so it is measured in portrait pixels, unaffected by layout.scale.
        cairo_translate(cr, cx + layout.offset.x, cy + layout.offset.y + hop);
        cairo_scale(cr, layout.scale, layout.scale);
        cairo_translate(cr, -layout.focus.x, -layout.focus.y);
        drawFigure(cr, art, f);
        desaturate(cr, dead ? 0.85 : lerp(0.5, 0.0, s));
    });
}

Picture idleRow(const CharacterArt& art, Facing facing, const Figure& base, IdleKind kind) {
    return renderRow(art.cell(), 10, facing, [&](cairo_t* cr, int frame) {
        Figure f = stance(art, base);
        // The gesture builds up to frame 4 and fades by frame 9, where the input is 1 - 5 / 5 = 0,
        // the same as in frame 0, so the loop closes without a jump.
        const double amount = frame <= 4 ? easeInOut(frame / 4.0) : easeInOut(1 - (frame - 4) / 5.0);
        breathe(f, Tau * frame / 10);
        // Replaces the phase 0 that stance stored.
        f.phase = Tau * frame / 10;
        if (kind == IdleKind::Gesture) {
            art.idleGesture(f, amount);
        } else {
            f.face.look = lerp(f.face.look, Vec{-0.9, 0.2}, amount);
            f.headTilt += -0.06 * amount;
        }
        // Taking the larger value lets the blink close the eye without opening a lid that the base
        // pose or the gesture holds lower.
        f.face.lid = std::max(f.face.lid, blinkLid(frame, 7));
        drawFigure(cr, art, f);
    });
}

Picture walkRow(const CharacterArt& art, Facing facing, const Figure& base) {
    return renderRow(art.cell(), 10, facing, [&](cairo_t* cr, int frame) {
        Figure f = base;
        // Ten steps of 36 degrees: an eleventh frame would equal frame 0, so it is left out and
        // the walk loops evenly.
        walkPose(f, art.gait(), Tau * frame / 10);
        drawFigure(cr, art, f);
    });
}

namespace {

Figure climbPose(const Gait& g, double p) {
    Figure f;
    f.view = View::Back;
    const double up = 0.5 - 0.5 * std::cos(p);
    // y grows downwards, so at p = 0 the near hand is at its highest grip and the far hand one
    // climbReach lower. The near foot is raised at the same moment, so the limbs of one side go up
    // together, and half a cycle later the sides have changed places.
    f.handNear = {3, -g.climbUp + g.climbReach * up};
    f.handFar = {-3, -g.climbUp + g.climbReach * (1 - up)};
    f.footNear = {0.5, -g.climbReach * 0.6 * (1 - up)};
    f.footFar = {-0.5, -g.climbReach * 0.6 * up};
    f.bob = 1.2 * std::sin(2 * p);
    f.shift.x = 0.6 * std::sin(p);
    f.headTilt = 0.04 * std::sin(p);
    f.stick = Stick::OnBack;
    f.phase = p;
    return f;
}

}  // namespace

Picture climbRow(const CharacterArt& art) {
    return renderRow(art.cell(), 10, Facing::None,
                     [&](cairo_t* cr, int frame) { drawFigure(cr, art, climbPose(art.gait(), Tau * frame / 10)); });
}

Picture ladderIdleRow(const CharacterArt& art) {
    return renderRow(art.cell(), 10, Facing::None, [&](cairo_t* cr, int frame) {
        const double amount = frame <= 4 ? easeInOut(frame / 4.0) : easeInOut(1 - (frame - 4) / 5.0);
        // Starts from the first climbing frame. The amount is that of idleRow, so the row also
        // begins and ends in this pose.
        Figure f = climbPose(art.gait(), 0);
        // The near hand lets go and waves out to the side; the body swings out on the other.
        f.handNear = lerp(f.handNear, Vec{art.cell().width * 0.35, -art.gait().climbUp * 0.6}, amount);
        // The wave's angle does not complete a whole turn over the ten frames; scaling it by
        // amount hides that where the loop joins.
        f.handNear.y += 2 * std::sin(frame * 1.7) * amount;
        f.shift.x += 2.5 * amount;
        f.turn = 0.06 * amount;
        f.headTilt = 0.12 * amount;
        f.footNear = lerp(f.footNear, Vec{4, -3}, amount);
        breathe(f, Tau * frame / 10);
        drawFigure(cr, art, f);
    });
}

Picture longFallRow(const CharacterArt& art) {
    return renderRow(art.cell(), 3, Facing::None, [&](cairo_t* cr, int frame) {
        const double p = Tau * frame / 3;
        const Gait g = art.gait();
        Figure f;
        f.view = View::Front;
        f.face = Face{Eyes::Wide, 0, {0, -0.6}, Mouth::Open, -1};
        // The limbs run at different offsets from the same phase, so they flail unevenly, yet all
        // repeat after one turn and the three frames loop.
        f.handNear = {3 + 2 * std::cos(p), -g.climbUp + 3 * std::sin(p)};
        f.handFar = {-3 - 2 * std::cos(p + 1.5), -g.climbUp + 3 * std::sin(p + 1.5)};
        f.footNear = {2 + 1.5 * std::sin(p), -4 - 2 * std::cos(p)};
        f.footFar = {-2 - 1.5 * std::sin(p + 2), -4 - 2 * std::cos(p + 2)};
        f.headTilt = 0.05 * std::sin(p);
        f.stick = Stick::OnBack;
        f.phase = p;
        drawFigure(cr, art, f);
    });
}

Picture deathRow(const CharacterArt& art) {
    const CellSize cell = art.cell();
    return renderRow(cell, 10, Facing::None, [&](cairo_t* cr, int frame) {
        Figure f;
        f.view = View::Front;
        f.stick = Stick::OnBack;
        if (frame <= 2) {
            // The start: eyes wide, a little jump, arms up.
            f.face = Face{frame == 2 ? Eyes::Crossed : Eyes::Wide, 0, {0, -0.4}, Mouth::Ooh, -1};
            // The jump is about 2.1, 3 and 2.1 pixels high in frames 0, 1 and 2, so the Character
            // is already in the air when the row starts.
            f.shift.y = -3 * std::sin(M_PI * (frame + 1) / 4);
            const double up = std::sin(M_PI * (frame + 1) / 4);
            f.handNear = {3 * up, -art.gait().climbUp * 0.6 * up};
            f.handFar = {-3 * up, -art.gait().climbUp * 0.6 * up};
        } else {
            // The fall begins in frame 3 with an input of 0.2 and reaches 1 in frame 7, the
            // landing, which is also the one frame that is squashed below.
            const double t = easeIn((frame - 2) / 5.0);
            f.face = Face{Eyes::Crossed, 0, {}, frame >= 6 ? Mouth::Frown : Mouth::Ooh, -0.8};
            lyingDown(f, cell, t);
            // Arms and legs flop loose as it lands.
            f.handNear = {4 * t, -3 * (1 - t)};
            f.handFar = {-4 * t, -3 * (1 - t)};
            f.footNear = {2 * t, -2 * t};
            if (frame == 7) f.squash = 0.93;
        }
        drawFigure(cr, art, f);
        // Lying still, the colour drains away.
        if (frame >= 8) desaturate(cr, frame == 8 ? 0.45 : 0.8, frame == 8 ? 0.15 : 0.35);
    });
}

Picture drowningRow(const CharacterArt& art) {
    const CellSize cell = art.cell();
    const double waterline = cell.height * 0.55;
    return renderRow(cell, 10, Facing::None, [&](cairo_t* cr, int frame) {
        const double t = frame / 9.0;
        const double p = frame * 1.9;
        const Gait g = art.gait();
        Figure f;
        f.view = View::Front;
        f.stick = Stick::OnBack;
        f.face =
            Face{frame < 6 ? Eyes::Wide : Eyes::Squint, 0, {0, -0.7}, frame % 3 == 2 ? Mouth::Ooh : Mouth::Open, -1};
        f.shift.y = easeIn(t) * cell.height * 0.42;
        const double wave = std::sin(p);
        f.handNear = {3 + 2 * wave, -g.climbUp - 2 + 3 * std::cos(p)};
        f.handFar = {-3 + 2 * wave, -g.climbUp - 2 - 3 * std::cos(p)};
        f.headTilt = 0.08 * wave;
        f.phase = p;
        drawFigure(cr, art, f);
        // Comes after the figure so that it is seen through the water, and before the bubbles and
        // rings, which keep their own colours.
        submerge(cr, waterline, 16, frame * 1.3);
        // Bubbles rise from the sinking Character, more as it goes under.
        Scatter scatter(7);
        for (int i = 0; i < 7; ++i) {
            // Bubble i starts at frame 1.3 * i: bubble 3 at 3.9, so it first shows in frame 4 with
            // an age of 0.1. It begins 6 pixels below the waterline, climbs 5.5 a frame and is
            // dropped once well above the cell.
            const double born = i * 1.3, x0 = cell.width * (0.2 + 0.6 * scatter.next());
            const double age = frame - born;
            if (age < 0) continue;
            const double y = waterline + 6 - age * 5.5;
            if (y < -6) continue;
            bubble(cr, {x0 + 1.5 * std::sin(age * 1.7 + i), y}, 1.6 + 1.2 * scatter.next() + age * 0.2);
        }
        // Rings spreading on the surface.
        cairo_new_path(cr);
        const double ring = cell.width * (0.45 + 0.06 * (frame % 3));
        cairo_arc(cr, cell.width / 2.0, waterline, ring, 0.15 * M_PI, 0.85 * M_PI);
        // Without a new sub-path cairo would join the end of the first arc to the start of the
        // second with a straight line. Angles between 0 and pi lie below the centre because y
        // points down, so these are the near edges of the rings.
        cairo_new_sub_path(cr);
        cairo_arc(cr, cell.width / 2.0, waterline, ring * 1.25, 0.3 * M_PI, 0.7 * M_PI);
        setColour(cr, Rgb{0.85, 0.95, 1.0});
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    });
}

Picture hurtRow(const CharacterArt& art, Facing facing, const Figure& base) {
    return renderRow(art.cell(), 10, facing, [&](cairo_t* cr, int frame) {
        Figure f = stance(art, base);
        const double k = frame / 9.0;
        // The full blow is in frame 0 with no easing in. The recoil then eases down towards 0.3
        // and not to zero, so the Character still leans back a little at the end.
        const double recoil = frame == 0 ? 1.0 : 0.3 + 0.7 * (1 - easeOut(k));
        f.lean += -0.22 * recoil;
        f.shift.x += -2 * recoil + (frame > 0 ? 1.6 * std::sin(frame * 2.6) : 0.0);
        f.handNear = f.handNear + Vec{-3, -9} * recoil;
        f.handFar = f.handFar + Vec{-5, -7} * recoil;
        f.footNear.x -= 1.5 * recoil;
        f.face.eyes = frame < 7 ? Eyes::Squint : Eyes::Wide;
        f.face.mouth = frame < 4 ? Mouth::Open : Mouth::Frown;
        f.face.brow = -1;
        f.face.look = {0.6, 0};
        if (frame > 0) f.stars = frame * 0.8;
        drawFigure(cr, art, f);
    });
}

Picture recoverRow(const CharacterArt& art) {
    return renderRow(art.cell(), 3, Facing::None, [&](cairo_t* cr, int frame) {
        const double q = Tau * frame / 3;
        Figure f;
        f.view = View::Front;
        // Sway and tilt both repeat after one turn of q, so the three frames loop; the offset of 1
        // makes the head trail out of step with the body.
        f.shift.x = 1.4 * std::sin(q);
        f.headTilt = 0.1 * std::sin(q + 1);
        f.bob = 1;
        f.face = Face{Eyes::Dizzy, 0, {}, Mouth::Ooh, -0.5};
        f.handNear = {1, 1};
        f.handFar = {-1, 1};
        // Three stars a third of a turn apart, turning a ninth per frame: the loop of three closes seamlessly.
        f.stars = Tau * frame / 9;
        drawFigure(cr, art, f);
    });
}

Picture appearanceRow(const CharacterArt& art) {
    const CellSize cell = art.cell();
    return renderRow(cell, 13, Facing::None, [&](cairo_t* cr, int frame) {
        const double a = frame / 12.0;
        Figure f;
        f.view = View::Front;
        f.face = Face{Eyes::Open, 0, {}, Mouth::Grin, 0.2};
        f.handNear = {2 * a, -3 * a};
        f.handFar = {-2 * a, -3 * a};
        // The Character draws together into a thin glowing sliver that breaks up into sparkles.
        cairo_save(cr);
        // Moves the origin to the middle of the cell's bottom edge before scaling, so the figure
        // narrows about its centre line and grows upwards while its feet stay put.
        cairo_translate(cr, cell.width / 2.0, cell.height);
        cairo_scale(cr, lerp(1.0, 0.2, easeIn(a)), 1 + 0.06 * a);
        cairo_translate(cr, -cell.width / 2.0, -cell.height);
        drawFigure(cr, art, f);
        cairo_restore(cr);
        // The glow is at full strength from frame 9 on, where 0.75 * 1.4 passes 1. The dissolving
        // starts only in frame 5, just after a = 0.4, and ends at 0.6 * 1.5 = 0.9.
        glow(cr, std::min(1.0, a * 1.4));
        dissolve(cr, std::max(0.0, a - 0.4) * 1.5, 0, cell.height);
        if (frame == 0) return;
        // Seeding with the frame number puts the sparkles in new places each frame but in the same
        // ones on every build. Their count grows from 3 in frame 1 to 9 in frame 12.
        Scatter scatter(static_cast<std::uint32_t>(frame));
        const int count = 3 + frame / 2;
        const double spread = lerp(0.6, 0.35, a);
        for (int i = 0; i < count; ++i) {
            // Braces evaluate their values from left to right, so x always takes the earlier
            // number; parentheses would leave that order to the compiler. The spread narrows from
            // -0.1 .. 1.1 of the width towards 0.15 .. 0.85, following the shrinking figure.
            const Vec c{cell.width * (0.5 + spread * (2 * scatter.next() - 1)),
                        cell.height * (0.05 + 0.9 * scatter.next())};
            sparkle(cr, c, 1.6 + 2.4 * scatter.next() * std::sin(M_PI * (0.3 + 0.7 * a)));
        }
    });
}

Picture workRow(const CharacterArt& art, const Figure& base) {
    return renderRow(art.cell(), 10, Facing::None, [&](cairo_t* cr, int frame) {
        const Gait g = art.gait();
        const double p = Tau * frame / 10;
        Figure f = stance(art, base);
        const Vec grip = g.crank + Vec{g.crankRadius * std::cos(p), g.crankRadius * std::sin(p)};
        // Both hands on the crank's grip; the body rocks with the turn.
        f.handNear = grip - g.handNear;
        f.handFar = grip + Vec{1.5, 0.5} - g.handFar;
        f.lean = 0.03 * std::sin(p);
        f.bob = 0.5 * (1 - std::cos(p));
        f.face.brow = 0.8;
        f.face.mouth = Mouth::Flat;
        f.face.look = {0.8, 0.3};
        f.stick = Stick::OnBack;
        // The crank wheel turning with the hands, its grip on the rim.
        const double rim = g.crankRadius + 2;
        cairo_new_path(cr);
        ellipsePath(cr, g.crank.x, g.crank.y, rim, rim);
        setColour(cr, palette::Outline);
        cairo_set_line_width(cr, 4);
        // Preserving the path lets the same circle be stroked again: 2 pixels of stone over 4 of
        // outline leave a 1 pixel border on both sides.
        cairo_stroke_preserve(cr);
        setColour(cr, palette::Stone);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        for (int spoke = 0; spoke < 3; ++spoke) {
            // The first spoke has the grip's own angle p, so it always points at the grip.
            const double a = p + spoke * Tau / 3;
            tube(cr, g.crank, g.crank + Vec{rim * std::cos(a), rim * std::sin(a)}, 1.2, palette::Stone);
        }
        ball(cr, g.crank, 2.2, shade(palette::Stone, -0.3), 1.2);
        ball(cr, grip, 2.2, shade(palette::Tangerine, -0.2), 1.2);
        // Drawn last so that the hands cover the grip and the wheel.
        drawFigure(cr, art, f);
    });
}

// One default-constructed frame, for a row that has nothing to draw.
Picture gapRow() {
    Picture picture;
    picture.frames.resize(1);
    return picture;
}

}  // namespace blixes::art
