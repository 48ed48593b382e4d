/*
 * Paints the moving floors, wall fixtures and exit of one stage as cairo vector drawings and
 * offers them to callers as a table of named entries. Each painter takes a PictureOrder, reads its
 * width and height and passes framesOf a lambda that draws one frame for a given index. Later
 * shapes cover earlier ones, so the order of drawing inside a lambda decides what shows. The
 * painters share no mutable state, only the colour constants and the rivets and deck helpers, and
 * are reached through stage11Paintings.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "resources/art/Canvas.h"
#include "resources/art/Style.h"
#include "resources/interface/Ink.h"
#include "resources/interface/Scenery.h"
#include "resources/stages/pictures/StagePaintings.h"

namespace blixes {
namespace {

using namespace art;

// The Goblin Fortress's materials: black iron, tarred oak, grey-violet stone, the goblins' red cloth and the
// green glow of their fires.
constexpr Rgb Iron{0.34, 0.33, 0.38};
constexpr Rgb Oak{0.52, 0.36, 0.22};
constexpr Rgb Stone{0.62, 0.58, 0.68};
constexpr Rgb Cloth{0.66, 0.20, 0.28};
constexpr Rgb Flame{1.0, 0.66, 0.20};
constexpr Rgb GreenFire{0.56, 0.96, 0.30};

// Fixes the radius argument and the light iron tint in one place, so that the rivet rows of all
// the painters here match.
void rivets(cairo_t* cr, double x0, double x1, double y, double step) {
    rivetRow(cr, x0, x1, y, step, 1.2, shade(Iron, 0.6));
}

// A run of heavy oak planks held by an iron strap along the middle, the deck of the lift and of the drawbridges.
void deck(cairo_t* cr, double x0, double x1, double top, double h) {
    // Planks start every 12 pixels and the last is cut to what remains. From x0 = 1 to x1 = 39
    // they start at 1, 13, 25 and 37, the last with 2 pixels of room, less 1.2 for the gaps.
    for (double x = x0; x < x1; x += 12) {
        roundedRectPath(cr, x + 0.6, top + 0.6, std::min(12.0, x1 - x) - 1.2, h - 1.2, 1.5);
        // The plank's number, x / 12 cut to a whole number, picks one of two oak shades by its
        // parity, so neighbours differ.
        fillInked(cr, shade(Oak, static_cast<int>(x / 12) % 2 ? 0.02 : 0.14), 1.3);
    }
    // Half the strap's 1.6 height is taken off to centre it: a deck 10 high from top 0 gets a
    // strap from 4.2 to 5.8, and the rivets' y + 0.8 lands on 5.
    const double y = top + h / 2.0 - 0.8;
    cairo_rectangle(cr, x0, y, x1 - x0, 1.6);
    setColour(cr, Iron);
    cairo_fill(cr);
    // The start 6 pixels in and the step of 12 follow the plank pitch above; change them together.
    rivets(cr, x0 + 6, x1 - 3, y + 0.8, 12);
}

// The gate lift: an iron-bound oak platform hanging from chains, a goblin eye painted on its apron.
Picture lift(const PictureOrder& order) {
    const int w = order.width, h = order.height;
    return framesOf(1, w, h, [&](cairo_t* cr, int) {
        deck(cr, 1, w - 1, 0, std::min(10, h));
        // The apron runs from y = 10 to h - 1, so a low platform gets the deck alone. With h = 30
        // it is 19 high and its middle, used for both rivets and eye, lies at 19.5.
        if (h > 12) {
            roundedRectPath(cr, 4, 10, w - 8, h - 11, 2);
            fillInked(cr, shade(Iron, -0.1), 1.4);
            rivets(cr, 8, w - 8, 10 + (h - 11) / 2.0, 10);
            // Drawn after the rivets so that the eye covers those in the middle of the row.
            ellipsePath(cr, w / 2.0, 10 + (h - 11) / 2.0, 6, 3.5);
            fillInked(cr, GreenFire, 1.1);
        }
        for (double x : {3.0, w - 9.0}) {
            roundedRectPath(cr, x, 0, 6, 4, 1.5);
            fillInked(cr, shade(Iron, 0.25), 1.2);
        }
    });
}

// A drawbridge for a lift down script: frame 0 whole, frame k lacks k tenths, taken away from the side opposite
// "from" (the bank it is let down from).
Picture bridge(const PictureOrder& order) {
    const int w = order.width, h = order.height;
    // A missing option or a value other than "right" counts as left.
    const bool fromRight = order.options.value("from", std::string("left")) == "right";
    return framesOf(
        10, w, h,
        [&](cairo_t* cr, int k) {
            // With w = 80 and k = 3 the length is 56, so a bridge from the right begins at x0 = 24
            // and one from the left at 0. As k ends at 9, a tenth of the bridge is still there in
            // the last frame.
            const double length = w * (10 - k) / 10.0;
            const double x0 = fromRight ? w - length : 0;
            cairo_save(cr);
            // The whole deck is drawn each time and only the clip changes, which keeps planks and
            // rivets in place from frame to frame. The clip reaches 6 below h to let the hanging
            // chain through.
            cairo_rectangle(cr, x0, 0, length, h + 6);
            cairo_clip(cr);
            deck(cr, 0, w, 0, 10);
            // The chains it hangs by, from its far end.
            for (double x = fromRight ? 4.0 : w - 8.0, y = 10; y < h + 5; y += 4) {
                // The chain hangs at the end that is taken away first. At w = 80, let down from
                // the left, its links span about 72 to 76, and frame 1 is cut at 72.
                ellipsePath(cr, x + 2, y + 1.5, 2, 1.6);
                setColour(cr, shade(Iron, 0.2));
                cairo_set_line_width(cr, 1.2);
                cairo_stroke(cr);
            }
            // Lifts the clip again; without this it would stay on the context.
            cairo_restore(cr);
        },
        6);
}

// A floor grate of crossed iron bars in a riveted frame: it holds the friends up until its lever takes it away.
Picture grate(const PictureOrder& order) {
    const int w = order.width, h = order.height;
    return framesOf(1, w, h, [&](cairo_t* cr, int) {
        roundedRectPath(cr, 0.8, 0.8, w - 1.6, h - 1.6, 1.5);
        // The dark backing goes down first and shows as the holes between the bars.
        setColour(cr, shade(Iron, -0.55));
        cairo_fill(cr);
        // Bars 2.4 wide at a pitch of 7 leave holes of 4.6.
        for (double x = 5; x < w - 2; x += 7) {
            cairo_rectangle(cr, x, 1, 2.4, h - 2);
            setColour(cr, Iron);
            cairo_fill(cr);
        }
        cairo_rectangle(cr, 1, h / 2.0 - 1.2, w - 2, 2.4);
        setColour(cr, shade(Iron, 0.15));
        cairo_fill(cr);
        // cairo_fill used up the earlier path, so the frame's shape is built again, now to be
        // outlined over the ends of the bars.
        roundedRectPath(cr, 0.8, 0.8, w - 1.6, h - 1.6, 1.5);
        outline(cr, 1.6);
        rivets(cr, 3, w - 3, 2.2, 8);
    });
}

// A torch in an iron bracket on the wall, its flame flickering through the frames and back.
Picture torch(const PictureOrder& order) {
    const int w = order.width, h = order.height, n = order.frames();
    return framesOf(n, w, h, [&](cairo_t* cr, int f) {
        // Dividing by n, not n - 1, stops the last frame one step short of a full turn, so the
        // loop has no doubled frame.
        const double cx = w / 2.0, phase = 2 * M_PI * f / n;
        // The product of sine and cosine stays within -1 and 1, which keeps flicker between 0 and
        // 1 and the glow's alpha between 0.55 and 0.80.
        const double flicker = 0.5 + 0.5 * std::sin(phase) * std::cos(phase * 2 + 0.7);
        const double bowl = h * 0.52;
        cairo_pattern_t* glow = cairo_pattern_create_radial(cx, bowl - 6, 1, cx, bowl - 6, w * 0.5);
        cairo_pattern_add_color_stop_rgba(glow, 0, 1.0, 0.80, 0.40, 0.55 + 0.25 * flicker);
        cairo_pattern_add_color_stop_rgba(glow, 1, 1.0, 0.60, 0.20, 0.0);
        cairo_set_source(cr, glow);
        // Paints the whole canvas; the outer stop has alpha 0, so nothing shows beyond the glow's
        // radius.
        cairo_paint(cr);
        cairo_pattern_destroy(glow);
        // The flame is 0.26 to 0.38 of h tall and rises from 0.52 h, so its tip stays below the
        // top edge. Sway uses a whole multiple of phase, as flicker does, or the loop would jump
        // at its end.
        const double tall = h * (0.26 + 0.12 * flicker), sway = 3 * std::sin(phase * 3);
        cairo_move_to(cr, cx - 5, bowl);
        cairo_curve_to(cr, cx - 7, bowl - tall * 0.5, cx + sway - 2, bowl - tall * 0.8, cx + sway, bowl - tall);
        cairo_curve_to(cr, cx + sway + 2, bowl - tall * 0.8, cx + 7, bowl - tall * 0.5, cx + 5, bowl);
        cairo_close_path(cr);
        fillFlatInked(cr, mix(Flame, palette::Sun, flicker), 1.2);
        ellipsePath(cr, cx, bowl - tall * 0.3, 2.2, tall * 0.22);
        setColour(cr, Rgb{1.0, 0.97, 0.80});
        cairo_fill(cr);
        // The iron bowl comes after the flame and hides its flat base.
        cairo_move_to(cr, cx - 6, bowl);
        cairo_line_to(cr, cx + 6, bowl);
        cairo_line_to(cr, cx + 2.5, bowl + 8);
        cairo_line_to(cr, cx - 2.5, bowl + 8);
        cairo_close_path(cr);
        fillInked(cr, Iron, 1.3);
        // The shaft ends 2 pixels above the bottom: with h = 50 the bowl line is at 26 and the
        // shaft runs from 34 to 48. The height must stay above about 21 for it to have any length.
        roundedRectPath(cr, cx - 2, bowl + 8, 4, h - bowl - 10, 1.5);
        fillInked(cr, Oak, 1.2);
        roundedRectPath(cr, cx - 6, h - 8, 12, 4, 1.5);
        fillInked(cr, shade(Iron, -0.1), 1.2);
    });
}

// The goblins' red banner hanging from a pole under the ceiling, stirring left, hanging, stirring right.
Picture banner(const PictureOrder& order) {
    const int w = order.width, h = order.height;
    return framesOf(3, w, h, [&](cairo_t* cr, int f) {
        // Frames 0, 1 and 2 give a sway of -3, 0 and 3 pixels.
        const double sway = (f - 1) * 3.0, left = 5, right = w - 5;
        roundedRectPath(cr, 1, 1, w - 2, 4, 2);
        fillInked(cr, Oak, 1.2);
        // The top corners take no sway, since the cloth is fixed to the pole, while the lower edge
        // takes all of it. The left curve uses the right one's offsets in reverse order, so the
        // two sides stay parallel.
        cairo_move_to(cr, left, 5);
        cairo_line_to(cr, right, 5);
        cairo_curve_to(cr, right + sway * 0.5, h * 0.5, right + sway, h * 0.7, right + sway, h - 3);
        cairo_line_to(cr, (left + right) / 2 + sway, h - 12);
        cairo_line_to(cr, left + sway, h - 3);
        cairo_curve_to(cr, left + sway, h * 0.7, left + sway * 0.5, h * 0.5, left, 5);
        cairo_close_path(cr);
        fillInked(cr, Cloth, 1.4);
        // The emblem moves by half the sway because it sits partway down the cloth.
        const double cx = w / 2.0 + sway * 0.5, cy = h * 0.4;
        ellipsePath(cr, cx, cy, w * 0.22, w * 0.14);
        fillInked(cr, Rgb{0.94, 0.90, 0.78}, 1.1);
        ellipsePath(cr, cx, cy, w * 0.07, w * 0.07);
        setColour(cr, palette::Outline);
        cairo_fill(cr);
    });
}

// An iron brazier on a chain whose green goblin fire swells from embers, frame 0, to full blaze and back.
Picture brazier(const PictureOrder& order) {
    const int w = order.width, h = order.height, n = order.frames();
    return framesOf(n, w, h, [&](cairo_t* cr, int f) {
        // Heat climbs evenly from 0 to 1 over the frames: of 11, frame 5 has 0.5. A single frame
        // stays at 0, which avoids dividing by zero.
        const double heat = n > 1 ? static_cast<double>(f) / (n - 1) : 0.0, cx = w / 2.0, rim = h * 0.55;
        cairo_move_to(cr, cx, 0);
        cairo_line_to(cr, cx, rim - 8);
        setColour(cr, Iron);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        cairo_pattern_t* glow = cairo_pattern_create_radial(cx, rim - 2, 1, cx, rim - 2, w * 0.5);
        cairo_pattern_add_color_stop_rgba(glow, 0, GreenFire.r, GreenFire.g, GreenFire.b, 0.15 + 0.6 * heat);
        cairo_pattern_add_color_stop_rgba(glow, 1, GreenFire.r, GreenFire.g, GreenFire.b, 0.0);
        cairo_set_source(cr, glow);
        cairo_paint(cr);
        cairo_pattern_destroy(glow);
        // Even at no heat the tongues stand 3 pixels high as embers; at h = 60 full heat makes the
        // middle one 27, rising from the rim at 33 to y = 6.
        const double tall = 3 + (h * 0.4) * heat;
        for (int tongue = -1; tongue <= 1; ++tongue) {
            const double tx = cx + tongue * w * 0.16, tt = tall * (tongue == 0 ? 1.0 : 0.7);
            cairo_move_to(cr, tx - 4, rim);
            cairo_curve_to(cr, tx - 4, rim - tt * 0.6, tx, rim - tt * 0.8, tx, rim - tt);
            cairo_curve_to(cr, tx, rim - tt * 0.8, tx + 4, rim - tt * 0.6, tx + 4, rim);
            cairo_close_path(cr);
            fillFlatInked(cr, mix(shade(GreenFire, -0.3), Rgb{0.86, 1.0, 0.70}, heat), 1.0);
        }
        // The bowl is drawn last to cover the feet of the tongues.
        cairo_move_to(cr, cx - w * 0.4, rim);
        cairo_line_to(cr, cx + w * 0.4, rim);
        cairo_curve_to(cr, cx + w * 0.36, rim + h * 0.25, cx - w * 0.36, rim + h * 0.25, cx - w * 0.4, rim);
        cairo_close_path(cr);
        fillInked(cr, Iron, 1.4);
        rivets(cr, cx - w * 0.3, cx + w * 0.3, rim + 3, 6);
    });
}

// The fortress's gate out: a stone arch with its portcullis drawn up and the green country shining beyond.
Picture gate(const PictureOrder& order) {
    const int w = order.width, h = order.height;
    return framesOf(1, w, h, [&](cairo_t* cr, int) {
        const double inset = 10, archTop = 18;
        roundedRectPath(cr, 1, 4, w - 2, h - 5, 6);
        fillInked(cr, Stone, 2.0);
        cairo_move_to(cr, inset, h);
        // The sides stop where the half circle begins, one radius below archTop. At w = 60 the
        // radius is 20, so they end at y = 38 and the crown touches 18. The width must exceed
        // twice the inset.
        cairo_line_to(cr, inset, archTop + (w - 2 * inset) / 2);
        // With y pointing down, the angles from pi to two pi pass over the top, from the left side
        // to the right.
        cairo_arc(cr, w / 2.0, archTop + (w - 2 * inset) / 2, (w - 2 * inset) / 2, M_PI, 2 * M_PI);
        cairo_line_to(cr, w - inset, h);
        cairo_close_path(cr);
        cairo_pattern_t* sky = cairo_pattern_create_linear(0, archTop, 0, h);
        cairo_pattern_add_color_stop_rgb(sky, 0, 1.0, 0.98, 0.86);
        cairo_pattern_add_color_stop_rgb(sky, 0.6, 0.86, 0.96, 0.70);
        cairo_pattern_add_color_stop_rgb(sky, 1, 0.46, 0.76, 0.36);
        cairo_set_source(cr, sky);
        // Preserving the path lets the outline below follow the same arch.
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(sky);
        outline(cr, 2.0);
        // The raised portcullis: the lowest teeth of its bars under the arch.
        for (double x = inset + 6; x < w - inset - 3; x += 10) {
            cairo_move_to(cr, x - 2, archTop + 4);
            cairo_line_to(cr, x - 2, archTop + 16);
            cairo_line_to(cr, x, archTop + 21);
            cairo_line_to(cr, x + 2, archTop + 16);
            cairo_line_to(cr, x + 2, archTop + 4);
            cairo_close_path(cr);
            fillInked(cr, Iron, 1.1);
        }
        // The crossbar is laid over the teeth to tie them together.
        cairo_rectangle(cr, inset + 2, archTop + 9, w - 2 * inset - 4, 3);
        setColour(cr, shade(Iron, -0.2));
        cairo_fill(cr);
        sparkle(cr, w * 0.5, h * 0.62, 8, Rgb{1, 1, 1});
    });
}

}  // namespace

const std::vector<StylePainting>& stage11Paintings() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid. The frame counts must agree with the painters' own: 1, 10 and 3 are fixed
    // inside lift, bridge and banner, while torch and brazier ask the order. The option name
    // "from" must likewise match the key bridge reads.
    static const std::vector<StylePainting> paintings = {
        {{"fortressLift", StageList::Movers, 1, false, "",
          "the gate lift: an iron-bound oak platform with a goblin eye on its apron"},
         lift},
        {{"fortressBridge", StageList::Movers, 10, false, "from",
          "a drawbridge of oak planks on chains for a lift down script: frame 0 whole, frame k lacks k tenths, "
          "taken away from the side opposite \"from\""},
         bridge},
        {{"fortressGrate", StageList::Movers, 1, false, "", "a floor grate of crossed iron bars in a riveted frame"},
         grate},
        {{"fortressTorch", StageList::Machines, 16, true, "",
          "a torch in an iron bracket, its flame flickering over the frames and back to the first"},
         torch},
        {{"fortressBanner", StageList::Machines, 3, false, "",
          "a red goblin banner under the ceiling: 0 stirring left, 1 hanging, 2 stirring right"},
         banner},
        {{"fortressBrazier", StageList::Machines, 11, false, "",
          "a hanging brazier whose green fire swells from embers (frame 0) to full blaze (frame 10)"},
         brazier},
        {{"fortressGate", StageList::Exit, 1, false, "",
          "the fortress's gate: a stone arch, its portcullis raised, the green country beyond"},
         gate},
    };
    return paintings;
}

}  // namespace blixes
