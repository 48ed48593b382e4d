#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "resources/art/Canvas.h"
#include "resources/interface/Ink.h"
#include "resources/interface/Scenery.h"
#include "resources/stages/pictures/StagePaintings.h"

namespace blixes {
namespace {

using namespace art;

// The Frozen Falls' ice: pale blue faces, deep blue shadows and white highlights.
constexpr Rgb Ice{0.72, 0.88, 0.97};
constexpr Rgb DeepIce{0.36, 0.60, 0.82};
constexpr Rgb Frost{0.94, 0.98, 1.0};
constexpr Rgb Snow{0.97, 0.98, 1.0};
constexpr Rgb IceStone{0.50, 0.56, 0.66};

// A few strokes of frost on an ice face: short bright lines at hashed places.
void frostLines(cairo_t* cr, double x, double y, double w, double h, int seed) {
    setColour(cr, Frost, 0.85);
    cairo_set_line_width(cr, 1.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const int count = std::max(2, static_cast<int>(w * h / 600));
    for (int i = 0; i < count; ++i) {
        const double fx = x + w * std::fmod(0.37 * (i + 1) + 0.13 * seed, 1.0);
        const double fy = y + h * std::fmod(0.61 * (i + 1) + 0.29 * seed, 1.0);
        cairo_move_to(cr, fx, fy);
        cairo_line_to(cr, fx + 4, fy - 3);
        cairo_move_to(cr, fx + 1, fy + 3);
        cairo_line_to(cr, fx + 3, fy + 1);
    }
    cairo_stroke(cr);
}

// A slab of ice: a rounded block with a bright top edge.
void iceSlab(cairo_t* cr, double x, double y, double w, double h, Rgb base, double radius = 3) {
    roundedRectPath(cr, x, y, w, h, radius);
    cairo_pattern_t* g = cairo_pattern_create_linear(x, y, x + w * 0.3, y + h);
    const Rgb hi = shade(base, 0.35), lo = shade(base, -0.18);
    cairo_pattern_add_color_stop_rgb(g, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(g, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    outline(cr, 1.6);
    cairo_move_to(cr, x + radius + 1, y + 2);
    cairo_line_to(cr, x + w - radius - 1, y + 2);
    setColour(cr, Frost, 0.9);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
}

// A hanging icicle from (x, top), length long.
void icicle(cairo_t* cr, double x, double top, double width, double length) {
    cairo_move_to(cr, x - width / 2, top);
    cairo_curve_to(cr, x - width * 0.4, top + length * 0.5, x - 0.8, top + length * 0.85, x, top + length);
    cairo_curve_to(cr, x + 0.8, top + length * 0.85, x + width * 0.4, top + length * 0.5, x + width / 2, top);
    cairo_close_path(cr);
    fillInked(cr, Ice, 1.2);
}

// An ice switch: a crystal handle in a block of packed snow, leaning left at rest (frame 0) and right when thrown
// (frame 1), its gem glowing red, then green.
Picture iceSwitch(const PictureOrder& order) {
    const int w = order.width, h = order.height;
    return framesOf(2, w, h, [&](cairo_t* cr, int f) {
        const double cx = w / 2.0, baseTop = h - 12.0;
        const double angle = f == 0 ? -0.5 : 0.5;
        const double length = std::min(h - 16.0, 22.0);
        Point pivot{cx, baseTop + 2};
        Point knob{cx + std::sin(angle) * length, pivot.y - std::cos(angle) * length};
        limb(cr, {pivot, knob}, 3.6, DeepIce, 1.4);
        // A crystal knob: a little diamond.
        cairo_move_to(cr, knob.x, knob.y - 6);
        cairo_line_to(cr, knob.x + 4.5, knob.y);
        cairo_line_to(cr, knob.x, knob.y + 5);
        cairo_line_to(cr, knob.x - 4.5, knob.y);
        cairo_close_path(cr);
        fillInked(cr, f == 0 ? Rgb{0.92, 0.30, 0.36} : Rgb{0.40, 0.86, 0.52}, 1.4);
        roundedRectPath(cr, cx - w * 0.42, baseTop, w * 0.84, 11, 4);
        fillInked(cr, Snow, 1.6);
        roundedRectPath(cr, cx - w * 0.3, baseTop + 6, w * 0.6, 4.5, 2);
        setColour(cr, Ice);
        cairo_fill(cr);
        ellipsePath(cr, cx, pivot.y, 2.4, 2.4);
        fillInked(cr, DeepIce, 1.0);
    });
}

// A gate of clear ice set in a frame of blue stone; it shatters at once, so it has one frame.
Picture iceGate(const PictureOrder& order) {
    const int w = order.width, h = order.height;
    return framesOf(1, w, h, [&](cairo_t* cr, int) {
        iceSlab(cr, 1.5, 1.5, w - 3, h - 3, mix(Ice, DeepIce, 0.25), 3);
        // Cracks and bubbles frozen in it.
        setColour(cr, Frost, 0.8);
        cairo_set_line_width(cr, 1.1);
        for (int i = 0; i < h / 14; ++i) {
            const double y = 8 + i * 14.0;
            cairo_move_to(cr, 4, y);
            cairo_line_to(cr, w * 0.4, y + 5);
            cairo_line_to(cr, w - 5, y + 2);
        }
        cairo_stroke(cr);
        for (int i = 0; i < h / 12; ++i) {
            ellipsePath(cr, w * (0.25 + 0.5 * std::fmod(i * 0.618, 1.0)), 6 + i * 12.0, 1.5, 1.5);
            setColour(cr, Snow, 0.9);
            cairo_fill(cr);
        }
        roundedRectPath(cr, 0, 0, w, 5, 2);
        fillInked(cr, IceStone, 1.4);
        roundedRectPath(cr, 0, h - 5, w, 5, 2);
        fillInked(cr, IceStone, 1.4);
    });
}

// One plank of the ice bridge: a slab with a rope rail post at its left end.
Picture iceBridge(const PictureOrder& order) {
    const int w = order.width, h = order.height;
    return framesOf(
        1, w, h,
        [&](cairo_t* cr, int) {
            iceSlab(cr, 0.8, 0.8, w - 1.6, 9, Ice, 3);
            for (double x = 10; x < w - 6; x += 16) {
                cairo_move_to(cr, x, 3);
                cairo_line_to(cr, x + 3, 8);
                setColour(cr, DeepIce, 0.7);
                cairo_set_line_width(cr, 1);
                cairo_stroke(cr);
            }
            // Icicles hanging from its underside.
            for (double x = 6; x < w - 4; x += 13)
                icicle(cr, x, 9.5, 4, 3 + 3 * std::fmod(x * 0.37, 1.0));
        },
        6);
}

// A pressure plate of the arrangement: an ice slab with a rune that names who stands on it.
Picture icePlate(const PictureOrder& order) {
    const int w = order.width, h = order.height;
    const std::string mark = order.options.value("mark", std::string());
    return framesOf(
        1, w, h,
        [&](cairo_t* cr, int) {
            iceSlab(cr, 0.8, 0.8, w - 1.6, 9.5, mix(Ice, palette::Sky, 0.4), 2.5);
            if (!mark.empty()) {
                const Lettering rune{"Aharoni CLM", 9, true};
                letter(cr, rune, mark, w / 2.0, 8.8, palette::Sun, palette::Tangerine, 1.2);
            }
            for (double x : {3.0, w - 3.0}) {
                ellipsePath(cr, x, 5, 1.3, 1.3);
                setColour(cr, DeepIce);
                cairo_fill(cr);
            }
        },
        4);
}

// A ghost plate: thin, pale ice with a dashed rim, barely there.
Picture iceGhost(const PictureOrder& order) {
    const int w = order.width, h = order.height;
    return framesOf(1, w, h, [&](cairo_t* cr, int) {
        roundedRectPath(cr, 1, 1, w - 2, 8, 3);
        setColour(cr, Frost);
        cairo_fill_preserve(cr);
        const double dash[] = {4, 3};
        cairo_set_dash(cr, dash, 2, 0);
        setColour(cr, DeepIce);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        cairo_set_dash(cr, nullptr, 0, 0);
        sparkle(cr, w * 0.3, 5, 3, palette::Sky);
        sparkle(cr, w * 0.72, 4, 2.5, palette::Sky);
    });
}

// The lid of frozen planks over the hatch in the floor, with an iron ring.
Picture iceLid(const PictureOrder& order) {
    const int w = order.width, h = order.height;
    return framesOf(
        1, w, h,
        [&](cairo_t* cr, int) {
            roundedRectPath(cr, 0.8, 0.8, w - 1.6, 9, 2);
            fillInked(cr, Rgb{0.62, 0.46, 0.32}, 1.5);
            for (double x = 10; x < w - 2; x += 10) {
                cairo_move_to(cr, x, 1.5);
                cairo_line_to(cr, x, 9);
                setColour(cr, Rgb{0.36, 0.24, 0.16});
                cairo_set_line_width(cr, 1);
                cairo_stroke(cr);
            }
            // Snow and rime on top.
            roundedRectPath(cr, 1.5, 0.5, w - 3, 3.5, 1.5);
            setColour(cr, Snow);
            cairo_fill(cr);
            ellipsePath(cr, w / 2.0, 6, 3, 2.2);
            setColour(cr, IceStone);
            cairo_set_line_width(cr, 1.4);
            cairo_stroke(cr);
        },
        3);
}

// The ice chute Zureva rides: a frozen band from "start" to "end" (pixel points of its top surface) with a lip at
// the far end and icicles under it. Frame 0 is the chute itself; frames 1 to 12 are only the glint that runs down
// it, drawn over the chute the StagePicture already holds.
Picture iceSlope(const PictureOrder& order) {
    const int w = order.width, h = order.height, count = order.frames();
    const auto point = [&](const char* key, Point otherwise) {
        if (!order.options.contains(key)) return otherwise;
        const auto& p = order.options.at(key);
        return Point{p.at(0).get<double>(), p.at(1).get<double>()};
    };
    const Point a = point("start", {0, 10}), b = point("end", {w - 10.0, h - 40.0});
    const double thick = 26;
    return framesOf(count, w, h, [&](cairo_t* cr, int f) {
        if (f == 0) {
            // Icicles under the chute, longer where it is older and higher.
            for (double x = a.x + 8; x < b.x - 6; x += 11) {
                const double t = (x - a.x) / (b.x - a.x);
                const double y = a.y + (b.y - a.y) * t + thick - 2;
                icicle(cr, x, y, 6, 8 + 14 * std::fmod(x * 0.173, 1.0));
            }
            cairo_move_to(cr, a.x - 6, a.y - 2);
            cairo_line_to(cr, b.x, b.y);
            cairo_curve_to(cr, b.x + 10, b.y - 2, b.x + 14, b.y - 8, b.x + 16, b.y - 12);
            cairo_line_to(cr, b.x + 12, b.y + thick * 0.6);
            cairo_line_to(cr, b.x - 4, b.y + thick);
            cairo_line_to(cr, a.x - 6, a.y + thick + 4);
            cairo_close_path(cr);
            cairo_pattern_t* g = cairo_pattern_create_linear(0, a.y, 0, a.y + thick);
            cairo_pattern_add_color_stop_rgb(g, 0, Frost.r, Frost.g, Frost.b);
            cairo_pattern_add_color_stop_rgb(g, 0.35, Ice.r, Ice.g, Ice.b);
            cairo_pattern_add_color_stop_rgb(g, 1, DeepIce.r, DeepIce.g, DeepIce.b);
            cairo_set_source(cr, g);
            cairo_fill_preserve(cr);
            cairo_pattern_destroy(g);
            outline(cr, 2.2);
            // Streaks of speed in the ice.
            setColour(cr, Frost, 0.9);
            cairo_set_line_width(cr, 1.3);
            for (double t = 0.04; t < 0.96; t += 0.07) {
                const double x = a.x + (b.x - a.x) * t, y = a.y + (b.y - a.y) * t;
                const double depth = 7 + 12 * std::fmod(t * 7.3, 1.0);
                cairo_move_to(cr, x, y + depth);
                cairo_line_to(cr, x + 22, y + depth + (b.y - a.y) / (b.x - a.x) * 22);
            }
            cairo_stroke(cr);
            return;
        }
        const double t = (f - 1 + 0.5) / (count - 1);
        sparkle(cr, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t + 3, 6, Snow);
        sparkle(cr, a.x + (b.x - a.x) * std::fmod(t + 0.5, 1.0), a.y + (b.y - a.y) * std::fmod(t + 0.5, 1.0) + 8, 4,
                Frost);
    });
}

// The frozen waterfall the ledge passes behind: a curtain of ice filling the whole picture, columns of frozen
// water with bulges and a fringe of icicles. Frame 0 is the curtain; frames 1 to 12 a glint sliding down it.
Picture iceCurtain(const PictureOrder& order) {
    const int w = order.width, h = order.height, count = order.frames();
    const int columns = std::max(3, w / 22);
    const double cw = static_cast<double>(w) / columns;
    return framesOf(count, w, h, [&](cairo_t* cr, int f) {
        if (f == 0) {
            cairo_rectangle(cr, 0, 0, w, h);
            cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, w, 0);
            cairo_pattern_add_color_stop_rgb(g, 0, 0.56, 0.76, 0.92);
            cairo_pattern_add_color_stop_rgb(g, 0.5, 0.78, 0.91, 0.98);
            cairo_pattern_add_color_stop_rgb(g, 1, 0.52, 0.72, 0.90);
            cairo_set_source(cr, g);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
            for (int i = 0; i < columns; ++i) {
                const double x = i * cw;
                const double wobble = 3 * std::sin(i * 1.7);
                cairo_move_to(cr, x + 1, 0);
                for (double y = 0; y <= h; y += 12)
                    cairo_line_to(cr, x + 1 + wobble * std::sin(y / 23.0 + i), y);
                for (double y = h; y >= 0; y -= 12)
                    cairo_line_to(cr, x + cw - 1 + wobble * std::sin(y / 19.0 + i * 2), y);
                cairo_close_path(cr);
                setColour(cr, i % 2 ? Ice : shade(Ice, 0.12), 0.95);
                cairo_fill_preserve(cr);
                setColour(cr, DeepIce, 0.8);
                cairo_set_line_width(cr, 1.4);
                cairo_stroke(cr);
                // Bulges of frozen spray.
                for (double y = 20 + 17 * std::fmod(i * 0.43, 1.0); y < h - 10; y += 46) {
                    ellipsePath(cr, x + cw / 2, y, cw * 0.32, 9);
                    setColour(cr, Frost, 0.85);
                    cairo_fill(cr);
                }
                frostLines(cr, x + 2, 6, cw - 4, h - 12, i);
            }
            return;
        }
        const double y = h * (f - 1) / (count - 1.0);
        for (int i = 0; i < columns; i += 2) {
            const double sy = std::fmod(y + i * 37.0, static_cast<double>(h - 8)) + 4;
            sparkle(cr, i * cw + cw / 2, sy, 5, Snow);
        }
    });
}

// Icicles hanging from a ceiling; a drop gathers at the longest one's tip and falls over frames 1 to 12.
Picture iceIcicles(const PictureOrder& order) {
    const int w = order.width, h = order.height, count = order.frames();
    const int n = std::max(2, w / 9);
    const double step = static_cast<double>(w) / n;
    return framesOf(count, w, h, [&](cairo_t* cr, int f) {
        if (f == 0) {
            for (int i = 0; i < n; ++i) {
                const double length = (0.35 + 0.55 * std::fmod(i * 0.618 + 0.2, 1.0)) * (h * 0.7);
                icicle(cr, step * (i + 0.5), 0, step * 0.8, length);
            }
            return;
        }
        const double x = step * (n / 2 + 0.5);
        const double tip = (0.35 + 0.55 * std::fmod((n / 2) * 0.618 + 0.2, 1.0)) * (h * 0.7);
        const double fall = (f - 1) / (count - 2.0);
        const double y = tip + (h - 4 - tip) * fall * fall;
        ellipsePath(cr, x, y, 2.2, 3);
        fillFlatInked(cr, Frost, 1.0);
    });
}

// A cluster of ice crystals; frames 1 to 8 make its heart glow brighter and fade.
Picture iceCrystal(const PictureOrder& order) {
    const int w = order.width, h = order.height, count = order.frames();
    const auto shard = [&](cairo_t* cr, double x, double lean, double height, double width) {
        cairo_save(cr);
        cairo_translate(cr, x, h - 1);
        cairo_rotate(cr, lean);
        cairo_move_to(cr, -width / 2, 0);
        cairo_line_to(cr, -width / 2, -height * 0.8);
        cairo_line_to(cr, 0, -height);
        cairo_line_to(cr, width / 2, -height * 0.8);
        cairo_line_to(cr, width / 2, 0);
        cairo_close_path(cr);
        fillInked(cr, mix(Ice, palette::Sky, 0.3), 1.4);
        cairo_move_to(cr, 0, -height * 0.95);
        cairo_line_to(cr, 0, -2);
        setColour(cr, Frost, 0.9);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        cairo_restore(cr);
    };
    return framesOf(count, w, h, [&](cairo_t* cr, int f) {
        if (f == 0) {
            shard(cr, w * 0.3, -0.35, h * 0.6, w * 0.26);
            shard(cr, w * 0.72, 0.3, h * 0.55, w * 0.24);
            shard(cr, w * 0.5, 0.0, h * 0.95, w * 0.34);
            return;
        }
        const double glow = std::sin(M_PI * f / count);
        sparkle(cr, w * 0.5, h * (0.5 - 0.1 * glow), 3 + 5 * glow, Snow);
        sparkle(cr, w * 0.3, h * 0.7, 2 + 2 * glow, Frost);
    });
}

// A flurry of snowflakes turning in the wind: frame 0 one resting flake, frames 1 to 12 the flurry around its
// centre.
Picture iceFlurry(const PictureOrder& order) {
    const int w = order.width, h = order.height, count = order.frames();
    return framesOf(count, w, h, [&](cairo_t* cr, int f) {
        const auto flake = [&](double x, double y, double r) {
            setColour(cr, Snow);
            cairo_set_line_width(cr, 1.4);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            for (int k = 0; k < 3; ++k) {
                const double a = k * M_PI / 3;
                cairo_move_to(cr, x - std::cos(a) * r, y - std::sin(a) * r);
                cairo_line_to(cr, x + std::cos(a) * r, y + std::sin(a) * r);
            }
            cairo_stroke(cr);
        };
        if (f == 0) {
            flake(w * 0.5, h * 0.5, 3);
            return;
        }
        const double turn = 2 * M_PI * (f - 1) / (count - 1);
        for (int i = 0; i < 9; ++i) {
            const double a = turn + i * 2 * M_PI / 9;
            const double rx = w * (0.2 + 0.25 * std::fmod(i * 0.37, 1.0));
            const double ry = h * (0.15 + 0.3 * std::fmod(i * 0.71, 1.0));
            flake(w / 2.0 + std::cos(a) * rx, h / 2.0 + std::sin(a) * ry + (i % 3) * 2, 2 + (i % 3));
        }
    });
}

// Snow lying on a ledge: a soft white blanket over the picture's middle row of cells (the ledge's top edge lies 10
// pixels down), with drifts and a blue shadow under its lip. "gaps" lists runs of cells [first, last], counted from
// the picture's left edge, left bare: the holes, hatches and ladders in the ledge.
Picture iceSnowcap(const PictureOrder& order) {
    const int w = order.width, h = order.height;
    std::vector<std::pair<int, int>> gaps;
    if (order.options.contains("gaps"))
        for (const auto& gap : order.options.at("gaps"))
            gaps.emplace_back(gap.at(0).get<int>(), gap.at(1).get<int>());
    const auto bare = [&](int cell) {
        for (auto [first, last] : gaps)
            if (cell >= first && cell <= last) return true;
        return false;
    };
    return framesOf(1, w, h, [&](cairo_t* cr, int) {
        const double top = 10;
        for (int c = 0; c * 10 < w;) {
            if (bare(c)) {
                ++c;
                continue;
            }
            int end = c;
            while ((end + 1) * 10 < w && !bare(end + 1))
                ++end;
            const double x0 = c * 10.0 - (c == 0 ? 0 : 1.5), x1 = std::min<double>(w, (end + 1) * 10.0 + 1.5);
            cairo_move_to(cr, x0, top + 5);
            for (double x = x0; x <= x1; x += 3)
                cairo_line_to(cr, x, top - 6 - 2.5 * std::sin(x / 17.0) - 1.5 * std::sin(x / 5.3 + c));
            cairo_line_to(cr, x1, top + 5);
            for (double x = x1; x >= x0; x -= 4)
                cairo_line_to(cr, x, top + 5 + 1.5 * std::sin(x / 3.1));
            cairo_close_path(cr);
            cairo_pattern_t* g = cairo_pattern_create_linear(0, top - 7, 0, top + 6);
            cairo_pattern_add_color_stop_rgb(g, 0, Snow.r, Snow.g, Snow.b);
            cairo_pattern_add_color_stop_rgb(g, 0.7, Frost.r, Frost.g, Frost.b);
            cairo_pattern_add_color_stop_rgb(g, 1, Ice.r, Ice.g, Ice.b);
            cairo_set_source(cr, g);
            cairo_fill_preserve(cr);
            cairo_pattern_destroy(g);
            setColour(cr, DeepIce, 0.9);
            cairo_set_line_width(cr, 1.4);
            cairo_stroke(cr);
            // Little icicles along the lip.
            for (double x = x0 + 6; x < x1 - 3; x += 9)
                icicle(cr, x, top + 5, 3.5, 2.5 + 3.5 * std::fmod(x * 0.291, 1.0));
            c = end + 1;
        }
    });
}

}  // namespace

const std::vector<StylePainting>& stage2Paintings() {
    static const std::vector<StylePainting> paintings = {
        {{"iceSwitch", StageList::Props, 2, false, "",
          "a crystal switch in packed snow: 0 at rest (red gem), 1 thrown (green gem)"},
         iceSwitch},
        {{"iceGate", StageList::Blocks, 1, false, "", "a gate of clear ice between blue stones; it shatters at once"},
         iceGate},
        {{"iceBridge", StageList::Movers, 1, false, "", "a plank of the ice bridge with icicles under it"}, iceBridge},
        {{"icePlate", StageList::Movers, 1, false, "mark",
          "a pressure plate of blue ice with a golden rune (\"mark\", a letter)"},
         icePlate},
        {{"iceGhost", StageList::Movers, 1, false, "", "a ghost plate: thin pale ice with a dashed rim"}, iceGhost},
        {{"iceLid", StageList::Movers, 1, false, "", "the snowy plank lid of a hatch in the floor"}, iceLid},
        {{"iceSlope", StageList::Machines, 13, true, "frames start end",
          "the ice chute from \"start\" to \"end\" (pixels of its surface): 0 the chute, then a glint running down "
          "it"},
         iceSlope},
        {{"iceCurtain", StageList::Machines, 13, true, "frames",
          "a frozen waterfall filling the picture: 0 the ice, then a glint sliding down it"},
         iceCurtain},
        {{"iceIcicles", StageList::Machines, 13, true, "frames",
          "icicles hanging from a ceiling: 0 the icicles, then a drop falling from the longest"},
         iceIcicles},
        {{"iceCrystal", StageList::Machines, 9, true, "frames",
          "a cluster of ice crystals: 0 the crystals, then their heart glowing and fading"},
         iceCrystal},
        {{"iceSnowcap", StageList::Machines, 1, false, "gaps",
          "snow lying on a ledge whose top edge is the picture's middle row of cells; \"gaps\" lists the runs of "
          "cells [first, last] from its left edge that stay bare"},
         iceSnowcap},
        {{"iceFlurry", StageList::Machines, 13, true, "frames",
          "a flurry of snowflakes: 0 one flake, then the flurry turning around the centre"},
         iceFlurry},
    };
    return paintings;
}

}  // namespace blixes
