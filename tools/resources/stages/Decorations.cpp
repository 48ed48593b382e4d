/*
 * Paints small scenery pieces on a stage with cairo, each by its own function in the unnamed
 * namespace and chosen by style name in paintDecoration. That function turns the map cell into a
 * ground point (x, y), and the shapes are built upwards from it, which means subtracting from y
 * because cairo's y grows downwards. Parts are painted back to front, so the order of fills within
 * a function decides what covers what. Variation comes from hash01 on a seed made from the cell,
 * so the same map gives the same picture. Most pieces multiply their measurements by a scale s,
 * while a few offsets stay in plain pixels.
 */
#include "resources/stages/Decorations.h"

#include <cmath>

#include "resources/interface/Heroes.h"
#include "resources/interface/Scenery.h"
#include "resources/stages/CellRegions.h"

namespace blixes::art {
namespace {

// Bark is shared by both trees and the signpost, Foliage by the leafy tree and the bush, so
// changing either recolours several styles.
constexpr Rgb Bark{0.52, 0.33, 0.20};
constexpr Rgb Foliage{0.36, 0.64, 0.28};

// The trunk's foot reaches 8 pixels below y whatever the scale, so it runs into the ground instead
// of ending on its edge.
void leafyTree(cairo_t* cr, double x, double y, double s, int seed) {
    cairo_move_to(cr, x - 7 * s, y + 8);
    cairo_curve_to(cr, x - 5 * s, y - 30 * s, x - 6 * s, y - 52 * s, x - 4 * s, y - 70 * s);
    cairo_line_to(cr, x + 4 * s, y - 70 * s);
    cairo_curve_to(cr, x + 6 * s, y - 52 * s, x + 5 * s, y - 30 * s, x + 8 * s, y + 8);
    cairo_close_path(cr);
    fillInked(cr, Bark, 2);
    // Each row is the x offset, y offset and radius of one clump of leaves; later rows overlap
    // earlier ones and the top of the trunk.
    const double puffs[][3] = {{-22, -78, 24}, {20, -80, 22}, {0, -100, 28}, {-10, -70, 20}, {14, -66, 18}};
    for (const auto& p : puffs) {
        ellipsePath(cr, x + p[0] * s, y + p[1] * s, p[2] * s, p[2] * s * 0.92);
        // The x offset serves as the hash key, so a new row needs an offset of its own to get its
        // own tint. The result lies between -0.075 and 0.075. The last argument differs for each
        // use of hash01 here, which keeps tints and berry positions independent.
        fillInked(cr, shade(Foliage, (hash01(seed, static_cast<int>(p[0]), 61) - 0.5) * 0.15), 2);
    }
    for (int i = 0; i < 5; ++i) {
        // Berries land within 25 * s either side of the trunk and 70 to 106 * s above the ground,
        // inside the height of the crown, and are painted last to lie on top of it.
        double ax = x + (hash01(seed, i, 62) - 0.5) * 50 * s, ay = y - (70 + hash01(seed, i, 63) * 36) * s;
        ellipsePath(cr, ax, ay, 3.2 * s, 3.2 * s);
        fillInked(cr, palette::Berry, 1.2);
    }
}

void pine(cairo_t* cr, double x, double y, double s) {
    roundedRectPath(cr, x - 4 * s, y - 26 * s, 8 * s, 26 * s + 6, 2);
    fillInked(cr, Bark, 1.8);
    for (int tier = 0; tier < 3; ++tier) {
        // Tiers go from the bottom up, each narrower than the last. At scale 1, tier 0 spans
        // heights 20 to 60 with a half width of 30 and tier 1 spans 46 to 86 with 23, so each tier
        // covers the tip of the one below by 14.
        double base = y - (20 + tier * 26) * s, half = (30 - tier * 7) * s, tip = base - 40 * s;
        cairo_move_to(cr, x - half, base);
        cairo_curve_to(cr, x - half * 0.5, base - 6 * s, x - half * 0.3, tip + 14 * s, x, tip);
        cairo_curve_to(cr, x + half * 0.3, tip + 14 * s, x + half * 0.5, base - 6 * s, x + half, base);
        cairo_close_path(cr);
        fillInked(cr, shade(Rgb{0.22, 0.50, 0.34}, tier * 0.06), 2);
    }
}

void bush(cairo_t* cr, double x, double y, double s, int seed) {
    const double puffs[][3] = {{-14, -10, 11}, {13, -10, 10}, {0, -17, 13}};
    for (const auto& p : puffs) {
        ellipsePath(cr, x + p[0] * s, y + p[1] * s + 2, p[2] * s, p[2] * s * 0.85);
        fillInked(cr, shade(Foliage, 0.05), 1.8);
    }
    for (int i = 0; i < 4; ++i) {
        // Berries are scattered up to 15 * s sideways and 6 to 20 * s above the ground, after the
        // leaves so that they stay visible.
        ellipsePath(cr, x + (hash01(seed, i, 64) - 0.5) * 30 * s, y - (6 + hash01(seed, i, 65) * 14) * s, 2.4 * s,
                    2.4 * s);
        fillInked(cr, palette::Tangerine, 1.0);
    }
}

void flowers(cairo_t* cr, double x, double y, double s, int seed) {
    const Rgb petals[] = {palette::Rose, palette::Sun, Rgb{0.70, 0.62, 0.92}};
    for (int i = 0; i < 4; ++i) {
        // The stems stand 7 * s apart around x, at -10.5, -3.5, 3.5 and 10.5 for scale 1, each
        // shifted by up to 1.5 pixels so that the row looks less regular.
        double fx = x + (i - 1.5) * 7 * s + (hash01(seed, i, 66) - 0.5) * 3;
        double fy = y - (7 + hash01(seed, i, 67) * 8) * s;
        cairo_move_to(cr, fx, y + 1);
        cairo_line_to(cr, fx, fy);
        setColour(cr, shade(palette::Leaf, -0.3));
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
        // The seed rotates the colours between neighbouring patches. It must not be negative,
        // because % keeps the sign and would index before the array. With three colours and four
        // flowers, the first and last match.
        Rgb p = petals[(seed + i) % 3];
        for (int k = 0; k < 5; ++k) {
            double a = k * 2 * M_PI / 5;
            ellipsePath(cr, fx + std::cos(a) * 2.6 * s, fy + std::sin(a) * 2.6 * s, 2 * s, 2 * s);
            fillInked(cr, p, 0.8);
        }
        // The centre comes after the petals because it covers their inner ends.
        ellipsePath(cr, fx, fy, 1.5 * s, 1.5 * s);
        setColour(cr, palette::Sun);
        cairo_fill(cr);
    }
}

void mushrooms(cairo_t* cr, double x, double y, double s) {
    // Each row is the x offset, stem height and cap radius of one mushroom.
    const double caps[][3] = {{-8, 12, 9}, {5, 17, 11}, {14, 9, 7}};
    for (const auto& m : caps) {
        double mx = x + m[0] * s, h = m[1] * s, r = m[2] * s;
        roundedRectPath(cr, mx - r * 0.3, y - h, r * 0.6, h + 1, 2);
        fillInked(cr, palette::Cream, 1.3);
        cairo_move_to(cr, mx - r, y - h + 2);
        // Both control points sit straight above the cap's ends, which makes its sides start
        // upright. A cubic curve reaches only three quarters of the way to such points: for the
        // middle mushroom at scale 1 (height 17, radius 11) the cap peaks about 25.6 above the
        // ground, not 29.1.
        cairo_curve_to(cr, mx - r, y - h - r * 1.1, mx + r, y - h - r * 1.1, mx + r, y - h + 2);
        cairo_close_path(cr);
        fillInked(cr, palette::Tangerine, 1.5);
        ellipsePath(cr, mx - r * 0.35, y - h - r * 0.35, r * 0.18, r * 0.14);
        setColour(cr, palette::Cream);
        cairo_fill(cr);
    }
}

void crystals(cairo_t* cr, double x, double y, double s) {
    // Each row is the x offset, height and tilt in radians; a negative tilt leans the shard to the
    // left.
    const double shards[][3] = {{-9, 22, -0.25}, {0, 32, 0.0}, {9, 20, 0.3}};
    for (const auto& c : shards) {
        cairo_save(cr);
        // Moving the origin to the shard's foot before rotating makes it tilt about that foot. The
        // save and restore around each shard stop the moves and tilts from adding up.
        cairo_translate(cr, x + c[0] * s, y + 1);
        cairo_rotate(cr, c[2]);
        double h = c[1] * s, w = 5 * s;
        cairo_move_to(cr, -w, 0);
        cairo_line_to(cr, -w, -h * 0.75);
        cairo_line_to(cr, 0, -h);
        cairo_line_to(cr, w, -h * 0.75);
        cairo_line_to(cr, w, 0);
        cairo_close_path(cr);
        fillInked(cr, Rgb{0.55, 0.85, 0.90}, 1.5);
        cairo_move_to(cr, 0, -h + 3);
        cairo_line_to(cr, 0, -2);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
}

void hourglass(cairo_t* cr, double x, double y, double s) {
    const Rgb brass{0.86, 0.66, 0.28}, glass{0.86, 0.94, 0.96}, sand{0.94, 0.80, 0.48};
    for (double dx : {-11.0, 9.0}) {
        roundedRectPath(cr, x + dx * s, y - 44 * s, 2.5 * s, 40 * s, 1);
        fillInked(cr, brass, 1.3);
    }
    // The outline runs down the left side, across the base and up the right, narrowing from 9 * s
    // to 1.5 * s either side of the centre at the neck, 24 * s above the ground.
    cairo_move_to(cr, x - 9 * s, y - 40 * s);
    cairo_curve_to(cr, x - 9 * s, y - 28 * s, x - 1.5 * s, y - 26 * s, x - 1.5 * s, y - 24 * s);
    cairo_curve_to(cr, x - 1.5 * s, y - 22 * s, x - 9 * s, y - 20 * s, x - 9 * s, y - 8 * s);
    cairo_line_to(cr, x + 9 * s, y - 8 * s);
    cairo_curve_to(cr, x + 9 * s, y - 20 * s, x + 1.5 * s, y - 22 * s, x + 1.5 * s, y - 24 * s);
    cairo_curve_to(cr, x + 1.5 * s, y - 26 * s, x + 9 * s, y - 28 * s, x + 9 * s, y - 40 * s);
    cairo_close_path(cr);
    fillFlatInked(cr, glass, 1.3);
    cairo_move_to(cr, x - 7 * s, y - 8.5 * s);
    cairo_curve_to(cr, x - 4 * s, y - 16 * s, x + 4 * s, y - 16 * s, x + 7 * s, y - 8.5 * s);
    cairo_close_path(cr);
    setColour(cr, sand);
    cairo_fill(cr);
    // The two plates are painted last to hide the ends of the posts and the rims of the glass.
    for (double top : {y - 48 * s, y - 6 * s}) {
        roundedRectPath(cr, x - 14 * s, top, 28 * s, 6 * s, 2);
        fillInked(cr, brass, 1.5);
    }
}

void pipes(cairo_t* cr, double x, double y, double s) {
    const Rgb paint[] = {Rgb{0.30, 0.52, 0.46}, Rgb{0.62, 0.32, 0.24}, Rgb{0.38, 0.44, 0.58}};
    for (int i = 0; i < 3; ++i) {
        // Pipes get shorter from left to right: 54, 45 and 36 at scale 1. The bands around them
        // are placed from each pipe's own height and stick out 1.5 * s on either side.
        const double px = x + (i - 1) * 9 * s, h = (54 - i * 9) * s;
        roundedRectPath(cr, px - 3.5 * s, y - h, 7 * s, h + 1, 2);
        fillInked(cr, paint[i], 1.4);
        for (double fy : {y - h + 4 * s, y - h * 0.45}) {
            roundedRectPath(cr, px - 5 * s, fy, 10 * s, 3 * s, 1);
            fillInked(cr, Rgb{0.66, 0.68, 0.70}, 1.1);
        }
    }
}

void crates(cairo_t* cr, double x, double y, double s) {
    const Rgb wood{0.72, 0.54, 0.32};
    auto crate = [&](double cx, double bottom, double size) {
        cairo_rectangle(cr, cx - size / 2, bottom - size, size, size);
        fillInked(cr, wood, 1.6);
        // The diagonal brace and the inset frame form one path and share a single stroke. The 2
        // pixel inset is not scaled, so a crate must be larger than 4 pixels for the frame to have
        // a size.
        cairo_move_to(cr, cx - size / 2 + 2, bottom - size + 2);
        cairo_line_to(cr, cx + size / 2 - 2, bottom - 2);
        cairo_rectangle(cr, cx - size / 2 + 2, bottom - size + 2, size - 4, size - 4);
        setColour(cr, shade(wood, -0.4));
        cairo_set_line_width(cr, 1.3);
        cairo_stroke(cr);
    };
    crate(x - 9 * s, y, 18 * s);
    crate(x + 10 * s, y, 16 * s);
    // The top crate's base is raised by 18 * s, the size of the left crate it rests on; change the
    // two together.
    crate(x - 1 * s, y - 18 * s, 15 * s);
}

void timbers(cairo_t* cr, double x, double y, double s) {
    const Rgb wood{0.56, 0.38, 0.22};
    for (double dx : {-22.0, 18.0}) {
        roundedRectPath(cr, x + dx * s, y - 70 * s, 5 * s, 70 * s + 1, 1.5);
        fillInked(cr, shade(wood, dx < 0 ? 0.0 : -0.05), 1.5);
    }
    // The beam starts above the posts and overlaps their tops by 1 * s, so it is painted after
    // them to cover the joint.
    roundedRectPath(cr, x - 28 * s, y - 76 * s, 56 * s, 7 * s, 1.5);
    fillInked(cr, shade(wood, 0.08), 1.5);
}

// A smith's anvil on its wooden block, a hammer leaning against it.
void anvil(cairo_t* cr, double x, double y, double s) {
    const Rgb wood{0.52, 0.34, 0.20}, iron{0.30, 0.30, 0.33};
    roundedRectPath(cr, x - 9 * s, y - 14 * s, 18 * s, 14 * s + 1, 2);
    fillInked(cr, wood, 1.5);
    // The body starts at the tip of the left end, follows the flat top to the rounded right end,
    // then narrows to the waist and widens to a foot that rests on the block's top, 14 * s up.
    cairo_move_to(cr, x - 22 * s, y - 26 * s);
    cairo_line_to(cr, x + 14 * s, y - 26 * s);
    cairo_curve_to(cr, x + 20 * s, y - 26 * s, x + 22 * s, y - 22 * s, x + 14 * s, y - 20 * s);
    cairo_line_to(cr, x + 6 * s, y - 20 * s);
    cairo_line_to(cr, x + 8 * s, y - 14 * s);
    cairo_line_to(cr, x - 8 * s, y - 14 * s);
    cairo_line_to(cr, x - 6 * s, y - 20 * s);
    cairo_curve_to(cr, x - 14 * s, y - 20 * s, x - 18 * s, y - 22 * s, x - 22 * s, y - 26 * s);
    cairo_close_path(cr);
    fillInked(cr, iron, 1.6);
    cairo_move_to(cr, x - 20 * s, y - 25 * s);
    cairo_line_to(cr, x + 12 * s, y - 25 * s);
    setColour(cr, shade(iron, 0.8));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    roundedRectPath(cr, x + 11 * s, y - 18 * s, 3 * s, 18 * s, 1);
    fillInked(cr, wood, 1.2);
    // The hammer's head follows its handle to cover the handle's upper end, and both follow the
    // anvil to stand in front of it.
    roundedRectPath(cr, x + 7 * s, y - 22 * s, 11 * s, 5 * s, 1);
    fillInked(cr, iron, 1.2);
}

// A goblin war banner on a pole: a ragged cloth with a skull-white eye.
void banner(cairo_t* cr, double x, double y, double s) {
    roundedRectPath(cr, x - 1.5 * s, y - 80 * s, 3 * s, 80 * s + 1, 1);
    fillInked(cr, Rgb{0.44, 0.30, 0.20}, 1.3);
    // The cloth hangs from the pole's right edge; its lower edge zigzags between 38 and 46 * s
    // above the ground to look torn.
    cairo_move_to(cr, x + 1.5 * s, y - 76 * s);
    cairo_line_to(cr, x + 28 * s, y - 76 * s);
    cairo_line_to(cr, x + 28 * s, y - 40 * s);
    cairo_line_to(cr, x + 21 * s, y - 46 * s);
    cairo_line_to(cr, x + 15 * s, y - 38 * s);
    cairo_line_to(cr, x + 8 * s, y - 45 * s);
    cairo_line_to(cr, x + 1.5 * s, y - 40 * s);
    cairo_close_path(cr);
    fillInked(cr, Rgb{0.62, 0.22, 0.30}, 1.4);
    ellipsePath(cr, x + 15 * s, y - 62 * s, 6 * s, 4 * s);
    fillInked(cr, Rgb{0.94, 0.92, 0.84}, 1.1);
    ellipsePath(cr, x + 15 * s, y - 62 * s, 2 * s, 2 * s);
    setColour(cr, palette::Outline);
    cairo_fill(cr);
}

// A rack of goblin spears leaning on a trestle.
void spears(cairo_t* cr, double x, double y, double s) {
    for (int i = 0; i < 4; ++i) {
        const double bx = x - 15 * s + i * 10 * s, tx = bx + 4 * s;
        cairo_move_to(cr, bx, y);
        cairo_line_to(cr, tx, y - 58 * s);
        setColour(cr, palette::Outline);
        cairo_set_line_width(cr, 3.4 * s);
        cairo_stroke(cr);
        // cairo_stroke clears the path, so the same line is built again for the wood. The narrower
        // stroke over the dark one leaves a border of 0.8 * s on each side.
        cairo_move_to(cr, bx, y);
        cairo_line_to(cr, tx, y - 58 * s);
        setColour(cr, Rgb{0.60, 0.44, 0.26});
        cairo_set_line_width(cr, 1.8 * s);
        cairo_stroke(cr);
        cairo_move_to(cr, tx - 3 * s, y - 56 * s);
        cairo_line_to(cr, tx + 0.5 * s, y - 70 * s);
        cairo_line_to(cr, tx + 3 * s, y - 56 * s);
        cairo_close_path(cr);
        fillInked(cr, Rgb{0.74, 0.76, 0.80}, 1.1);
    }
    roundedRectPath(cr, x - 20 * s, y - 24 * s, 40 * s, 5 * s, 1.5);
    fillInked(cr, Rgb{0.50, 0.34, 0.20}, 1.3);
}

// A stone tablet standing on the ground, carved with the Blixes in a row: an order the world shows the player.
void tablet(cairo_t* cr, double x, double y, const nlohmann::json& figures) {
    // The slab widens by 22 pixels for each figure, and nothing here scales. Three figures give a
    // width of 80 and stand at x - 26, x - 4 and x + 18; an empty list still paints a blank slab
    // 14 wide.
    const double n = static_cast<double>(figures.size()), w = 22 * n + 14, h = 52;
    const double left = x - w / 2, top = y - h - 4;
    roundedRectPath(cr, left - 3, y - 6, w + 6, 8, 2);
    fillInked(cr, Rgb{0.52, 0.50, 0.48}, 1.4);
    cairo_move_to(cr, left, y - 5);
    cairo_line_to(cr, left, top + 10);
    cairo_curve_to(cr, left, top - 2, left + w, top - 2, left + w, top + 10);
    cairo_line_to(cr, left + w, y - 5);
    cairo_close_path(cr);
    fillInked(cr, Rgb{0.74, 0.72, 0.68}, 1.8);
    roundedRectPath(cr, left + 4, top + 6, w - 8, h - 12, 4);
    setColour(cr, Rgb{0.50, 0.48, 0.46}, 0.6);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    for (std::size_t i = 0; i < figures.size(); ++i) {
        const std::string who = figures[i].get<std::string>();
        const double fx = left + 14 + 22 * static_cast<double>(i), feet = y - 10;
        // A fresh pose for each figure keeps a raised head from carrying over to the next one.
        Pose pose;
        pose.face = Face::Smile;
        pose.lookX = 0;
        // Names must match exactly, and an unknown name leaves its place empty. Each kind of
        // figure has its own scale to fit the slab.
        if (who == "Little Blix") drawLittleBlix(cr, fx, feet, 0.38, pose);
        if (who == "Zureva") drawZureva(cr, fx, feet, 0.36, pose);
        if (who == "Mr Blix") drawMrBlix(cr, fx, feet, 0.34, pose);
        if (who == "Mr Blix head up") {
            pose.headUp = 28;
            drawMrBlix(cr, fx, feet, 0.34, pose);
        }
    }
}

void warningSign(cairo_t* cr, double x, double y) {
    roundedRectPath(cr, x - 2.5, y - 34, 5, 36, 2);
    fillInked(cr, Rgb{0.55, 0.56, 0.58}, 1.5);
    cairo_move_to(cr, x, y - 58);
    cairo_line_to(cr, x + 15, y - 32);
    cairo_line_to(cr, x - 15, y - 32);
    cairo_close_path(cr);
    fillFlatInked(cr, Rgb{0.86, 0.14, 0.12}, 1.8);
    cairo_move_to(cr, x, y - 51);
    cairo_line_to(cr, x + 9.5, y - 35);
    cairo_line_to(cr, x - 9.5, y - 35);
    cairo_close_path(cr);
    setColour(cr, Rgb{1.0, 0.96, 0.86});
    cairo_fill(cr);
    roundedRectPath(cr, x - 1.6, y - 48, 3.2, 8, 1.4);
    setColour(cr, palette::Outline);
    cairo_fill(cr);
    // The dot of the exclamation mark reuses the colour set for the bar, since cairo_fill keeps
    // the current source.
    ellipsePath(cr, x, y - 37.5, 1.7, 1.7);
    cairo_fill(cr);
}

// Both branches paint the board and then leave the arrow as the current path, which the last line
// fills. A new branch must do the same.
void signpost(cairo_t* cr, double x, double y, const std::string& arrow) {
    roundedRectPath(cr, x - 2.5, y - 40, 5, 42, 2);
    fillInked(cr, Bark, 1.6);
    const Rgb board{0.86, 0.68, 0.42};
    if (arrow == "down") {
        roundedRectPath(cr, x - 17, y - 46, 34, 20, 4);
        fillInked(cr, board, 1.8);
        cairo_move_to(cr, x - 5, y - 42);
        cairo_line_to(cr, x + 5, y - 42);
        cairo_line_to(cr, x + 5, y - 37);
        cairo_line_to(cr, x + 9, y - 37);
        cairo_line_to(cr, x, y - 29);
        cairo_line_to(cr, x - 9, y - 37);
        cairo_line_to(cr, x - 5, y - 37);
        cairo_close_path(cr);
    } else {
        // Multiplying the x offsets by d mirrors board and arrow for "left"; any value other than
        // "left" or "down" points right.
        double d = arrow == "left" ? -1 : 1;
        cairo_move_to(cr, x - 16 * d, y - 46);
        cairo_line_to(cr, x + 10 * d, y - 46);
        cairo_line_to(cr, x + 19 * d, y - 36);
        cairo_line_to(cr, x + 10 * d, y - 26);
        cairo_line_to(cr, x - 16 * d, y - 26);
        cairo_close_path(cr);
        fillInked(cr, board, 1.8);
        cairo_move_to(cr, x - 10 * d, y - 38);
        cairo_line_to(cr, x + 2 * d, y - 38);
        cairo_line_to(cr, x + 2 * d, y - 42);
        cairo_line_to(cr, x + 10 * d, y - 36);
        cairo_line_to(cr, x + 2 * d, y - 30);
        cairo_line_to(cr, x + 2 * d, y - 34);
        cairo_line_to(cr, x - 10 * d, y - 34);
        cairo_close_path(cr);
    }
    fillFlatInked(cr, palette::Berry, 1.0);
}

}  // namespace

// Compares the same style strings as paintDecoration, so a renamed tree style has to change in
// both places. Unknown styles give false.
bool decorationStandsBehind(std::string_view style) {
    return style == "tree" || style == "pine";
}

// The ground point is the middle of the cell's top edge: column 12, row 30 gives x = 125, y = 300
// and seed 1602. A style that matches no name paints nothing.
void paintDecoration(cairo_t* cr, const Decoration& d) {
    const double x = d.column * 10 + 5, y = d.row * 10;
    const double s = d.options.contains("scale") ? d.options.at("scale").get<double>() : 1.0;
    const int seed = d.column * 131 + d.row;
    if (d.style == "tree") leafyTree(cr, x, y, s, seed);
    if (d.style == "pine") pine(cr, x, y, s);
    if (d.style == "bush") bush(cr, x, y, s, seed);
    if (d.style == "flowers") flowers(cr, x, y, s, seed);
    if (d.style == "mushrooms") mushrooms(cr, x, y, s);
    if (d.style == "crystals") crystals(cr, x, y, s);
    if (d.style == "hourglass") hourglass(cr, x, y, s);
    if (d.style == "pipes") pipes(cr, x, y, s);
    if (d.style == "crates") crates(cr, x, y, s);
    if (d.style == "timbers") timbers(cr, x, y, s);
    if (d.style == "anvil") anvil(cr, x, y, s);
    if (d.style == "banner") banner(cr, x, y, s);
    if (d.style == "spears") spears(cr, x, y, s);
    // Here "figures" is required, as at() throws when the key is absent, whereas "scale" and
    // "arrow" have defaults. The tablet, warning sign and signpost ignore the scale.
    if (d.style == "tablet") tablet(cr, x, y, d.options.at("figures"));
    if (d.style == "warning") warningSign(cr, x, y);
    if (d.style == "signpost")
        signpost(cr, x, y, d.options.contains("arrow") ? d.options.at("arrow").get<std::string>() : "right");
}

}  // namespace blixes::art
