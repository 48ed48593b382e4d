/*
 * Draws the animated pictures of one stage's props, movers, machines and items as cairo vector
 * art, and lists them in a table for the rest of the program. Each painter takes a PictureOrder,
 * reads its size and sometimes an option, and returns a Picture. Nearly all pass framesOf a frame
 * count and a lambda that paints frame f from scratch; fuse makes its own canvases because its two
 * frames differ in size. Movement comes purely from f, with no random source or state kept between
 * frames, so the same order gives the same drawing. stage4Paintings pairs each painter with its
 * name, list, frame count and option.
 */
#include <algorithm>
#include <cmath>

#include "resources/art/Canvas.h"
#include "resources/interface/Ink.h"
#include "resources/interface/Scenery.h"
#include "resources/stages/pictures/StagePaintings.h"

namespace blixes {
namespace {

using namespace art;

// The Old Power Station: riveted steel, brass fittings, glowing valves and blue-white arcs.
constexpr Rgb Steel{0.48, 0.52, 0.58};
constexpr Rgb DarkSteel{0.30, 0.33, 0.38};
constexpr Rgb Brass{0.80, 0.64, 0.30};
// Besides the stripes, this tints the light behind the lift's shutters and, darkened, the dim end
// of the ceiling lamp's flicker.
constexpr Rgb Hazard{0.96, 0.76, 0.16};
constexpr Rgb Spark{0.70, 0.88, 1.00};
// Stands for "on" in the button, keys, display and lamps. The dynamo and the gauge panel show
// "off" as the same colour with a negative shade, so changing it moves both states.
constexpr Rgb Glow{0.55, 1.00, 0.62};

// Rivets along a line from (x0, y) to (x1, y), every step pixels.
void rivets(cairo_t* cr, double x0, double x1, double y, double step) {
    rivetRow(cr, x0, x1, y, step, 1.4, shade(Steel, 0.45));
}

// Yellow and black stripes over the rectangle.
void hazardStripes(cairo_t* cr, double x, double y, double w, double h) {
    // The clip trims the slanted stripes that run past both ends of the rectangle, and save and
    // restore keep it from affecting whatever the caller draws next.
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    setColour(cr, Hazard);
    cairo_paint(cr);
    // Each stripe is a parallelogram 5 wide in a period of 10, leaning right by h from bottom to
    // top. Starting at x - h fills the top left corner: with x = 20 and h = 6 the first stripe
    // meets the bottom at 14 to 19, outside the clip, but the top at 20 to 25.
    for (double s = x - h; s < x + w; s += 10) {
        cairo_move_to(cr, s, y + h);
        cairo_line_to(cr, s + h, y);
        cairo_line_to(cr, s + h + 5, y);
        cairo_line_to(cr, s + 5, y + h);
        cairo_close_path(cr);
    }
    setColour(cr, palette::Outline);
    cairo_fill(cr);
    cairo_restore(cr);
    // cairo_clip used up the first rectangle's path, so it is laid again. The border comes after
    // the restore, as the clip would cut away the half of the line lying outside the rectangle.
    cairo_rectangle(cr, x, y, w, h);
    outline(cr, 1.2);
}

// A jagged electric bolt from a to b, its kinks chosen by seed.
void bolt(cairo_t* cr, Point a, Point b, int seed, double width) {
    // Six segments give five displaced points, at t = 1/6 to 5/6; the two ends stay exactly on a
    // and b.
    const int kinks = 6;
    cairo_move_to(cr, a.x, a.y);
    for (int k = 1; k < kinks; ++k) {
        const double t = static_cast<double>(k) / kinks;
        // A sine hash stands in for a random number: the fraction of the large product lies in 0
        // to 1, so off lies between -7 and 7 pixels. The same seed and k give the same kink, and
        // callers pass a seed containing f to make the bolt change from frame to frame.
        const double wobble = std::sin(seed * 12.9898 + k * 78.233) * 43758.5453;
        const double off = (wobble - std::floor(wobble) - 0.5) * 14;
        const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
        // The offset runs along (-dy, dx) / len, the unit vector at right angles to the bolt, so
        // kinks keep their size at any slope. The points a and b must differ, because len is a
        // divisor.
        cairo_line_to(cr, a.x + dx * t - dy / len * off, a.y + dy * t + dx / len * off);
    }
    cairo_line_to(cr, b.x, b.y);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColour(cr, Rgb{0.35, 0.55, 1.0});
    cairo_set_line_width(cr, width + 3);
    // The path is kept so that three strokes can follow the same line, widest first. For width 1.6
    // that is blue at 4.6, Spark at 2.6 and a white core at 0.8; another order would bury the
    // core. The last stroke clears the path.
    cairo_stroke_preserve(cr);
    setColour(cr, Spark);
    cairo_set_line_width(cr, width + 1);
    cairo_stroke_preserve(cr);
    setColour(cr, Rgb{1, 1, 1});
    cairo_set_line_width(cr, width * 0.5);
    cairo_stroke(cr);
}

// Prop 0: the dynamo's fuse socket on a brass wall plate.
Picture socket(const PictureOrder& order) {
    const int w = order.width, h = order.height;
    return framesOf(1, w, h, [&](cairo_t* cr, int) {
        roundedRectPath(cr, 2, 2, w - 4, h - 4, 4);
        fillInked(cr, Brass, 1.8);
        roundedRectPath(cr, w / 2.0 - 6, h / 2.0 - 10, 12, 20, 3);
        fillInked(cr, palette::Night, 1.4);
        for (double y : {h / 2.0 - 5, h / 2.0 + 5}) {
            cairo_rectangle(cr, w / 2.0 - 3, y - 2, 6, 4);
            setColour(cr, shade(Brass, 0.3));
            cairo_fill(cr);
        }
        // The 6.0 makes these sums doubles: brace initialisation refuses to narrow a non-constant
        // int such as w - 6 to a double member.
        for (Point p : {Point{6, 6}, Point{w - 6.0, 6}, Point{6, h - 6.0}, Point{w - 6.0, h - 6.0}}) {
            ellipsePath(cr, p.x, p.y, 1.6, 1.6);
            setColour(cr, shade(Brass, -0.4));
            cairo_fill(cr);
        }
    });
}

// Props 1 and 4: a push button on a steel post; frame 1 pressed and lit.
Picture button(const PictureOrder& order) {
    const int w = order.width, h = order.height;
    return framesOf(2, w, h, [&](cairo_t* cr, int f) {
        const double cx = w / 2.0;
        roundedRectPath(cr, cx - 5, 14, 10, h - 16, 2);
        fillInked(cr, Steel, 1.5);
        roundedRectPath(cr, cx - w * 0.42, h - 6, w * 0.84, 5, 2);
        fillInked(cr, DarkSteel, 1.5);
        roundedRectPath(cr, cx - 10, 9, 20, 7, 2);
        fillInked(cr, DarkSteel, 1.5);
        // Pressing lowers the cap's centre by 3 and flattens it from a half height of 5.5 to 3.7.
        // It spans y 3.5 to 14.5 at rest and 8.3 to 15.7 pressed, so it seems to sink into the
        // collar, which is painted before it.
        const double press = f == 1 ? 3 : 0;
        ellipsePath(cr, cx, 9 + press, 8, 5.5 - press * 0.6);
        fillInked(cr, f == 1 ? Glow : palette::Berry, 1.5);
        if (f == 1) sparkle(cr, cx + 3, 7 + press, 3, Rgb{1, 1, 1});
    });
}

// Mover 0: the lift's steel platform with a caged cabin front below it. Frame 0 at rest; frames 1 to 6 the
// cabin's shutters from closed (deep in the shaft) to open (at a doorway).
Picture lift(const PictureOrder& order) {
    const int w = order.width, h = order.height;
    return framesOf(7, w, h, [&](cairo_t* cr, int f) {
        cairo_rectangle(cr, 1, 1, w - 2, 8);
        fillInked(cr, Steel, 1.6);
        rivets(cr, 6, w - 6, 5, 10);
        cairo_rectangle(cr, 3, 9, w - 6, h - 12);
        fillInked(cr, DarkSteel, 1.5);
        // The shutters: closed in frames 0 and 1, wide open in frame 6.
        const double open = f <= 1 ? 0 : (f - 1) / 5.0;
        const double half = (w - 10) / 2.0;
        // Each shutter keeps its outer edge and narrows towards it, down to 15% of its closed
        // width. For w = 50, half is 20: slat is 20 in frames 0 and 1, 9.8 in frame 4 (open 0.6)
        // and 3 in frame 6.
        const double slat = half * (1 - open * 0.85);
        for (int side = 0; side < 2; ++side) {
            const double x0 = side == 0 ? 5 : w - 5 - slat;
            cairo_rectangle(cr, x0, 11, slat, h - 16);
            fillInked(cr, shade(Steel, -0.1), 1.2);
            for (double y = 14; y < h - 6; y += 4) {
                cairo_move_to(cr, x0 + 2, y);
                cairo_line_to(cr, x0 + slat - 2, y);
            }
            setColour(cr, shade(Steel, -0.45));
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        }
        // The gap between the shutters has no width while they are closed. For w = 50 it grows to
        // 34 in frame 6, and its colour moves from Night towards Hazard as it widens, as if the
        // light inside showed more.
        if (open > 0) {
            cairo_rectangle(cr, 5 + slat, 11, w - 10 - 2 * slat, h - 16);
            setColour(cr, mix(palette::Night, Hazard, 0.25 + 0.5 * open));
            cairo_fill(cr);
        }
        // The strip starts at h - 5, where the shutters end, and is painted last to cover the
        // cabin's lower edge.
        hazardStripes(cr, 2, h - 5, w - 4, 4);
    });
}

// Movers 1 to 3: a riveted steel plate.
Picture catwalk(const PictureOrder& order) {
    const int w = order.width, h = order.height;
    return framesOf(1, w, h, [&](cairo_t* cr, int) {
        cairo_rectangle(cr, 0.5, 0.5, w - 1, h - 1);
        fillInked(cr, Steel, 1.4);
        // At w = 20 the line from 5 to w - 5 is just one 10 pixel step long; narrower plates go
        // without rivets.
        if (w >= 20) rivets(cr, 5, w - 5, h / 2.0, 10);
    });
}

// Movers 4 and 5: a ram in the shaft wall. Its crushing head reaches the cell the rules test in each frame:
// from the left the head is in column trunc(0.7f - 3), from the right width - trunc(0.7f + 3) (frames 0 to 9), columns
// counted from the picture's left edge, which is (width + 1) x 10 pixels wide.
Picture piston(const PictureOrder& order) {
    const int w = order.width, h = order.height;
    // Anything other than "right" is drawn as coming from the left.
    const bool fromRight = order.options.value("from", std::string("left")) == "right";
    return framesOf(10, w, h, [&](cairo_t* cr, int f) {
        double headLeft = 0, headRight = 0;
        if (fromRight) {
            // The picture is one column wider than the width in the rule, so w / 10 - 1 gives that
            // width back. For w = 110 it is 10: frame 0 puts the head in column 10 - 3 = 7 and
            // frame 9 in column 10 - 9 = 1.
            const int column = w / 10 - 1 - static_cast<int>(f * 0.7 + 3.0);
            headLeft = column * 10.0;
            headRight = headLeft + 10;
            cairo_rectangle(cr, headRight - 1, h * 0.3, w - headRight + 1, h * 0.4);
        } else {
            // The cast rounds towards zero, not down, and the head's timing depends on it: frame 3
            // gives -0.9 and frame 4 gives -0.2, both column 0, where std::floor would give -1.
            // The column is 0 in frames 3 to 5, 1 in 6 and 7, 2 in 8 and 3 in 9.
            const int column = static_cast<int>(f * 0.7 - 3.0);
            // In frames 0 to 2 the head is still inside the wall, and the frame is left empty.
            if (column < 0) return;
            headLeft = column * 10.0;
            headRight = headLeft + 10;
            cairo_rectangle(cr, 0, h * 0.3, headLeft + 1, h * 0.4);
        }
        // Inks the rod laid by either branch. The rod reaches one pixel under the head, which is
        // painted over it, so no seam shows between them.
        fillInked(cr, shade(Steel, 0.2), 1.2);
        roundedRectPath(cr, headLeft + 0.5, 1, headRight - headLeft - 1, h - 2, 2);
        fillInked(cr, DarkSteel, 1.4);
        cairo_rectangle(cr, headLeft + 2.5, 3, headRight - headLeft - 5, h - 6);
        // hazardStripes lifts its own clip before drawing its border, so this outer clip keeps
        // that border within the head's face.
        cairo_save(cr);
        cairo_clip(cr);
        hazardStripes(cr, headLeft + 2.5, 3, headRight - headLeft - 5, h - 6);
        cairo_restore(cr);
    });
}

// Machine 0: eleven keys in a row on a steel console, the display above them. Frames 0 to 10 light key k and
// show its digit; frame 11 is dark.
Picture keypad(const PictureOrder& order) {
    const int w = order.width, h = order.height;
    return framesOf(12, w, h, [&](cairo_t* cr, int f) {
        // Eleven equal columns span the full width, and a fraction is kept so that rounding does
        // not add up along the row.
        const double keyW = w / 11.0;
        roundedRectPath(cr, 1, h * 0.32, w - 2, h * 0.68 - 1, 3);
        fillInked(cr, DarkSteel, 1.6);
        for (int k = 0; k <= 10; ++k) {
            const double x = k * keyW;
            roundedRectPath(cr, x + 3, h - 16, keyW - 6, 12, 2);
            // In frame 11 no k equals f, so every key stays unlit.
            fillInked(cr, k == f ? Glow : Steel, 1.3);
            // Key 10 has no single digit and shows an asterisk. The zeros end the string, as
            // cairo's text calls expect.
            const char label[3] = {k < 10 ? static_cast<char>('0' + k) : '*', 0, 0};
            cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
            cairo_set_font_size(cr, 9);
            cairo_text_extents_t te;
            cairo_text_extents(cr, label, &te);
            // x_bearing is the distance from the text origin to the first ink; subtracting it
            // centres the visible glyph rather than its origin. The extents hold only for the font
            // and size set just before.
            cairo_move_to(cr, x + keyW / 2 - te.width / 2 - te.x_bearing, h - 6.5);
            setColour(cr, palette::Outline);
            cairo_show_text(cr, label);
        }
        // The display: the lit digit, big.
        const double dx = w / 2.0 - 22, dy = 1, dw = 44, dh = h * 0.32 + 2;
        // The display reaches 3 pixels below the console's top edge and is painted after it, so it
        // looks mounted on the console.
        roundedRectPath(cr, dx, dy, dw, dh, 3);
        fillFlatInked(cr, palette::Night, 1.6);
        // Frame 11 must skip this block, or the label's fallback would show an asterisk on the
        // dark display.
        if (f <= 10) {
            const char label[2] = {f < 10 ? static_cast<char>('0' + f) : '*', 0};
            // Only the size changes here; the bold face chosen in the key loop is still in force.
            // For h = 50, dh is 18, giving a 12 point size with its baseline at y = 15.
            cairo_set_font_size(cr, dh - 6);
            cairo_text_extents_t te;
            cairo_text_extents(cr, label, &te);
            cairo_move_to(cr, w / 2.0 - te.width / 2 - te.x_bearing, dy + dh - 4);
            setColour(cr, Glow);
            cairo_show_text(cr, label);
        }
    });
}

// The lift's dynamo, a decoration of the lift room: its flywheel still, its pilot light blinking.
Picture dynamo(const PictureOrder& order) {
    const int w = order.width, h = order.height;
    return framesOf(10, w, h, [&](cairo_t* cr, int f) {
        roundedRectPath(cr, 2, h * 0.62, w - 4, h * 0.38 - 2, 3);
        fillInked(cr, DarkSteel, 1.6);
        const double cx = w / 2.0, cy = h * 0.42, r = std::min(w, h) * 0.36;
        ellipsePath(cr, cx, cy, r, r);
        fillInked(cr, Steel, 1.8);
        // The angles do not depend on f, which keeps the wheel still. The six spokes, 60 degrees
        // apart, form one path and are stroked together; the hub painted afterwards hides where
        // they meet.
        for (int s = 0; s < 6; ++s) {
            const double a = 0.2 + s * M_PI / 3;
            cairo_move_to(cr, cx, cy);
            cairo_line_to(cr, cx + std::cos(a) * r * 0.85, cy + std::sin(a) * r * 0.85);
        }
        setColour(cr, DarkSteel);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        ellipsePath(cr, cx, cy, r * 0.25, r * 0.25);
        fillInked(cr, Brass, 1.3);
        // Both values must be double, since the type of a braced list in a range loop is deduced
        // from its elements.
        for (double x : {8.0, w - 8.0}) {
            roundedRectPath(cr, x - 3, h * 0.62 - 8, 6, 9, 1.5);
            fillInked(cr, Brass, 1.2);
        }
        ellipsePath(cr, w - 10, h - 8, 3, 3);
        // The light is the only part that changes: lit in frames 0 to 4 and dark in 5 to 9, an
        // even blink when the frames loop.
        fillInked(cr, f < 5 ? Glow : shade(Glow, -0.55), 1.1);
    });
}

// Machines 1 and 2: the power board over the dynamo. Without power (Machine 2) its red lamp blinks and the needle
// rests; with option "running" (Machine 1, shown while the dynamo starts) the needle climbs over the frames,
// the lamp turns green and sparks jump along the cables.
Picture powerBoard(const PictureOrder& order) {
    const int w = order.width, h = order.height;
    // Without the option the board is drawn as unpowered.
    const bool running = order.options.value("running", false);
    return framesOf(10, w, h, [&](cairo_t* cr, int f) {
        roundedRectPath(cr, 1, 1, w - 2, h - 2, 4);
        fillInked(cr, shade(Steel, -0.15), 1.6);
        rivets(cr, 6, w - 6, 5, 10);
        const double cx = w * 0.38, cy = h * 0.62, r = std::min(w * 0.3, h * 0.42);
        // With y pointing down, the arc from M_PI to 2 * M_PI is the upper half of the circle, and
        // closing the path adds the dial's flat base.
        cairo_arc(cr, cx, cy, r, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        fillInked(cr, palette::Cream, 1.3);
        // The needle goes from the left stop at t = 0 to the right stop at t = 1, reached in frame
        // 9. In frame 3, t is 1/3 and the angle 240 degrees, pointing up and to the left.
        // Unpowered it rests 9 degrees above the left stop.
        const double t = running ? f / 9.0 : 0.05;
        const double a = M_PI + t * M_PI;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + std::cos(a) * r * 0.9, cy + std::sin(a) * r * 0.9);
        setColour(cr, palette::Berry);
        cairo_set_line_width(cr, 1.8);
        cairo_stroke(cr);
        // A running board keeps its lamp lit throughout, while t blends the colour; an unpowered
        // one is dark in frames 5 to 9.
        const bool lit = running || f < 5;
        const Rgb lamp = running ? mix(palette::Berry, Glow, t) : palette::Berry;
        ellipsePath(cr, w * 0.8, h * 0.45, 5, 5);
        fillInked(cr, lit ? lamp : shade(palette::Berry, -0.55), 1.3);
        if (running) {
            // The frame number serves as the seed, so the spark takes a new shape in each frame.
            bolt(cr, Point{w * 0.66, h - 3.0}, Point{w * 0.94, h - 3.0}, f, 0.8);
            sparkle(cr, w * 0.8, h * 0.45, 3 + f % 3, Rgb{1, 1, 1});
        }
    });
}

// Machine 3: arcs leaping between the emitters on the ceiling and the floor plate. Only the lower part is drawn
// with bolts, where the arcs are deadly; the top two rows hold the emitters.
Picture arcs(const PictureOrder& order) {
    const int w = order.width, h = order.height;
    return framesOf(10, w, h, [&](cairo_t* cr, int f) {
        // The floor plate the arcs strike.
        roundedRectPath(cr, 1, h - 5, w - 2, 4, 1.5);
        fillInked(cr, DarkSteel, 1.2);
        // One emitter per full 40 pixels, but at least two: w = 200 gives 5, centred at 20, 60,
        // 100, 140 and 180.
        const int emitters = std::max(2, w / 40);
        for (int e = 0; e < emitters; ++e) {
            const double x = (e + 0.5) * w / emitters;
            roundedRectPath(cr, x - 7, 0, 14, 12, 3);
            fillInked(cr, DarkSteel, 1.4);
            ellipsePath(cr, x, 14, 5, 5);
            fillInked(cr, Spark, 1.2);
            for (int b = 0; b < 2; ++b) {
                // Each bolt rests one frame in four. The two bolts of an emitter have consecutive
                // sums, so they never rest together and every emitter always has at least one arc.
                // For e = 0, bolt 0 rests in frames 0, 4 and 8, bolt 1 in 3 and 7.
                if ((e + f + b) % 4 == 0) continue;
                const double target = x + std::sin((e * 3 + f * (b + 1)) * 1.7 + b) * (14 + 10 * b);
                // The foot sways by up to 14 pixels for the first bolt and 24 for the thinner
                // second one, landing on the top of the floor plate. Within a frame the seeds all
                // differ, because 37 is not a multiple of 10, so no two bolts share their kinks.
                bolt(cr, Point{x, 18}, Point{target, h - 5.0}, e * 10 + f + 37 * b, b == 0 ? 1.6 : 1.0);
            }
        }
        for (int s = 0; s < 4; ++s) {
            // The multipliers scatter the sparks without a random source, and fmod keeps them 5
            // pixels from either side, which needs w above 10. For w = 110, f = 2 and s = 1: 145
            // leaves 45, so x is 50.
            const double x = std::fmod((f * 37 + s * 71) * 1.0, w - 10.0) + 5;
            sparkle(cr, x, h - 7.0, 3.5, Spark);
        }
    });
}

// Machine 4: the exit's steel shutter, rolling up over frames 0 to 9.
Picture shutter(const PictureOrder& order) {
    const int w = order.width, h = order.height;
    return framesOf(10, w, h, [&](cairo_t* cr, int f) {
        // The visible height shrinks evenly to exactly 0 in frame 9. For h = 100 it is 90, then 60
        // in frame 3.
        const double shown = (h - 10) * (1 - f / 9.0);
        cairo_rectangle(cr, 0, 0, w, 10);
        fillInked(cr, DarkSteel, 1.6);
        rivets(cr, 6, w - 6, 5, 11);
        // Once the curtain is rolled up, only the housing is drawn.
        if (shown > 1) {
            cairo_rectangle(cr, 3, 10, w - 6, shown);
            fillInked(cr, Steel, 1.5);
            // The grooves start from a fixed y, so they stay in place while the lower edge climbs
            // past them.
            for (double y = 14; y < 10 + shown; y += 7) {
                cairo_move_to(cr, 5, y);
                cairo_line_to(cr, w - 5, y);
            }
            setColour(cr, shade(Steel, -0.4));
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
            // The warning strip follows the lower edge and is dropped when the curtain is too
            // short to carry it clear of the housing.
            if (shown > 12) hazardStripes(cr, 3, 10 + shown - 7, w - 6, 6);
        }
    });
}

// Machines 5 to 7: a caged ceiling lamp that flickers.
Picture lamp(const PictureOrder& order) {
    const int w = order.width, h = order.height;
    // One brightness per frame, indexed by f, so the array needs as many entries as framesOf is
    // given frames. At 1.0 the bulb is fully Cream; frame 4 at 0.4 is the deepest dip, frame 8 at
    // 0.6 a lesser one.
    const double glow[] = {1.0, 0.9, 1.0, 0.95, 0.4, 1.0, 0.85, 1.0, 0.6, 1.0};
    return framesOf(10, w, h, [&](cairo_t* cr, int f) {
        const double cx = w / 2.0;
        cairo_rectangle(cr, cx - 1, 0, 2, h * 0.3);
        setColour(cr, palette::Outline);
        cairo_fill(cr);
        cairo_move_to(cr, cx - w * 0.4, h * 0.55);
        cairo_line_to(cr, cx - w * 0.2, h * 0.3);
        cairo_line_to(cr, cx + w * 0.2, h * 0.3);
        cairo_line_to(cr, cx + w * 0.4, h * 0.55);
        cairo_close_path(cr);
        fillInked(cr, DarkSteel, 1.3);
        ellipsePath(cr, cx, h * 0.62, w * 0.24, h * 0.2);
        fillInked(cr, mix(shade(Hazard, -0.5), palette::Cream, glow[f]), 1.3);
    });
}

// Machine 8: a turbine whose blades turn a tenth of a turn per frame behind its housing.
Picture turbine(const PictureOrder& order) {
    const int w = order.width, h = order.height;
    return framesOf(10, w, h, [&](cairo_t* cr, int f) {
        roundedRectPath(cr, 2, h * 0.7, w - 4, h * 0.3 - 2, 4);
        fillInked(cr, DarkSteel, 1.8);
        const double cx = w / 2.0, cy = h * 0.42, r = std::min(w, h) * 0.42;
        ellipsePath(cr, cx, cy, r, r);
        fillInked(cr, Steel, 2);
        for (int b = 0; b < 8; ++b) {
            // A frame turns the blades by 9 degrees. Ten frames make 90, exactly two of the 45
            // degree gaps between the eight blades, so frame 9 runs on into frame 0 without a
            // jump. Changing the frame count or the blade count needs this step checked again.
            const double a = f * M_PI / 20 + b * M_PI / 4;
            cairo_move_to(cr, cx, cy);
            // The control points lead the start angle by 0 and 0.5 radians and the tip by 0.35,
            // which bends each blade instead of leaving a straight spoke.
            cairo_curve_to(cr, cx + std::cos(a) * r * 0.5, cy + std::sin(a) * r * 0.5, cx + std::cos(a + 0.5) * r * 0.8,
                           cy + std::sin(a + 0.5) * r * 0.8, cx + std::cos(a + 0.35) * r * 0.9,
                           cy + std::sin(a + 0.35) * r * 0.9);
        }
        setColour(cr, shade(Steel, -0.35));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        ellipsePath(cr, cx, cy, r * 0.18, r * 0.18);
        fillInked(cr, Brass, 1.4);
    });
}

// Machine 9: a panel of gauges whose needles swing.
Picture gauges(const PictureOrder& order) {
    const int w = order.width, h = order.height;
    return framesOf(10, w, h, [&](cairo_t* cr, int f) {
        roundedRectPath(cr, 1, 1, w - 2, h - 2, 4);
        fillInked(cr, Brass, 1.6);
        // One dial per full 30 pixels, and at least one, which also keeps the divisions by dials
        // below valid.
        const int dials = std::max(1, w / 30);
        for (int d = 0; d < dials; ++d) {
            const double cx = (d + 0.5) * w / dials, cy = h * 0.45, r = std::min(w / dials, h) * 0.32;
            ellipsePath(cr, cx, cy, r, r);
            fillInked(cr, palette::Cream, 1.3);
            // The terms add up to a swing between -90 degrees, straight up, and +18, just below
            // the right horizontal. Frame 0 of dial 0 has sine 0 and sits midway at -36. The sine
            // repeats after ten frames, so the loop closes, and each dial runs three frames ahead
            // of the one to its left.
            const double a = -M_PI * 0.8 + M_PI * 0.6 * (1 + std::sin((f + d * 3) * M_PI / 5)) / 2 + M_PI * 0.3;
            cairo_move_to(cr, cx, cy);
            cairo_line_to(cr, cx + std::cos(a) * r * 0.85, cy + std::sin(a) * r * 0.85);
            setColour(cr, palette::Berry);
            cairo_set_line_width(cr, 1.6);
            cairo_stroke(cr);
        }
        for (int l = 0; l < 3; ++l) {
            ellipsePath(cr, w * (0.3 + 0.2 * l), h - 7, 2.5, 2.5);
            // Exactly one of the three lights is lit in a frame, since f + l takes three
            // consecutive values. The lit one moves from right to left.
            setColour(cr, (f + l) % 3 == 0 ? Glow : shade(Glow, -0.6));
            cairo_fill(cr);
        }
    });
}

// Item 0: a glass fuse with brass caps; frame 1 its icon.
Picture fuse(const PictureOrder& order) {
    std::vector<PictureFrame> frames;
    for (int f = 0; f < 2; ++f) {
        // The icon is 36 x 36 whatever size is ordered, while framesOf takes a single size for all
        // its frames.
        const int w = f == 0 ? order.width : 36, h = f == 0 ? order.height : 36;
        Canvas canvas(w, h);
        cairo_t* cr = canvas.cr();
        // The glass takes 60% of the width up to 14 pixels: 12 for w = 20, but 14 for the icon,
        // where 60% would be 21.6.
        const double cx = w / 2.0, bodyW = std::min(w * 0.6, 14.0);
        roundedRectPath(cr, cx - bodyW / 2, h * 0.18, bodyW, h * 0.64, 3);
        fillInked(cr, mix(Spark, palette::Cream, 0.4), 1.4);
        cairo_move_to(cr, cx, h * 0.22);
        cairo_line_to(cr, cx - 2, h * 0.4);
        cairo_line_to(cr, cx + 2, h * 0.6);
        cairo_line_to(cr, cx, h * 0.78);
        setColour(cr, palette::Tangerine);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
        // The caps are painted last, over the ends of the glass; the lower one starts where the
        // wire stops.
        for (double y : {1.5, h * 0.78}) {
            roundedRectPath(cr, cx - bodyW / 2 - 1.5, y, bodyW + 3, h * 0.2 - 1, 2);
            fillInked(cr, Brass, 1.4);
        }
        frames.push_back(canvas.toFrame());
    }
    return pictureOf(std::move(frames));
}

}  // namespace

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference.
const std::vector<StylePainting>& stage4Paintings() {
    // A row's frame count repeats the number in its painter, so change both together. Its option
    // string is the key the painter reads, as with "from" and "running". Elements that differ only
    // in size or option share a row.
    static const std::vector<StylePainting> paintings = {
        {{"labSocket", StageList::Props, 1, false, "", "a fuse socket on a brass wall plate"}, socket},
        {{"labButton", StageList::Props, 2, false, "", "a push button on a post: 0 red, 1 pressed and lit"}, button},
        {{"labLift", StageList::Movers, 7, false, "",
          "a lift platform with a shuttered cabin front: 0 at rest, 1 to 6 the shutters from closed to open"},
         lift},
        {{"labCatwalk", StageList::Movers, 1, false, "", "a riveted steel plate"}, catwalk},
        {{"labPiston", StageList::Movers, 10, false, "from",
          "a ram coming out of the wall on the side \"from\" names, its head where the crushing cell is"},
         piston},
        {{"labKeypad", StageList::Machines, 12, false, "",
          "eleven keys and a display: 0 to 10 light key k and show it, 11 dark"},
         keypad},
        {{"labDynamo", StageList::Machines, 10, false, "", "a dynamo whose pilot light blinks"}, dynamo},
        {{"labPowerBoard", StageList::Machines, 10, false, "running",
          "a power board: its red lamp blinks; \"running\" its needle climbs, the lamp turns green, sparks fly"},
         powerBoard},
        {{"labArcs", StageList::Machines, 10, false, "", "electric arcs between ceiling emitters and the floor"}, arcs},
        {{"labShutter", StageList::Machines, 10, false, "", "a steel shutter rolling up over frames 0 to 9"}, shutter},
        {{"labLamp", StageList::Machines, 10, false, "", "a flickering caged lamp"}, lamp},
        {{"labTurbine", StageList::Machines, 10, false, "", "a turbine turning in its housing"}, turbine},
        {{"labGauges", StageList::Machines, 10, false, "", "a panel of swinging gauges"}, gauges},
        {{"labFuse", StageList::Items, 2, false, "", "a glass fuse: 0 lying, 1 its icon (36 x 36)"}, fuse},
    };
    return paintings;
}

}  // namespace blixes
