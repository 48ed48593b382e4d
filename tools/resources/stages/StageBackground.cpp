/*
 * Paints a whole Stage's still backdrop from its map of cells into one bitmap.
 * paintStageBackground works from back to front: sky and hills or a plain wall, the open space
 * underground, water, rock, floor edges, walls, hazards, ladders and boards, with decorations
 * behind and in front. Each layer picks its cells with a CellMask and draws them either along
 * smoothed outlines or as merged rectangles, while the StageLook chooses the colours and styles.
 * The layers share one cairo context, so each one that clips saves it first and restores it
 * afterwards. Variation comes from hash01 fed with positions, not from a running random state.
 */
#include "resources/stages/StageBackground.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "resources/art/Canvas.h"
#include "resources/interface/Scenery.h"
#include "resources/stages/CellRegions.h"
#include "resources/stages/Decorations.h"
#include "resources/stages/StageLooks.h"

namespace blixes {
namespace {

using namespace art;

// The side of a cell in pixels. paintStageBackground sizes the canvas with a plain 10, so the two
// have to change together.
constexpr double Cell = 10;

// Cells that cover what lies below them, so that the cells under them are inside the earth.
bool isRoof(CellCode code) {
    // Water, ladders, targets and deadly cells are not roofs: open air above them still counts as
    // open air for the cells below.
    return code == CellCode::Solid || code == CellCode::Wall || code == CellCode::LadderTop ||
           code == CellCode::MoverTop || code == CellCode::MovingTop;
}

// The cells that lie under a roof in their column, or below the open ground's level: there the backdrop is the
// open space of a cave, a chasm or a hall, not the sky. A world without a sky is open space wherever it is not
// rock.
CellMask undergroundOf(const StageMap& map, int groundLevel, bool sky) {
    // Each column is walked from the top down, and the roof, once met, holds for the rest of it.
    // With a ledge at row 5, the cells from row 6 on are marked except where they are Solid,
    // however high they lie above the ground.
    CellMask mask(map.cols, map.rows);
    for (int c = 0; c < map.cols; ++c) {
        bool roofed = !sky;
        for (int r = 0; r < map.rows; ++r) {
            CellCode code = map.at(c, r);
            // The mark is made before the cell itself is tested as a roof, so a topmost plank or
            // wall does not count as being under itself. Cells deeper than groundLevel are marked
            // even with no roof above, which makes an open pit a chasm and not a piece of sky.
            if ((roofed || r > groundLevel) && code != CellCode::Solid) mask.set(c, r, true);
            if (isRoof(code)) roofed = true;
        }
    }
    return mask;
}

// The row where the open ground most often begins: the horizon the hills stand on.
int groundRow(const StageMap& map) {
    // Each column gives one vote, for its first Solid cell from the top. The break matters:
    // without it, deep rock would outvote the surface.
    std::map<int, int> votes;
    for (int c = 0; c < map.cols; ++c) {
        for (int r = 0; r < map.rows; ++r) {
            if (map.at(c, r) == CellCode::Solid) {
                ++votes[r];
                break;
            }
        }
    }
    // A map with no Solid cell casts no votes and keeps the row three quarters of the way down;
    // with 40 rows that is row 30.
    int best = map.rows * 3 / 4, count = 0;
    // The map is read in rising order of rows, and only a strictly larger count replaces the best
    // one. On a tie, such as 8 columns each for rows 10 and 14, the higher ground at row 10 wins.
    for (auto [row, n] : votes) {
        if (n > count) {
            best = row;
            count = n;
        }
    }
    return best;
}

// Paints the gradient over everything the current clip lets through, not over a rectangle.
// openSpace relies on this and sets its clip before calling.
void fillGradient(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
}

// The sky: deep at the top, where the key hints are written over it, pale towards the horizon; a sun, clouds kept
// below the hints' line, and two ranges of hills.
void skyAndHills(cairo_t* cr, const StageLook& look, double width, double height, double horizon) {
    // The warm tone closes the upper gradient and fills the lower one. Both use the same mix of it
    // at the horizon, so no seam shows where they meet.
    const Rgb warm{0.99, 0.89, 0.70};
    verticalGradient(cr, 0, 0, width, horizon, {look.skyTop, mix(look.skyTop, look.skyLow, 0.55), look.skyLow, mix(look.skyLow, warm, 0.6)});
    verticalGradient(cr, 0, horizon, width, std::max(1.0, height - horizon), {mix(look.skyLow, warm, 0.6), warm});
    // The sun stands at 30 per cent of the width but no further right than 620 pixels, so it stays
    // near the start of a very long Stage. It is never closer than 60 pixels to the top.
    const double sx = std::min(width * 0.3, 620.0), sy = std::max(60.0, horizon * 0.22);
    // The halo is three translucent discs, from the largest to the smallest: radius 66 at 0.12, 54
    // at 0.24 and 42 at 0.36. They overlap, so the light grows stronger towards the sun.
    for (int ring = 3; ring >= 1; --ring) {
        ellipsePath(cr, sx, sy, 30 + ring * 12, 30 + ring * 12);
        setColour(cr, Rgb{1.0, 0.93, 0.62}, 0.12 * (4 - ring));
        cairo_fill(cr);
    }
    ellipsePath(cr, sx, sy, 30, 30);
    // The gradient's inner circle is moved 9 pixels up and left of the centre, which puts the
    // highlight there and makes the disc look round.
    cairo_pattern_t* disc = cairo_pattern_create_radial(sx - 9, sy - 9, 4, sx, sy, 30);
    cairo_pattern_add_color_stop_rgb(disc, 0, 1.0, 0.97, 0.80);
    cairo_pattern_add_color_stop_rgb(disc, 1, palette::Sun.r, palette::Sun.g, palette::Sun.b);
    cairo_set_source(cr, disc);
    cairo_fill(cr);
    cairo_pattern_destroy(disc);
    int n = 0;
    // The highest line for a cloud: 170 pixels, or less when the horizon is high. A horizon at 300
    // gives 120, and the clouds then spread between 120 and 0.55 * 300 = 165.
    const double cloudTop = std::min(170.0, horizon * 0.4);
    // The counter n advances with each cloud and seeds its gap, height and width. The gaps run
    // from 260 to 420 pixels, so the clouds do not fall into a visible beat.
    for (double x = 120; x < width + 100; x += 260 + 160 * hash01(n, 1, 7), ++n) {
        double y = cloudTop + std::max(0.0, horizon * 0.55 - cloudTop) * hash01(n, 2, 7);
        double w = 90 + 90 * hash01(n, 3, 7);
        cloud(cr, x, y, w, Rgb{1.0, 0.98, 0.94});
    }
    // The far range comes first and the near one covers its foot. The number of waves grows with
    // the width, so hills keep their size in Stages of any length.
    hill(cr, -20, width + 20, horizon - 70, 26, width / 620, 0.7, height, look.farHills, 1.4);
    hill(cr, -20, width + 20, horizon - 28, 20, width / 430, 2.1, height, look.nearHills, 1.8);
    for (int i = 0; i * 70.0 < width; ++i) {
        // Trees have slots of 70 pixels, and a little under half of the slots stay empty, which
        // breaks the row into loose groups.
        if (hash01(i, 4, 9) < 0.45) continue;
        double x = i * 70.0 + 40 * hash01(i, 5, 9);
        double t = x / (width + 40);
        // This repeats the numbers of the near hill's call above: 28 over the horizon, a swing of
        // 20, width / 430 waves and the phase 2.1. Change them in both places, or the trees leave
        // the ridge.
        double ridge = horizon - 28 - 20 * std::sin(t * (width / 430) * 2 * M_PI + 2.1);
        double r = 9 + 6 * hash01(i, 6, 9);
        if (look.edge == FloorEdge::Snow) {
            // Far firs, dusted white.
            cairo_move_to(cr, x - r * 0.8, ridge);
            cairo_line_to(cr, x, ridge - r * 2.4);
            cairo_line_to(cr, x + r * 0.8, ridge);
            cairo_close_path(cr);
            fillInked(cr, Rgb{0.40, 0.56, 0.62}, 1.2);
        } else {
            ellipsePath(cr, x, ridge - r * 0.6, r, r * 1.1);
            fillInked(cr, shade(look.nearHills, -0.25), 1.2);
        }
    }
}

// The open space of caves and halls: a smooth light wash in the world's colours with a few faint, large shapes,
// calmer and lighter than the rock around it, and a soft shadow where it meets the rock.
void openSpace(cairo_t* cr, const StageLook& look, const CellMask& space, double height) {
    // With nothing underground there is no outline to clip to. The outline is traced once and used
    // twice, for the clip here and for the shadow along the rock at the end.
    if (space.empty()) return;
    auto loops = outlinesOf(space);
    const double width = space.cols() * Cell;
    cairo_save(cr);
    // Everything below paints over the full width and height of the Stage and trusts this clip to
    // keep it inside the open space. It lasts until the restore at the very end.
    roundedOutlinePath(cr, loops, 0);
    cairo_clip(cr);
    fillGradient(cr, 0, height, look.spaceTop, look.spaceBottom);
    // The faint colour is set once for all the cases below, none of which sets another. At 0.35
    // the shapes only tint the wash behind them.
    setColour(cr, look.spaceDetail, 0.35);
    switch (look.rock) {
        case RockKind::Courses:
        case RockKind::Strata:
            // Big, soft boulders far back in the cave.
            for (int i = 0; i * 90.0 < width; ++i)
                for (int j = 0; j * 110.0 < height; ++j) {
                    // Each boulder is moved within its own grid place by up to 50 and 60 pixels,
                    // and its size varies too. As each one is filled separately, the tint builds
                    // up where two overlap.
                    const double x = i * 90.0 + 50 * hash01(i, j, 81), y = j * 110.0 + 60 * hash01(i, j, 82);
                    ellipsePath(cr, x, y, 30 + 20 * hash01(i, j, 83), 22 + 14 * hash01(i, j, 84));
                    cairo_fill(cr);
                }
            break;
        case RockKind::IceBlocks:
            // Tall facets of clear ice catching the light.
            for (int i = 0; i * 70.0 < width; ++i) {
                const double x = i * 70.0 + 30 * hash01(i, 0, 85);
                cairo_move_to(cr, x, 0);
                cairo_line_to(cr, x + 26, 0);
                // The foot of each facet lies further right than its top and its right edge slants
                // by a varying amount, so the shafts lean and differ in width.
                cairo_line_to(cr, x + 46 + 20 * hash01(i, 1, 85), height);
                cairo_line_to(cr, x + 14, height);
                cairo_close_path(cr);
                cairo_fill(cr);
            }
            break;
        case RockKind::Masonry:
            // Tall wainscot panels.
            for (double x = 0; x < width; x += 120) {
                // Panels 96 pixels wide in steps of 120 leave 24 pixels of plain wall between
                // neighbours.
                roundedRectPath(cr, x + 12, 0, 96, height, 8);
                cairo_set_line_width(cr, 3);
                cairo_stroke(cr);
            }
            break;
        case RockKind::CastIron:
            // Tall girders far back in the smoke, braced crosswise.
            cairo_set_line_width(cr, 3);
            for (double x = 40; x < width; x += 150) {
                cairo_rectangle(cr, x, 0, 14, height);
                cairo_stroke(cr);
                // The braces are gathered in one path and stroked after the inner loop. Each runs
                // 56 pixels across and 80 down, and the next one starts at the height where it
                // ended, on the girder again.
                for (double y = 0; y < height; y += 80) {
                    cairo_move_to(cr, x + 14, y);
                    cairo_line_to(cr, x + 70, y + 80);
                }
                cairo_stroke(cr);
            }
            break;
        case RockKind::Marble:
            // Far pale clouds drifting under the islands.
            for (int i = 0; i * 130.0 < width; ++i)
                for (int j = 0; j * 150.0 < height; ++j) {
                    const double x = i * 130.0 + 60 * hash01(i, j, 86), y = j * 150.0 + 80 * hash01(i, j, 87);
                    // The ellipses are far wider than high, 44 to 64 against 12 to 18 pixels of
                    // radius, which makes them read as drifting banks and not as boulders.
                    ellipsePath(cr, x, y, 44 + 20 * hash01(i, j, 88), 12 + 6 * hash01(i, j, 89));
                    cairo_fill(cr);
                }
            break;
        case RockKind::SteelPlates:
            // A painted band along the walls every few metres.
            for (double y = 60; y < height; y += 160) {
                cairo_rectangle(cr, 0, y, width, 24);
                cairo_fill(cr);
            }
            break;
        case RockKind::Keep:
            // Tall pointed windows far back in the hall's wall.
            for (double x = 40; x < width; x += 150)
                for (double y = 40; y < height; y += 220) {
                    cairo_move_to(cr, x, y + 120);
                    // The outline climbs the left side, meets in a narrow tip over the middle and
                    // comes down the right side. A window is 44 wide and 120 high and stands in a
                    // place of 150 by 220.
                    cairo_line_to(cr, x, y + 30);
                    cairo_curve_to(cr, x, y + 10, x + 18, y, x + 22, y);
                    cairo_curve_to(cr, x + 26, y, x + 44, y + 10, x + 44, y + 30);
                    cairo_line_to(cr, x + 44, y + 120);
                    cairo_close_path(cr);
                    cairo_fill(cr);
                }
            break;
    }
    // The shade under every ceiling, so that a hall's top is dark enough for the key hints written over the view's
    // top edge and the roof reads as overhead.
    const Rgb dusk = shade(look.spaceBottom, -0.7);
    // Row 0 is left out because a ceiling is a cell of open space with something else above it,
    // and nothing lies above the first row.
    for (int r = 1; r < space.rows(); ++r) {
        for (int c = 0; c < space.cols();) {
            if (!space.at(c, r) || space.at(c, r - 1)) {
                ++c;
                continue;
            }
            // Neighbouring ceiling cells are joined into one run and shaded by a single rectangle,
            // so no thin seams appear between them. The run ends where the space ends or where the
            // ceiling steps up.
            int end = c;
            while (space.at(end + 1, r) && !space.at(end + 1, r - 1))
                ++end;
            const double y = r * Cell;
            cairo_rectangle(cr, c * Cell, y, (end - c + 1) * Cell, 44);
            cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + 44);
            // The shade starts at 0.55 at the ceiling and is gone 44 pixels lower. In a lower
            // passage the clip cuts it off at the floor.
            cairo_pattern_add_color_stop_rgba(g, 0, dusk.r, dusk.g, dusk.b, 0.55);
            cairo_pattern_add_color_stop_rgba(g, 1, dusk.r, dusk.g, dusk.b, 0.0);
            cairo_set_source(cr, g);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
            c = end + 1;
        }
    }
    roundedOutlinePath(cr, loops, 0);
    setColour(cr, shade(look.spaceBottom, -0.6), 0.35);
    // The line is 16 wide and centred on the edge of the space, but the clip is still active, so
    // just the inner 8 pixels show, as a soft shadow on the open side.
    cairo_set_line_width(cr, 16);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void water(cairo_t* cr, const StageMap& map) {
    CellMask mask = CellMask::of(map, [](CellCode c) { return c == CellCode::Water; });
    if (mask.empty()) return;
    auto loops = outlinesOf(mask);
    // One pair of rows spans all the water on the map, so every pool shares a single gradient: a
    // pond high up is pale and one far below is dark. The bottom is exclusive, hence r + 1.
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
    // The preserving clip keeps the outline as the current path, and the fill below uses that path
    // without tracing it again.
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
            // A ripple needs water in its own cell and in the one above, which leaves the surface
            // free for the bright line drawn later. About a fifth of these cells get one.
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
    // The outline is stroked again after the clip is gone. Inside the clip the outer half of the
    // line would be missing.
    roundedOutlinePath(cr, loops, 3);
    setColour(cr, shade(palette::Teal, -0.55));
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    // The surface: a bright wavy line along every top edge of the water.
    for (int r = 0; r < map.rows; ++r) {
        for (int c = 0; c < map.cols;) {
            if (!mask.at(c, r) || mask.at(c, r - 1)) {
                ++c;
                continue;
            }
            // Surface cells are joined into runs first, so the wave goes on smoothly from cell to
            // cell. A new run starts where the water's level changes.
            int end = c;
            while (mask.at(end + 1, r) && !mask.at(end + 1, r - 1))
                ++end;
            double x0 = c * Cell + 1, x1 = (end + 1) * Cell - 1, y = r * Cell + 2;
            cairo_move_to(cr, x0, y);
            // The wave swings 1.3 pixels up and down and repeats every 11 pixels, counted from the
            // start of the run. Steps of 2 pixels make the straight pieces look curved.
            for (double x = x0; x <= x1; x += 2)
                cairo_line_to(cr, x, y + 1.3 * std::sin((x - x0) / 11.0 * 2 * M_PI));
            cairo_set_source_rgba(cr, 0.90, 0.98, 1.0, 0.9);
            cairo_set_line_width(cr, 2.4);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
            c = end + 1;
        }
    }
}

// How far a cell lies inside the stone, counted in Solid cells up to the open air above it or beside it, up to
// MaxDepth: the deeper, the darker the stone, so that faces stay light and the heart of the rock recedes.
constexpr int MaxDepth = 16;
// Measures upwards, left and right, not downwards, and takes the smallest. Sideways counts double,
// so a side face darkens twice as fast as a top one: 5 cells of stone above, 2 to the left and 9
// to the right give min(5, 4, 18) = 4.
int depthOf(const StageMap& map, int column, int row) {
    auto run = [&](int dc, int dr) {
        int n = 0;
        // The cell asked about is not counted itself, so a cell with air above it has depth 0. The
        // bound also keeps the cost small, since this runs for every block painted.
        while (n < MaxDepth && map.at(column + dc * (n + 1), row + dr * (n + 1)) == CellCode::Solid)
            ++n;
        return n;
    };
    return std::min({run(0, -1), run(-1, 0) * 2, run(1, 0) * 2});
}

// The rock's colour at a pixel: its face colour at the open air, its deep colour inside, varied a little by salt.
Rgb rockAt(const StageLook& look, const StageMap& map, double x, double y, std::int64_t salt) {
    // Blocks may start left of the picture or hang over its right and lower edges, so their
    // middles can lie outside the map. Clamping takes the nearest cell's colour for them.
    const int c = std::clamp(static_cast<int>(x / Cell), 0, map.cols - 1);
    const int r = std::clamp(static_cast<int>(y / Cell), 0, map.rows - 1);
    // The deep colour is reached at 12 cells, below the limit of MaxDepth, so the cap on counting
    // never shows. Depth 6 gives an even mix of the two colours.
    const double depth = std::min(1.0, depthOf(map, c, r) / 12.0);
    // The shade moves by up to 0.09 either way. The salt is built from the block's own course and
    // place, so two blocks whose middles share a cell can still differ.
    return shade(mix(look.rockFace, look.rockDeep, depth), (hash01(c, r, salt) - 0.5) * 0.18);
}

// Whether any Solid cell lies under the pixel rectangle.
bool overSolid(const CellMask& solid, double x, double y, double w, double h) {
    // The floor matters for blocks that begin left of the picture: x = -25 belongs to column -3,
    // while a plain cast would give -2. The last column is included, so a block that ends exactly
    // on a cell's edge also tests the next cell; a block too many does no harm, as the rock's clip
    // hides it.
    for (int c = static_cast<int>(std::floor(x / Cell)); c <= static_cast<int>((x + w) / Cell); ++c)
        for (int r = static_cast<int>(std::floor(y / Cell)); r <= static_cast<int>((y + h) / Cell); ++r)
            if (solid.at(c, r)) return true;
    return false;
}

// A block of the rock, shaded from its top down and outlined by its joint.
void block(cairo_t* cr, double x, double y, double w, double h, double radius, Rgb base, Rgb joint, double jointWidth) {
    // The path has to outlive fillVertical, because the joint is stroked along the same path after
    // it.
    roundedRectPath(cr, x, y, w, h, radius);
    fillVertical(cr, y, y + h, shade(base, 0.16), shade(base, -0.16));
    setColour(cr, joint, 0.9);
    cairo_set_line_width(cr, jointWidth);
    cairo_stroke(cr);
}

// Lays courses 14 pixels high with stones 18 to 36 wide. Like the other patterns below, it covers
// the map's whole rectangle, skips blocks that touch no Solid cell and leaves the exact shape to
// the clip set by rock.
void coursedRock(cairo_t* cr, const StageLook& look, const StageMap& map, const CellMask& solid) {
    const double width = map.cols * Cell, height = map.rows * Cell;
    for (int course = 0; course * 14.0 < height; ++course) {
        const double y = course * 14.0;
        // Each course starts up to 30 pixels left of the picture by its own amount, so the joints
        // of neighbouring courses seldom line up.
        double x = -30 * hash01(course, 0, 21);
        for (int stone = 0; x < width; ++stone) {
            const double w = 18 + 18 * hash01(course, stone, 22);
            if (overSolid(solid, x, y, w, 14))
                block(cr, x + 1, y + 1, w - 2, 12, 3.5, rockAt(look, map, x + w / 2, y + 7, course * 7 + stone),
                      look.rockLine, 1.4);
            // The step must be taken for skipped stones too. The pattern then depends on the
            // course alone, not on which cells happen to be Solid.
            x += w;
        }
    }
}

// Works like coursedRock with bigger blocks, 22 high and 30 to 64 wide, and gives each block it
// paints a crack of its own.
void iceBlocks(cairo_t* cr, const StageLook& look, const StageMap& map, const CellMask& solid) {
    const double width = map.cols * Cell, height = map.rows * Cell;
    for (int course = 0; course * 22.0 < height; ++course) {
        const double y = course * 22.0;
        double x = -40 * hash01(course, 0, 71);
        for (int n = 0; x < width; ++n) {
            const double w = 30 + 34 * hash01(course, n, 72);
            if (overSolid(solid, x, y, w, 22)) {
                const Rgb base = rockAt(look, map, x + w / 2, y + 11, course * 5 + n);
                block(cr, x + 1, y + 1, w - 2, 20, 2, base, look.rockLine, 1.6);
                // A crack of frost across the block.
                const double cx = x + w * (0.25 + 0.5 * hash01(course, n, 73));
                // The crack starts in the middle half of the block and bends by at most 5 and 6
                // pixels either way, so it stays inside even the narrowest block.
                cairo_move_to(cr, cx, y + 3);
                cairo_line_to(cr, cx + 5 * (hash01(course, n, 74) - 0.5) * 2, y + 10);
                cairo_line_to(cr, cx + 6 * (hash01(course, n, 75) - 0.5) * 2, y + 19);
                setColour(cr, shade(base, 0.55), 0.75);
                cairo_set_line_width(cr, 1.2);
                cairo_stroke(cr);
            }
            x += w;
        }
    }
}

void masonry(cairo_t* cr, const StageLook& look, const StageMap& map, const CellMask& solid) {
    const double width = map.cols * Cell, height = map.rows * Cell;
    const Rgb brass{0.80, 0.62, 0.26};
    for (int course = 0; course * 20.0 < height; ++course) {
        const double y = course * 20.0;
        // Courses 5, 11, 17 and so on carry the brass band in place of bricks. The band is 8
        // pixels high in a course of 20, and the joint colour painted by rock shows above and
        // below it.
        if (course % 6 == 5) {
            // A brass band bolted along the wall.
            for (double x = 0; x < width; x += 40) {
                // The band is laid in lengths of 40 and skipped where there is no rock, so each
                // length gets one bolt at its middle.
                if (!overSolid(solid, x, y, 40, 20)) continue;
                block(cr, x, y + 6, 40, 8, 1, brass, look.rockLine, 1.4);
                ellipsePath(cr, x + 20, y + 10, 1.6, 1.6);
                setColour(cr, shade(brass, -0.55));
                cairo_fill(cr);
            }
            continue;
        }
        // Odd courses start half a brick to the left, so each joint stands over the middle of a
        // brick below.
        for (double x = course % 2 ? -20.0 : 0.0; x < width; x += 40) {
            if (overSolid(solid, x, y, 40, 20))
                block(cr, x + 1, y + 1, 38, 18, 1.5, rockAt(look, map, x + 20, y + 10, course * 3 + static_cast<int>(x)),
                      look.rockLine, 2.0);
        }
    }
}

// Big blocks of marble laid in uneven courses, each crossed by a dark vein.
void marble(cairo_t* cr, const StageLook& look, const StageMap& map, const CellMask& solid) {
    const double width = map.cols * Cell, height = map.rows * Cell;
    for (int course = 0; course * 30.0 < height; ++course) {
        const double y = course * 30.0;
        // Odd courses are shifted by 35, half a block, as in masonry. The blocks are 70 by 30
        // pixels.
        for (double x = course % 2 ? -35.0 : 0.0; x < width; x += 70) {
            if (!overSolid(solid, x, y, 70, 30)) continue;
            const Rgb base = rockAt(look, map, x + 35, y + 15, course * 5 + static_cast<int>(x));
            block(cr, x + 1, y + 1, 68, 28, 3, base, look.rockLine, 2.0);
            // One number moves the vein's start, bend and end together, so each block's vein has
            // its own slant but crosses from the upper left towards the lower right.
            const double v = hash01(static_cast<int>(x), course, 61);
            cairo_move_to(cr, x + 8 + 30 * v, y + 3);
            cairo_curve_to(cr, x + 30, y + 12, x + 20 + 20 * v, y + 18, x + 50 + 10 * v, y + 27);
            setColour(cr, shade(base, -0.35), 0.8);
            cairo_set_line_width(cr, 1.3);
            cairo_stroke(cr);
        }
    }
}

void steelPlates(cairo_t* cr, const StageLook& look, const StageMap& map, const CellMask& solid) {
    const double width = map.cols * Cell, height = map.rows * Cell;
    for (double y = 0; y < height; y += 40) {
        // Rows take turns to start at -20 and 0, half a plate apart. The first starts left of the
        // picture so that its left edge is covered.
        for (double x = (static_cast<int>(y / 40) % 2) * 20.0 - 20; x < width; x += 40) {
            if (!overSolid(solid, x, y, 40, 40)) continue;
            const Rgb base = rockAt(look, map, x + 20, y + 20, static_cast<int>(x * 3 + y));
            block(cr, x + 1, y + 1, 38, 38, 2, base, look.rockLine, 1.8);
            // A bevel: light along the top and left, dark along the bottom and right.
            cairo_move_to(cr, x + 3, y + 36);
            // Only the light half of the bevel is stroked here; the darker lower part comes from
            // the top-to-bottom shading that block has already given the plate.
            cairo_line_to(cr, x + 3, y + 3);
            cairo_line_to(cr, x + 36, y + 3);
            setColour(cr, shade(base, 0.35), 0.8);
            cairo_set_line_width(cr, 1.4);
            cairo_stroke(cr);
            // Each rivet is a dark disc with a small light dot 0.6 pixels up and left of its
            // middle, which agrees with the light on the bevel.
            for (auto [rx, ry] : {std::pair{6.0, 6.0}, {34.0, 6.0}, {6.0, 34.0}, {34.0, 34.0}}) {
                ellipsePath(cr, x + rx, y + ry, 2, 2);
                setColour(cr, shade(base, -0.55));
                cairo_fill(cr);
                ellipsePath(cr, x + rx - 0.6, y + ry - 0.6, 0.8, 0.8);
                setColour(cr, shade(base, 0.6));
                cairo_fill(cr);
            }
        }
    }
}

void strata(cairo_t* cr, const StageLook& look, const StageMap& map, const CellMask& solid) {
    const double width = map.cols * Cell, height = map.rows * Cell;
    int layer = 0;
    for (double y = 0; y < height; ++layer) {
        // A layer is 9 to 17 pixels thick, and y moves on by that thickness at the end of the
        // loop, so the layers stack without a fixed step. The layer's number seeds everything in
        // it.
        const double h = 9 + 8 * hash01(layer, 0, 91);
        for (double x = 0; x < width; x += 30) {
            if (!overSolid(solid, x, y, 30, h)) continue;
            // Layers are lightened and darkened in turn on top of the rock's colour, so two
            // neighbours stay apart even where the depth is the same.
            const Rgb base = shade(rockAt(look, map, x + 15, y + h / 2, layer), layer % 2 ? 0.10 : -0.08);
            // The right end of one piece uses the same formula as the left end of the next: at x =
            // 0 next is taken at 30, and at x = 30 wave is taken at 30. The pieces of a layer
            // therefore meet exactly.
            const double wave = 2.5 * std::sin(x / 47.0 + layer), next = 2.5 * std::sin((x + 30) / 47.0 + layer);
            cairo_move_to(cr, x, y + wave);
            cairo_line_to(cr, x + 30, y + next);
            cairo_line_to(cr, x + 30, y + h + next);
            // The lower edge follows this layer's wave while the layer below follows its own.
            // Where the two draw apart, the line colour that rock paints first shows as part of
            // the seam.
            cairo_line_to(cr, x, y + h + wave);
            cairo_close_path(cr);
            setColour(cr, base);
            cairo_fill(cr);
            // The seam between two layers.
            cairo_move_to(cr, x, y + wave);
            cairo_line_to(cr, x + 30, y + next);
            setColour(cr, look.rockLine, 0.8);
            cairo_set_line_width(cr, 1.6);
            cairo_stroke(cr);
            // Glints of ore.
            for (int k = 0; k < 2; ++k) {
                // Each piece has two chances of ore at about 30 per cent, so most pieces show one
                // glint or none. The counter k is added to the seed, which keeps the two
                // independent of each other.
                if (hash01(static_cast<int>(x), layer, 92 + k) > 0.3) continue;
                const double ox = x + 30 * hash01(static_cast<int>(x), layer, 95 + k);
                const double oy = y + h * hash01(static_cast<int>(x), layer, 98 + k);
                ellipsePath(cr, ox, oy, 1.6, 1.3);
                setColour(cr, Rgb{0.86, 0.74, 0.42});
                cairo_fill(cr);
            }
        }
        y += h;
    }
}

// Cast iron panels, two cells by one and a half, with a raised rib, bolt heads at their corners and soot gathering
// along their lower edge.
void castIron(cairo_t* cr, const StageLook& look, const StageMap& map, const CellMask& solid) {
    const double width = map.cols * Cell, height = map.rows * Cell;
    for (int course = 0; course * 30.0 < height; ++course) {
        const double y = course * 30.0;
        // Odd courses begin half a panel to the left. A panel is 60 by 30 pixels and its joint, at
        // 2.2, is heavier than that of the other patterns.
        for (double x = course % 2 ? -30.0 : 0.0; x < width; x += 60) {
            if (!overSolid(solid, x, y, 60, 30)) continue;
            const Rgb base = rockAt(look, map, x + 30, y + 15, course * 7 + static_cast<int>(x));
            block(cr, x + 1, y + 1, 58, 28, 1.5, base, look.rockLine, 2.2);
            roundedRectPath(cr, x + 7, y + 7, 46, 16, 2);
            setColour(cr, shade(base, 0.28), 0.9);
            cairo_set_line_width(cr, 1.6);
            cairo_stroke(cr);
            // The soot lies over the rib's lower edge but under the bolt heads, which are painted
            // after it and stay bright.
            cairo_rectangle(cr, x + 2, y + 21, 56, 7);
            cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
            cairo_fill(cr);
            for (auto [bx, by] : {std::pair{5.0, 5.0}, {55.0, 5.0}, {5.0, 25.0}, {55.0, 25.0}}) {
                ellipsePath(cr, x + bx, y + by, 2.2, 2.2);
                setColour(cr, shade(base, -0.6));
                cairo_fill(cr);
                ellipsePath(cr, x + bx - 0.7, y + by - 0.7, 0.9, 0.9);
                setColour(cr, shade(base, 0.7));
                cairo_fill(cr);
            }
        }
    }
}

// Great ashlar blocks in courses of two heights, here and there an arrow slit.
void keep(cairo_t* cr, const StageLook& look, const StageMap& map, const CellMask& solid) {
    const double width = map.cols * Cell, height = map.rows * Cell;
    for (int course = 0; course * 24.0 < height; ++course) {
        const double y = course * 24.0;
        // Odd courses start 24 pixels further left. As the widths also vary from 36 to 56, the
        // joints wander even within courses of the same kind.
        double x = course % 2 ? -24.0 : 0.0;
        for (int stone = 0; x < width; ++stone) {
            const double w = 36 + 20 * hash01(course, stone, 61);
            if (overSolid(solid, x, y, w, 24)) {
                block(cr, x + 1, y + 1, w - 2, 22, 2, rockAt(look, map, x + w / 2, y + 12, course * 5 + stone),
                      look.rockLine, 1.8);
                // About one block in twelve gets a slit, in the joint's own dark colour. It is 4
                // by 16 pixels and centred, so it fits in the narrowest block.
                if (hash01(course, stone, 62) < 0.08) {
                    roundedRectPath(cr, x + w / 2 - 2, y + 4, 4, 16, 1.5);
                    setColour(cr, look.rockLine);
                    cairo_fill(cr);
                }
            }
            x += w;
        }
    }
}

// Paints all Solid cells as one mass. The clip along the smoothed outline comes first, then the
// joint colour, the pattern of the look, the earth, the inner shade and last the outline; the
// patterns need that clip, since they paint whole blocks over its edge.
void rock(cairo_t* cr, const StageLook& look, const StageMap& map, const CellMask& space) {
    CellMask solid = CellMask::of(map, [](CellCode c) { return c == CellCode::Solid; });
    if (solid.empty()) return;
    auto loops = outlinesOf(solid);
    cairo_save(cr);
    roundedOutlinePath(cr, loops, 4);
    cairo_clip(cr);
    // The whole mass starts in the line colour. Blocks are painted a pixel smaller on each side,
    // and what remains between them becomes the mortar.
    setColour(cr, look.rockLine);
    cairo_paint(cr);
    switch (look.rock) {
        case RockKind::Courses:
            coursedRock(cr, look, map, solid);
            break;
        case RockKind::IceBlocks:
            iceBlocks(cr, look, map, solid);
            break;
        case RockKind::Masonry:
            masonry(cr, look, map, solid);
            break;
        case RockKind::SteelPlates:
            steelPlates(cr, look, map, solid);
            break;
        case RockKind::Strata:
            strata(cr, look, map, solid);
            break;
        case RockKind::CastIron:
            castIron(cr, look, map, solid);
            break;
        case RockKind::Keep:
            keep(cr, look, map, solid);
            break;
        case RockKind::Marble:
            marble(cr, look, map, solid);
            break;
    }
    if (look.edge == FloorEdge::Grass) {
        // A band of dark earth under the grass, fading into the stone, and now and then a root.
        for (int r = 1; r < map.rows; ++r) {
            for (int c = 0; c < map.cols; ++c) {
                // Earth lies only on stone that has open sky over it: no stone above, and no cave
                // or hall either. That matches the floors that floorEdges covers with grass.
                if (!solid.at(c, r) || solid.at(c, r - 1) || space.at(c, r - 1)) continue;
                CellCode above = map.at(c, r - 1);
                if (above == CellCode::Water || above == CellCode::Deadly) continue;
                // Half a pixel more on each side lets neighbouring cells overlap, so no light
                // seams show between their gradients. The band is 18 deep and reaches almost two
                // cells into the rock.
                cairo_rectangle(cr, c * Cell - 0.5, r * Cell, Cell + 1, 18);
                cairo_pattern_t* g = cairo_pattern_create_linear(0, r * Cell, 0, r * Cell + 18);
                cairo_pattern_add_color_stop_rgba(g, 0, 0.36, 0.23, 0.14, 0.95);
                cairo_pattern_add_color_stop_rgba(g, 0.55, 0.36, 0.23, 0.14, 0.6);
                cairo_pattern_add_color_stop_rgba(g, 1, 0.36, 0.23, 0.14, 0.0);
                cairo_set_source(cr, g);
                cairo_fill(cr);
                cairo_pattern_destroy(g);
                // About one cell in fourteen gets a root. The two bends use the sway with opposite
                // signs, which gives the root its S shape.
                if (hash01(c, r, 24) < 0.07) {
                    const double x = c * Cell + 5, y = r * Cell + 8, len = 14 + 18 * hash01(c, r, 25);
                    const double sway = (hash01(c, r, 26) - 0.5) * 16;
                    cairo_move_to(cr, x, y);
                    cairo_curve_to(cr, x + sway, y + len * 0.4, x - sway, y + len * 0.7, x + sway * 0.5, y + len);
                    cairo_set_source_rgba(cr, 0.26, 0.16, 0.09, 0.85);
                    cairo_set_line_width(cr, 2.2);
                    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                    cairo_stroke(cr);
                }
            }
        }
    }
    // Shade the edges inwards so that every shape reads as solid.
    roundedOutlinePath(cr, loops, 4);
    setColour(cr, look.rockLine, 0.3);
    // Half of the 12 pixels fall outside the clip, so the shade is 6 wide along the inside of each
    // edge.
    cairo_set_line_width(cr, 12);
    cairo_stroke(cr);
    cairo_restore(cr);
    // The final outline is drawn after the restore, so its full width shows, half of it over the
    // background around the rock.
    roundedOutlinePath(cr, loops, 4);
    setColour(cr, palette::Outline);
    cairo_set_line_width(cr, 2.6);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// The tops of floors: grass or snow where the sky meets them, and in every world a clear bright edge.
void floorEdges(cairo_t* cr, const StageLook& look, const StageMap& map, const CellMask& space) {
    // Sorts a cell by what its top meets: 0 for no floor, 1 for a floor under the sky and 2 for
    // one under a roof or below ground. Stone under water or under deadly cells gets 0, as no edge
    // should be painted there.
    auto exposed = [&](int c, int r) {
        // The top row's stone reaches the picture's edge: a ceiling, with nothing above it to grow on.
        if (r == 0 || map.at(c, r) != CellCode::Solid || !map.contains(c, r)) return 0;
        CellCode above = map.at(c, r - 1);
        if (above == CellCode::Solid || above == CellCode::Water || above == CellCode::Deadly) return 0;
        // The mask is the one built by undergroundOf, so the edges agree with the backdrop behind
        // them about where the sky ends.
        return space.at(c, r - 1) ? 2 : 1;
    };
    for (int r = 0; r < map.rows; ++r) {
        for (int c = 0; c < map.cols;) {
            int kind = exposed(c, r);
            if (!kind) {
                ++c;
                continue;
            }
            int end = c;
            // The run grows only while the kind stays the same, so one stretch of ground that
            // passes under a roof becomes two runs, with grass on one and sand on the other. The
            // contains test in exposed gives 0 past the last column and ends the run there.
            while (exposed(end + 1, r) == kind)
                ++end;
            const double x0 = c * Cell, x1 = (end + 1) * Cell, y = r * Cell;
            switch (look.edge) {
                case FloorEdge::Grass:
                    if (kind == 1) {
                        cairo_move_to(cr, x0 - 1.5, y + 6);
                        int blade = 0;
                        // Each blade is 5 pixels wide: a tip in its middle, 2.5 to 5.5 above the
                        // floor, and a valley at its end. The clamp holds the last valley at the
                        // run's end when the length is no multiple of 5.
                        for (double gx = x0 - 1.5; gx < x1 + 1.5; gx += 5, ++blade) {
                            cairo_line_to(cr, gx + 2.5, y - 2.5 - 3 * hash01(c + blade, r, 31));
                            cairo_line_to(cr, std::min(gx + 5, x1 + 1.5), y + 1.5);
                        }
                        cairo_line_to(cr, x1 + 1.5, y + 6);
                        cairo_close_path(cr);
                        fillInked(cr, palette::Leaf, 1.5);
                        // A thin translucent shadow under the turf, kept 2 pixels short of each
                        // end so that it does not stick out past the grass.
                        cairo_rectangle(cr, x0 + 2, y + 6, x1 - x0 - 4, 2.5);
                        cairo_set_source_rgba(cr, 0.12, 0.30, 0.10, 0.35);
                        cairo_fill(cr);
                    } else {
                        // The trodden floor of a cave: a sandy lip.
                        roundedRectPath(cr, x0 - 0.5, y - 0.5, x1 - x0 + 1, 5, 2);
                        fillInked(cr, Rgb{0.86, 0.74, 0.54}, 1.3);
                    }
                    break;
                case FloorEdge::Snow: {
                    cairo_move_to(cr, x0 - 2, y + 5);
                    int bump = 0;
                    // Each curve is one mound 9 pixels wide that starts where the last one ended.
                    // Its two control points rise by different amounts, so the mounds are uneven,
                    // and the last is cut at the run's end.
                    for (double sx = x0 - 2; sx < x1 + 2; sx += 9, ++bump)
                        cairo_curve_to(cr, sx + 2, y - 3 - 2 * hash01(c + bump, r, 32), sx + 7,
                                       y - 3 - 2 * hash01(c + bump, r, 33), std::min(sx + 9, x1 + 2), y);
                    cairo_line_to(cr, x1 + 2, y + 5);
                    cairo_close_path(cr);
                    fillInked(cr, Rgb{0.96, 0.98, 1.0}, 1.4);
                    cairo_rectangle(cr, x0 + 1, y + 5, x1 - x0 - 2, 2);
                    cairo_set_source_rgba(cr, 0.40, 0.56, 0.80, 0.5);
                    cairo_fill(cr);
                    break;
                }
                case FloorEdge::BrassTrim: {
                    const Rgb brass{0.90, 0.72, 0.32};
                    cairo_rectangle(cr, x0 - 0.5, y, x1 - x0 + 1, 5);
                    fillInked(cr, brass, 1.3);
                    // Rivets start 6 pixels in and follow every 20, counted from the run's start
                    // and not from the map's, so each ledge begins with one.
                    for (double rx = x0 + 6; rx < x1 - 2; rx += 20) {
                        ellipsePath(cr, rx, y + 2.5, 1.2, 1.2);
                        setColour(cr, shade(brass, -0.5));
                        cairo_fill(cr);
                    }
                    break;
                }
                case FloorEdge::SteelLip: {
                    const Rgb steel{0.78, 0.82, 0.86};
                    cairo_rectangle(cr, x0 - 0.5, y, x1 - x0 + 1, 5);
                    fillInked(cr, steel, 1.3);
                    // Short slanted strokes like tread on a step, all in one path. Stopping 3
                    // pixels early keeps the last one on the lip.
                    for (double tx = x0 + 3; tx < x1 - 3; tx += 6) {
                        cairo_move_to(cr, tx, y + 4);
                        cairo_line_to(cr, tx + 3, y + 1);
                    }
                    setColour(cr, shade(steel, -0.35));
                    cairo_set_line_width(cr, 1);
                    cairo_stroke(cr);
                    break;
                }
                case FloorEdge::Girder: {
                    // The flange of an iron girder, its top worn bright, with rivets and a band of warning stripes.
                    const Rgb iron{0.50, 0.48, 0.46};
                    cairo_rectangle(cr, x0 - 0.5, y, x1 - x0 + 1, 6);
                    fillInked(cr, iron, 1.3);
                    cairo_save(cr);
                    // The stripes are limited to the lower 3 pixels of the flange and to the run,
                    // so they can be drawn past both ends.
                    cairo_rectangle(cr, x0, y + 3, x1 - x0, 3);
                    cairo_clip(cr);
                    setColour(cr, Rgb{0.95, 0.72, 0.12});
                    cairo_paint(cr);
                    // Black covers 4 of every 8 pixels, and each stripe leans 3 to the right.
                    // Starting 6 pixels before the run fills its left corner in spite of the lean.
                    for (double sx = x0 - 6; sx < x1; sx += 8) {
                        cairo_move_to(cr, sx, y + 6);
                        cairo_line_to(cr, sx + 4, y + 6);
                        cairo_line_to(cr, sx + 7, y + 3);
                        cairo_line_to(cr, sx + 3, y + 3);
                        cairo_close_path(cr);
                    }
                    setColour(cr, palette::Outline);
                    cairo_fill(cr);
                    cairo_restore(cr);
                    cairo_move_to(cr, x0, y + 0.8);
                    cairo_line_to(cr, x1, y + 0.8);
                    setColour(cr, Rgb{0.86, 0.84, 0.80});
                    cairo_set_line_width(cr, 1);
                    cairo_stroke(cr);
                    break;
                }
                case FloorEdge::Flagstones: {
                    const Rgb flag{0.82, 0.80, 0.86};
                    cairo_rectangle(cr, x0 - 0.5, y, x1 - x0 + 1, 6);
                    fillInked(cr, flag, 1.3);
                    // The first joint lies 14 to 24 pixels in, chosen by the run's place, and the
                    // rest follow every 22. Ledges above one another thus do not show their joints
                    // in line.
                    for (double jx = x0 + 14 + 10 * hash01(c, r, 63); jx < x1 - 3; jx += 22) {
                        cairo_move_to(cr, jx, y + 1);
                        cairo_line_to(cr, jx, y + 5);
                    }
                    setColour(cr, shade(flag, -0.45));
                    cairo_set_line_width(cr, 1.1);
                    cairo_stroke(cr);
                    break;
                }
                case FloorEdge::Moss: {
                    // A cushion of moss dotted with tiny white flowers.
                    cairo_move_to(cr, x0 - 1.5, y + 6);
                    int tuft = 0;
                    // Tufts are built like the snow's mounds but narrower, 6 pixels each, and they
                    // rise less above the floor.
                    for (double mx = x0 - 1.5; mx < x1 + 1.5; mx += 6, ++tuft)
                        cairo_curve_to(cr, mx + 1, y - 2 - 2 * hash01(c + tuft, r, 34), mx + 5,
                                       y - 2 - 2 * hash01(c + tuft, r, 35), std::min(mx + 6, x1 + 1.5), y + 1);
                    cairo_line_to(cr, x1 + 1.5, y + 6);
                    cairo_close_path(cr);
                    fillInked(cr, Rgb{0.36, 0.66, 0.40}, 1.4);
                    // Flowers come every 13 pixels, each nudged by up to 4 to the right so that
                    // they do not look counted out.
                    for (double fx = x0 + 4; fx < x1 - 2; fx += 13) {
                        ellipsePath(cr, fx + 4 * hash01(static_cast<int>(fx), r, 36), y + 1, 1.4, 1.4);
                        setColour(cr, Rgb{1, 1, 1});
                        cairo_fill(cr);
                    }
                    break;
                }
                case FloorEdge::Timber: {
                    const Rgb wood{0.74, 0.54, 0.32};
                    cairo_rectangle(cr, x0 - 0.5, y, x1 - x0 + 1, 6);
                    fillInked(cr, wood, 1.3);
                    // Nails and board joints share one step of 24: the nail at its start and the
                    // joint 8 pixels after it.
                    for (double nx = x0 + 8; nx < x1 - 2; nx += 24) {
                        cairo_move_to(cr, nx + 8, y + 1.5);
                        cairo_line_to(cr, nx + 8, y + 4.5);
                        setColour(cr, shade(wood, -0.45));
                        cairo_set_line_width(cr, 1);
                        cairo_stroke(cr);
                        ellipsePath(cr, nx, y + 3, 0.9, 0.9);
                        setColour(cr, palette::Outline);
                        cairo_fill(cr);
                    }
                    break;
                }
            }
            c = end + 1;
        }
    }
}

// Walls stop a Character but do not hold one up: a palisade, a pillar of ice, brass bars, a steel grating or the
// props of a mine, as the world has them.
void walls(cairo_t* cr, const StageLook& look, const StageMap& map) {
    // The Wall cells are cut into rectangles, and each is painted as one object. This lets bands,
    // frames and lattices run across the whole width and not stop at each cell.
    CellMask mask = CellMask::of(map, [](CellCode c) { return c == CellCode::Wall; });
    for (const CellRect& r : rectsOf(mask)) {
        // The rectangle's last column and row belong to it, hence the + 1: columns 3 to 4 run from
        // x = 30 to x = 50.
        const double left = r.x1 * Cell, right = (r.x2 + 1) * Cell, top = r.y1 * Cell, bottom = (r.y2 + 1) * Cell;
        switch (look.wall) {
            case WallKind::Palisade:
            case WallKind::PitProps: {
                // Both kinds are rows of posts, one to a cell. Only the palisade's have points;
                // the props of a pit are cut flat at the top because they carry a roof.
                const bool stakes = look.wall == WallKind::Palisade;
                for (int c = r.x1; c <= r.x2; ++c) {
                    const double x = c * Cell;
                    cairo_move_to(cr, x + 0.8, bottom);
                    cairo_line_to(cr, x + 0.8, top + (stakes ? 6 : 0));
                    if (stakes) cairo_line_to(cr, x + 5, top - 1);
                    cairo_line_to(cr, x + 9.2, top + (stakes ? 6 : 0));
                    cairo_line_to(cr, x + 9.2, bottom);
                    cairo_close_path(cr);
                    fillInked(cr, shade(Rgb{0.62, 0.40, 0.24}, (hash01(c, r.y1, 41) - 0.5) * 0.2), 1.5);
                }
                // Two crosspieces tie the posts together. They are painted after the posts and
                // stick out a pixel on each side, light like rope for a palisade and dark wood for
                // props.
                for (double band : {0.3, 0.75}) {
                    double y = top + (bottom - top) * band;
                    roundedRectPath(cr, left - 1, y - 2, right - left + 2, 4, 2);
                    fillInked(cr, stakes ? Rgb{0.80, 0.70, 0.46} : Rgb{0.46, 0.30, 0.18}, 1.2);
                }
                break;
            }
            case WallKind::IcePillar:
                roundedRectPath(cr, left + 0.5, top, right - left - 1, bottom - top, 3);
                fillInked(cr, Rgb{0.72, 0.88, 0.96}, 1.6);
                // A single pale streak near the left edge is the glint that makes the slab look
                // like ice.
                cairo_move_to(cr, left + 3, top + 4);
                cairo_line_to(cr, left + 3, bottom - 4);
                cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
                cairo_set_line_width(cr, 1.5);
                cairo_stroke(cr);
                break;
            case WallKind::BrassBars:
                for (int c = r.x1; c <= r.x2; ++c) {
                    // The bar is 4 wide and starts 3 pixels into the cell, so it stands in the
                    // middle and the background shows between the bars.
                    roundedRectPath(cr, c * Cell + 3, top, 4, bottom - top, 2);
                    fillInked(cr, Rgb{0.86, 0.68, 0.30}, 1.3);
                }
                for (double y : {top, bottom - 4}) {
                    cairo_rectangle(cr, left - 1, y, right - left + 2, 4);
                    fillInked(cr, Rgb{0.70, 0.52, 0.22}, 1.2);
                }
                break;
            case WallKind::Firebrick: {
                // A heat shield of firebricks in an iron frame, warm light showing through its joints.
                cairo_save(cr);
                cairo_rectangle(cr, left, top, right - left, bottom - top);
                cairo_clip(cr);
                // The glow fills the whole panel first. The bricks on top are 1.6 pixels smaller
                // than their step in both directions, and the light left between them forms the
                // joints.
                setColour(cr, Rgb{1.0, 0.62, 0.22});
                cairo_paint(cr);
                for (double y = top; y < bottom; y += 8) {
                    // Every other row moves left by 6, half a brick's step. The part that sticks
                    // out on the left is cut by the clip.
                    const double shift = (static_cast<int>((y - top) / 8) % 2) * 6.0;
                    for (double x = left - shift; x < right; x += 12) {
                        cairo_rectangle(cr, x + 0.8, y + 0.8, 10.4, 6.4);
                        const double vary = hash01(static_cast<int>(x), static_cast<int>(y), 43) - 0.5;
                        setColour(cr, shade(Rgb{0.62, 0.30, 0.20}, vary * 0.3));
                        cairo_fill(cr);
                    }
                }
                cairo_restore(cr);
                cairo_rectangle(cr, left + 0.5, top + 0.5, right - left - 1, bottom - top - 1);
                setColour(cr, palette::Outline);
                cairo_set_line_width(cr, 2);
                cairo_stroke(cr);
                break;
            }
            case WallKind::Portcullis: {
                // Iron bars crossed by bands, their spiked feet at the bottom.
                const Rgb iron{0.40, 0.38, 0.44};
                // The crossbands go first, so the bars painted after them pass in front.
                for (double y = top + 6; y < bottom - 4; y += 18) {
                    cairo_rectangle(cr, left - 1, y, right - left + 2, 3.5);
                    fillInked(cr, shade(iron, -0.1), 1.1);
                }
                for (int c = r.x1; c <= r.x2; ++c) {
                    const double x = c * Cell + 5;
                    cairo_move_to(cr, x - 2, top);
                    cairo_line_to(cr, x - 2, bottom - 5);
                    cairo_line_to(cr, x, bottom);
                    cairo_line_to(cr, x + 2, bottom - 5);
                    cairo_line_to(cr, x + 2, top);
                    cairo_close_path(cr);
                    fillInked(cr, iron, 1.2);
                }
                break;
            }
            case WallKind::Trellis:
                // A wooden lattice grown through with leaves.
                cairo_save(cr);
                cairo_rectangle(cr, left, top, right - left, bottom - top);
                cairo_clip(cr);
                // Each line climbs at 45 degrees and so moves sideways by the full height. The
                // start has to lie that far to the left, or a corner would stay empty: at 10 wide
                // and 40 high, d runs from -40 to 8, and the clip cuts the rest.
                for (double d = -(bottom - top); d < right - left; d += 8) {
                    cairo_move_to(cr, left + d, bottom);
                    cairo_line_to(cr, left + d + (bottom - top), top);
                    cairo_move_to(cr, left + d, top);
                    cairo_line_to(cr, left + d + (bottom - top), bottom);
                }
                setColour(cr, Rgb{0.62, 0.44, 0.26});
                cairo_set_line_width(cr, 2.2);
                cairo_stroke(cr);
                for (double y = top + 5; y < bottom; y += 11) {
                    // Leaves follow every 11 pixels down the lattice, each at its own place across
                    // it. They are painted inside the clip, so a leaf at the side is trimmed with
                    // the lattice.
                    ellipsePath(cr, left + (right - left) * hash01(static_cast<int>(y), r.x1, 42), y, 3, 2);
                    fillInked(cr, palette::Leaf, 0.8);
                }
                cairo_restore(cr);
                break;
            case WallKind::SteelGrating:
                cairo_save(cr);
                cairo_rectangle(cr, left, top, right - left, bottom - top);
                // The rectangle serves as clip and as fill. The fill is translucent, so what
                // stands behind the grating stays faintly visible.
                cairo_clip_preserve(cr);
                setColour(cr, Rgb{0.30, 0.34, 0.38}, 0.55);
                cairo_fill(cr);
                for (double d = -(bottom - top); d < right - left; d += 6) {
                    cairo_move_to(cr, left + d, bottom);
                    cairo_line_to(cr, left + d + (bottom - top), top);
                    cairo_move_to(cr, left + d, top);
                    cairo_line_to(cr, left + d + (bottom - top), bottom);
                }
                setColour(cr, Rgb{0.70, 0.74, 0.78});
                cairo_set_line_width(cr, 1.2);
                cairo_stroke(cr);
                cairo_restore(cr);
                // The frame is drawn after the restore and half a pixel inside the edge, so the
                // clip cannot halve its line.
                cairo_rectangle(cr, left + 0.5, top + 0.5, right - left - 1, bottom - top - 1);
                setColour(cr, palette::Outline);
                cairo_set_line_width(cr, 2);
                cairo_stroke(cr);
                break;
        }
    }
}

// A spike, a shard or a stake from its base (bx, bottom) to its tip.
void spikePath(cairo_t* cr, double bx, double halfWidth, double bottom, double tipX, double tip) {
    // Builds just the path; fillSpike or another fill has to follow. The tip may lie off the
    // base's middle, which is how the ice shards lean.
    cairo_move_to(cr, bx - halfWidth, bottom);
    cairo_line_to(cr, tipX, tip);
    cairo_line_to(cr, bx + halfWidth, bottom);
    cairo_close_path(cr);
}

// Colours the current path from tipColour at height tip to baseColour at bottom and then outlines
// the same path. Callers pass the heights they built the path from, so the gradient fits the
// shape.
void fillSpike(cairo_t* cr, Rgb tipColour, Rgb baseColour, double tip, double bottom) {
    fillVertical(cr, tip, bottom, tipColour, baseColour);
    setColour(cr, palette::Outline);
    cairo_set_line_width(cr, 1.2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void gear(cairo_t* cr, double cx, double cy, double radius, double turn, Rgb colour) {
    // A wheel has at least 8 teeth, and more as it grows: radius 10 gives 8 and radius 20 gives
    // 14. The teeth are 5 pixels high at any size.
    const int teeth = std::max(8, static_cast<int>(radius * 0.7));
    const double inner = radius - 5;
    // A fresh path is needed because the loop uses only line_to. With no current point the first
    // call sets the start; otherwise a line would run in from the last shape.
    cairo_new_path(cr);
    for (int i = 0; i < teeth; ++i) {
        const double a = turn + i * 2 * M_PI / teeth, step = 2 * M_PI / teeth;
        // Each tooth is four points: up at 0.15 of the step, along the top to 0.45, down by 0.6,
        // and then the gap until the next tooth. The first and last point of the wheel are joined
        // by the close.
        for (auto [da, rr] : {std::pair{0.0, inner}, {step * 0.15, radius}, {step * 0.45, radius}, {step * 0.6, inner}})
            cairo_line_to(cr, cx + rr * std::cos(a + da), cy + rr * std::sin(a + da));
    }
    cairo_close_path(cr);
    fillFlatInked(cr, colour, 1.5);
    ellipsePath(cr, cx, cy, radius * 0.25, radius * 0.25);
    fillFlatInked(cr, shade(colour, -0.45), 1.2);
}

// Deadly cells, painted in the world's danger colour over a bed at least a foot tall, rising above the cells so
// that no one mistakes them for a floor, with a warning glow over them.
void hazards(cairo_t* cr, const StageLook& look, const StageMap& map) {
    // Each rectangle of deadly cells is painted on its own: the glow, the bed, then the look's
    // hazard inside a clip, and a dark line along the bed's top. The shapes in the cases share the
    // heights bottom, bed and tips.
    CellMask deadly = CellMask::of(map, [](CellCode c) { return c == CellCode::Deadly; });
    const Rgb danger = look.danger;
    for (const CellRect& r : rectsOf(deadly)) {
        const double x0 = r.x1 * Cell, x1 = (r.x2 + 1) * Cell, top = r.y1 * Cell, bottom = (r.y2 + 1) * Cell;
        // The bed takes half of the cells' height but never less than FootHeight, so a very flat
        // hazard is still seen beside a foot.
        const double bed = std::max<double>(FootHeight, (bottom - top) * 0.5);
        // The tips are measured from whichever is higher, the cells' top or the bed's top. In a
        // flat hazard the bed stands above its cells and the tips rise with it.
        const double tips = std::min(top, bottom - bed) - 9;  // the art rises 9 pixels over the bed
        // The glow, rising from the hazard into the air above it.
        cairo_rectangle(cr, x0, tips - 14, x1 - x0, bottom - tips + 14);
        // The glow has no strength 14 pixels above the tips and grows to 0.55 at the bed's top.
        // Below that it keeps its last colour, where the solid bed covers it.
        cairo_pattern_t* glow = cairo_pattern_create_linear(0, tips - 14, 0, bottom - bed);
        cairo_pattern_add_color_stop_rgba(glow, 0, danger.r, danger.g, danger.b, 0.0);
        cairo_pattern_add_color_stop_rgba(glow, 1, danger.r, danger.g, danger.b, 0.55);
        cairo_set_source(cr, glow);
        cairo_fill(cr);
        cairo_pattern_destroy(glow);
        // The bed.
        cairo_rectangle(cr, x0 - 0.5, bottom - bed, x1 - x0 + 1, bed);
        setColour(cr, danger);
        cairo_fill(cr);
        cairo_save(cr);
        // The clip ends at the hazard's sides and 2 pixels over the tips, so the cases may start
        // shapes before x0 and run on past x1. The outlines at the tips keep their width.
        cairo_rectangle(cr, x0 - 0.5, tips - 2, x1 - x0 + 1, bottom - tips + 2);
        cairo_clip(cr);
        switch (look.hazard) {
            case HazardKind::Spikes:
                // Spikes stand every 6 pixels and are 6.4 wide, so their feet touch and leave no
                // gap to step into. Their base lies a pixel inside the bed.
                for (double x = x0 + 3; x < x1; x += 6) {
                    const double tip = tips + 3 * hash01(static_cast<int>(x), r.y1, 51);
                    spikePath(cr, x, 3.2, bottom - bed + 1, x, tip);
                    fillSpike(cr, Rgb{0.96, 0.96, 0.98}, Rgb{0.46, 0.47, 0.54}, tip, bottom - bed);
                }
                break;
            case HazardKind::IceShards:
                for (double x = x0 + 3; x < x1; x += 5) {
                    const int k = static_cast<int>(x);
                    // Shards vary more than spikes: up to 6 pixels in height and 2 to either side
                    // at the tip. Two seeds keep the height and the lean independent.
                    const double tip = tips + 6 * hash01(k, r.y1, 52), lean = (hash01(k, r.y1, 53) - 0.5) * 4;
                    spikePath(cr, x, 3, bottom - bed + 1, x + lean, tip);
                    fillSpike(cr, Rgb{0.94, 0.99, 1.0}, Rgb{0.52, 0.76, 0.92}, tip, bottom - bed);
                }
                break;
            case HazardKind::Gears: {
                // Half-sunk wheels whose teeth stand up over the bed.
                const double radius = bottom - tips - 2;
                // Counts the wheels. Each one is turned 0.4 further than the last and the colour
                // alternates, so overlapping wheels can be told apart.
                int n = 0;
                // The centre lies 2 pixels above the bottom and the radius is the height left up
                // to the tips, so the highest teeth just reach them. A step of 1.45 radii makes
                // neighbours overlap.
                for (double cx = x0 + radius * 0.5; cx < x1 + radius; cx += radius * 1.45, ++n)
                    gear(cr, cx, bottom - 2, radius, n * 0.4, n % 2 ? shade(danger, 0.08) : danger);
                break;
            }
            case HazardKind::Cables: {
                // Cables coiled on the bed.
                for (int k = 0; k < 2; ++k) {
                    const double y = bottom - bed - 1 - 4 * k;
                    cairo_move_to(cr, x0 - 2, y);
                    for (double x = x0; x <= x1 + 2; x += 4)
                        cairo_line_to(cr, x, y + 2 * std::sin(x / 13.0 + k * 2));
                    setColour(cr, palette::Outline);
                    cairo_set_line_width(cr, 5.5);
                    // The wide dark stroke keeps the path, and the narrower coloured one follows
                    // on top. A pixel of the dark one remains on each side as the cable's outline.
                    cairo_stroke_preserve(cr);
                    setColour(cr, k == 1 ? shade(danger, -0.3) : shade(danger, -0.15));
                    cairo_set_line_width(cr, 3.5);
                    cairo_stroke(cr);
                }
                // Sparks jumping up from the cables.
                for (double x = x0 + 6; x < x1 - 2; x += 14) {
                    // The spark's corners are set as parts of the height between the bed and the
                    // tips, so its zigzag fits a bed of any height.
                    const double h = bottom - bed - tips;
                    cairo_move_to(cr, x, bottom - bed);
                    cairo_line_to(cr, x + 3, bottom - bed - h * 0.4);
                    cairo_line_to(cr, x - 2, bottom - bed - h * 0.6);
                    cairo_line_to(cr, x + 2, tips);
                    setColour(cr, Rgb{1.0, 1.0, 0.85});
                    cairo_set_line_width(cr, 1.6);
                    cairo_stroke(cr);
                }
                break;
            }
            case HazardKind::Molten: {
                // The pool's crust, dark plates with bright cracks between them, and splashes leaping up.
                const double surface = bottom - bed;
                for (double x = x0; x < x1; x += 11) {
                    // Plates are 6 to 9 pixels wide in steps of 11, so at least 2 pixels of the
                    // bright bed stay open between them as cracks.
                    const double w = 6 + 3 * hash01(static_cast<int>(x), r.y1, 56);
                    roundedRectPath(cr, x + 1.5, surface + 2, w, bed * 0.35, 2);
                    setColour(cr, shade(danger, -0.45), 0.85);
                    cairo_fill(cr);
                }
                cairo_move_to(cr, x0 - 2, surface);
                // The hot surface is a shallow wave that stays between 3 pixels and 0 above the
                // bed. The hazard's row shifts its phase, so pools at different heights do not
                // match.
                for (double x = x0; x <= x1 + 2; x += 3)
                    cairo_line_to(cr, x, surface - 1.5 + 1.5 * std::sin(x / 7.0 + r.y1));
                setColour(cr, Rgb{1.0, 0.92, 0.45});
                cairo_set_line_width(cr, 2.2);
                cairo_stroke(cr);
                for (double x = x0 + 5; x < x1 - 2; x += 13) {
                    const double tip = tips + 4 * hash01(static_cast<int>(x), r.y1, 57);
                    cairo_move_to(cr, x - 3, surface);
                    // Both sides curve inwards to a thin point, like a drop being pulled up, while
                    // the foot stays 6 pixels wide on the surface.
                    cairo_curve_to(cr, x - 2, surface - 4, x - 1, tip + 3, x, tip);
                    cairo_curve_to(cr, x + 1, tip + 3, x + 2, surface - 4, x + 3, surface);
                    cairo_close_path(cr);
                    fillSpike(cr, Rgb{1.0, 0.95, 0.55}, danger, tip, surface);
                    ellipsePath(cr, x + 5, tip + 2, 1.4, 1.4);
                    setColour(cr, Rgb{1.0, 0.85, 0.30});
                    cairo_fill(cr);
                }
                break;
            }
            case HazardKind::Acid: {
                // A pool of acid, its surface rising in waves and bubbles breaking out of it.
                const double surface = tips + 5;
                // The acid fills everything from its surface, 5 pixels under the tips, down to the
                // bottom, and so covers the bed painted before. Its sides lie a pixel outside the
                // clip, which hides their outline.
                cairo_move_to(cr, x0 - 1, bottom);
                cairo_line_to(cr, x0 - 1, surface);
                for (double x = x0; x <= x1 + 1; x += 3)
                    cairo_line_to(cr, x, surface + 2.5 * std::sin(x / 7.0 + r.y1));
                cairo_line_to(cr, x1 + 1, bottom);
                cairo_close_path(cr);
                fillSpike(cr, shade(danger, 0.1), shade(danger, -0.1), surface, bottom);
                for (double x = x0 + 5; x < x1 - 3; x += 9) {
                    const double b = hash01(static_cast<int>(x), r.y1, 64);
                    // One number sets both height and size: at 0 a bubble sits just under the
                    // surface with radius 4, and at 1 it is deep down with radius 1.5. Bubbles
                    // thus seem to swell as they rise.
                    const double by = surface + 2 + (bottom - surface - 6) * b, br = 1.5 + 2.5 * (1 - b);
                    ellipsePath(cr, x + 3 * hash01(static_cast<int>(x), r.y1, 65), by, br, br);
                    setColour(cr, shade(danger, 0.6));
                    cairo_fill_preserve(cr);
                    setColour(cr, shade(danger, -0.5));
                    cairo_set_line_width(cr, 0.9);
                    cairo_stroke(cr);
                }
                break;
            }
            case HazardKind::Thorns:
                // A bramble: a thick stem along the bed with curved thorns standing up from it.
                for (double x = x0 + 3; x < x1; x += 6) {
                    const double tip = tips + 3 * hash01(static_cast<int>(x), r.y1, 56);
                    // The lean moves the tip by up to 2.5 pixels to either side, and the control
                    // points near the tip move with it, so the thorn bends and does not merely
                    // tilt.
                    const double lean = (hash01(static_cast<int>(x), r.y1, 57) - 0.5) * 5;
                    cairo_move_to(cr, x - 3, bottom - bed + 1);
                    cairo_curve_to(cr, x - 1, bottom - bed - 3, x + lean - 1, tip + 3, x + lean, tip);
                    cairo_curve_to(cr, x + lean + 1, tip + 4, x + 1, bottom - bed - 2, x + 3, bottom - bed + 1);
                    cairo_close_path(cr);
                    fillSpike(cr, Rgb{1.0, 0.86, 0.94}, shade(danger, -0.35), tip, bottom - bed);
                }
                // The stem comes after the thorns and covers their feet along the bed.
                cairo_move_to(cr, x0 - 1, bottom - bed + 1);
                for (double x = x0; x <= x1 + 1; x += 4)
                    cairo_line_to(cr, x, bottom - bed + 1 + 1.5 * std::sin(x / 9.0));
                setColour(cr, Rgb{0.30, 0.42, 0.20});
                cairo_set_line_width(cr, 3.5);
                cairo_stroke(cr);
                break;
            case HazardKind::Stakes:
                // The embers are spread through the bed between 0.2 and 0.7 of its height. They go
                // before the stakes, which stand in front of them.
                for (double x = x0 + 2; x < x1; x += 7) {
                    const double ember = hash01(static_cast<int>(x), r.y1, 54);
                    ellipsePath(cr, x + 3, bottom - bed * (0.2 + 0.5 * ember), 1.6, 1.4);
                    setColour(cr, Rgb{1.0, 0.88, 0.40});
                    cairo_fill(cr);
                }
                for (double x = x0 + 4; x < x1; x += 8) {
                    const double tip = tips + 3 * hash01(static_cast<int>(x), r.y1, 55);
                    // A stake keeps its full width up to 6 pixels below the tip and only then
                    // narrows, which tells it from a spike.
                    cairo_move_to(cr, x - 2.6, bottom - bed + 1);
                    cairo_line_to(cr, x - 2.6, tip + 6);
                    cairo_line_to(cr, x, tip);
                    cairo_line_to(cr, x + 2.6, tip + 6);
                    cairo_line_to(cr, x + 2.6, bottom - bed + 1);
                    cairo_close_path(cr);
                    fillSpike(cr, Rgb{0.92, 0.80, 0.58}, Rgb{0.48, 0.30, 0.16}, tip, bottom - bed);
                }
                break;
        }
        cairo_restore(cr);
        // This line is drawn without the clip and after the hazard, so the top of the bed stays
        // readable across whatever was painted there.
        cairo_move_to(cr, x0 - 0.5, bottom - bed);
        cairo_line_to(cr, x1 + 0.5, bottom - bed);
        setColour(cr, shade(danger, -0.5));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
}

void laddersAndTops(cairo_t* cr, const StageMap& map) {
    CellMask tops = CellMask::of(map, [](CellCode c) { return c == CellCode::LadderTop; });
    CellMask rungs = CellMask::of(map, [](CellCode c) { return c == CellCode::Ladder; });
    for (const CellRect& r : rectsOf(rungs)) {
        // A ladder over rows 5 to 9 normally begins at y = 50. With a LadderTop cell in row 4 it
        // begins at 40 - 8 = 32, above the planks. Only the cell over the ladder's left column is
        // asked.
        double top = r.y1 * Cell;
        // A ladder topped by a plank floor shows its rails above the planks, to hold on to.
        if (tops.at(r.x1, r.y1 - 1)) top = (r.y1 - 1) * Cell - 8;
        // Ladders are painted before the planks, so the planks cross in front of the rails.
        ladder(cr, r.x1 * Cell, top, (r.y2 + 1) * Cell, (r.x2 - r.x1 + 1) * Cell, 10);
    }
    const Rgb wood{0.74, 0.52, 0.30};
    for (const CellRect& r : rectsOf(tops)) {
        // Each row of a taller patch of LadderTop cells gets a plank floor of its own, 7 pixels
        // thick, with a pixel of overhang at both ends.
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
        // The middle between the outer edges, again with the last cell included: columns 4 to 5
        // give (4 + 5 + 1) * 10 / 2 = 50.
        const double cx = (r.x1 + r.x2 + 1) * Cell / 2, cy = (r.y1 + r.y2 + 1) * Cell / 2;
        // The board is round and has to fit the shorter side, less 1.5 pixels for its outline. Two
        // cells by two give a radius of 8.5 and a single cell 3.5; it is never below 3.
        const double radius = std::max(3.0, std::min(r.x2 - r.x1 + 1, r.y2 - r.y1 + 1) * Cell / 2 - 1.5);
        const Rgb rings[] = {palette::Berry, palette::Cream, palette::Berry};
        for (int i = 0; i < 3; ++i) {
            // The rings shrink to 0.7 and 0.4 of the radius and are painted from the outside in.
            // The outer one gets the thicker line, as the board's rim.
            ellipsePath(cr, cx, cy, radius * (1 - i * 0.3), radius * (1 - i * 0.3));
            fillFlatInked(cr, rings[i], i == 0 ? 1.6 : 0.8);
        }
    }
    // Both Mover codes go into one mask, so cells of the two kinds that touch can be merged into
    // one plate without a seam.
    CellMask plates = CellMask::of(map, [](CellCode c) { return c == CellCode::MoverTop || c == CellCode::MovingTop; });
    for (const CellRect& r : rectsOf(plates)) {
        const double x = r.x1 * Cell, y = r.y1 * Cell;
        const double w = (r.x2 - r.x1 + 1) * Cell, h = (r.y2 - r.y1 + 1) * Cell;
        roundedRectPath(cr, x + 0.5, y + 0.5, w - 1, h - 1, 2);
        fillInked(cr, Rgb{0.60, 0.64, 0.70}, 1.6);
        // Rivets run along the top edge alone, every 10 pixels, which puts one in each cell of the
        // plate.
        for (double rx = x + 4; rx < x + w - 2; rx += 10) {
            ellipsePath(cr, rx, y + 3.5, 1.2, 1.2);
            setColour(cr, shade(palette::Stone, -0.5));
            cairo_fill(cr);
        }
    }
}

}  // namespace

// Turns a Stage's map, look and decorations into the finished pixels. The calls run from the back
// to the front, and moving one changes what covers what.
BackgroundFile paintStageBackground(const StageSource& source) {
    const StageMap& map = source.map;
    // The result of findStageLook is used at once without a test, so source.look has to name an
    // existing look by the time this is called.
    const StageLook& look = *findStageLook(source.look);
    const int width = map.cols * 10, height = map.rows * 10;
    Canvas canvas(width, height);
    cairo_t* cr = canvas.cr();
    // The row serves twice: it is the horizon that the hills stand on and the level below which
    // open cells count as underground. Using one value keeps the sky and the chasms in agreement.
    const int ground = groundRow(map);
    const CellMask space = undergroundOf(map, ground, look.sky);
    if (look.sky) {
        skyAndHills(cr, look, width, height, ground * Cell);
    } else {
        // A world without sky has all its open cells in the space mask, so openSpace will cover
        // them. This plain coat shows where the rounded corners of the rock leave a sliver between
        // the layers.
        setColour(cr, look.spaceBottom);
        cairo_paint(cr);
    }
    // These decorations come before the open space and the rock, which then cover their lower
    // parts. The matching loop near the end takes the others, so each decoration is painted once.
    for (const Decoration& d : source.decor)
        if (decorationStandsBehind(d.style)) paintDecoration(cr, d);
    // The space comes before the water and the rock because it is clipped to square corners, and
    // the rock's rounded outline has to lie over its edge.
    openSpace(cr, look, space, height);
    water(cr, map);
    rock(cr, look, map, space);
    // The edges come right after the rock, whose outline they cover, and before walls, hazards and
    // ladders, which stand on the floors and must not have grass painted over them.
    floorEdges(cr, look, map, space);
    walls(cr, look, map);
    hazards(cr, look, map);
    laddersAndTops(cr, map);
    boardsAndPlates(cr, map);
    for (const Decoration& d : source.decor)
        if (!decorationStandsBehind(d.style)) paintDecoration(cr, d);
    Bitmap bitmap = canvas.toBitmap(0x000000);
    BackgroundFile background;
    background.width = bitmap.width;
    background.height = bitmap.height;
    // The size is copied first and the pixels are moved, not copied, as they are the whole Stage's
    // picture. The bitmap is not used after this.
    background.pixels = std::move(bitmap.pixels);
    return background;
}

}  // namespace blixes
