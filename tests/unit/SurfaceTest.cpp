/*
 * Exercises the software drawing surface by drawing onto small ones and reading single pixels
 * back. Block copies are compared with an independently worked out pixel rule, colour adjustments
 * with their lookup tables and then through a stretch, and shapes at the pixels on either side of
 * their edges. A surface's adjustment and halftone flag are state that lasts between calls, so the
 * order of the setters matters.
 */
#include <gtest/gtest.h>

#include "platform/Surface.h"

namespace blixes {
namespace {

// At the small sizes used here each pixel gets its own colour from its column and row, so a copy
// that is off by one pixel shows up as a wrong colour.
Surface gradient(int w, int h) {
    Surface s(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) s.setPixel(x, y, Colour::rgb(x * 10, y * 10, x + y));
    return s;
}

TEST(SurfaceBlit, ClipsAgainstSourceAndTargetOnEverySide) {
    Surface src = gradient(8, 8);
    struct Case {
        int dx, dy, w, h, sx, sy;
    };
    // In order: over the top left edge, over the bottom right edge, a source start outside the
    // source, a size larger than both surfaces, wholly left of the target, and zero width. In the
    // first, target (0, 0) must show source (3, 2), since clipping must not shift the picture.
    const Case cases[] = {{-3, -2, 8, 8, 0, 0}, {5, 6, 8, 8, 0, 0}, {0, 0, 8, 8, -2, -3},
                          {2, 2, 20, 20, 4, 4}, {-10, 0, 4, 4, 0, 0}, {0, 0, 0, 5, 0, 0}};
    for (const Case& c : cases) {
        Surface dst(10, 10, Colour::rgb(1, 2, 3));
        dst.blit(c.dx, c.dy, c.w, c.h, src, c.sx, c.sy);
        // Every target pixel is either untouched or the matching source pixel.
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x) {
                int sx = c.sx + (x - c.dx), sy = c.sy + (y - c.dy);
                bool inside = x >= c.dx && x < c.dx + c.w && y >= c.dy && y < c.dy + c.h && sx >= 0 && sy >= 0 &&
                              sx < 8 && sy < 8;
                Colour want = inside ? src.pixelAt(sx, sy) : Colour::rgb(1, 2, 3);
                ASSERT_EQ(dst.pixelAt(x, y), want) << "case dx=" << c.dx << " dy=" << c.dy << " at " << x << "," << y;
            }
    }
}

// A mask drawn with AND then the picture with OR: black mask points let the picture
// through, white ones keep the background.
TEST(SurfaceBlit, AndThenOrMasksAPicture) {
    Surface background(4, 1, Colour::rgb(200, 100, 50));
    Surface mask(4, 1, Colour::rgb(255, 255, 255));
    Surface picture(4, 1, Colour::rgb(0, 0, 0));
    mask.setPixel(1, 0, Colour::rgb(0, 0, 0));
    picture.setPixel(1, 0, Colour::rgb(10, 20, 30));
    mask.setPixel(2, 0, Colour::rgb(0, 0, 0));  // an opaque black point
    // AND has to come first. At point 1 it clears the background to 0, so OR leaves exactly 10,
    // 20, 30; the other way round, the black mask would wipe out the picture just drawn.
    background.blit(0, 0, 4, 1, mask, 0, 0, RasterOp::And);
    background.blit(0, 0, 4, 1, picture, 0, 0, RasterOp::Or);
    EXPECT_EQ(background.pixelAt(0, 0), Colour::rgb(200, 100, 50));
    EXPECT_EQ(background.pixelAt(1, 0), Colour::rgb(10, 20, 30));
    EXPECT_EQ(background.pixelAt(2, 0), Colour::rgb(0, 0, 0));
    EXPECT_EQ(background.pixelAt(3, 0), Colour::rgb(200, 100, 50));
}

// The copy from a separate surface gives the right answer to compare with. Shifting right by one
// within a single row would smear pixel 0 along it if each pixel were read after its left
// neighbour had been written.
TEST(SurfaceBlit, OverlappingCopyWithinOneSurface) {
    Surface s = gradient(6, 1);
    Surface copy = s;
    s.blit(1, 0, 5, 1, copy, 0, 0);
    Surface self = gradient(6, 1);
    self.blit(1, 0, 5, 1, self, 0, 0);
    for (int x = 0; x < 6; ++x) EXPECT_EQ(self.pixelAt(x, 0), s.pixelAt(x, 0));
}

TEST(ColourAdjustment, GammaAndBrightnessMapEachChannel) {
    struct Case {
        ColourAdjustment a;
        int in;
        int out;
    };
    // Gamma is in ten-thousandths and acts as an exponent on the channel scaled to 0..1. For 5000
    // and an input of 64, the square root of 64/255 is about 0.501, which gives 128.
    const Case cases[] = {
        {{10000, 10000, 10000, 0}, 128, 128},    // none
        {{20000, 20000, 20000, 0}, 128, 64},     // (128/255)^2 = 0.252 -> 64
        {{5000, 5000, 5000, 0}, 64, 128},        // square root
        {{65000, 65000, 65000, -100}, 255, 0},   // the first step of a fade from dark
        {{10000, 10000, 10000, 50}, 200, 255},   // brightness clamps at white
        {{10000, 10000, 10000, -50}, 100, 0},    // and at black
        {{65000, 65000, 65000, 0}, 255, 255},    // white stays white under any gamma
    };
    for (const Case& c : cases) {
        AdjustmentTable t(c.a);
        EXPECT_EQ(t.red[c.in], c.out) << "gamma " << c.a.redGamma << " brightness " << c.a.brightness;
    }
    AdjustmentTable split({20000, 10000, 5000, 0});
    EXPECT_EQ(split.red[128], 64);
    EXPECT_EQ(split.green[128], 128);
    EXPECT_EQ(split.blue[64], 128);
}

// Each bad value lies just one past a limit: gammas run from 2500 to 65000 and brightness from
// -100 to 100. The last call shows that the limits themselves are accepted.
TEST(ColourAdjustment, OutOfRangeIsRefusedAndTheOldOneKept) {
    Surface s(2, 2);
    ASSERT_TRUE(s.setColourAdjustment({30000, 30000, 30000, 10}));
    for (ColourAdjustment bad : {ColourAdjustment{2499, 10000, 10000, 0}, ColourAdjustment{10000, 65001, 10000, 0},
                                 ColourAdjustment{10000, 10000, 10000, 101},
                                 ColourAdjustment{10000, 10000, 10000, -101}}) {
        EXPECT_FALSE(s.setColourAdjustment(bad));
        EXPECT_EQ(s.colourAdjustment(), (ColourAdjustment{30000, 30000, 30000, 10}));
    }
    EXPECT_TRUE(s.setColourAdjustment({2500, 65000, 10000, -100}));
}

// The same stretch runs twice with only the halftone flag changed, so the step from 128 to 64
// comes from that flag. The adjustment belongs to the target surface, not the source.
TEST(ColourAdjustment, StretchAppliesItOnlyInHalftoneMode) {
    Surface src(2, 2, Colour::rgb(128, 128, 128));
    Surface dst(2, 2);
    ASSERT_TRUE(dst.setColourAdjustment({20000, 20000, 20000, 0}));
    dst.stretchFrom(dst.bounds(), src, src.bounds());
    EXPECT_EQ(dst.pixelAt(1, 1), Colour::rgb(128, 128, 128));
    dst.setHalftone(true);
    dst.stretchFrom(dst.bounds(), src, src.bounds());
    EXPECT_EQ(dst.pixelAt(1, 1), Colour::rgb(64, 64, 64));
}

TEST(ColourAdjustment, StretchScalesAndClips) {
    Surface src = gradient(2, 2);
    Surface dst(6, 6, Colour::rgb(9, 9, 9));
    // Six target pixels for two source pixels make three each: 2 to 4 show source 0, and 5 to 7
    // show source 1, with 6 and 7 cut off. Scaling must use the full rectangle; squeezed into 2 to
    // 5, pixel 4 would already show source 1.
    dst.stretchFrom(Rect{2, 2, 8, 8}, src, src.bounds());
    EXPECT_EQ(dst.pixelAt(1, 1), Colour::rgb(9, 9, 9));
    EXPECT_EQ(dst.pixelAt(2, 2), src.pixelAt(0, 0));
    EXPECT_EQ(dst.pixelAt(4, 4), src.pixelAt(0, 0));
    EXPECT_EQ(dst.pixelAt(5, 5), src.pixelAt(1, 1));
}

// Right and bottom edges are exclusive: a fill up to 3 colours pixel 2 but not 3, and a frame from
// 4 to 8 has its far line at 7. The triangle covers the lower right half, with its corners in the
// outline colour.
TEST(SurfaceShapes, FillFrameAndPolygonStayInside) {
    Surface s(10, 10);
    s.fillRect(Rect{-5, -5, 3, 3}, Colour::rgb(255, 0, 0));
    EXPECT_EQ(s.pixelAt(2, 2), Colour::rgb(255, 0, 0));
    EXPECT_EQ(s.pixelAt(3, 3), Colour{});
    s.frameRect(Rect{4, 4, 8, 8}, Colour::rgb(0, 255, 0));
    EXPECT_EQ(s.pixelAt(4, 4), Colour::rgb(0, 255, 0));
    EXPECT_EQ(s.pixelAt(7, 7), Colour::rgb(0, 255, 0));
    EXPECT_EQ(s.pixelAt(5, 5), Colour{});
    const Point triangle[] = {{0, 9}, {9, 9}, {9, 0}};
    Surface t(10, 10);
    t.polygon(triangle, Colour::rgb(0, 0, 255), Colour::rgb(255, 255, 255));
    EXPECT_EQ(t.pixelAt(8, 8), Colour::rgb(0, 0, 255));
    EXPECT_EQ(t.pixelAt(1, 1), Colour{});
    EXPECT_EQ(t.pixelAt(9, 0), Colour::rgb(255, 255, 255));
    const Point offscreen[] = {{-50, -50}, {60, -50}, {60, 60}};
    t.polygon(offscreen, Colour::rgb(1, 1, 1), Colour::rgb(1, 1, 1));  // must not write outside
}

}  // namespace
}  // namespace blixes
