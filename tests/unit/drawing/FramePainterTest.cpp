#include <gtest/gtest.h>

#include "drawing/FramePainter.h"

namespace blixes {
namespace {

constexpr std::uint32_t Red = 0x0000ff, Green = 0x00ff00, Blue = 0xff0000, Key = 0x804020;

// Corners with known last points: frame 0 ends with Q (32, 4) grey and P (32, 5) key;
// frame 1 ends with K (colour Key) and L (39, 4); frame 2 ends with two points at rows 61, 62.
Picture border() {
    Picture p;
    p.frames.resize(5);
    p.frames[0].points = {{0, 0, Red}, {32, 4, 0xdcdcdc}, {32, 5, Key}};
    p.frames[1].points = {{43, 0, Green}, {0, 0, Key}, {39, 4, Blue}};
    p.frames[2].points = {{0, 66, Red}, {32, 61, 0xdcdcdc}, {32, 62, Key}};
    p.frames[3].points = {{43, 66, Green}};
    return p;
}

TEST(FramePainter, BorderCornersAndEdgesLandWhereTheyShould) {
    Surface s(820, 600, Colour::rgb(1, 1, 1));
    const Point origin{10, 5};
    FramePainter{}.drawBorder(s, origin, border(), 800, 580);
    auto at = [&](int x, int y) { return s.pixelAt(origin.x + x, origin.y + y); };
    EXPECT_EQ(at(-2, 0), Colour{Red});         // frame 0 at (x - 2, y)
    EXPECT_EQ(at(800 + 43 - 44, 0), Colour{Green});   // frame 1 at (W + x - 44, y)
    EXPECT_EQ(at(-2, 580 - 67 + 66), Colour{Red});    // frame 2 at (x - 2, y + H - 67)
    // The top edge: i = 0..725 from x 30 on, rows 4 and 5.
    EXPECT_EQ(at(30, 4), Colour{0xdcdcdc});
    EXPECT_EQ(at(30 + 725, 5), Colour{Key});
    EXPECT_EQ(at(30 + 726, 5), Colour::rgb(1, 1, 1));
    EXPECT_EQ(at(400, 580 - 67 + 62), Colour{Key});   // the bottom edge
    // The sides: 515 rows from L.y = 4.
    for (int y : {4, 4 + 514}) {
        EXPECT_EQ(at(800 + 39 - 44, y), Colour{Key});
        EXPECT_EQ(at(800 + 39 - 45, y), Colour::rgb(155, 155, 155));
        EXPECT_EQ(at(800 + 39 - 46, y), Colour::rgb(255, 255, 255));
        EXPECT_EQ(at(39 - 36, y), Colour::rgb(220, 220, 220));
        EXPECT_EQ(at(39 - 35, y), Colour::rgb(205, 205, 205));
        EXPECT_EQ(at(39 - 34, y), Colour{Key});
    }
    EXPECT_EQ(at(3, 4 + 515), Colour::rgb(1, 1, 1));
}

TEST(FramePainter, ClosedDrawsNothingAndTinyBoxesStayInBounds) {
    Surface s(100, 100, Colour::rgb(1, 1, 1));
    FramePainter closed{true};
    closed.drawBorder(s, Point{0, 0}, border(), 100, 100);
    closed.drawPicture(s, border(), 10, 10);
    for (Pixel p : s.pixels()) ASSERT_EQ(p, Colour::rgb(1, 1, 1).pixel());
    // A box smaller than its corners (a short dialog) and an empty picture draw without fault.
    FramePainter open;
    open.drawBorder(s, Point{0, 0}, border(), 40, 20);
    open.drawBorder(s, Point{0, 0}, Picture{}, 100, 100);
    open.drawPicture(s, border(), 10, 10);
    EXPECT_EQ(s.pixelAt(10, 10), Colour{Red});
}

}  // namespace
}  // namespace blixes
