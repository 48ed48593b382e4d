/*
 * Paints a Stage's whole background into one bitmap, reading the terrain from the cell map and the
 * ornaments from the decoration list. paintStageBackground first derives the ground row and the
 * mask of underground cells, then calls the painters from back to front on one shared canvas: sky,
 * cave walls, water, rock, grass, and last the things that stand on or in the rock. Each painter
 * covers what earlier ones left, so their order is part of the result. The painters turn cells
 * into masks, and masks into outlines or rectangles, so that neighbouring cells become one shape.
 * Irregular details take their variation from hash01 fed with positions or counters and a
 * differing last number, not from a running random state.
 */
#include "resources/stages/StageBackground.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "resources/art/Canvas.h"
#include "resources/interface/Scenery.h"
#include "resources/stages/CellRegions.h"
#include "resources/stages/Decorations.h"

namespace blixes {
namespace {

using namespace art;

// The side of a cell in pixels. The offsets inside stakes and spikes, and the canvas size below,
// also count on ten, so this value can't be changed alone.
constexpr double Cell = 10;

// Cells that cover what lies below them, so that the cells under them are inside the earth.
bool isRoof(CellCode code) {
    // Ladders, water, deadly and target cells are not in the list, so open sky above them still
    // counts as sky below them.
    return code == CellCode::Solid || code == CellCode::Wall || code == CellCode::LadderTop ||
           code == CellCode::MoverTop || code == CellCode::MovingTop;
}

// The cells that lie under a roof in their column, or below the open ground's level: there the backdrop is the
// rock of a cave or a chasm, not the sky.
CellMask undergroundOf(const StageMap& map, int groundLevel) {
    // Walks each column from the top and remembers whether a roof has been passed. With ground
    // level 10 and a single Solid cell at row 3, rows 0 to 2 stay sky and row 4 onwards is marked.
    CellMask mask(map.cols, map.rows);
    for (int c = 0; c < map.cols; ++c) {
        bool roofed = false;
        for (int r = 0; r < map.rows; ++r) {
            CellCode code = map.at(c, r);
            // Solid cells are left out because rock paints them. The level itself is not below
            // ground, so marking by depth starts one row further down.
            if ((roofed || r > groundLevel) && code != CellCode::Solid) mask.set(c, r, true);
            // Set after the cell has been tested, so the topmost roof doesn't count as lying under
            // itself.
            if (isRoof(code)) roofed = true;
        }
    }
    return mask;
}

// The row where the open ground most often begins: the horizon the hills stand on.
int groundRow(const StageMap& map) {
    // Each column votes once, with its first Solid row from the top; columns without stone don't
    // vote. Tops at 30, 30 and 28 give 30.
    std::map<int, int> votes;
    for (int c = 0; c < map.cols; ++c) {
        for (int r = 0; r < map.rows; ++r) {
            if (map.at(c, r) == CellCode::Solid) {
                ++votes[r];
                break;
            }
        }
    }
    // Without a single vote the horizon falls at three quarters of the height, row 37 of 50.
    int best = map.rows * 3 / 4, count = 0;
    for (auto [row, n] : votes) {
        // The map is walked in rising row order and a later row must have strictly more votes, so
        // the higher ground wins a tie.
        if (n > count) {
            best = row;
            count = n;
        }
    }
    return best;
}

// Everything far away, with horizon as a pixel height. It covers the full canvas, since later
// painters leave the open air untouched.
void skyAndHills(cairo_t* cr, double width, double height, double horizon) {
    verticalGradient(cr, 0, 0, width, horizon,
                     {Rgb{0.38, 0.62, 0.90}, Rgb{0.55, 0.76, 0.94}, Rgb{0.80, 0.88, 0.93}, Rgb{0.99, 0.89, 0.70}});
    // The lower gradient starts with the colour the upper one ends with, which hides the seam at
    // the horizon.
    verticalGradient(cr, 0, horizon, width, std::max(1.0, height - horizon),
                     {Rgb{0.99, 0.89, 0.70}, Rgb{0.97, 0.78, 0.58}});
    // A warm sun high over the first third of the Stage.
    const double sx = std::min(width * 0.3, 620.0), sy = std::max(60.0, horizon * 0.22);
    // Three translucent discs, of radius 66, 54 and 42 with opacity 0.12, 0.24 and 0.36. They
    // overlap, so the halo grows stronger towards the sun.
    for (int ring = 3; ring >= 1; --ring) {
        ellipsePath(cr, sx, sy, 30 + ring * 12, 30 + ring * 12);
        setColour(cr, Rgb{1.0, 0.93, 0.62}, 0.12 * (4 - ring));
        cairo_fill(cr);
    }
    ellipsePath(cr, sx, sy, 30, 30);
    // The inner circle is shifted up and to the left, so the sun looks lit from that side and not
    // flat.
    cairo_pattern_t* disc = cairo_pattern_create_radial(sx - 9, sy - 9, 4, sx, sy, 30);
    cairo_pattern_add_color_stop_rgb(disc, 0, 1.0, 0.97, 0.80);
    cairo_pattern_add_color_stop_rgb(disc, 1, palette::Sun.r, palette::Sun.g, palette::Sun.b);
    cairo_set_source(cr, disc);
    cairo_fill(cr);
    cairo_pattern_destroy(disc);
    // Clouds drifting across at a few heights.
    int n = 0;
    // The step lies between 260 and 420 pixels, and n gives each cloud its own height and width.
    // It has to advance together with x, or the clouds would all be alike.
    for (double x = 120; x < width + 100; x += 260 + 160 * hash01(n, 1, 7), ++n) {
        double y = 40 + (horizon * 0.45 - 40) * hash01(n, 2, 7);
        double w = 90 + 90 * hash01(n, 3, 7);
        cloud(cr, x, y, w, Rgb{1.0, 0.98, 0.94});
    }
    // Two ranges of hills, the far one hazy.
    hill(cr, -20, width + 20, horizon - 70, 26, width / 620, 0.7, height, Rgb{0.62, 0.62, 0.82}, 1.4);
    // The near range follows the far one and covers its foot.
    hill(cr, -20, width + 20, horizon - 28, 20, width / 430, 2.1, height, Rgb{0.52, 0.72, 0.44}, 1.8);
    // Far trees along the near hills.
    for (int i = 0; i * 70.0 < width; ++i) {
        // Slots below 0.45 stay empty, which together with the sideways shift hides the even
        // spacing of 70 pixels.
        if (hash01(i, 4, 9) < 0.45) continue;
        double x = i * 70.0 + 40 * hash01(i, 5, 9);
        double t = x / (width + 40);
        // The numbers 28, 20, width / 430 and 2.1 repeat the near hills' arguments above. Change
        // them in both places, or the trees leave the ridge.
        double ridge = horizon - 28 - 20 * std::sin(t * (width / 430) * 2 * M_PI + 2.1);
        double r = 9 + 6 * hash01(i, 6, 9);
        // The crown's lower edge lies half a radius below the ridge, so a tree seems rooted and
        // doesn't hover.
        ellipsePath(cr, x, ridge - r * 0.6, r, r * 1.1);
        fillInked(cr, Rgb{0.36, 0.58, 0.34}, 1.2);
    }
}

// The wall of a cave: dark warm rock with faint big stones, darker towards its edges.
void caveWall(cairo_t* cr, const CellMask& underground, double height) {
    // Fills the underground cells with rock that stands behind the playing field. Since it is
    // opaque, it also hides the sky and any rear decorations there.
    if (underground.empty()) return;
    auto loops = outlinesOf(underground);
    cairo_save(cr);
    roundedOutlinePath(cr, loops, 0);
    // Everything up to the restore is limited to the cave's shape, so stones may be laid
    // carelessly past its edges.
    cairo_clip(cr);
    verticalGradient(cr, 0, 0, underground.cols() * Cell, height, {Rgb{0.36, 0.27, 0.22}, Rgb{0.22, 0.16, 0.14}});
    for (const CellRect& r : rectsOf(underground)) {
        // Stones start above and to the left of each rectangle, so its edges show cut stones and
        // not a neat border.
        for (double y = r.y1 * Cell - 6; y < (r.y2 + 1) * Cell; y += 22) {
            int course = static_cast<int>(std::floor(y / 22));
            for (double x = r.x1 * Cell - 40 * hash01(course, 1, 3); x < (r.x2 + 1) * Cell; x += 34) {
                double jitter = hash01(static_cast<std::int64_t>(x), course, 4);
                // One value decides both width and tint: pale stones are 26 to 32 pixels wide and
                // dark ones 32 to 38. With a spacing of 34 some leave gaps and others overlap
                // their neighbour.
                double w = 26 + 12 * jitter;
                roundedRectPath(cr, x + 2, y + 2, w, 17, 6);
                setColour(cr, jitter < 0.5 ? Rgb{0.42, 0.32, 0.26} : Rgb{0.18, 0.13, 0.11}, 0.35);
                cairo_fill(cr);
            }
        }
    }
    // The outline has to be traced again, because clipping used up the first path. Of the 18-pixel
    // stroke the clip lets through the inner 9, which darken the edge.
    roundedOutlinePath(cr, loops, 0);
    cairo_set_source_rgba(cr, 0.08, 0.05, 0.04, 0.45);
    cairo_set_line_width(cr, 18);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Fills all water cells, then adds ripples inside, an outline, and a bright line on the surface.
void water(cairo_t* cr, const StageMap& map) {
    CellMask mask = CellMask::of(map, [](CellCode c) { return c == CellCode::Water; });
    if (mask.empty()) return;
    auto loops = outlinesOf(mask);
    // The highest and lowest water of the whole map, with bottom one past the last row. One
    // gradient serves all pools, so a pool's colour depends on how high it lies among them.
    int top = map.rows, bottom = 0;
    for (int r = 0; r < map.rows; ++r) {
        for (int c = 0; c < map.cols; ++c) {
            if (mask.at(c, r)) {
                top = std::min(top, r);
                bottom = std::max(bottom, r + 1);
            }
        }
    }
    cairo_save(cr);
    roundedOutlinePath(cr, loops, 3);
    // Preserving the path lets the same outline serve as the clip and as the shape to fill.
    cairo_clip_preserve(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, top * Cell, 0, bottom * Cell);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.46, 0.78, 0.90);
    cairo_pattern_add_color_stop_rgb(g, 0.5, 0.22, 0.56, 0.66);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.10, 0.30, 0.40);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // Ripples catching the light.
    for (int r = 0; r < map.rows; ++r) {
        for (int c = 0; c < map.cols; ++c) {
            // A cell with no water above it is skipped, since that is the surface, which gets its
            // own line. Of the others, those with a hash up to 0.22 get a ripple.
            if (!mask.at(c, r) || !mask.at(c, r - 1) || hash01(c, r, 11) > 0.22) continue;
            double x = c * Cell + 2, y = r * Cell + 3 + 4 * hash01(c, r, 12);
            cairo_move_to(cr, x, y);
            cairo_curve_to(cr, x + 3, y - 2, x + 6, y - 2, x + 9, y);
            cairo_set_source_rgba(cr, 0.80, 0.94, 0.98, 0.55);
            cairo_set_line_width(cr, 1.4);
            cairo_stroke(cr);
        }
    }
    cairo_restore(cr);
    // Traced again after the restore, so that the full width of the line shows, not just the half
    // inside the clip.
    roundedOutlinePath(cr, loops, 3);
    setColour(cr, shade(palette::Teal, -0.55));
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    // The surface: a bright wavy line along every top edge of the water.
    for (int r = 0; r < map.rows; ++r) {
        for (int c = 0; c < map.cols;) {
            // A surface cell is water without water directly above it. Row 0 asks for row -1, so
            // the mask must accept positions outside the map.
            if (!mask.at(c, r) || mask.at(c, r - 1)) {
                ++c;
                continue;
            }
            int end = c;
            // Gathers neighbouring surface cells into one stroke, so the wave has no breaks at
            // cell borders. Cells 4 to 8 give a line from x = 41 to 89. The mask must be false
            // past the last column for the run to end there.
            while (mask.at(end + 1, r) && !mask.at(end + 1, r - 1))
                ++end;
            double x0 = c * Cell + 1, x1 = (end + 1) * Cell - 1, y = r * Cell + 2;
            cairo_move_to(cr, x0, y);
            // A wave 11 pixels long and 1.3 high, starting from zero at the left end of each run.
            for (double x = x0; x <= x1; x += 2)
                cairo_line_to(cr, x, y + 1.3 * std::sin((x - x0) / 11.0 * 2 * M_PI));
            cairo_set_source_rgba(cr, 0.90, 0.98, 1.0, 0.9);
            cairo_set_line_width(cr, 2.4);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
            // Continues after the run, so none of its cells starts a second line.
            c = end + 1;
        }
    }
}

// How far a cell lies inside the stone, counted in Solid cells up to the open air above it or beside it, up to
// MaxDepth: the deeper, the darker the stone, so that faces stay light and the heart of the rock recedes.
constexpr int MaxDepth = 16;
int depthOf(const StageMap& map, int column, int row) {
    // Counts the Solid cells beyond this one in a direction, leaving out the cell itself, so a
    // cell with air above it gives 0. The limit also bounds the search in large masses of stone.
    auto run = [&](int dc, int dr) {
        int n = 0;
        while (n < MaxDepth && map.at(column + dc * (n + 1), row + dr * (n + 1)) == CellCode::Solid)
            ++n;
        return n;
    };
    // Steps sideways count double, so stone darkens twice as fast from a side as from the top.
    // With 5 Solid cells above, 2 to the left and 8 to the right the depth is min(5, 4, 16) = 4.
    // What lies below plays no part.
    return std::min({run(0, -1), run(-1, 0) * 2, run(1, 0) * 2});
}

// Paints the stone in layers: mortar, single stones, the earth band, shading, and the outline
// last. The underground mask is needed just for the earth, which caves don't get.
void rock(cairo_t* cr, const StageMap& map, const CellMask& underground) {
    CellMask solid = CellMask::of(map, [](CellCode c) { return c == CellCode::Solid; });
    if (solid.empty()) return;
    auto loops = outlinesOf(solid);
    const Rgb sand{0.80, 0.68, 0.52}, deep{0.34, 0.25, 0.21};
    cairo_save(cr);
    roundedOutlinePath(cr, loops, 4);
    cairo_clip(cr);
    // Mortar, then courses of rough stones over the whole picture, each course shifted and every stone's size
    // and tint varying; only the stones over Solid cells are laid, and the shapes' outline clips them.
    cairo_pattern_t* mortar = cairo_pattern_create_linear(0, 0, 0, map.rows * Cell);
    cairo_pattern_add_color_stop_rgb(mortar, 0, 0.40, 0.31, 0.25);
    cairo_pattern_add_color_stop_rgb(mortar, 1, 0.17, 0.12, 0.10);
    cairo_set_source(cr, mortar);
    // Painting the whole surface is enough here, since the clip keeps the mortar inside the
    // stone's outline.
    cairo_paint(cr);
    cairo_pattern_destroy(mortar);
    const double width = map.cols * Cell;
    for (int course = 0; course * 14.0 < map.rows * Cell; ++course) {
        const double y = course * 14.0;
        // Each course starts up to 30 pixels left of the picture, so the joints of neighbouring
        // courses don't line up.
        double x = -30 * hash01(course, 0, 21);
        for (int stone = 0; x < width; ++stone) {
            const double w = 18 + 18 * hash01(course, stone, 22);
            // A course is 14 pixels high and can touch three rows of cells. At y = 28 it covers
            // rows 2, 3 and 4, so its upper part, middle and lower part are all tested; the middle
            // one also gives the depth.
            const int row = static_cast<int>((y + 7) / Cell);
            // x may be negative in the first stone, and a plain cast would round -0.6 up to 0;
            // floor gives -1, the column it truly lies in.
            const int c0 = static_cast<int>(std::floor((x + 2) / Cell)), c1 = static_cast<int>((x + w - 2) / Cell);
            const int r1 = static_cast<int>((y + 13) / Cell);
            bool over = false;
            for (int c = c0; c <= c1 && !over; ++c)
                over = solid.at(c, row) || solid.at(c, static_cast<int>(y / Cell)) || solid.at(c, r1);
            if (over) {
                // The middle of a stone at the side of the picture can fall outside the map, so
                // the column is brought back to the nearest valid one before the depth is
                // measured.
                const int c = std::clamp(static_cast<int>((x + w / 2) / Cell), 0, map.cols - 1);
                const int depth = depthOf(map, c, row);
                // Depth becomes a blend from 0 to 1 that is full from 13 on, so depths 13 to 16
                // look alike.
                Rgb base = mix(sand, deep, std::min(1.0, depth / 13.0));
                // Shifts the tint by at most 0.08 either way, so stones of equal depth still
                // differ.
                base = shade(base, (hash01(course, stone, 23) - 0.5) * 0.16);
                roundedRectPath(cr, x + 1, y + 1, w - 2, 12, 3.5);
                cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + 14);
                Rgb hi = shade(base, 0.12), lo = shade(base, -0.12);
                cairo_pattern_add_color_stop_rgb(g, 0, hi.r, hi.g, hi.b);
                cairo_pattern_add_color_stop_rgb(g, 1, lo.r, lo.g, lo.b);
                cairo_set_source(cr, g);
                cairo_fill_preserve(cr);
                cairo_pattern_destroy(g);
                // Joints fade with depth, from an opacity of 0.7 at the face to 0.35 in the heart
                // of the rock.
                setColour(cr, shade(base, -0.45), 0.7 - 0.35 * std::min(1.0, depth / 13.0));
                cairo_set_line_width(cr, 1.0);
                cairo_stroke(cr);
            }
            // Moves on whether or not the stone was laid. The pattern thus depends on course and
            // stone number alone, and a change of the map doesn't shift stones elsewhere.
            x += w;
        }
    }
    // A band of dark earth under the grass, fading into the stone.
    for (int r = 0; r < map.rows; ++r) {
        for (int c = 0; c < map.cols; ++c) {
            // Earth belongs to stone under open sky: stone below stone, the floors of caves and
            // the top row are passed over. The next test also leaves out ground beneath water or
            // spikes.
            if (!solid.at(c, r) || solid.at(c, r - 1) || underground.at(c, r - 1) || r == 0) continue;
            CellCode above = map.at(c, r - 1);
            if (above == CellCode::Water || above == CellCode::Deadly) continue;
            // Half a pixel wider than the cell on each side, so that neighbouring bands overlap
            // and no thin seams appear between them.
            cairo_rectangle(cr, c * Cell - 0.5, r * Cell, Cell + 1, 18);
            cairo_pattern_t* g = cairo_pattern_create_linear(0, r * Cell, 0, r * Cell + 18);
            cairo_pattern_add_color_stop_rgba(g, 0, 0.42, 0.27, 0.16, 0.95);
            cairo_pattern_add_color_stop_rgba(g, 0.55, 0.42, 0.27, 0.16, 0.6);
            cairo_pattern_add_color_stop_rgba(g, 1, 0.42, 0.27, 0.16, 0.0);
            cairo_set_source(cr, g);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
            // Now and then a root reaches down from the grass.
            if (hash01(c, r, 24) < 0.07) {
                const double x = c * Cell + 5, y = r * Cell + 8, len = 14 + 18 * hash01(c, r, 25);
                // Between -8 and 8; the curve's two control points lean to opposite sides, which
                // bends the root into an S.
                const double sway = (hash01(c, r, 26) - 0.5) * 16;
                cairo_move_to(cr, x, y);
                cairo_curve_to(cr, x + sway, y + len * 0.4, x - sway, y + len * 0.7, x + sway * 0.5, y + len);
                cairo_set_source_rgba(cr, 0.30, 0.19, 0.11, 0.85);
                cairo_set_line_width(cr, 2.2);
                cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                cairo_stroke(cr);
            }
        }
    }
    // Shade the edges inwards so that every shape reads as solid.
    roundedOutlinePath(cr, loops, 4);
    cairo_set_source_rgba(cr, 0.16, 0.09, 0.06, 0.28);
    // The clip is still in force, so just the inner 6 of these 12 pixels darken the stone.
    cairo_set_line_width(cr, 12);
    cairo_stroke(cr);
    cairo_restore(cr);
    // Done after the restore, because inside the clip the outline would lose its outer half.
    roundedOutlinePath(cr, loops, 4);
    setColour(cr, palette::Outline);
    cairo_set_line_width(cr, 2.6);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// Grass along the tops of stone that the sky meets; a pale rim on the floors of caves.
void grassAndRims(cairo_t* cr, const StageMap& map, const CellMask& underground) {
    // Tells what grows on a cell: 0 for nothing, 1 for grass, 2 for a cave's rim. Cells outside
    // the map give 0, whatever map.at reports for them, and that stops the runs below at the
    // picture's edge.
    auto exposed = [&](int c, int r) {
        // The top row's stone reaches the picture's edge: a ceiling, with nothing above it to grow on.
        if (r == 0 || map.at(c, r) != CellCode::Solid || !map.contains(c, r)) return 0;
        CellCode above = map.at(c, r - 1);
        if (r > 0 && (above == CellCode::Solid || above == CellCode::Water || above == CellCode::Deadly)) return 0;
        return underground.at(c, r - 1) ? 2 : 1;
    };
    for (int r = 0; r < map.rows; ++r) {
        for (int c = 0; c < map.cols;) {
            int kind = exposed(c, r);
            if (!kind) {
                ++c;
                continue;
            }
            int end = c;
            // A run holds one kind only, so grass ends and a rim begins where a floor passes from
            // the open into a cave.
            while (exposed(end + 1, r) == kind)
                ++end;
            const double x0 = c * Cell, x1 = (end + 1) * Cell, y = r * Cell;
            if (kind == 1) {
                cairo_move_to(cr, x0 - 1.5, y + 6);
                int blade = 0;
                // One blade every 5 pixels, with its tip 2.5 to 5.5 pixels above the stone. All
                // blades of a run form one closed shape, so the ink follows the outer edge and not
                // each blade.
                for (double gx = x0 - 1.5; gx < x1 + 1.5; gx += 5, ++blade) {
                    cairo_line_to(cr, gx + 2.5, y - 2.5 - 3 * hash01(c + blade, r, 31));
                    // The last blade is cut to the strip's end. A single cell from 0 to 10 gets
                    // blades at -1.5, 3.5 and 8.5, and the third ends at 11.5 instead of 13.5.
                    cairo_line_to(cr, std::min(gx + 5, x1 + 1.5), y + 1.5);
                }
                cairo_line_to(cr, x1 + 1.5, y + 6);
                cairo_close_path(cr);
                fillInked(cr, palette::Leaf, 1.5);
                cairo_rectangle(cr, x0 + 2, y + 6, x1 - x0 - 4, 2.5);
                cairo_set_source_rgba(cr, 0.12, 0.30, 0.10, 0.35);
                cairo_fill(cr);
            } else {
                // The pale line is drawn 3 pixels short at both ends, since its round caps reach a
                // little further.
                cairo_move_to(cr, x0 + 3, y + 2.5);
                cairo_line_to(cr, x1 - 3, y + 2.5);
                cairo_set_source_rgba(cr, 0.92, 0.84, 0.72, 0.55);
                cairo_set_line_width(cr, 2);
                cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                cairo_stroke(cr);
            }
            c = end + 1;
        }
    }
}

// Walls stop a Character but do not hold one up: a palisade of sharpened stakes.
void palisades(cairo_t* cr, const StageMap& map) {
    // Wall cells are joined into rectangles first, so a stake runs the full height of its
    // rectangle instead of ending at each cell.
    CellMask mask = CellMask::of(map, [](CellCode c) { return c == CellCode::Wall; });
    for (const CellRect& r : rectsOf(mask)) {
        const double top = r.y1 * Cell, bottom = (r.y2 + 1) * Cell;
        for (int c = r.x1; c <= r.x2; ++c) {
            const double x = c * Cell;
            cairo_move_to(cr, x + 0.8, bottom);
            cairo_line_to(cr, x + 0.8, top + 6);
            cairo_line_to(cr, x + 5, top - 1);
            cairo_line_to(cr, x + 9.2, top + 6);
            cairo_line_to(cr, x + 9.2, bottom);
            cairo_close_path(cr);
            // The tint comes from the column and the top row, so it stays the same along a stake
            // but varies from one to the next by at most 0.1.
            fillInked(cr, shade(Rgb{0.62, 0.40, 0.24}, (hash01(c, r.y1, 41) - 0.5) * 0.2), 1.5);
        }
        // The ropes follow the stakes so that they run across them, one pixel past each side.
        for (double band : {0.3, 0.75}) {
            double y = top + (bottom - top) * band;
            roundedRectPath(cr, r.x1 * Cell - 1, y - 2, (r.x2 - r.x1 + 1) * Cell + 2, 4, 2);
            fillInked(cr, Rgb{0.80, 0.70, 0.46}, 1.2);
        }
    }
}

// Deadly cells: steel spikes rising from a dark red base.
void spikes(cairo_t* cr, const StageMap& map) {
    for (int r = 0; r < map.rows; ++r) {
        for (int c = 0; c < map.cols; ++c) {
            // Works on the top cell of each vertical run and skips those beneath it, so a pit
            // several cells deep gets one set of tall spikes and not a stack of short ones.
            if (map.at(c, r) != CellCode::Deadly || map.at(c, r - 1) == CellCode::Deadly) continue;
            int rows = 1;
            while (map.at(c, r + rows) == CellCode::Deadly)
                ++rows;
            const double x = c * Cell, top = r * Cell, bottom = (r + rows) * Cell;
            const double h = bottom - top;
            // Layer 0 is the back row: darker, moved by half a spike and a quarter of the height
            // shorter. It must be painted first so that the front row stands before it.
            for (int layer = 0; layer < 2; ++layer) {
                for (int i = 0; i < 2; ++i) {
                    double bx = x + i * 5 + (layer == 0 ? 2.5 : 0);
                    // With top = 100 and h = 20 the front tips lie between 101 and 103 and the
                    // rear ones between 106 and 108. Using c * 2 + i gives each spike in a row its
                    // own number.
                    double tip = top + 1 + (layer == 0 ? h * 0.25 : 0) + 2 * hash01(c * 2 + i, r, 51 + layer);
                    cairo_move_to(cr, bx - 0.5, bottom);
                    cairo_line_to(cr, bx + 2.5, tip);
                    cairo_line_to(cr, bx + 5.5, bottom);
                    cairo_close_path(cr);
                    cairo_pattern_t* g = cairo_pattern_create_linear(0, tip, 0, bottom);
                    double k = layer == 0 ? 0.72 : 1.0;
                    cairo_pattern_add_color_stop_rgb(g, 0, 0.95 * k, 0.95 * k, 0.97 * k);
                    cairo_pattern_add_color_stop_rgb(g, 1, 0.45 * k, 0.46 * k, 0.52 * k);
                    cairo_set_source(cr, g);
                    cairo_fill_preserve(cr);
                    cairo_pattern_destroy(g);
                    setColour(cr, palette::Outline);
                    cairo_set_line_width(cr, 1.1);
                    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
                    cairo_stroke(cr);
                }
            }
            // A third of the height but at most 6 pixels: a single cell gets 3.3, two or more get
            // 6. Painted last, it hides the feet of the spikes.
            double band = std::min(6.0, h / 3);
            cairo_rectangle(cr, x - 0.5, bottom - band, Cell + 1, band);
            setColour(cr, Rgb{0.62, 0.14, 0.14});
            cairo_fill(cr);
            cairo_move_to(cr, x - 0.5, bottom - band);
            cairo_line_to(cr, x + Cell + 0.5, bottom - band);
            setColour(cr, palette::Outline);
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
        }
    }
}

// Ladders come before the plank floors, so the planks cross in front of the rails that pass
// through them.
void laddersAndTops(cairo_t* cr, const StageMap& map) {
    CellMask tops = CellMask::of(map, [](CellCode c) { return c == CellCode::LadderTop; });
    CellMask rungs = CellMask::of(map, [](CellCode c) { return c == CellCode::Ladder; });
    // One call draws each block of ladder cells, from the top found here to its lower edge. For
    // rungs in rows 12 to 20 under a plank at row 11 the rails start at 110 - 8 = 102 instead of
    // 120. Only the block's first column is looked at for the plank.
    for (const CellRect& r : rectsOf(rungs)) {
        double top = r.y1 * Cell;
        // A ladder topped by a plank floor shows its rails above the planks, to hold on to.
        if (tops.at(r.x1, r.y1 - 1)) top = (r.y1 - 1) * Cell - 8;
        ladder(cr, r.x1 * Cell, top, (r.y2 + 1) * Cell, (r.x2 - r.x1 + 1) * Cell, 10);
    }
    const Rgb wood{0.74, 0.52, 0.30};
    for (const CellRect& r : rectsOf(tops)) {
        // A plank is 7 pixels high and belongs to one row, so a block of several rows gets one in
        // each.
        for (int row = r.y1; row <= r.y2; ++row) {
            const double x = r.x1 * Cell - 1, w = (r.x2 - r.x1 + 1) * Cell + 2, y = row * Cell;
            roundedRectPath(cr, x, y, w, 7, 2);
            fillInked(cr, wood, 1.6);
            for (double sx = x + 12; sx < x + w - 4; sx += 12) {
                cairo_move_to(cr, sx, y + 1.5);
                cairo_line_to(cr, sx, y + 5.5);
                setColour(cr, shade(wood, -0.45));
                cairo_set_line_width(cr, 1);
                cairo_stroke(cr);
            }
        }
    }
}

// Target cells of the terrain: a painted target board; Mover codes: a riveted steel plate.
void boardsAndPlates(cairo_t* cr, const StageMap& map) {
    CellMask targets = CellMask::of(map, [](CellCode c) { return c == CellCode::Target; });
    for (const CellRect& r : rectsOf(targets)) {
        // Adding 1 before halving gives the middle of the cells' full extent: columns 3 to 5 cover
        // 30 to 60, and the centre is 45.
        const double cx = (r.x1 + r.x2 + 1) * Cell / 2, cy = (r.y1 + r.y2 + 1) * Cell / 2;
        // The shorter side sets the size, so the board stays round: 3 x 3 cells give 15 - 1.5 =
        // 13.5. The lower bound of 3 keeps it visible.
        const double radius = std::max(3.0, std::min(r.x2 - r.x1 + 1, r.y2 - r.y1 + 1) * Cell / 2 - 1.5);
        const Rgb rings[] = {palette::Berry, palette::Cream, palette::Berry};
        // From large to small, at 1, 0.7 and 0.4 of the radius, since each disc covers the middle
        // of the one before.
        for (int i = 0; i < 3; ++i) {
            ellipsePath(cr, cx, cy, radius * (1 - i * 0.3), radius * (1 - i * 0.3));
            fillFlatInked(cr, rings[i], i == 0 ? 1.6 : 0.8);
        }
    }
    // Both codes go into one mask, so touching cells of either kind share a plate.
    CellMask plates = CellMask::of(map, [](CellCode c) { return c == CellCode::MoverTop || c == CellCode::MovingTop; });
    for (const CellRect& r : rectsOf(plates)) {
        const double x = r.x1 * Cell, y = r.y1 * Cell;
        const double w = (r.x2 - r.x1 + 1) * Cell, h = (r.y2 - r.y1 + 1) * Cell;
        roundedRectPath(cr, x + 0.5, y + 0.5, w - 1, h - 1, 2);
        fillInked(cr, Rgb{0.60, 0.64, 0.70}, 1.6);
        for (double rx = x + 4; rx < x + w - 2; rx += 10) {
            ellipsePath(cr, rx, y + 3.5, 1.2, 1.2);
            setColour(cr, shade(palette::Stone, -0.5));
            cairo_fill(cr);
        }
    }
}

}  // namespace

// Leaves the source as it is and returns a new picture of ten pixels per cell.
BackgroundFile paintStageBackground(const StageSource& source) {
    const StageMap& map = source.map;
    const int width = map.cols * 10, height = map.rows * 10;
    Canvas canvas(width, height);
    cairo_t* cr = canvas.cr();
    // The ground row is needed twice, for the underground mask and as the horizon, and must be the
    // same in both, or caves and hills would disagree on where the earth begins.
    const int ground = groundRow(map);
    const CellMask underground = undergroundOf(map, ground);
    skyAndHills(cr, width, height, ground * Cell);
    // Rear decorations come right after the sky, so rock and water can hide their lower parts. The
    // others wait until the terrain is done. Within each group the list's order decides which lies
    // on top.
    for (const Decoration& d : source.decor)
        if (decorationStandsBehind(d.style)) paintDecoration(cr, d);
    caveWall(cr, underground, height);
    water(cr, map);
    // Follows the water so that its outline and stones cover the water's rounded edge along the
    // banks.
    rock(cr, map, underground);
    grassAndRims(cr, map, underground);
    palisades(cr, map);
    spikes(cr, map);
    laddersAndTops(cr, map);
    boardsAndPlates(cr, map);
    for (const Decoration& d : source.decor)
        if (!decorationStandsBehind(d.style)) paintDecoration(cr, d);
    Bitmap bitmap = canvas.toBitmap(0x000000);
    BackgroundFile background;
    background.width = bitmap.width;
    background.height = bitmap.height;
    // Moves the pixels instead of copying them, as the bitmap isn't used again.
    background.pixels = std::move(bitmap.pixels);
    return background;
}

}  // namespace blixes
