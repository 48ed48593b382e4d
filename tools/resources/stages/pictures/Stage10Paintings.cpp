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

// The Foundry's materials: blackened cast iron, bright worn steel, hot firebrick and the glow of molten iron.
constexpr Rgb Iron{0.36, 0.35, 0.37};
constexpr Rgb DarkIron{0.20, 0.19, 0.21};
constexpr Rgb Steel{0.70, 0.72, 0.74};
constexpr Rgb Hot{1.0, 0.50, 0.08};
constexpr Rgb WhiteHot{1.0, 0.92, 0.55};
constexpr Rgb Hazard{0.96, 0.74, 0.10};

void bolts(cairo_t* cr, double x0, double x1, double y, double step) {
    rivetRow(cr, x0, x1, y, step, 1.2, shade(Iron, 0.55));
}

// Black and yellow warning stripes over a band.
void stripes(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    setColour(cr, Hazard);
    cairo_paint(cr);
    for (double sx = x - h; sx < x + w; sx += 8) {
        cairo_move_to(cr, sx, y + h);
        cairo_line_to(cr, sx + 4, y + h);
        cairo_line_to(cr, sx + 4 + h, y);
        cairo_line_to(cr, sx + h, y);
        cairo_close_path(cr);
    }
    setColour(cr, palette::Outline);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_rectangle(cr, x, y, w, h);
    outline(cr, 1.2);
}

// A press hanging from the ceiling: a steel ram in its iron housing with a striped head and teeth under it.
// Frame k shows it 120 - 10k pixels long, as the piston rule stamps it: 0 fully down, 10 drawn up into its
// housing.
Picture piston(const PictureOrder& order) {
    const int w = order.width, h = order.height;
    return framesOf(11, w, h, [&](cairo_t* cr, int f) {
        const double length = std::max(20.0, h - 10.0 * f);
        roundedRectPath(cr, 0.5, 0.5, w - 1, 14, 2);
        fillInked(cr, DarkIron, 1.5);
        bolts(cr, 4, w - 3, 7, 6);
        const double head = std::min(16.0, length - 14);
        cairo_rectangle(cr, w * 0.3, 14, w * 0.4, std::max(0.0, length - 14 - head));
        fillInked(cr, Steel, 1.2);
        cairo_rectangle(cr, w * 0.42, 15, w * 0.08, std::max(0.0, length - 16 - head));
        setColour(cr, Rgb{1, 1, 1}, 0.6);
        cairo_fill(cr);
        const double top = length - head;
        roundedRectPath(cr, 0.5, top, w - 1, head - 5, 1.5);
        fillInked(cr, Iron, 1.5);
        stripes(cr, 1.5, top + 2, w - 3, std::max(3.0, head - 10));
        for (double x = 1; x < w - 1; x += 5) {
            cairo_move_to(cr, x, length - 5);
            cairo_line_to(cr, x + 2.5, length - 0.5);
            cairo_line_to(cr, x + 5, length - 5);
        }
        cairo_close_path(cr);
        fillInked(cr, Steel, 1.0);
    });
}

// A furnace door in the wall, its fire showing through the grate: the seven frames are seven strengths of the
// flame, which the foundry flickers between at random.
Picture furnace(const PictureOrder& order) {
    const int w = order.width, h = order.height;
    return framesOf(7, w, h, [&](cairo_t* cr, int f) {
        roundedRectPath(cr, 0.5, 0.5, w - 1, h - 1, 3);
        fillInked(cr, DarkIron, 1.6);
        const double glow = 0.35 + f * 0.1;
        roundedRectPath(cr, w * 0.18, h * 0.3, w * 0.64, h * 0.55, 2);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, h * 0.3, 0, h * 0.85);
        const Rgb hi = mix(Hot, WhiteHot, glow), lo = shade(Hot, -0.6 + glow * 0.4);
        cairo_pattern_add_color_stop_rgb(g, 0, lo.r, lo.g, lo.b);
        cairo_pattern_add_color_stop_rgb(g, 1, hi.r, hi.g, hi.b);
        cairo_set_source(cr, g);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(g);
        outline(cr, 1.3);
        for (double x = w * 0.3; x < w * 0.8; x += w * 0.16) {
            cairo_move_to(cr, x, h * 0.3);
            cairo_line_to(cr, x, h * 0.85);
        }
        setColour(cr, palette::Outline);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        bolts(cr, 4, w - 3, h * 0.15, 7);
    });
}

// The bellows of a forge: leather folds between two boards, filling through frames 0 to 10.
Picture bellows(const PictureOrder& order) {
    const int w = order.width, h = order.height;
    return framesOf(11, w, h, [&](cairo_t* cr, int f) {
        const double open = 0.45 + 0.05 * f;
        const double top = h * (1 - open) - 2, bottom = h - 4;
        cairo_move_to(cr, 3, bottom);
        cairo_line_to(cr, w * 0.8, bottom);
        cairo_line_to(cr, w - 2, h * 0.72);
        cairo_line_to(cr, w * 0.8, top);
        cairo_line_to(cr, 3, top);
        cairo_close_path(cr);
        fillInked(cr, Rgb{0.56, 0.34, 0.20}, 1.5);
        for (int fold = 1; fold < 4; ++fold) {
            const double x = 3 + (w * 0.8 - 3) * fold / 4.0;
            cairo_move_to(cr, x, top + 1);
            cairo_line_to(cr, x - 3, (top + bottom) / 2);
            cairo_line_to(cr, x, bottom - 1);
        }
        setColour(cr, shade(Rgb{0.56, 0.34, 0.20}, -0.45));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        cairo_rectangle(cr, 1, bottom, w * 0.82, 3);
        fillInked(cr, Iron, 1.0);
        cairo_rectangle(cr, 1, top - 3, w * 0.82, 3);
        fillInked(cr, Iron, 1.0);
    });
}

// A flywheel of the foundry's engine: six spokes and a crank pin, a sixteenth of a spoke's spacing further on in
// every frame, so that a loop over the sixteen frames turns seamlessly.
Picture flywheel(const PictureOrder& order) {
    const int w = order.width, h = order.height;
    return framesOf(16, w, h, [&](cairo_t* cr, int f) {
        const double cx = w / 2.0, cy = h / 2.0, r = std::min(w, h) * 0.46;
        const double turn = f * (M_PI / 3) / 16;
        ellipsePath(cr, cx, cy, r, r);
        fillInked(cr, Iron, 1.8);
        ellipsePath(cr, cx, cy, r * 0.78, r * 0.78);
        setColour(cr, DarkIron);
        cairo_fill(cr);
        for (int spoke = 0; spoke < 6; ++spoke) {
            const double a = turn + spoke * M_PI / 3;
            cairo_move_to(cr, cx, cy);
            cairo_line_to(cr, cx + std::cos(a) * r * 0.8, cy + std::sin(a) * r * 0.8);
        }
        setColour(cr, Steel);
        cairo_set_line_width(cr, 2.4);
        cairo_stroke(cr);
        ellipsePath(cr, cx, cy, r * 0.2, r * 0.2);
        fillInked(cr, Hazard, 1.2);
        ellipsePath(cr, cx + std::cos(turn) * r * 0.6, cy + std::sin(turn) * r * 0.6, 2, 2);
        setColour(cr, palette::Berry);
        cairo_fill(cr);
    });
}

// The cage lift: a steel floor with striped edges under a light frame of bars, a lamp at each end.
Picture cage(const PictureOrder& order) {
    const int w = order.width, h = order.height;
    return framesOf(1, w, h, [&](cairo_t* cr, int) {
        roundedRectPath(cr, 0.5, 0.5, w - 1, h - 1, 2);
        fillInked(cr, Iron, 1.6);
        stripes(cr, 2, 2, w - 4, std::min(5.0, h * 0.3));
        bolts(cr, 5, w - 4, h - 4, 10);
        for (double x : {5.0, w - 5.0}) {
            ellipsePath(cr, x, h * 0.6, 2.5, 2.5);
            fillInked(cr, palette::Leaf, 1.0);
        }
    });
}

// The grille that shuts the loft's nook: iron bars in a frame, with room between them for a thrown stick.
Picture grille(const PictureOrder& order) {
    const int w = order.width, h = order.height;
    return framesOf(1, w, h, [&](cairo_t* cr, int) {
        for (double x = 2; x < w - 2; x += 7) {
            roundedRectPath(cr, x, 4, 3.5, h - 8, 1.5);
            fillInked(cr, Steel, 1.2);
        }
        for (double y : {0.0, h * 0.5 - 3, h - 6.0}) {
            cairo_rectangle(cr, 0.5, y + 0.5, w - 1, 5);
            fillInked(cr, DarkIron, 1.3);
            bolts(cr, 4, w - 3, y + 3, 8);
        }
    });
}

// A steel floor plate of the bridge, its edge striped.
Picture plate(const PictureOrder& order) {
    const int w = order.width, h = order.height;
    return framesOf(1, w, h, [&](cairo_t* cr, int) {
        cairo_rectangle(cr, 0.5, 0.5, w - 1, h - 1);
        fillInked(cr, Steel, 1.4);
        cairo_move_to(cr, 1, 1.5);
        cairo_line_to(cr, w - 1, 1.5);
        setColour(cr, Rgb{1, 1, 1});
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        stripes(cr, 1, h - 4.5, w - 2, 3.5);
    });
}

// A casting: a cog wheel fresh from its mould, coloured like the mould it belongs to. 0 lying in the Stage, 1 its
// icon.
Picture casting(const PictureOrder& order) {
    const Rgb colour = tintOf(order, Steel);
    std::vector<PictureFrame> frames;
    for (int f = 0; f < 2; ++f) {
        const int cw = f == 0 ? order.width : 36, ch = f == 0 ? order.height : 36;
        Canvas canvas(cw, ch);
        cairo_t* cr = canvas.cr();
        const double cx = cw / 2.0, cy = ch / 2.0, r = std::min(cw, ch) * 0.46, inner = r * 0.72;
        cairo_new_path(cr);
        for (int tooth = 0; tooth < 8; ++tooth) {
            const double a = tooth * M_PI / 4, step = M_PI / 4;
            for (auto [da, rr] : {std::pair{0.0, inner}, {step * 0.18, r}, {step * 0.5, r}, {step * 0.68, inner}})
                cairo_line_to(cr, cx + rr * std::cos(a + da), cy + rr * std::sin(a + da));
        }
        cairo_close_path(cr);
        fillInked(cr, colour, 1.6);
        ellipsePath(cr, cx, cy, r * 0.28, r * 0.28);
        fillInked(cr, DarkIron, 1.2);
        sparkle(cr, cx + r * 0.35, cy - r * 0.35, r * 0.3, Rgb{1, 1, 1});
        frames.push_back(canvas.toFrame());
    }
    return pictureOf(std::move(frames));
}

}  // namespace

const std::vector<StylePainting>& stage10Paintings() {
    static const std::vector<StylePainting> paintings = {
        {{"foundryPiston", StageList::Machines, 11, false, "",
          "a press hanging from the ceiling, striped head and teeth: frame k is 120 - 10k pixels long"},
         piston},
        {{"foundryFurnace", StageList::Machines, 7, false, "",
          "a furnace door with its fire behind the grate, frames 0 to 6 from dim to white hot"},
         furnace},
        {{"foundryBellows", StageList::Machines, 11, false, "", "forge bellows filling, frames 0 to 10"}, bellows},
        {{"foundryFlywheel", StageList::Machines, 16, false, "",
          "an engine's flywheel, frames 0 to 15 turning a spoke's spacing"},
         flywheel},
        {{"foundryCage", StageList::Movers, 1, false, "", "the cage lift's striped steel floor"}, cage},
        {{"foundryGrille", StageList::Movers, 1, false, "", "a grille of iron bars that a thrown stick passes"},
         grille},
        {{"foundryPlate", StageList::Movers, 1, false, "", "a striped steel plate of a bridge"}, plate},
        {{"foundryCasting", StageList::Items, 2, false, "tint",
          "a cast cog wheel: 0 lying, 1 its icon; \"tint\" gives the colour of its mould"},
         casting},
    };
    return paintings;
}

}  // namespace blixes
