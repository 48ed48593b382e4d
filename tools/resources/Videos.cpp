/*
 * Draws two short clips with cairo, synthesises their sound and packs both into AVI bytes.
 * renderVideo steps through the frames and hands a drawing function nothing but the moment in
 * seconds; that function paints the background, the actors its cast function poses for that
 * moment, the title and last the fade. Score mixes the sound separately, before the first frame is
 * drawn. Pictures and sound share no timetable: moments such as hops, arrivals and sparkles stand
 * as numbers in both, so a change to one needs the same change in the other.
 */
#include "resources/Videos.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <stdexcept>
#include <tuple>

#include "resources/AviWriter.h"
#include "resources/characters/CommonRows.h"
#include "resources/characters/LittleBlix.h"
#include "resources/characters/MrBlix.h"
#include "resources/characters/Zureva.h"

namespace blixes {
namespace {

using art::Vec;

// A row is 320 x 3 = 960 bytes, a multiple of 4, so the DIB rows need no padding. Another width
// has to keep that.
constexpr int Width = 320;
constexpr int Height = 240;
constexpr int FramesPerSecond = 12;
constexpr int SampleRate = 22050;
constexpr double Pi = std::numbers::pi;

struct Rgb {
    double r, g, b;
};

constexpr Rgb Ink{0.17, 0.13, 0.20};
constexpr Rgb White{1.0, 1.0, 1.0};

void setColour(cairo_t* cr, Rgb c, double alpha = 1.0) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

double clamp01(double v) {
    return std::clamp(v, 0.0, 1.0);
}
// Where t lies between a and b, as 0..1.
double phase(double t, double a, double b) {
    // The two moments must differ, as their distance is the divisor. Halfway from 2.2 to 3.0, t =
    // 2.6 gives 0.5; earlier moments give 0 and later ones 1.
    return clamp01((t - a) / (b - a));
}
// Starts and ends with zero speed: 0.25 gives 0.156, 0.5 gives 0.5. Expects p within 0..1, as
// phase returns it.
double easeInOut(double p) {
    return p * p * (3.0 - 2.0 * p);
}
// Goes from 0 to 1 but overshoots on the way, to about 1.10 near p = 0.58, before it settles.
// Callers must bear values above 1.
double easeOutBack(double p) {
    const double s = 1.7;
    double q = p - 1.0;
    return 1.0 + q * q * ((s + 1.0) * q + s);
}
// Four parabolas that meet at 1, the floor, at p = 0.364, 0.727 and 0.909, and end there at p = 1.
// Between the hits the value falls back to 0.75, 0.9375 and 0.984, so each rebound is smaller.
double easeOutBounce(double p) {
    if (p < 1.0 / 2.75) return 7.5625 * p * p;
    if (p < 2.0 / 2.75) {
        p -= 1.5 / 2.75;
        return 7.5625 * p * p + 0.75;
    }
    if (p < 2.5 / 2.75) {
        p -= 2.25 / 2.75;
        return 7.5625 * p * p + 0.9375;
    }
    p -= 2.625 / 2.75;
    return 7.5625 * p * p + 0.984375;
}

// Only adds the path; the caller fills it. The scale is undone before that, so it bends the path
// but not a pen used later. Neither radius may be 0, since cairo refuses a scale that cannot be
// inverted.
void ellipse(cairo_t* cr, double x, double y, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * Pi);
    cairo_restore(cr);
}

void drawShadow(cairo_t* cr, double x, double groundY, double rx, double lift) {
    // The shadow shrinks as its owner rises: a lift of 30 pixels halves it, a lift of 0 leaves it
    // whole.
    double shrink = 1.0 / (1.0 + lift / 30.0);
    ellipse(cr, x, groundY, rx * shrink, rx * 0.22 * shrink);
    setColour(cr, Ink, 0.25);
    cairo_fill(cr);
}

// The walk cycle's phase after walking distance pixels: one cycle is two steps of the Character's stride.
double walkPhase(const art::CharacterArt& art, double distance) {
    // With a stride of 5 a cycle covers 20 pixels, so 10 pixels walked give Pi. Counting distance
    // instead of time keeps the steps in line with the eased speed.
    return distance / (4.0 * art.gait().stride) * 2 * Pi;
}

// A Character walking from one place to another between two moments, then standing and breathing.
VideoActor walker(const art::CharacterArt& art, double t, double from, double to, double start, double end,
                  double groundY) {
    // facingLeft stays false, so this suits walks towards larger x, as in the intro.
    VideoActor a;
    a.art = &art;
    const double p = phase(t, start, end);
    a.x = from + (to - from) * easeInOut(p);
    a.groundY = groundY;
    // Both ends count as standing, so the Character waits in the neutral pose before it starts and
    // takes it again on arrival.
    if (p > 0.0 && p < 1.0) {
        art::walkPose(a.figure, art.gait(), walkPhase(art, std::fabs(a.x - from)));
    } else {
        art::walkPose(a.figure, art.gait(), 0.0);
        art::breathe(a.figure, t * 2.0 * Pi * 0.8);
    }
    return a;
}

void drawActor(cairo_t* cr, const VideoActor& a) {
    const art::CellSize cell = a.art->cell();
    // Up is negative y, so only an upward shift counts as lift; a downward one leaves the shadow
    // at full size.
    const double lift = std::max(0.0, -a.figure.shift.y) * a.scale;
    drawShadow(cr, a.x, a.groundY, cell.width * 0.42 * a.scale, lift);
    cairo_save(cr);
    // cairo applies the last call first: the cell is moved so that the middle of its bottom edge
    // is the origin, then scaled or mirrored about that point, then set down at the feet. Another
    // order would make a mirrored actor jump sideways.
    cairo_translate(cr, a.x, a.groundY);
    cairo_scale(cr, a.facingLeft ? -a.scale : a.scale, a.scale);
    cairo_translate(cr, -cell.width / 2.0, -static_cast<double>(cell.height));
    a.art->draw(cr, a.figure);
    cairo_restore(cr);
}

// The title's letters as strokes in a box one unit high (baseline at 0, x-height 0.62), so the
// lettering needs no font and looks the same on every machine. Each adds its path at x and
// returns its width.
using Glyph = double (*)(cairo_t*, double);

double glyphT(cairo_t* cr, double x) {
    cairo_move_to(cr, x, -1);
    cairo_line_to(cr, x + 0.7, -1);
    cairo_move_to(cr, x + 0.35, -1);
    cairo_line_to(cr, x + 0.35, 0);
    return 0.7;
}
// The stem, then an arch that leaves it at 0.38 and comes down as the right leg.
double glyphH(cairo_t* cr, double x) {
    cairo_move_to(cr, x, -1);
    cairo_line_to(cr, x, 0);
    cairo_move_to(cr, x, -0.38);
    cairo_curve_to(cr, x + 0.05, -0.64, x + 0.45, -0.7, x + 0.45, -0.38);
    cairo_line_to(cr, x + 0.45, 0);
    return 0.45;
}
// The bar runs to the right end of the circle, and the arc goes on from there over the top and
// round to the lower right. It covers 315 degrees and leaves the last 45 open.
double glyphE(cairo_t* cr, double x) {
    cairo_move_to(cr, x, -0.31);
    cairo_line_to(cr, x + 0.56, -0.31);
    cairo_arc_negative(cr, x + 0.28, -0.31, 0.28, 0, Pi / 4);
    return 0.56;
}
// The upper bowl spans -1 to -0.52 and the lower -0.52 to 0, so they meet at the waist; the lower
// one is a little wider.
double glyphB(cairo_t* cr, double x) {
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x, -1);
    cairo_line_to(cr, x + 0.3, -1);
    cairo_arc(cr, x + 0.3, -0.76, 0.24, -Pi / 2, Pi / 2);
    cairo_line_to(cr, x, -0.52);
    cairo_move_to(cr, x, -0.52);
    cairo_line_to(cr, x + 0.33, -0.52);
    cairo_arc(cr, x + 0.33, -0.26, 0.26, -Pi / 2, Pi / 2);
    cairo_line_to(cr, x, 0);
    return 0.6;
}
// A single upright has no width of its own; LetterGap alone sets it apart from its neighbours.
double glyphL(cairo_t* cr, double x) {
    cairo_move_to(cr, x, -1);
    cairo_line_to(cr, x, 0);
    return 0.0;
}
double glyphI(cairo_t* cr, double x) {
    cairo_move_to(cr, x, -0.62);
    cairo_line_to(cr, x, 0);
    // A zero-length stroke with round caps is the dot.
    cairo_move_to(cr, x, -0.92);
    cairo_line_to(cr, x, -0.92);
    return 0.0;
}
double glyphX(cairo_t* cr, double x) {
    cairo_move_to(cr, x, -0.62);
    cairo_line_to(cr, x + 0.45, 0);
    cairo_move_to(cr, x + 0.45, -0.62);
    cairo_line_to(cr, x, 0);
    return 0.45;
}
double glyphS(cairo_t* cr, double x) {
    cairo_move_to(cr, x + 0.42, -0.54);
    cairo_curve_to(cr, x + 0.3, -0.66, x + 0.02, -0.65, x + 0.03, -0.47);
    cairo_curve_to(cr, x + 0.04, -0.31, x + 0.43, -0.34, x + 0.44, -0.16);
    cairo_curve_to(cr, x + 0.45, 0.03, x + 0.1, 0.04, x, -0.07);
    return 0.45;
}
// With the gap before and after it, the blank comes to 0.3 + 0.1 + 0.3 = 0.7 units.
double glyphSpace(cairo_t*, double) {
    return 0.1;
}

constexpr Glyph TitleGlyphs[] = {glyphT, glyphH, glyphE, glyphSpace, glyphB, glyphL, glyphI, glyphX, glyphE, glyphS};
// Measured between the middles of the strokes. At scale 1 it is 9 pixels, less than the 12 of the
// outline pen, so neighbouring uprights merge in the dark layer while the 6.5 pixel yellow strokes
// stay 2.5 apart.
constexpr double LetterGap = 0.3;

// Returns the right end without the gap after the last letter. Started at 0 that is the title's
// width: 3.87 for the letters and 9 x 0.3 for the gaps make 6.57 units, or about 197 pixels at 30
// per unit.
double titlePath(cairo_t* cr, double x) {
    for (Glyph g : TitleGlyphs)
        x += g(cr, x) + LetterGap;
    return x - LetterGap;
}

// "The Blixes" in chunky yellow letters with a dark outline and a drop shadow, centred on (cx, cy).
void drawTitle(cairo_t* cr, double cx, double cy, double scale, double alpha) {
    // Besides saving work, this keeps a scale of zero away from cairo_scale, which would put the
    // whole context into an error state.
    if (alpha <= 0.0 || scale <= 0.01) return;
    const double capHeight = 30.0 * scale;
    cairo_new_path(cr);
    // Built once just to measure it, then dropped, or the first stroke would also draw this
    // unscaled copy.
    double width = titlePath(cr, 0);
    cairo_new_path(cr);
    // The layers are put together opaque and faded as one. Faded singly, the dark outline would
    // show through the yellow. The group also saves the state, so the cap and join settings end
    // with it.
    cairo_push_group(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    auto strokeTitle = [&](double dx, double dy, double lineWidth) {
        cairo_save(cr);
        cairo_translate(cr, cx - width * capHeight / 2 + dx, cy + capHeight / 2 + dy);
        cairo_scale(cr, capHeight, capHeight);
        titlePath(cr, 0);
        cairo_restore(cr);
        // Set after the restore, so the pen is in pixels and not multiplied by capHeight as the
        // path is.
        cairo_set_line_width(cr, lineWidth * scale);
        cairo_stroke(cr);
    };
    setColour(cr, Ink, 0.55);
    strokeTitle(2.5 * scale, 3.5 * scale, 12.0);
    setColour(cr, Ink);
    // Each layer covers the one before: shadow, outline, then the narrower yellow, which leaves
    // (12 - 6.5) / 2 = 2.75 pixels of dark edge at scale 1.
    strokeTitle(0, 0, 12.0);
    cairo_pattern_t* gold = cairo_pattern_create_linear(0, cy - capHeight / 2, 0, cy + capHeight / 2);
    cairo_pattern_add_color_stop_rgb(gold, 0.0, 1.0, 1.0, 0.6);
    cairo_pattern_add_color_stop_rgb(gold, 0.5, 250 / 255.0, 250 / 255.0, 50 / 255.0);
    cairo_pattern_add_color_stop_rgb(gold, 1.0, 0.96, 0.62, 0.10);
    cairo_set_source(cr, gold);
    strokeTitle(0, 0, 6.5);
    cairo_pattern_destroy(gold);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
}

void drawCloud(cairo_t* cr, double x, double y, double size) {
    for (auto [dx, dy, r] : {std::tuple{0.0, 0.0, 1.0}, {0.9, 0.2, 0.75}, {-0.9, 0.25, 0.7}, {0.35, -0.45, 0.7}}) {
        // Starting a sub-path stops cairo from joining the circles with lines. They are filled
        // together, so the translucent white does not add up where they overlap.
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + dx * size, y + dy * size, r * size, 0, 2 * Pi);
    }
    setColour(cr, White, 0.9);
    cairo_fill(cr);
}

// The line the feet stand on in the intro. The grass begins 8 pixels above it, so the actors stand
// in the meadow and not on its edge.
constexpr double GroundY = 206;

// A spring meadow: sky, a sun, drifting clouds and two hills.
void drawMeadow(cairo_t* cr, double t) {
    // Painted from back to front; the sky covers the whole frame and with it the picture before.
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, Height);
    cairo_pattern_add_color_stop_rgb(sky, 0.0, 0.36, 0.62, 0.95);
    cairo_pattern_add_color_stop_rgb(sky, 0.75, 0.78, 0.90, 1.0);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    cairo_pattern_destroy(sky);
    cairo_pattern_t* sun = cairo_pattern_create_radial(270, 40, 6, 270, 40, 40);
    cairo_pattern_add_color_stop_rgba(sun, 0.0, 1.0, 0.98, 0.75, 1.0);
    cairo_pattern_add_color_stop_rgba(sun, 0.45, 1.0, 0.9, 0.4, 0.9);
    cairo_pattern_add_color_stop_rgba(sun, 1.0, 1.0, 0.9, 0.4, 0.0);
    cairo_set_source(cr, sun);
    cairo_paint(cr);
    cairo_pattern_destroy(sun);
    // The larger cloud drifts 5 pixels a second and the smaller 3, so the larger seems nearer.
    // Over 6 seconds they move 30 and 18 pixels.
    drawCloud(cr, 40 + t * 5.0, 40, 12);
    drawCloud(cr, 190 + t * 3.0, 24, 9);
    cairo_move_to(cr, 0, 170);
    cairo_curve_to(cr, 90, 130, 170, 150, 230, 175);
    cairo_curve_to(cr, 270, 190, 300, 160, Width, 165);
    cairo_line_to(cr, Width, Height);
    cairo_line_to(cr, 0, Height);
    cairo_close_path(cr);
    setColour(cr, {0.42, 0.70, 0.36});
    cairo_fill(cr);
    cairo_rectangle(cr, 0, GroundY - 8, Width, Height - GroundY + 8);
    cairo_pattern_t* grass = cairo_pattern_create_linear(0, GroundY - 8, 0, Height);
    cairo_pattern_add_color_stop_rgb(grass, 0.0, 0.55, 0.82, 0.38);
    cairo_pattern_add_color_stop_rgb(grass, 1.0, 0.33, 0.60, 0.26);
    cairo_set_source(cr, grass);
    cairo_fill(cr);
    cairo_pattern_destroy(grass);
    cairo_move_to(cr, 0, GroundY - 8);
    cairo_line_to(cr, Width, GroundY - 8);
    setColour(cr, Ink, 0.35);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
}

void fadeToBlack(cairo_t* cr, double amount) {
    // Before the fade begins the amount is 0 and the frame stays untouched. Called last, as it has
    // to darken everything drawn so far.
    if (amount <= 0.0) return;
    cairo_set_source_rgba(cr, 0, 0, 0, clamp01(amount));
    cairo_paint(cr);
}

}  // namespace

// The walks end at 2.3, 1.9 and 2.7 seconds, all before the first gesture at 3.0, so gestures are
// added to a standing pose. The neck multiplies a rise by the rest of a fall: 0 until 3.2, fully
// up from 3.8 to 4.8, and 0 again from 5.3.
std::vector<VideoActor> introCast(double t) {
    const art::CharacterArt& little = art::littleBlixArt();
    const art::CharacterArt& mr = art::mrBlixArt();
    const art::CharacterArt& zureva = art::zurevaArt();
    VideoActor mrBlix = walker(mr, t, -45, 88, 0.8, 2.7, GroundY);
    // He raises his head on its neck and lowers it again.
    mrBlix.figure.neck = easeInOut(phase(t, 3.2, 3.8)) * (1.0 - easeInOut(phase(t, 4.8, 5.3)));
    VideoActor zurevaActor = walker(zureva, t, -30, 238, 0.0, 2.3, GroundY);
    // He swings his stick round in his hand.
    if (t > 3.0 && t < 5.4) {
        // 5 radians a second for 2.4 seconds make nearly two turns.
        zurevaActor.figure.stickAngle = 0.35 + (t - 3.0) * 5.0;
        zurevaActor.figure.handNear = zurevaActor.figure.handNear + Vec{3, -10};
        zurevaActor.figure.face.mouth = art::Mouth::Grin;
    }
    VideoActor littleBlix = walker(little, t, -20, 160, 0.4, 1.9, GroundY);
    // She hops for joy, the way she jumps in the game.
    if (t > 3.0 && t < 5.4) {
        // The absolute sine gives one hop each third of a second, which is four frames: 0, 0.71,
        // 1, 0.71 and down again. introSound places its pops at the same thirds.
        const double hop = std::fabs(std::sin((t - 3.0) * Pi * 3.0));
        // Moving the whole figure up is also what drawActor reads as lift, so her shadow shrinks
        // with the hop. The feet are drawn up a further 4.
        littleBlix.figure.shift.y -= 16.0 * hop;
        littleBlix.figure.footNear.y -= 4.0 * hop;
        littleBlix.figure.footFar.y -= 4.0 * hop;
        littleBlix.figure.handNear = littleBlix.figure.handNear + Vec{4, -14} * hop;
        littleBlix.figure.face.mouth = art::Mouth::Grin;
    }
    // Later actors cover earlier ones, so Little Blix stands in front.
    return {mrBlix, zurevaActor, littleBlix};
}

std::vector<VideoActor> logoCast(double t) {
    // The distance still to climb: 110 pixels at the start and 0 after 0.45 seconds. easeOutBack
    // overshoots, so in between it turns negative and the actor springs about 11 pixels above its
    // place.
    auto rise = [t](double start) { return 110.0 * (1.0 - easeOutBack(phase(t, start, start + 0.45))); };
    const double bottom = Height - 8;
    auto facingUs = [&](const art::CharacterArt& art, double x, double start) {
        VideoActor a;
        a.art = &art;
        a.x = x;
        a.groundY = bottom + rise(start);
        a.figure.view = art::View::Front;
        a.figure.face.mouth = art::Mouth::Grin;
        art::breathe(a.figure, t * 2.0 * Pi);
        return a;
    };
    VideoActor mrBlix = facingUs(art::mrBlixArt(), 160, 1.2);
    // The sine is positive from 2.2 to 3.2 and then stays negative beyond the clip's end at 4.0.
    // Cutting it at 0 leaves a single raise that peaks at 0.6 at 2.7 seconds.
    if (t > 2.2) mrBlix.figure.neck = std::max(0.0, std::sin((t - 2.2) * Pi)) * 0.6;
    VideoActor littleBlix = facingUs(art::littleBlixArt(), 92, 0.9);
    if (t > 2.0) littleBlix.figure.shift.y -= std::fabs(std::sin((t - 2.0) * Pi * 2.5)) * 10.0;
    art::littleBlixArt().idleGesture(littleBlix.figure, phase(t, 1.6, 2.0));
    VideoActor zureva = facingUs(art::zurevaArt(), 232, 1.5);
    art::zurevaArt().idleGesture(zureva.figure, phase(t, 2.0, 2.5));
    return {mrBlix, littleBlix, zureva};
}

namespace {

// The intro: the three walk in one after another, the title drops and bounces, then each shows
// what it does best (Little Blix hops, Mr Blix raises his head, Zureva twirls his stick).
void drawIntroFrame(cairo_t* cr, double t) {
    drawMeadow(cr, t);
    for (const VideoActor& a : introCast(t))
        drawActor(cr, a);
    // The title falls from y = -40, above the picture, to 60. It first lands about 0.29 seconds
    // into the drop, and the first rebound lifts it to 35.
    double drop = easeOutBounce(phase(t, 2.2, 3.0));
    drawTitle(cr, Width / 2.0, -40 + drop * 100, 1.0, t < 2.2 ? 0.0 : 1.0);
    fadeToBlack(cr, phase(t, 5.4, 6.0));
}

// The logo clip: the title springs out of a dark glow, the three pop up below it one by one,
// and sparkles twinkle around the title before it fades.
void drawLogoFrame(cairo_t* cr, double t) {
    // The gradient fills the whole frame, so nothing of the picture before remains.
    cairo_pattern_t* glow = cairo_pattern_create_radial(Width / 2.0, 100, 10, Width / 2.0, 110, 220);
    cairo_pattern_add_color_stop_rgb(glow, 0.0, 0.45, 0.28, 0.62);
    cairo_pattern_add_color_stop_rgb(glow, 1.0, 0.08, 0.05, 0.16);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
    cairo_save(cr);
    cairo_translate(cr, Width / 2.0, 100);
    cairo_rotate(cr, t * 0.5);
    // Twelve wedges 30 degrees apart, each about 13 wide. Their length of 260 passes the farthest
    // corner, 213 pixels from the centre, so their ends stay out of sight while they turn.
    for (int ray = 0; ray < 12; ++ray) {
        cairo_move_to(cr, 0, 0);
        cairo_arc(cr, 0, 0, 260, ray * Pi / 6, ray * Pi / 6 + Pi / 14);
        cairo_close_path(cr);
    }
    cairo_set_source_rgba(cr, 1.0, 0.95, 0.7, 0.07);
    cairo_fill(cr);
    cairo_restore(cr);

    for (const VideoActor& a : logoCast(t))
        drawActor(cr, a);

    // The overshoot swells the title to about 1.08 of its final size near 0.46 seconds before it
    // settles at 1.
    double spring = easeOutBack(phase(t, 0.0, 0.8));
    drawTitle(cr, Width / 2.0, 78, 0.2 + 0.8 * spring, phase(t, 0.0, 0.25));
    for (int i = 0; i < 7; ++i) {
        // A sparkle begins every 0.2 seconds and lasts 0.5, so up to three overlap. logoSound
        // plays a high note at each of these starts.
        double start = 1.9 + i * 0.2;
        double life = phase(t, start, start + 0.5);
        if (life <= 0.0 || life >= 1.0) continue;
        // Multiples modulo the range scatter the sparkles without a random source: x runs 40, 137,
        // 234, 91 and so on, the same in every frame of one sparkle.
        double sx = 40 + std::fmod(i * 97.0, 240.0);
        double sy = 42 + std::fmod(i * 53.0, 80.0);
        double size = 7.0 * std::sin(life * Pi);
        // Four tips at the full size with notches at a quarter of it between them make the star.
        cairo_move_to(cr, sx, sy - size);
        cairo_line_to(cr, sx + size * 0.25, sy - size * 0.25);
        cairo_line_to(cr, sx + size, sy);
        cairo_line_to(cr, sx + size * 0.25, sy + size * 0.25);
        cairo_line_to(cr, sx, sy + size);
        cairo_line_to(cr, sx - size * 0.25, sy + size * 0.25);
        cairo_line_to(cr, sx - size, sy);
        cairo_line_to(cr, sx - size * 0.25, sy - size * 0.25);
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, 1.0, 1.0, 0.8);
        cairo_fill(cr);
    }
    fadeToBlack(cr, phase(t, 3.5, 4.0));
}

// A sound track being mixed, in seconds and hertz.
class Score {
public:
    // One slot per sample, 132300 for 6 seconds. Sounds are added as plain sums, which may pass 1;
    // samples() bends them back into range.
    explicit Score(double seconds) : mix_(static_cast<std::size_t>(seconds * SampleRate), 0.0) {}

    // A note with a quick attack and a decay; the odd harmonics give it a soft reedy colour.
    void note(double start, double length, double frequency, double level) {
        forSpan(start, length, [&](double local, double& out) {
            // The 10 ms ramp avoids a click at the start, and the decay is down to e^-3, about 5
            // percent, when the note is cut off.
            double envelope = std::min(1.0, local / 0.01) * std::exp(-local * 3.0 / length);
            double w = 2 * Pi * frequency * local;
            out += level * envelope * (std::sin(w) + 0.25 * std::sin(3 * w) + 0.1 * std::sin(5 * w));
        });
    }
    // A rubbery boing: a sweep with vibrato.
    void boing(double start, double length, double from, double to, double level) {
        double angle = 0.0;
        forSpan(start, length, [&](double local, double& out) {
            double p = local / length;
            double frequency = (from + (to - from) * p) * (1.0 + 0.06 * std::sin(2 * Pi * 18.0 * local));
            // The frequency changes with each sample, so the angle is summed up step by step. This
            // relies on forSpan visiting the samples in order.
            angle += 2 * Pi * frequency / SampleRate;
            out += level * (1.0 - p) * std::sin(angle);
        });
    }
    // A short pop: a fast falling sine.
    void pop(double start, double level) {
        double angle = 0.0;
        forSpan(start, 0.08, [&](double local, double& out) {
            // Falls from 900 Hz to 260 Hz over the 0.08 seconds.
            angle += 2 * Pi * (900.0 - 8000.0 * local) / SampleRate;
            out += level * std::exp(-local * 40.0) * std::sin(angle);
        });
    }
    // Scales what is already in the mix, so it has to come after the last sound is added.
    void fadeOut(double start, double end) {
        for (std::size_t i = 0; i < mix_.size(); ++i)
            mix_[i] *= 1.0 - phase(static_cast<double>(i) / SampleRate, start, end);
    }
    std::vector<std::int16_t> samples() const {
        // tanh limits loud sums softly and keeps the result within 30000 either way, which fits 16
        // bits: a sum of 1.0 becomes 22848.
        std::vector<std::int16_t> out(mix_.size());
        for (std::size_t i = 0; i < mix_.size(); ++i)
            out[i] = static_cast<std::int16_t>(std::lround(std::tanh(mix_[i]) * 30000.0));
        return out;
    }

private:
    // Calls add with the time since start and the slot to add to. A sound that runs past the end
    // of the mix is cut there.
    void forSpan(double start, double length, const std::function<void(double, double&)>& add) {
        auto first = static_cast<std::size_t>(std::max(0.0, start) * SampleRate);
        auto last = std::min(mix_.size(), static_cast<std::size_t>((start + length) * SampleRate));
        for (std::size_t i = first; i < last; ++i)
            add(static_cast<double>(i) / SampleRate - start, mix_[i]);
    }

    std::vector<double> mix_;
};

// Note 69 is 440 Hz and 12 steps double it, so 81 gives 880.
double noteFrequency(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

std::vector<std::int16_t> introSound() {
    Score score(6.0);
    // A bouncy tune in C major, eighth notes at 150 beats a minute, over a walking bass.
    const int melody[] = {72, 76, 79, 76, 77, 81, 79, 76, 74, 77, 76, 72, 74, 71, 72, -1,
                          72, 76, 79, 84, 81, 79, 77, 76, 74, 79, 77, 74, 72, -1, 72, -1};
    const double eighth = 0.2;
    // 27 eighths of 0.2 seconds reach 5.4, where the fade starts. A -1 is a rest, and notes last
    // 1.6 eighths so that they overlap.
    for (int i = 0; i < 27; ++i)
        if (melody[i % 32] >= 0) score.note(i * eighth, eighth * 1.6, noteFrequency(melody[i % 32]), 0.22);
    const int bass[] = {48, 55, 53, 55, 50, 55, 48, 43, 48, 52, 53, 55, 48, 48};
    for (int i = 0; i < 14; ++i)
        score.note(i * 0.4, 0.38, noteFrequency(bass[i]), 0.28);
    // Sounds during the last bounces of the title, which comes to rest at 3.0.
    score.boing(2.75, 0.4, 180.0, 520.0, 0.35);
    for (int i = 0; i < 8; ++i)
        score.pop(3.0 + i * 1.0 / 3.0, 0.18);
    score.fadeOut(5.4, 6.0);
    return score.samples();
}

std::vector<std::int16_t> logoSound() {
    Score score(4.0);
    const int rising[] = {72, 76, 79, 84};
    // The first three steps fall on the moments when logoCast lets an actor rise: 0.9, 1.2 and
    // 1.5.
    for (int i = 0; i < 4; ++i) {
        score.pop(0.9 + i * 0.3, 0.25);
        score.note(0.9 + i * 0.3, 0.5, noteFrequency(rising[i]), 0.22);
    }
    for (int pitch : {60, 64, 67, 72})
        score.note(2.1, 1.8, noteFrequency(pitch), 0.16);
    // The pitches hop about within one octave, 96, 101, 106, 99 and so on, one for each sparkle.
    for (int i = 0; i < 7; ++i)
        score.note(1.9 + i * 0.2, 0.25, noteFrequency(96 + (i * 5) % 12), 0.06);
    score.fadeOut(3.5, 4.0);
    return score.samples();
}

std::vector<unsigned char> renderVideo(double seconds, const std::function<void(cairo_t*, double)>& drawFrame,
                                       const std::vector<std::int16_t>& sound) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, Width, Height);
    cairo_t* cr = cairo_create(surface);
    // cairo_create on a failed surface returns a context in an error state, so this one check
    // covers both.
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
        throw std::runtime_error("cannot draw the video frames");
    }
    AviWriter avi(Width, Height, FramesPerSecond, SampleRate);
    std::vector<unsigned char> bgr(static_cast<std::size_t>(avi.frameBytes()));
    // 6 seconds give 72 frames, the last at 71/12 = 5.92, so the end moment itself is not drawn.
    const int frames = static_cast<int>(std::lround(seconds * FramesPerSecond));
    for (int frame = 0; frame < frames; ++frame) {
        cairo_save(cr);
        drawFrame(cr, static_cast<double>(frame) / FramesPerSecond);
        cairo_restore(cr);
        // cairo may hold back drawing; it has to be finished before the pixels are read directly.
        cairo_surface_flush(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        // DIB rows run from the bottom of the picture up.
        for (int y = 0; y < Height; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
            unsigned char* out = bgr.data() + static_cast<std::size_t>(Height - 1 - y) * Width * 3;
            for (int x = 0; x < Width; ++x) {
                // Each pixel is one 32-bit word with red above green above blue, so shifts read it
                // alike on either byte order.
                std::uint32_t pixel = row[x];
                out[3 * x] = static_cast<unsigned char>(pixel & 0xff);
                out[3 * x + 1] = static_cast<unsigned char>((pixel >> 8) & 0xff);
                out[3 * x + 2] = static_cast<unsigned char>((pixel >> 16) & 0xff);
            }
        }
        // 22050 / 12 is 1837.5, so the bounds come from the frame number: 0, 1837, 3675. The
        // shares alternate between 1837 and 1838 samples and sound never drifts from picture. The
        // sound must be as long as the pictures.
        std::size_t first = static_cast<std::size_t>(frame) * SampleRate / FramesPerSecond;
        std::size_t last = std::min(sound.size(), static_cast<std::size_t>(frame + 1) * SampleRate / FramesPerSecond);
        avi.addFrame(bgr, std::span<const std::int16_t>(sound).subspan(first, last - first));
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return avi.finish();
}

}  // namespace

// The length is given here and again to the Score in introSound; both have to agree.
std::vector<unsigned char> introVideo() {
    return renderVideo(6.0, drawIntroFrame, introSound());
}

std::vector<unsigned char> logoVideo() {
    return renderVideo(4.0, drawLogoFrame, logoSound());
}

void buildVideos(const ResWriter& res) {
    // The video is built whole in memory first; its 72 frames alone take 72 x 230400 bytes, about
    // 16.6 million.
    res.write("intro.avi", introVideo());
    res.write("logo 2.avi", logoVideo());
}

}  // namespace blixes
