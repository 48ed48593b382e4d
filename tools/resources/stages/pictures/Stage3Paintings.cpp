#include <algorithm>
#include <cmath>
#include <string>

#include "resources/art/Canvas.h"
#include "resources/interface/Ink.h"
#include "resources/interface/Scenery.h"
#include "resources/stages/StageArt.h"
#include "resources/stages/pictures/StagePaintings.h"

namespace blixes {
namespace {

using namespace art;

constexpr Rgb Brass{0.84, 0.64, 0.26};
constexpr Rgb DarkBrass{0.58, 0.41, 0.16};
constexpr Rgb Copper{0.78, 0.44, 0.26};
constexpr Rgb Steel{0.50, 0.52, 0.58};
constexpr Rgb Glow{0.55, 0.88, 1.0};

// A toothed wheel around (cx, cy), turned by the angle.
void gearPath(cairo_t* cr, double cx, double cy, double r, int teeth, double angle) {
    const double inner = r * 0.8;
    for (int i = 0; i < teeth * 4; ++i) {
        const double a = angle + i * M_PI / (teeth * 2);
        const double rr = (i % 4 == 0 || i % 4 == 1) ? r : inner;
        const double x = cx + std::cos(a) * rr, y = cy + std::sin(a) * rr;
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

void gear(cairo_t* cr, double cx, double cy, double r, int teeth, double angle, Rgb colour) {
    gearPath(cr, cx, cy, r, teeth, angle);
    fillInked(cr, colour, 1.4);
    ellipsePath(cr, cx, cy, r * 0.5, r * 0.5);
    fillInked(cr, shade(colour, -0.2), 1.2);
    for (int s = 0; s < 4; ++s) {
        const double a = angle + s * M_PI / 2;
        limb(cr, {{cx, cy}, {cx + std::cos(a) * r * 0.62, cy + std::sin(a) * r * 0.62}}, 2.2, shade(colour, 0.15), 1);
    }
    ellipsePath(cr, cx, cy, r * 0.16, r * 0.16);
    fillInked(cr, Steel, 1.0);
}

// A wall gear on a dark round plate that hides the frame baked under it; the frames turn it by one tooth.
Picture wallGear(const PictureOrder& order) {
    const int w = order.width, h = order.height, count = order.frames();
    const int teeth = 10;
    return framesOf(count, w, h, [&](cairo_t* cr, int f) {
        const double cx = w / 2.0, cy = h / 2.0, r = std::min(w, h) / 2.0 - 1;
        ellipsePath(cr, cx, cy, r, r);
        fillInked(cr, shade(palette::Stone, -0.45), 1.2);
        const double angle = f * (2 * M_PI / teeth) / count;
        gear(cr, cx, cy, r - 3, teeth, angle, f % 2 == 0 ? Brass : shade(Brass, -0.03));
    });
}

// A teleport pad: a brass ring set in the floor with a glass lens.
Picture pad(const PictureOrder& order) {
    const int w = order.width, h = order.height;
    return framesOf(1, w, h, [&](cairo_t* cr, int) {
        ellipsePath(cr, w / 2.0, h - 9, w / 2.0 - 1.5, 7.5);
        fillInked(cr, DarkBrass, 1.6);
        ellipsePath(cr, w / 2.0, h - 10, w / 2.0 - 7, 4.5);
        fillInked(cr, Glow, 1.2);
        roundedRectPath(cr, 2, h - 6, w - 4, 5, 2);
        fillInked(cr, Brass, 1.4);
    });
}

// The light of a teleport pad: a column of blue light whose rings climb over the frames.
Picture padGlow(const PictureOrder& order) {
    const int w = order.width, h = order.height, count = order.frames();
    return framesOf(count, w, h, [&](cairo_t* cr, int f) {
        cairo_pattern_t* beam = cairo_pattern_create_linear(0, 0, 0, h);
        cairo_pattern_add_color_stop_rgba(beam, 0, Glow.r, Glow.g, Glow.b, 0.0);
        cairo_pattern_add_color_stop_rgba(beam, 1, Glow.r, Glow.g, Glow.b, 0.45);
        cairo_rectangle(cr, 6, 0, w - 12, h - 8);
        cairo_set_source(cr, beam);
        cairo_fill(cr);
        cairo_pattern_destroy(beam);
        for (int k = 0; k < 3; ++k) {
            const double t = std::fmod(f / static_cast<double>(count) + k / 3.0, 1.0);
            const double y = (h - 12) * (1 - t);
            ellipsePath(cr, w / 2.0, y + 4, (w - 12) / 2.0, 3);
            setColour(cr, Rgb{0.9, 1.0, 1.0}, 0.9 - 0.6 * t);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
        sparkle(cr, w * (0.3 + 0.4 * ((f * 5) % count) / count), h * 0.3 + (f * 7) % 20, 3.5, Rgb{1, 1, 1});
    });
}

// A switch hanging on a chain over the pit: a target disc; frame 1 knocked aside and lit.
Picture hangingSwitch(const PictureOrder& order) {
    const int w = order.width, h = order.height;
    return framesOf(2, w, h, [&](cairo_t* cr, int f) {
        const double cx = w / 2.0, r = std::min(w / 2.0, h / 2.0 - 4) - 1;
        const double swing = f == 0 ? 0.0 : 3.0;
        limb(cr, {{cx, 0}, {cx + swing, h - 2 * r - 3}}, 1.6, Steel, 0.8);
        ellipsePath(cr, cx + swing, h - r - 2, r, r);
        fillInked(cr, f == 0 ? palette::Berry : palette::Leaf, 1.4);
        ellipsePath(cr, cx + swing, h - r - 2, r * 0.5, r * 0.5);
        fillInked(cr, palette::Cream, 1.0);
    });
}

// Zureva's crank: a wheel with a handle on a post; frames 1 to 12 turn it once round.
Picture crank(const PictureOrder& order) {
    const int w = order.width, h = order.height;
    return framesOf(13, w, h, [&](cairo_t* cr, int f) {
        const double cx = w / 2.0, cy = h * 0.42, r = std::min(w, h) * 0.36;
        roundedRectPath(cr, cx - 3, cy, 6, h - cy - 1, 1.5);
        fillInked(cr, Steel, 1.2);
        const double angle = f == 0 ? -M_PI / 2 : (f - 1) * 2 * M_PI / 12 - M_PI / 2;
        gear(cr, cx, cy, r, 8, angle, Copper);
        const Point grip = reach({cx, cy}, angle, r * 0.85);
        ellipsePath(cr, grip.x, grip.y, 3, 3);
        fillInked(cr, palette::Berry, 1.0);
    });
}

// The collection altar: a brass plinth with an empty cog socket.
Picture altar(const PictureOrder& order) {
    const int w = order.width, h = order.height;
    return framesOf(1, w, h, [&](cairo_t* cr, int) {
        roundedRectPath(cr, 4, h * 0.45, w - 8, h * 0.55 - 1, 3);
        fillInked(cr, palette::Stone, 1.8);
        roundedRectPath(cr, 1, h * 0.38, w - 2, 7, 2);
        fillInked(cr, Brass, 1.6);
        gear(cr, w / 2.0, h * 0.22, std::min(w, h) * 0.2, 8, 0.2, shade(Brass, -0.25));
        sparkle(cr, w * 0.7, h * 0.15, 4, palette::Sun);
    });
}

// A lamp of the collection board: dark (frame 0) or lit with a cog (frame 1).
Picture lamp(const PictureOrder& order) {
    const int w = order.width, h = order.height;
    return framesOf(2, w, h, [&](cairo_t* cr, int f) {
        roundedRectPath(cr, 1, 1, w - 2, h - 2, 4);
        fillInked(cr, DarkBrass, 1.4);
        ellipsePath(cr, w / 2.0, h / 2.0, w / 2.0 - 5, w / 2.0 - 5);
        fillInked(cr, f == 0 ? shade(palette::Night, 0.15) : palette::Sun, 1.2);
        if (f == 1) gear(cr, w / 2.0, h / 2.0, w / 2.0 - 8, 6, 0.3, Brass);
    });
}

// The gate before the exit: brass bars that rise over frames 3 to 28 and let the glow through.
Picture gate(const PictureOrder& order) {
    const int w = order.width, h = order.height;
    return framesOf(29, w, h, [&](cairo_t* cr, int f) {
        const double raised = std::clamp((f - 3) / 25.0, 0.0, 1.0) * (h - 14);
        cairo_save(cr);
        cairo_rectangle(cr, 0, 12, w, h - 12);
        cairo_clip(cr);
        for (double x = 8; x < w - 4; x += 14) {
            roundedRectPath(cr, x, 10 - raised, 6, h - 10, 2);
            fillInked(cr, Brass, 1.3);
        }
        roundedRectPath(cr, 2, h * 0.5 - raised, w - 4, 7, 2);
        fillInked(cr, DarkBrass, 1.3);
        cairo_restore(cr);
        roundedRectPath(cr, 0, 0, w, 13, 3);
        fillInked(cr, Steel, 1.6);
        gear(cr, 12, 7, 6, 8, f * 0.3, Copper);
        gear(cr, w - 12, 7, 6, 8, -f * 0.3, Copper);
    });
}

// The exit's archway while it is shut: stone round a pair of riveted brass doors with a cog lock.
Picture shutArch(const PictureOrder& order) {
    const int w = order.width, h = order.height;
    return framesOf(1, w, h, [&](cairo_t* cr, int) {
        const ArchShape arch(w, h);
        const double inner = arch.inner, top = arch.top;
        auto archPath = [&](double grow) { arch.path(cr, grow); };
        archPath(12);
        fillInked(cr, palette::Stone, 2.4);
        archPath(0);
        fillInked(cr, DarkBrass, 2.0);
        cairo_move_to(cr, w / 2.0, top);
        cairo_line_to(cr, w / 2.0, h);
        setColour(cr, palette::Outline);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        for (double y = top + inner; y < h - 4; y += 16) {
            for (double x : {w / 2.0 - inner + 6, w / 2.0 - 6, w / 2.0 + 6, w / 2.0 + inner - 6}) {
                ellipsePath(cr, x, y, 1.6, 1.6);
                setColour(cr, shade(Brass, 0.4));
                cairo_fill(cr);
            }
        }
        gear(cr, w / 2.0, top + inner + 10, 9, 8, 0.0, Steel);
    });
}

// Brass plates: a scale pan, the cabin floor of the crank lift, a beam.
Picture plate(const PictureOrder& order, Rgb colour, bool chains) {
    const int w = order.width, h = order.height;
    return framesOf(1, w, h, [&](cairo_t* cr, int) {
        roundedRectPath(cr, 0.5, 0.5, w - 1, std::min(h - 1.0, 9.0), 2.5);
        fillInked(cr, colour, 1.5);
        for (double x = 5; x < w - 3; x += 10) {
            ellipsePath(cr, x, 4.5, 1.4, 1.4);
            setColour(cr, shade(colour, 0.45));
            cairo_fill(cr);
        }
        if (chains) {
            roundedRectPath(cr, 3, 7, w - 6, 3, 1);
            fillInked(cr, shade(colour, -0.3), 1);
        }
    });
}

Picture pan(const PictureOrder& order) {
    return plate(order, Brass, true);
}
Picture liftFloor(const PictureOrder& order) {
    return plate(order, Steel, false);
}
Picture beam(const PictureOrder& order) {
    return plate(order, Copper, false);
}

// A collectable cog: frame 0 lying, frame 1 the HUD icon.
Picture cog(const PictureOrder& order) {
    std::vector<PictureFrame> frames;
    for (int f = 0; f < 2; ++f) {
        const int cw = f == 0 ? order.width : 36, ch = f == 0 ? order.height : 36;
        Canvas canvas(cw, ch);
        const double r = std::min(cw, ch) / 2.0 - 2;
        gear(canvas.cr(), cw / 2.0, ch / 2.0, r, 8, 0.2, palette::Sun);
        sparkle(canvas.cr(), cw * 0.72, ch * 0.25, 3.5, Rgb{1, 1, 1});
        frames.push_back(canvas.toFrame());
    }
    return pictureOf(std::move(frames));
}

// A crank handle, marked with an arrow "up" or "down": frame 0 lying, frame 1 the HUD icon.
Picture handle(const PictureOrder& order) {
    const bool up = order.options.value("turn", std::string("up")) == "up";
    std::vector<PictureFrame> frames;
    for (int f = 0; f < 2; ++f) {
        const int cw = f == 0 ? order.width : 36, ch = f == 0 ? order.height : 36;
        Canvas canvas(cw, ch);
        cairo_t* cr = canvas.cr();
        limb(cr, {{cw * 0.2, ch * 0.8}, {cw * 0.5, ch * 0.5}, {cw * 0.8, ch * 0.5}}, 3.5, Steel, 1.2);
        ellipsePath(cr, cw * 0.2, ch * 0.8, 4, 4);
        fillInked(cr, palette::Berry, 1.2);
        const double ax = cw * 0.72, tip = up ? ch * 0.08 : ch * 0.42, base = up ? ch * 0.38 : ch * 0.1;
        cairo_move_to(cr, ax - 5, base);
        cairo_line_to(cr, ax + 5, base);
        cairo_line_to(cr, ax, tip);
        cairo_close_path(cr);
        fillInked(cr, up ? palette::Leaf : palette::Tangerine, 1.0);
        frames.push_back(canvas.toFrame());
    }
    return pictureOf(std::move(frames));
}

}  // namespace

// The Clockwork Tower: brass teleport pads, Zureva's crank, the cog altar with its board of lamps, the exit gate,
// the scale pans and the wall gears that turn all over the tower.
const std::vector<StylePainting>& stage3Paintings() {
    static const std::vector<StylePainting> paintings = {
        {{"towerPad", StageList::Props, 1, false, "", "a brass teleport ring set in the floor"}, pad},
        {{"towerPadGlow", StageList::Machines, 12, false, "", "the blue light over a teleport pad, rings climbing"},
         padGlow},
        {{"towerSwitch", StageList::Props, 2, false, "",
          "a target disc hanging on a chain: 0 red, 1 knocked and green"},
         hangingSwitch},
        {{"towerCrank", StageList::Props, 13, false, "", "a crank wheel on a post: 0 at rest, 1 to 12 one turn"},
         crank},
        {{"towerAltar", StageList::Props, 1, false, "", "a brass altar for the cogs"}, altar},
        {{"towerLamp", StageList::Machines, 2, false, "", "a lamp of the cog board: 0 dark, 1 lit"}, lamp},
        {{"towerGate", StageList::Machines, 29, false, "", "the exit's brass gate, rising over frames 3 to 28"}, gate},
        {{"towerGear", StageList::Machines, 13, true, "frames", "a wall gear turning one tooth over its frames"},
         wallGear},
        {{"towerArch", StageList::Props, 1, false, "", "the exit's archway shut by brass doors"}, shutArch},
        {{"towerPan", StageList::Movers, 1, false, "", "a brass scale pan"}, pan},
        {{"towerLift", StageList::Movers, 1, false, "", "the steel floor of the crank lift"}, liftFloor},
        {{"towerBeam", StageList::Movers, 1, false, "", "a riveted copper beam"}, beam},
        {{"towerCog", StageList::Items, 2, false, "", "a golden cog: 0 lying, 1 its icon"}, cog},
        {{"towerHandle", StageList::Items, 2, false, "turn", "a crank handle with an arrow \"up\" or \"down\""},
         handle},
    };
    return paintings;
}

}  // namespace blixes
