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

// The Deep Mine's materials: riveted iron, old timber, brass fittings and the glow of the ore.
constexpr Rgb Iron{0.44, 0.45, 0.50};
constexpr Rgb DarkIron{0.27, 0.28, 0.33};
constexpr Rgb Timber{0.58, 0.40, 0.24};
constexpr Rgb Brass{0.84, 0.66, 0.30};
constexpr Rgb Ore{0.38, 0.78, 0.86};
constexpr Rgb Ember{0.98, 0.46, 0.16};

void rivets(cairo_t* cr, double x0, double x1, double y, double step) {
    rivetRow(cr, x0, x1, y, step, 1.1, shade(Iron, 0.45));
}

// A plate of riveted iron, the body of most of the mine's machinery.
void ironPlate(cairo_t* cr, double x, double y, double w, double h, Rgb base = Iron) {
    roundedRectPath(cr, x, y, w, h, 2.5);
    fillInked(cr, base, 1.6);
    rivets(cr, x + 3.5, x + w - 3, y + 3, 6);
    rivets(cr, x + 3.5, x + w - 3, y + h - 3, 6);
}

// Zureva's work socket: a brass keyhole plate on the rock; the token goes into the slot.
Picture socket(const PictureOrder& order) {
    const int w = order.width, h = order.height;
    const Rgb glow = tintOf(order, Ore);
    return framesOf(1, w, h, [&](cairo_t* cr, int) {
        ironPlate(cr, 1, 1, w - 2, h - 2, DarkIron);
        roundedRectPath(cr, w * 0.5 - 5, h * 0.3, 10, h * 0.4, 3);
        fillInked(cr, Brass, 1.4);
        cairo_rectangle(cr, w * 0.5 - 1.5, h * 0.36, 3, h * 0.28);
        setColour(cr, palette::Outline);
        cairo_fill(cr);
        ellipsePath(cr, w * 0.5, h * 0.18, 2.5, 2.5);
        fillInked(cr, glow, 1.0);
    });
}

// A round target plate on a bracket: 0 waiting, 1 struck and glowing.
Picture target(const PictureOrder& order) {
    const int w = order.width, h = order.height;
    return framesOf(2, w, h, [&](cairo_t* cr, int f) {
        const double cx = w / 2.0, cy = h / 2.0, r = std::min(w, h) * 0.46;
        for (int ring = 0; ring < 3; ++ring) {
            ellipsePath(cr, cx, cy, r * (1 - ring * 0.3), r * (1 - ring * 0.3));
            fillInked(cr, ring % 2 == 0 ? (f == 0 ? palette::Berry : palette::Leaf) : palette::Cream, 1.3);
        }
        if (f == 1) sparkle(cr, cx, cy, r * 0.7, Rgb{1, 1, 0.8});
    });
}

// A push button on an iron post: 0 out, 1 pressed in and lit.
Picture button(const PictureOrder& order) {
    const int w = order.width, h = order.height;
    const Rgb cap = tintOf(order, palette::Berry);
    return framesOf(2, w, h, [&](cairo_t* cr, int f) {
        const double cx = w / 2.0;
        roundedRectPath(cr, cx - w * 0.3, h * 0.45, w * 0.6, h * 0.55 - 1, 2);
        fillInked(cr, DarkIron, 1.5);
        rivets(cr, cx - w * 0.2, cx + w * 0.2, h - 4, 5);
        const double top = f == 0 ? h * 0.2 : h * 0.32;
        roundedRectPath(cr, cx - w * 0.36, top, w * 0.72, h * 0.45 - top + 2, 3);
        fillInked(cr, f == 0 ? shade(cap, -0.1) : shade(cap, 0.35), 1.5);
        if (f == 1) sparkle(cr, cx, top + 2, 4, Rgb{1, 1, 0.85});
    });
}

// The lift cabin: a timber platform on an iron frame with a folding gate on its right. Frame 0 at rest; 1 to 6
// while it travels, the gate folding open as the shaft wall beside it opens (1 shut, 6 open).
Picture cabin(const PictureOrder& order) {
    const int w = order.width, h = order.height;
    return framesOf(7, w, h, [&](cairo_t* cr, int f) {
        ironPlate(cr, 0.5, 0.5, w - 1, h - 1);
        for (double x = 4; x < w - 4; x += 10) {
            cairo_rectangle(cr, x, 2, 8, 4);
            fillInked(cr, shade(Timber, (static_cast<int>(x) / 10) % 2 ? -0.1 : 0.05), 0.8);
        }
        const double gate = f == 0 ? 0.0 : (f - 1) / 5.0;
        const double gx = w - 12 + gate * 8;
        cairo_rectangle(cr, gx, 1, 10 - gate * 8, h - 2);
        setColour(cr, f == 0 ? palette::Sun : Brass);
        cairo_fill(cr);
        outline(cr, 1);
        ellipsePath(cr, 6, h / 2.0, 2, 2);
        setColour(cr, f == 0 ? palette::Leaf : Ember);
        cairo_fill(cr);
    });
}

// A pressure plate set into the floor, its edge striped like a warning.
Picture plate(const PictureOrder& order) {
    const int w = order.width, h = order.height;
    return framesOf(1, w, h, [&](cairo_t* cr, int) {
        roundedRectPath(cr, 0.5, 0.5, w - 1, h - 1, 2);
        fillInked(cr, Brass, 1.4);
        cairo_save(cr);
        cairo_rectangle(cr, 1, h - 5, w - 2, 4);
        cairo_clip(cr);
        for (double x = -6; x < w; x += 8) {
            cairo_move_to(cr, x, h);
            cairo_line_to(cr, x + 4, h);
            cairo_line_to(cr, x + 8, h - 5);
            cairo_line_to(cr, x + 4, h - 5);
            cairo_close_path(cr);
        }
        setColour(cr, palette::Outline);
        cairo_fill(cr);
        cairo_restore(cr);
    });
}

// One car of the paternoster: an open iron tray on its chain.
Picture paternoster(const PictureOrder& order) {
    const int w = order.width, h = order.height;
    return framesOf(1, w, h, [&](cairo_t* cr, int) {
        ironPlate(cr, 0.5, 0.5, w - 1, h - 1, shade(palette::Teal, -0.25));
        for (double x : {3.0, w - 5.0}) {
            cairo_rectangle(cr, x, 0, 2, h);
            setColour(cr, DarkIron);
            cairo_fill(cr);
        }
    });
}

// A fire-damp vent: a pipe out of the ceiling breathing a column of flame that rolls down to the floor.
Picture vent(const PictureOrder& order) {
    const int w = order.width, h = order.height;
    return framesOf(10, w, h, [&](cairo_t* cr, int f) {
        ironPlate(cr, w * 0.2, 0, w * 0.6, 18, DarkIron);
        for (int tongue = 0; tongue < 7; ++tongue) {
            const double phase = (f + tongue * 1.7) / 10.0 * 2 * M_PI;
            const double y = 22 + (h - 30) * tongue / 6.0;
            const double rx = w * (0.3 + 0.1 * std::sin(phase));
            ellipsePath(cr, w / 2.0 + std::sin(phase * 0.5) * 4, y, rx, 9 + 3 * std::cos(phase));
            setColour(cr, mix(Ember, palette::Sun, 0.5 + 0.5 * std::sin(phase)), 0.7);
            cairo_fill(cr);
        }
        cairo_rectangle(cr, 2, h - 6, w - 4, 6);
        setColour(cr, Ember, 0.8);
        cairo_fill(cr);
    });
}

// The winch of a cabin lift: a drum with its cable and a gauge. The idle winch ("idle") rocks its gauge needle;
// the starting winch turns its drum a tenth per frame while its lamp turns green.
Picture winch(const PictureOrder& order) {
    const int w = order.width, h = order.height;
    const bool starting = order.options.value("mode", std::string("idle")) == "start";
    return framesOf(10, w, h, [&](cairo_t* cr, int f) {
        ironPlate(cr, 1, h * 0.55, w - 2, h * 0.45 - 1);
        const double cx = w * 0.42, cy = h * 0.42, r = std::min(w, h) * 0.3;
        ellipsePath(cr, cx, cy, r, r);
        fillInked(cr, Timber, 1.6);
        const double turn = starting ? f * M_PI / 5 : 0;
        for (int spoke = 0; spoke < 4; ++spoke) {
            const double a = turn + spoke * M_PI / 2;
            cairo_move_to(cr, cx, cy);
            cairo_line_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
        }
        setColour(cr, shade(Timber, -0.45));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        ellipsePath(cr, w * 0.82, h * 0.3, 6, 6);
        fillInked(cr, palette::Cream, 1.2);
        const double needle = starting ? -2.2 + f * 0.25 : -1.6 + 0.3 * std::sin((f + 0.5) * M_PI / 5);
        cairo_move_to(cr, w * 0.82, h * 0.3);
        cairo_line_to(cr, w * 0.82 + std::cos(needle) * 5, h * 0.3 + std::sin(needle) * 5);
        setColour(cr, palette::Berry);
        cairo_set_line_width(cr, 1.3);
        cairo_stroke(cr);
        ellipsePath(cr, w * 0.82, h * 0.72, 3, 3);
        setColour(cr, starting ? (f > 5 ? palette::Leaf : palette::Sun) : palette::Berry);
        cairo_fill(cr);
    });
}

// An ore bucket hanging from the rail: frames 0 to 14 it swings harder and tips, ready to fall.
Picture dropper(const PictureOrder& order) {
    const int w = order.width, h = order.height;
    return framesOf(15, w, h, [&](cairo_t* cr, int f) {
        const double tilt = std::sin(f * 0.9) * 0.04 * f;
        cairo_save(cr);
        cairo_translate(cr, w / 2.0, 2);
        cairo_rotate(cr, tilt);
        cairo_move_to(cr, -w * 0.42, h * 0.25);
        cairo_line_to(cr, w * 0.42, h * 0.25);
        cairo_line_to(cr, w * 0.32, h - 3.0);
        cairo_line_to(cr, -w * 0.32, h - 3.0);
        cairo_close_path(cr);
        fillInked(cr, DarkIron, 1.6);
        for (int lump = 0; lump < 4; ++lump) {
            ellipsePath(cr, -w * 0.28 + lump * w * 0.18, h * 0.25, 4.5, 4);
            fillInked(cr, lump % 2 ? Ore : shade(palette::Stone, -0.2), 1.0);
        }
        cairo_arc(cr, 0, h * 0.25, w * 0.38, M_PI, 2 * M_PI);
        setColour(cr, Iron);
        cairo_set_line_width(cr, 1.8);
        cairo_stroke(cr);
        cairo_restore(cr);
    });
}

// The keypad: eleven brass keys in a row with a display above them. Frames 0 to 10 light key k and show its
// digit on the display; 11 is dark. Key k shows the digit k.
Picture keypad(const PictureOrder& order) {
    const int w = order.width, h = order.height;
    const double key = w / 11.0;
    // Digits big enough to read at a glance: the display's fills its window, each key's fills most of its face.
    static const Lettering font{"Aharoni CLM", 36, true};
    const Lettering small{"Aharoni CLM", std::min(26.0, key * 0.85), true};
    return framesOf(12, w, h, [&](cairo_t* cr, int f) {
        ironPlate(cr, w * 0.35, 0, w * 0.3, h * 0.56, DarkIron);
        roundedRectPath(cr, w * 0.38, 3, w * 0.24, h * 0.56 - 6, 2);
        fillInked(cr, f == 11 ? palette::Night : shade(Ore, -0.5), 1.2);
        if (f <= 10) {
            const std::string digit = f == 10 ? "*" : std::to_string(f);
            letter(cr, font, digit, w * 0.5, h * 0.5, Rgb{0.8, 1, 1}, Ore, 1.5);
        }
        for (int k = 0; k <= 10; ++k) {
            const double x = k * key;
            roundedRectPath(cr, x + 1.5, h * 0.62, key - 3, h * 0.38 - 1.5, 2);
            fillInked(cr, k == f ? palette::Sun : shade(Brass, -0.15), 1.2);
            const std::string label = k == 10 ? "*" : std::to_string(k);
            letter(cr, small, label, x + key / 2, h - 3.5, palette::Outline, palette::Outline, 0.0);
        }
    });
}

// The lamps over the exit cage coming on one by one once the cage is in place: frame 2k + 1 half lights lamp k,
// frame 2k + 2 lights it fully; frame 0 has all eight dark and frame 16 all eight lit.
Picture cageLights(const PictureOrder& order) {
    const int w = order.width, h = order.height;
    return framesOf(17, w, h, [&](cairo_t* cr, int f) {
        const double r = std::min(w / 18.0, h * 0.4);
        for (int lamp = 0; lamp < 8; ++lamp) {
            const double x = w * (lamp + 0.5) / 8;
            const int glow = std::clamp(f - lamp * 2, 0, 2);
            ellipsePath(cr, x, h / 2.0, r, r);
            fillInked(cr, glow == 0 ? DarkIron : mix(DarkIron, palette::Leaf, glow / 2.0), 1.2);
            if (glow == 2) sparkle(cr, x, h / 2.0, r * 0.8, Rgb{1, 1, 0.85});
        }
    });
}

// A miner's lamp hanging from a hook, its flame flickering through frames 0 to 9.
Picture lamp(const PictureOrder& order) {
    const int w = order.width, h = order.height;
    return framesOf(10, w, h, [&](cairo_t* cr, int f) {
        const double cx = w / 2.0;
        cairo_move_to(cr, cx, 0);
        cairo_line_to(cr, cx, h * 0.25);
        setColour(cr, DarkIron);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        const double flicker = 0.8 + 0.2 * std::sin(f * 2.3);
        cairo_pattern_t* glow = cairo_pattern_create_radial(cx, h * 0.6, 1, cx, h * 0.6, w * 0.5 * flicker);
        cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.9, 0.5, 0.8);
        cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.6, 0.2, 0);
        cairo_set_source(cr, glow);
        cairo_paint(cr);
        cairo_pattern_destroy(glow);
        roundedRectPath(cr, cx - w * 0.22, h * 0.3, w * 0.44, h * 0.6, 3);
        fillInked(cr, shade(palette::Sun, 0.2 * flicker - 0.1), 1.3);
        cairo_rectangle(cr, cx - w * 0.26, h * 0.28, w * 0.52, 3);
        setColour(cr, Brass);
        cairo_fill(cr);
    });
}

// A mine token: a disc of ore cast with a miner's mark. 0 lying in the Stage, 1 its icon.
Picture token(const PictureOrder& order) {
    const Rgb colour = tintOf(order, Ore);
    std::vector<PictureFrame> frames;
    for (int f = 0; f < 2; ++f) {
        const int cw = f == 0 ? order.width : 36, ch = f == 0 ? order.height : 36;
        Canvas canvas(cw, ch);
        cairo_t* cr = canvas.cr();
        const double r = std::min(cw, ch) * 0.42;
        ellipsePath(cr, cw / 2.0, ch / 2.0, r, r);
        fillInked(cr, colour, 1.6);
        ellipsePath(cr, cw / 2.0, ch / 2.0, r * 0.55, r * 0.55);
        fillInked(cr, shade(colour, 0.35), 1.2);
        sparkle(cr, cw * 0.62, ch * 0.36, r * 0.35, Rgb{1, 1, 1});
        frames.push_back(canvas.toFrame());
    }
    return pictureOf(std::move(frames));
}

// The exit cage: an iron cage on its cables, its door open and warm light inside.
Picture cage(const PictureOrder& order) {
    const int w = order.width, h = order.height;
    return framesOf(1, w, h, [&](cairo_t* cr, int) {
        for (double x : {w * 0.3, w * 0.7}) {
            cairo_move_to(cr, x, 0);
            cairo_line_to(cr, x, 12);
        }
        setColour(cr, DarkIron);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        roundedRectPath(cr, 3, 10, w - 6, h - 12, 4);
        cairo_pattern_t* glow = cairo_pattern_create_radial(w / 2.0, h * 0.6, 4, w / 2.0, h * 0.6, h * 0.6);
        cairo_pattern_add_color_stop_rgb(glow, 0, 1.0, 0.98, 0.84);
        cairo_pattern_add_color_stop_rgb(glow, 1, 0.95, 0.62, 0.25);
        cairo_set_source(cr, glow);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(glow);
        outline(cr, 2.2);
        for (double x = 12; x < w - 8; x += 14) {
            cairo_rectangle(cr, x, 12, 2.5, h - 16);
            setColour(cr, Iron);
            cairo_fill(cr);
        }
        ironPlate(cr, 1, 6, w - 2, 10, Brass);
        ironPlate(cr, 1, h - 8, w - 2, 8, DarkIron);
        sparkle(cr, w * 0.5, h * 0.5, 6, Rgb{1, 1, 1});
    });
}

}  // namespace

const std::vector<StylePainting>& stage5Paintings() {
    static const std::vector<StylePainting> paintings = {
        {{"mineSocket", StageList::Props, 1, false, "tint",
          "Zureva's work socket: a brass keyhole plate on riveted iron; \"tint\" colours its lamp"},
         socket},
        {{"mineTarget", StageList::Props, 2, false, "", "a round target plate: 0 waiting, 1 struck"}, target},
        {{"mineButton", StageList::Props, 2, false, "tint",
          "a push button on an iron post: 0 out, 1 pressed and lit; \"tint\" colours its cap"},
         button},
        {{"mineCabin", StageList::Movers, 7, false, "",
          "a lift cabin with a folding gate: 0 at rest, 1 (shut) to 6 (open) while it travels"},
         cabin},
        {{"minePlate", StageList::Movers, 1, false, "", "a brass pressure plate set into the floor"}, plate},
        {{"minePaternoster", StageList::Movers, 1, false, "", "one car of the paternoster, an open iron tray"},
         paternoster},
        {{"mineVent", StageList::Machines, 10, false, "", "a fire-damp vent breathing flame, frames 0 to 9"}, vent},
        {{"mineWinch", StageList::Machines, 10, false, "mode",
          "a lift winch: \"idle\" rocks its gauge, \"start\" turns its drum and lights its lamp, frames 0 to 9"},
         winch},
        {{"mineDropper", StageList::Machines, 15, false, "",
          "an ore bucket on the rail swinging harder, frames 0 to 14, before it falls"},
         dropper},
        {{"mineKeypad", StageList::Machines, 12, false, "",
          "eleven floor keys and a display: frame k lights key k, 11 is dark"},
         keypad},
        {{"mineCageLights", StageList::Machines, 17, false, "",
          "the exit cage's lamps coming on one by one, frames 0 to 16"},
         cageLights},
        {{"mineLamp", StageList::Machines, 10, false, "", "a miner's lamp on a hook flickering, frames 0 to 9"}, lamp},
        {{"mineToken", StageList::Items, 2, false, "tint", "an ore token: 0 lying, 1 its icon"}, token},
        {{"mineCage", StageList::Exit, 1, false, "", "the exit cage, lit inside, hanging on its cables"}, cage},
    };
    return paintings;
}

}  // namespace blixes
