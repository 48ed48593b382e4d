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

// The Sky Garden's materials: white marble, verdigris bronze, living wood and teal glass.
constexpr Rgb Marble{0.90, 0.92, 0.90};
constexpr Rgb Vein{0.62, 0.72, 0.72};
constexpr Rgb Bronze{0.30, 0.56, 0.50};
constexpr Rgb DarkBronze{0.16, 0.34, 0.32};
constexpr Rgb Wood{0.56, 0.38, 0.22};
constexpr Rgb Glass{0.46, 0.86, 0.84};

// A slab of veined marble with a bronze rim, the garden's floors that move.
void marbleSlab(cairo_t* cr, double x, double y, double w, double h) {
    roundedRectPath(cr, x, y, w, h, 2.5);
    fillInked(cr, Marble, 1.6);
    for (double vx = x + 6; vx < x + w - 4; vx += 17) {
        cairo_move_to(cr, vx, y + 2);
        cairo_line_to(cr, vx + 5, y + h - 2);
    }
    setColour(cr, Vein);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    cairo_rectangle(cr, x + 1, y + 1, w - 2, 3);
    setColour(cr, Bronze);
    cairo_fill(cr);
}

// A seed socket: a bronze planter bowl on a marble post with a keyhole slot and a lamp in the seed's colour.
// 0 empty, 1 filled: the seed sits in the bowl and the lamp is lit.
Picture socket(const PictureOrder& order) {
    const int w = order.width, h = order.height;
    const Rgb lamp = tintOf(order, Glass);
    return framesOf(2, w, h, [&](cairo_t* cr, int f) {
        roundedRectPath(cr, w * 0.2, h * 0.35, w * 0.6, h * 0.65 - 1, 2);
        fillInked(cr, Marble, 1.4);
        roundedRectPath(cr, 1, h * 0.18, w - 2, h * 0.24, 4);
        fillInked(cr, Bronze, 1.4);
        cairo_rectangle(cr, w * 0.5 - 1.5, h * 0.55, 3, h * 0.25);
        setColour(cr, palette::Outline);
        cairo_fill(cr);
        ellipsePath(cr, w * 0.5, h * 0.1, 3, 3);
        fillInked(cr, f == 0 ? shade(lamp, -0.45) : shade(lamp, 0.25), 1.0);
        if (f == 1) sparkle(cr, w * 0.5, h * 0.1, 5, Rgb{1, 1, 0.9});
    });
}

// The dormant teleport pad: a marble disc set into the floor, its runes dark.
Picture pad(const PictureOrder& order) {
    const int w = order.width, h = order.height;
    return framesOf(1, w, h, [&](cairo_t* cr, int) {
        ellipsePath(cr, w / 2.0, h * 0.6, w * 0.46, h * 0.34);
        fillInked(cr, Marble, 1.4);
        ellipsePath(cr, w / 2.0, h * 0.6, w * 0.3, h * 0.2);
        fillInked(cr, Vein, 1.0);
    });
}

// The pad's glow: three teal rings pulsing in turn over the disc.
Picture padGlow(const PictureOrder& order) {
    const int w = order.width, h = order.height;
    return framesOf(3, w, h, [&](cairo_t* cr, int f) {
        for (int ring = 0; ring < 3; ++ring) {
            ellipsePath(cr, w / 2.0, h * 0.7, w * (0.18 + 0.13 * ring), h * (0.08 + 0.06 * ring));
            setColour(cr, ring == f ? Glass : shade(Glass, -0.35), ring == f ? 1.0 : 0.6);
            cairo_set_line_width(cr, ring == f ? 2.5 : 1.2);
            cairo_stroke(cr);
        }
    });
}

// A bronze stamping ram in a marble housing. Frame k shows the ram reaching 120 - 10k pixels of its height down
// from its top (frame 0 all the way, frame 10 drawn up into its housing); its teeth always show at its foot.
Picture piston(const PictureOrder& order) {
    const int w = order.width, h = order.height;
    return framesOf(11, w, h, [&](cairo_t* cr, int f) {
        const double reach = std::max(20.0, h - 10.0 * f * h / 120.0);
        cairo_rectangle(cr, 0, 0, w, 14);
        fillInked(cr, Marble, 1.4);
        cairo_rectangle(cr, w * 0.25, 10, w * 0.5, reach - 20);
        fillInked(cr, Bronze, 1.3);
        cairo_rectangle(cr, 0.5, reach - 14, w - 1, 9);
        fillInked(cr, DarkBronze, 1.3);
        for (double x = 0.5; x < w - 1; x += 5) {
            cairo_move_to(cr, x, reach - 6);
            cairo_line_to(cr, x + 2.5, reach);
            cairo_line_to(cr, x + 5, reach - 6);
            cairo_close_path(cr);
        }
        fillInked(cr, Rgb{0.90, 0.16, 0.56}, 0.8);
    });
}

// A fountain basin whose jet rises and falls over three frames.
Picture fountain(const PictureOrder& order) {
    const int w = order.width, h = order.height;
    return framesOf(3, w, h, [&](cairo_t* cr, int f) {
        const double jet = h * (0.35 + 0.15 * f);
        for (int side = -1; side <= 1; side += 2) {
            cairo_move_to(cr, w / 2.0, h - 12);
            cairo_curve_to(cr, w / 2.0, h - 12 - jet, w / 2.0 + side * w * 0.35, h - 12 - jet, w / 2.0 + side * w * 0.4,
                           h - 10);
        }
        setColour(cr, Glass);
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
        roundedRectPath(cr, 2, h - 12, w - 4, 11, 4);
        fillInked(cr, Marble, 1.4);
    });
}

// A firefly: dark, then glowing brighter over five frames.
Picture firefly(const PictureOrder& order) {
    const int w = order.width, h = order.height;
    return framesOf(5, w, h, [&](cairo_t* cr, int f) {
        if (f > 0) sparkle(cr, w / 2.0, h / 2.0, std::min(w, h) * (0.12 + 0.08 * f), Rgb{1.0, 0.98, 0.70});
        ellipsePath(cr, w / 2.0, h / 2.0, 2, 2);
        setColour(cr, f == 0 ? shade(palette::Sun, -0.5) : palette::Sun);
        cairo_fill(cr);
    });
}

// A pinwheel on a stick turning a quarter of its sails' spacing each frame.
Picture pinwheel(const PictureOrder& order) {
    const int w = order.width, h = order.height;
    return framesOf(4, w, h, [&](cairo_t* cr, int f) {
        const double cx = w / 2.0, cy = h * 0.35, r = std::min<double>(w, h * 0.7) * 0.42;
        cairo_rectangle(cr, cx - 1, cy, 2, h - cy);
        setColour(cr, Wood);
        cairo_fill(cr);
        const Rgb sails[4] = {palette::Berry, palette::Sun, Glass, palette::Rose};
        for (int s = 0; s < 4; ++s) {
            const double a = (s + f / 4.0) * M_PI / 2;
            cairo_move_to(cr, cx, cy);
            cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
            cairo_line_to(cr, cx + r * std::cos(a + 0.7), cy + r * std::sin(a + 0.7));
            cairo_close_path(cr);
            fillInked(cr, sails[s], 1.0);
        }
    });
}

// A sky lily that opens over nine frames and closes again.
Picture bloom(const PictureOrder& order) {
    const int w = order.width, h = order.height;
    return framesOf(9, w, h, [&](cairo_t* cr, int f) {
        const double open = f <= 4 ? f / 4.0 : (8 - f) / 4.0;
        const double cx = w / 2.0, cy = h * 0.4;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx, h);
        setColour(cr, palette::Leaf);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        for (int p = 0; p < 5; ++p) {
            const double a = -M_PI / 2 + (p - 2) * (0.25 + 0.35 * open);
            ellipsePath(cr, cx + std::cos(a) * 6 * (0.4 + open), cy + std::sin(a) * 6 * (0.4 + open), 3.5, 3.5);
            fillInked(cr, mix(palette::Rose, Rgb{1, 1, 1}, 0.4), 0.8);
        }
        ellipsePath(cr, cx, cy, 2.5, 2.5);
        setColour(cr, palette::Sun);
        cairo_fill(cr);
    });
}

// The driven lift: a marble platform on four bronze chains, its lamp showing it can be driven.
Picture lift(const PictureOrder& order) {
    const int w = order.width, h = order.height;
    return framesOf(1, w, h, [&](cairo_t* cr, int) {
        marbleSlab(cr, 0.5, 0.5, w - 1, h - 1);
        ellipsePath(cr, 6, h / 2.0, 2.5, 2.5);
        setColour(cr, Glass);
        cairo_fill(cr);
    });
}

// The shuttle: a long leaf-green barge of woven reeds.
Picture shuttle(const PictureOrder& order) {
    const int w = order.width, h = order.height;
    return framesOf(1, w, h, [&](cairo_t* cr, int) {
        roundedRectPath(cr, 0.5, 0.5, w - 1, h - 1, h / 2.0);
        fillInked(cr, shade(palette::Leaf, -0.1), 1.6);
        for (double x = 6; x < w - 4; x += 7) {
            cairo_move_to(cr, x, 2);
            cairo_line_to(cr, x + 3, h - 2);
        }
        setColour(cr, shade(palette::Leaf, -0.45));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    });
}

// One car of the endless lifts: a bronze basket tray.
Picture car(const PictureOrder& order) {
    const int w = order.width, h = order.height;
    return framesOf(1, w, h, [&](cairo_t* cr, int) {
        roundedRectPath(cr, 0.5, 0.5, w - 1, h - 1, 3);
        fillInked(cr, Bronze, 1.5);
        for (double x : {3.0, w - 5.0}) {
            cairo_rectangle(cr, x, 0, 2, h);
            setColour(cr, DarkBronze);
            cairo_fill(cr);
        }
    });
}

// A hanging flower box.
Picture planter(const PictureOrder& order) {
    const int w = order.width, h = order.height;
    return framesOf(1, w, h, [&](cairo_t* cr, int) {
        for (double x = 4; x < w - 3; x += 6) {
            ellipsePath(cr, x, 4, 3, 3);
            fillInked(cr, x / 6 == std::floor(x / 12) * 2 ? palette::Rose : palette::Sun, 0.8);
        }
        roundedRectPath(cr, 0.5, h * 0.4, w - 1, h * 0.6 - 0.5, 2);
        fillInked(cr, Wood, 1.4);
    });
}

// A seed pod in its colour: 0 lying in the garden, 1 its icon.
Picture seed(const PictureOrder& order) {
    const Rgb colour = tintOf(order, palette::Leaf);
    std::vector<PictureFrame> frames;
    for (int f = 0; f < 2; ++f) {
        const int cw = f == 0 ? order.width : 36, ch = f == 0 ? order.height : 36;
        Canvas canvas(cw, ch);
        cairo_t* cr = canvas.cr();
        ellipsePath(cr, cw / 2.0, ch * 0.55, cw * 0.3, ch * 0.4);
        fillInked(cr, colour, 1.6);
        cairo_move_to(cr, cw / 2.0, ch * 0.15);
        cairo_curve_to(cr, cw * 0.7, 0, cw * 0.9, ch * 0.2, cw * 0.6, ch * 0.3);
        fillInked(cr, palette::Leaf, 1.0);
        sparkle(cr, cw * 0.42, ch * 0.45, cw * 0.12, Rgb{1, 1, 1});
        frames.push_back(canvas.toFrame());
    }
    return pictureOf(std::move(frames));
}

// The gardener's token, a silver acorn (never seen in the garden): 0 lying, 1 its icon.
Picture token(const PictureOrder& order) {
    std::vector<PictureFrame> frames;
    for (int f = 0; f < 2; ++f) {
        const int cw = f == 0 ? order.width : 36, ch = f == 0 ? order.height : 36;
        Canvas canvas(cw, ch);
        cairo_t* cr = canvas.cr();
        ellipsePath(cr, cw / 2.0, ch * 0.6, cw * 0.3, ch * 0.32);
        fillInked(cr, Rgb{0.84, 0.88, 0.94}, 1.6);
        roundedRectPath(cr, cw * 0.15, ch * 0.2, cw * 0.7, ch * 0.25, 4);
        fillInked(cr, Vein, 1.4);
        sparkle(cr, cw * 0.6, ch * 0.55, cw * 0.14, Rgb{1, 1, 1});
        frames.push_back(canvas.toFrame());
    }
    return pictureOf(std::move(frames));
}

// The exit: a marble arch overgrown with a hedge, glowing teal inside.
Picture gate(const PictureOrder& order) {
    const int w = order.width, h = order.height;
    return framesOf(1, w, h, [&](cairo_t* cr, int) {
        cairo_move_to(cr, 6, h);
        cairo_line_to(cr, 6, h * 0.4);
        cairo_arc(cr, w / 2.0, h * 0.4, w / 2.0 - 6, M_PI, 2 * M_PI);
        cairo_line_to(cr, w - 6, h);
        cairo_close_path(cr);
        cairo_pattern_t* glow = cairo_pattern_create_radial(w / 2.0, h * 0.6, 4, w / 2.0, h * 0.6, h * 0.6);
        cairo_pattern_add_color_stop_rgb(glow, 0, 0.94, 1.0, 0.98);
        cairo_pattern_add_color_stop_rgb(glow, 1, Glass.r, Glass.g, Glass.b);
        cairo_set_source(cr, glow);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(glow);
        cairo_set_line_width(cr, 8);
        setColour(cr, Marble);
        cairo_stroke_preserve(cr);
        outline(cr, 1.6);
        for (double x = 4; x < w; x += 9) {
            ellipsePath(cr, x, h * 0.18 + std::sin(x) * 4, 5, 4);
            fillInked(cr, shade(palette::Leaf, -0.15), 0.8);
        }
    });
}

}  // namespace

const std::vector<StylePainting>& stage12Paintings() {
    static const std::vector<StylePainting> paintings = {
        {{"gardenSocket", StageList::Props, 2, false, "tint",
          "a seed socket: a bronze bowl on a marble post, 0 empty, 1 filled and lit; \"tint\" colours its lamp"},
         socket},
        {{"gardenPad", StageList::Props, 1, false, "", "a dormant teleport pad, a marble disc in the floor"}, pad},
        {{"gardenPadGlow", StageList::Machines, 3, false, "", "the teleport pad's three rings glowing in turn"},
         padGlow},
        {{"gardenPiston", StageList::Machines, 11, false, "",
          "a bronze stamping ram with red teeth, frame k reaching 120 - 10k pixels down"},
         piston},
        {{"gardenFountain", StageList::Machines, 3, false, "", "a marble fountain, its jet rising over frames 0 to 2"},
         fountain},
        {{"gardenFirefly", StageList::Machines, 5, false, "", "a firefly glowing brighter, frames 0 to 4"}, firefly},
        {{"gardenPinwheel", StageList::Machines, 4, false, "", "a pinwheel turning, frames 0 to 3"}, pinwheel},
        {{"gardenBloom", StageList::Machines, 9, false, "", "a sky lily opening and closing, frames 0 to 8"}, bloom},
        {{"gardenLift", StageList::Movers, 1, false, "", "the driven lift, a marble platform with a teal lamp"}, lift},
        {{"gardenShuttle", StageList::Movers, 1, false, "", "a barge of woven green reeds"}, shuttle},
        {{"gardenCar", StageList::Movers, 1, false, "", "one car of the endless lifts, a bronze tray"}, car},
        {{"gardenPlanter", StageList::Movers, 1, false, "", "a hanging flower box"}, planter},
        {{"gardenSeed", StageList::Items, 2, false, "tint", "a seed pod: 0 lying, 1 its icon; \"tint\" colours it"},
         seed},
        {{"gardenToken", StageList::Items, 2, false, "", "the gardener's silver acorn: 0 lying, 1 its icon"}, token},
        {{"gardenGate", StageList::Exit, 1, false, "", "a marble arch under a hedge, glowing teal inside"}, gate},
    };
    return paintings;
}

}  // namespace blixes
