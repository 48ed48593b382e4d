#include <gtest/gtest.h>

#include <vector>

#include "drawing/ColourFade.h"

namespace blixes {
namespace {

Surface grey(int w, int h, int v) { return Surface(w, h, Colour::rgb(v, v, v)); }

TEST(ColourFade, FromDarkRisesFromBlackToThePictureIn11Steps) {
    Surface window = grey(8, 6, 0);
    Surface backBuffer = grey(8, 6, 128);
    std::vector<int> seen;
    colourFade(window, backBuffer, FadeRequest{0, 0, 8, 6, 11, false, 0, true, true},
               [&] { seen.push_back(window.pixelAt(3, 3).red()); });
    ASSERT_EQ(seen.size(), 11u);
    EXPECT_EQ(seen.front(), 0);    // brightness -100, gamma 65000
    EXPECT_EQ(seen.back(), 128);   // brightness 0, gamma 10000: the picture itself
    for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i], seen[i - 1]) << "step " << i;
    EXPECT_EQ(window.colourAdjustment(), ColourAdjustment{});  // put back
}

TEST(ColourFade, DimmingIsCumulativeAndBigStepsWashOut) {
    Surface window = grey(4, 4, 200);
    Surface backBuffer(4, 4);
    int steps = 0;
    colourFade(window, backBuffer, FadeRequest{0, 0, 4, 4, 10, false, 0, false, false}, [&] { ++steps; });
    EXPECT_EQ(steps, 10);
    // The tenth step draws with gammas 12000 above the start: (200/255)^2.2.
    EXPECT_EQ(window.pixelAt(0, 0).red(), 149);
    EXPECT_EQ(backBuffer.pixelAt(0, 0).red(), 200);  // the copy taken first

    Surface splash = grey(4, 4, 200);
    colourFade(splash, backBuffer, FadeRequest{0, 0, 4, 4, 15, true, 0, false, false});
    AdjustmentTable last({64000, 64000, 64000, 0});  // 15 steps of 3600 above 10000
    EXPECT_EQ(splash.pixelAt(0, 0).red(), last.red[200]);
}

// Steps 0: one drawing with the gammas lowered by 12000 as 16-bit words: 10000 wraps to 63536.
TEST(ColourFade, ZeroStepsDrawsOneDarkCopyAndLeavesTheDeviceAsItWas) {
    Surface window = grey(4, 4, 200);
    Surface backBuffer(4, 4);
    int steps = 0;
    colourFade(window, backBuffer, FadeRequest{0, 0, 4, 4, 0, false, 0, false, false}, [&] { ++steps; });
    EXPECT_EQ(steps, 1);
    AdjustmentTable wrapped({63536, 63536, 63536, 0});
    EXPECT_EQ(window.pixelAt(1, 1).red(), wrapped.red[200]);
    EXPECT_EQ(window.colourAdjustment(), ColourAdjustment{});
    EXPECT_FALSE(window.halftone());
}

TEST(ColourFade, SourceRowAndOffsetRectangle) {
    Surface window(4, 6);
    for (int y = 0; y < 6; ++y) window.fillRect(Rect{0, y, 4, y + 1}, Colour::rgb(y * 40, 0, 0));
    Surface backBuffer(4, 6);
    // The picture is taken from row 2 on; left and top do not move where it is drawn.
    colourFade(window, backBuffer, FadeRequest{1, 1, 5, 4, 11, false, 2, true, false});
    EXPECT_EQ(backBuffer.pixelAt(0, 0).red(), 80);
    EXPECT_EQ(window.pixelAt(0, 0).red(), 80);
    EXPECT_EQ(window.pixelAt(0, 2).red(), 160);
    EXPECT_EQ(window.pixelAt(0, 3).red(), 120);  // below the fade's height: untouched
}

TEST(ColourFade, NoCopyOnTheBackBufferItself) {
    Surface backBuffer = grey(4, 4, 128);
    colourFade(backBuffer, backBuffer, FadeRequest{0, 0, 4, 4, 0, false, 0, false, true});
    AdjustmentTable wrapped({63536, 63536, 63536, 0});
    EXPECT_EQ(backBuffer.pixelAt(2, 2).red(), wrapped.red[128]);
}

// A device whose adjustment would leave the supported range gets a black rectangle.
TEST(ColourFade, RefusedAdjustmentFallsBackToABlackRectangle) {
    Surface window = grey(6, 6, 200);
    ASSERT_TRUE(window.setColourAdjustment({12000, 12000, 12000, 0}));  // minus 12000 is 0: refused
    Surface backBuffer(6, 6);
    colourFade(window, backBuffer, FadeRequest{1, 1, 5, 5, 0, false, 0, false, false});
    EXPECT_EQ(window.pixelAt(2, 2), Colour{});
    EXPECT_EQ(window.pixelAt(0, 0), Colour::rgb(200, 200, 200));
    EXPECT_EQ(window.colourAdjustment(), (ColourAdjustment{12000, 12000, 12000, 0}));
}

}  // namespace
}  // namespace blixes
