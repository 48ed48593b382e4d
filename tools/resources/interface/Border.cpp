#include <cmath>
#include <map>
#include <utility>

#include "resources/art/Canvas.h"
#include "resources/interface/Ink.h"
#include "resources/interface/Pictures.h"
#include "resources/interface/Scenery.h"

namespace blixes::art {
namespace {

// The border is a thin ridge: a light and a dark line along the top and the bottom, three columns along the
// sides (the game's own greys 220 / 205 on the left and white / 155 on the right, with the colour K).
// The game draws the corners, then repeats their last points along the top and bottom edges and paints the
// side columns itself from the top-right corner's last point, so each corner ends with the points the edges are
// drawn from. In the corners' own coordinates (the left ones are drawn 2 px left of the box, the right ones 44 px
// from its right edge, the bottom ones 67 px above its bottom):
constexpr int TopLight = 3, TopDark = 4;                       // the top edge's rows
constexpr int BottomLight = 61, BottomDark = 62;               // the bottom edge's rows
constexpr int EdgeFrom = 32;                                   // the column the edges repeat from (box x 30)
constexpr int LeftLight = 5, LeftMid = 6, LeftDark = 7;        // box x 3, 4, 5
constexpr int RightLight = 37, RightMid = 38, RightDark = 39;  // box x W-7, W-6, W-5
constexpr int SideFrom = 4;                 // the first row of the side edges (the top-right corner's last point)
constexpr int SideBevelInBottomCorner = 6;  // the side edges reach the bottom corners' row 5

constexpr std::uint32_t gdi(int r, int g, int b) {
    return static_cast<std::uint32_t>(r) | static_cast<std::uint32_t>(g) << 8 | static_cast<std::uint32_t>(b) << 16;
}
constexpr std::uint32_t Grey220 = gdi(220, 220, 220), Grey205 = gdi(205, 205, 205);
constexpr std::uint32_t Grey155 = gdi(155, 155, 155), White = gdi(255, 255, 255);
constexpr std::uint32_t K = gdi(58, 32, 78);  // deep plum

using Pixels = std::map<std::pair<int, int>, std::uint32_t>;  // (y, x): row by row

void put(Pixels& pixels, int x, int y, std::uint32_t colour) {
    pixels[{y, x}] = colour;
}

// The corner's ornament: a gold medallion with a berry gem and two leaves reaching along the lines, centred at
// (cx, cy) of the corner; mirrorX / mirrorY turn the leaves towards the corner's own two lines.
void ornament(Pixels& pixels, double cx, double cy, bool mirrorX, bool mirrorY) {
    Canvas canvas(44, 67);
    cairo_t* cr = canvas.cr();
    cairo_translate(cr, cx, cy);
    cairo_save(cr);
    cairo_scale(cr, mirrorX ? -1 : 1, mirrorY ? -1 : 1);
    for (int leaf = 0; leaf < 2; ++leaf) {
        cairo_save(cr);
        if (leaf == 1) {
            // The second leaf is the first reflected across the corner's diagonal.
            cairo_matrix_t swap{0, 1, 1, 0, 0, 0};
            cairo_transform(cr, &swap);
        }
        cairo_move_to(cr, 6, -4);
        cairo_curve_to(cr, 10, -10, 17, -10, 19, -8);
        cairo_curve_to(cr, 16, -3, 10, -2, 6, -4);
        cairo_close_path(cr);
        fillInked(cr, palette::Leaf, 1.3);
        cairo_restore(cr);
    }
    cairo_restore(cr);
    ellipsePath(cr, 0, 0, 8.5, 8.5);
    fillInked(cr, palette::Sun, 1.6);
    ellipsePath(cr, 0, 0, 5, 5);
    fillInked(cr, palette::Berry, 1.2);
    ellipsePath(cr, -1.6, -1.8, 1.6, 1.4);
    setColour(cr, Rgb{1, 0.92, 0.92});
    cairo_fill(cr);
    for (const PicturePoint& p : canvas.toFrame().points)
        put(pixels, p.x, p.y, p.colour);
}

std::vector<BorderPoint> toPoints(Pixels pixels, std::initializer_list<std::pair<int, int>> lastOnes) {
    // The edges are drawn from the last points, in the order given.
    std::vector<BorderPoint> points;
    std::vector<BorderPoint> tail;
    for (auto [x, y] : lastOnes) {
        auto it = pixels.find({y, x});
        tail.push_back({x, y, it->second});
        pixels.erase(it);
    }
    for (const auto& [at, colour] : pixels)
        points.push_back({at.second, at.first, colour});
    points.insert(points.end(), tail.begin(), tail.end());
    return points;
}

}  // namespace

BorderFrames borderFrames() {
    BorderFrames border;

    // Top-left: the top edge from the side bevel to the edge's start, the bevel's first row.
    Pixels topLeft;
    for (int x = LeftLight; x <= EdgeFrom; ++x)
        put(topLeft, x, TopLight, Grey220);
    put(topLeft, LeftLight, TopDark, Grey220);
    put(topLeft, LeftMid, TopDark, Grey205);
    for (int x = LeftDark; x <= EdgeFrom; ++x)
        put(topLeft, x, TopDark, K);
    ornament(topLeft, 19, 17, false, false);
    border.frames[0] = toPoints(topLeft, {{EdgeFrom, TopLight}, {EdgeFrom, TopDark}});

    // Top-right: the top edge from local x 0 (where the repeated edge stops) to the side bevel, which begins at
    // row SideFrom; its last point tells the side edges where they go, the one before it their colour K.
    Pixels topRight;
    for (int x = 0; x <= RightMid; ++x)
        put(topRight, x, TopLight, Grey220);
    put(topRight, RightDark, TopLight, Grey155);
    for (int x = 0; x < RightLight; ++x)
        put(topRight, x, TopDark, K);
    for (int y = SideFrom; y <= SideFrom + 1; ++y) {
        put(topRight, RightLight, y, White);
        put(topRight, RightMid, y, Grey155);
        put(topRight, RightDark, y, K);
    }
    ornament(topRight, 25, 17, true, false);
    border.frames[1] = toPoints(topRight, {{RightDark, SideFrom + 1}, {RightDark, SideFrom}});

    // Bottom-left: the side bevel below the rows the side edges reach, then the bottom edge.
    Pixels bottomLeft;
    for (int y = SideBevelInBottomCorner; y < BottomLight; ++y) {
        put(bottomLeft, LeftLight, y, Grey220);
        put(bottomLeft, LeftMid, y, Grey205);
        put(bottomLeft, LeftDark, y, K);
    }
    for (int x = LeftLight; x <= EdgeFrom; ++x)
        put(bottomLeft, x, BottomLight, Grey220);
    put(bottomLeft, LeftLight, BottomDark, Grey155);
    for (int x = LeftMid; x <= EdgeFrom; ++x)
        put(bottomLeft, x, BottomDark, K);
    ornament(bottomLeft, 19, 49, false, true);
    border.frames[2] = toPoints(bottomLeft, {{EdgeFrom, BottomLight}, {EdgeFrom, BottomDark}});

    // Bottom-right: the side bevel, then the bottom edge from local x 0.
    Pixels bottomRight;
    for (int y = SideBevelInBottomCorner; y < BottomLight; ++y) {
        put(bottomRight, RightLight, y, White);
        put(bottomRight, RightMid, y, Grey155);
        put(bottomRight, RightDark, y, K);
    }
    for (int x = 0; x < RightLight; ++x)
        put(bottomRight, x, BottomLight, Grey220);
    put(bottomRight, RightLight, BottomLight, White);
    put(bottomRight, RightMid, BottomLight, Grey155);
    put(bottomRight, RightDark, BottomLight, K);
    for (int x = 0; x <= RightDark; ++x)
        put(bottomRight, x, BottomDark, K);
    ornament(bottomRight, 25, 49, true, true);
    border.frames[3] = toPoints(bottomRight, {});

    // Frame 4 is not part of the border; it stays empty.
    return border;
}

}  // namespace blixes::art
