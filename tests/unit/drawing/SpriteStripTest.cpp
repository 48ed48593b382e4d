/*
 * Checks how Pictures made of coloured points are measured, turned into strips and drawn, and how
 * boxes and points are tested against the view. Small builders feed the tests: one turns lists of
 * points into a Picture, another paints a background that changes from pixel to pixel. What a
 * SpriteStrip draws is compared pixel by pixel with a reference composed from a mask and an image.
 * A BackdropStrip carries its background with it, so its test draws it away from the load
 * position.
 */
#include <gtest/gtest.h>

#include "drawing/Blitter.h"
#include "drawing/SpriteStrip.h"

namespace blixes {
namespace {

// Each inner list becomes one frame, in order. A point is x, y and a colour with red in the low
// byte: 0x0000ff is read back below as Colour::rgb(255, 0, 0).
Picture pictureOf(std::vector<std::vector<PicturePoint>> frames) {
    Picture p;
    for (auto& points : frames) p.frames.push_back(PictureFrame{std::move(points)});
    return p;
}

// Red changes by 7 per column and green by 5 per row, so a copy taken from the wrong place does
// not match.
Surface patterned(int w, int h) {
    Surface s(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) s.setPixel(x, y, Colour::rgb(x * 7, y * 5, 99));
    return s;
}

// The extent always takes in 0, and 5 is added to it. For x from -12 to 20 the width is 20 + 12 +
// 5 = 37 and the origin 12; for the single x 3 it is 3 - 0 + 5 = 8 with the origin at 0.
TEST(FrameSize, SharedOverAllFramesWithAMarginOfFive) {
    struct Case {
        Picture picture;
        FrameSize want;
    };
    const Case cases[] = {
        {pictureOf({}), {5, 5, 0, 0}},
        {pictureOf({{}, {}}), {5, 5, 0, 0}},  // every frame empty
        {pictureOf({{{3, 4, 0}}}), {8, 9, 0, 0}},
        {pictureOf({{{-12, 0, 0}, {20, 2, 0}}}), {37, 7, 12, 0}},  // leftmost at -12: 12 wider
        {pictureOf({{{2, -3, 0}}, {{10, 6, 0}}}), {15, 14, 0, 3}},  // the extent of both frames
        {pictureOf({{{-5, -5, 0}}}), {10, 10, 5, 5}},  // max never below 0
    };
    for (const Case& c : cases) {
        FrameSize s = frameSizeOf(c.picture);
        EXPECT_EQ(s.width, c.want.width);
        EXPECT_EQ(s.height, c.want.height);
        EXPECT_EQ(s.originX, c.want.originX);
        EXPECT_EQ(s.originY, c.want.originY);
    }
}

// The reference: a white mask with black points transferred with AND, then a black image
// with the points' colours transferred with OR.
Surface maskedReference(const Surface& background, const Picture& picture, int frame, int x, int y) {
    FrameSize s = frameSizeOf(picture);
    Surface mask(s.width, s.height, Colour::rgb(255, 255, 255));
    Surface image(s.width, s.height);
    for (const PicturePoint& p : picture.frames[static_cast<std::size_t>(frame)].points) {
        // Adding the origin brings the leftmost and topmost points to 0 or more. A point of colour
        // 0 leaves the image black but still blackens the mask, so it draws as black and not as a
        // hole.
        image.setPixel(p.x + s.originX, p.y + s.originY, Colour{p.colour});
        mask.setPixel(p.x + s.originX, p.y + s.originY, Colour{});
    }
    Surface out = background;
    // And has to come first: it clears the points to black and keeps the rest, and Or then adds
    // the colours to that black. The other way round, the mask would wipe out the colours just
    // drawn.
    out.blit(x - s.originX, y - s.originY, s.width, s.height, mask, 0, 0, RasterOp::And);
    out.blit(x - s.originX, y - s.originY, s.width, s.height, image, 0, 0, RasterOp::Or);
    return out;
}

TEST(SpriteStrip, DrawsExactlyWhatTheMaskAndImageWouldEvenAtTheEdges) {
    // Frame 0 has a black point and a negative x, frame 1 lies to the right of it, and frame 2 is
    // empty and must leave the background alone.
    Picture picture = pictureOf({
        {{0, 0, 0x0000ff}, {1, 0, 0x000000}, {2, 0, 0x00ff00}, {-3, 2, 0xabcdef}, {4, 5, 0x123456}},
        {{5, 5, 0xffffff}, {6, 5, 0x000000}},
        {},
    });
    SpriteStrip strip(picture);
    ASSERT_EQ(strip.frameCount(), 3);
    const Surface background = patterned(40, 24);
    // Wholly inside (the strip is 14 x 10 with its origin at (3, 0)), touching the edges, cut off at every side.
    const Point places[] = {{10, 4}, {3, 0}, {29, 14}, {5, 3}, {0, 0}, {-2, -4}, {38, 22}, {1, 23}, {-30, 2}};
    for (int frame = 0; frame < 3; ++frame)
        for (Point at : places) {
            // A new copy for each place keeps an earlier drawing from hiding a pixel that this one
            // missed.
            Surface drawn = background;
            strip.draw(drawn, frame, at.x, at.y);
            Surface want = maskedReference(background, picture, frame, at.x, at.y);
            for (int y = 0; y < 24; ++y)
                for (int x = 0; x < 40; ++x)
                    ASSERT_EQ(drawn.pixelAt(x, y), want.pixelAt(x, y))
                        << "frame " << frame << " at " << at.x << "," << at.y << " pixel " << x << "," << y;
        }
    EXPECT_TRUE(strip.opaqueAt(0, 4, 0));  // the black point (x 1, origin 3) is opaque
    // Column 6 less the origin 3 is x 3, where row 0 of frame 0 has no point.
    EXPECT_FALSE(strip.opaqueAt(0, 6, 0));
    Surface untouched = background;
    strip.draw(untouched, 3, 5, 5);  // a frame the strip does not have
    strip.draw(untouched, -1, 5, 5);
    EXPECT_EQ(untouched.pixels()[0], background.pixels()[0]);
}

TEST(BackdropStrip, BakesTheStageBehindItsLoadPositionAndDrawsOpaque) {
    const Surface stage = patterned(60, 40);
    Picture picture = pictureOf({{{0, 0, 0x0000ff}, {-2, 1, 0x00ff00}}, {{3, 3, 0xff0000}}});
    BackdropStrip strip(picture, 2, 1, stage);  // at pixel (20, 10), origin (2, 0)
    ASSERT_EQ(strip.frameCount(), 2);
    // The points of both frames run from x -2 to 3, so the width is 3 + 2 + 5 = 10; y runs from 0
    // to 3, so the height is 3 + 5 = 8.
    EXPECT_EQ(strip.size().width, 10);
    EXPECT_EQ(strip.size().height, 8);
    const Surface& f0 = strip.frame(0);
    EXPECT_EQ(f0.pixelAt(2, 0), Colour::rgb(255, 0, 0));
    EXPECT_EQ(f0.pixelAt(0, 1), Colour::rgb(0, 255, 0));
    EXPECT_EQ(f0.pixelAt(5, 5), stage.pixelAt(18 + 5, 10 + 5));  // the background at load time
    // Drawn somewhere else, it still shows the load position's background.
    Surface target(30, 30);
    strip.draw(target, 1, 10, 10);
    // Drawn at x 10 with origin 2, the strip starts at target column 8, which shows stage column
    // 20 - 2 = 18.
    EXPECT_EQ(target.pixelAt(8, 10), stage.pixelAt(18, 10));
    EXPECT_EQ(target.pixelAt(13, 13), Colour::rgb(0, 0, 255));
}

TEST(Blitter, PictureFrameWritesEveryPointAndNothingElse) {
    Picture picture = pictureOf({{{0, 0, 0}, {2, 1, 0x0000ff}, {-1, -1, 0x00ff00}}});
    // The fill is neither black nor a point's colour, so a pixel written black can be told from
    // one left alone.
    Surface s(4, 4, Colour::rgb(9, 9, 9));
    drawPictureFrame(s, picture, 0, 0, 0);  // (-1, -1) lies outside: cut off
    EXPECT_EQ(s.pixelAt(0, 0), Colour{});   // colour 0 writes black
    EXPECT_EQ(s.pixelAt(2, 1), Colour::rgb(255, 0, 0));
    EXPECT_EQ(s.pixelAt(1, 1), Colour::rgb(9, 9, 9));
    drawPictureFrame(s, picture, 1, 0, 0);  // no such frame
}

TEST(Blitter, InViewTestIsStrictOnEverySide) {
    Picture picture = pictureOf({{{0, 0, 0x0000ff}}});
    struct Case {
        int column, row, cameraX, cameraY;
        bool drawn;
    };
    // A size of 2 cells is 20 pixels. Row 47 ends at 470 + 20 = 490 and is drawn; row 48 ends at
    // 500 and is not, although its point would still fit on the 600 rows of the Surface.
    const Case cases[] = {
        {1, 1, 0, 0, true},   {0, 1, 0, 0, false},  // sx = 0 is not drawn
        {1, 0, 0, 0, false},  {77, 1, 0, 0, true},  // 770 + 20 < 800
        {78, 1, 0, 0, false}, {1, 47, 0, 0, true},  {1, 48, 0, 0, false},
        {11, 11, 100, 100, true}, {10, 11, 100, 100, false},
    };
    for (const Case& c : cases) {
        Surface s(800, 600);
        drawPictureFrameIfInView(s, picture, 0, c.column, c.row, 2, 2, c.cameraX, c.cameraY);
        int sx = c.column * 10 - c.cameraX, sy = c.row * 10 - c.cameraY;
        EXPECT_EQ(s.pixelAt(sx, sy) == Colour::rgb(255, 0, 0), c.drawn) << c.column << "," << c.row;
    }
}

TEST(Blitter, CornersAndPointsAreInclusive) {
    struct Case {
        int sx, sy, w, h, corners;
    };
    // The far corners lie at sx + w and sy + h, and the edges 800 and 500 count as inside: 795 + 5
    // = 800 still gives 4. Only corners are counted, so the 900 x 600 box that covers the whole
    // view gives 0.
    const Case cases[] = {{0, 0, 10, 10, 4},      {-5, -5, 10, 10, 1},  {795, 495, 5, 5, 4}, {796, 0, 10, 10, 2},
                          {-20, -20, 10, 10, 0},  {-10, -10, 900, 600, 0}, {800, 500, 1, 1, 1}};
    for (const Case& c : cases) EXPECT_EQ(cornersInRect(c.sx, c.sy, c.w, c.h, ViewRect), c.corners) << c.sx;
    // With no rectangle to test against, all four corners count, even far outside the view.
    EXPECT_EQ(cornersInRect(-100, -100, 1, 1, std::nullopt), 4);
    EXPECT_TRUE(pointInRect(800, 500, ViewRect));
    EXPECT_FALSE(pointInRect(801, 500, ViewRect));
    EXPECT_FALSE(pointInRect(0, -1, ViewRect));
}

}  // namespace
}  // namespace blixes
