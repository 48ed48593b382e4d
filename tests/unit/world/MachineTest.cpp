/*
 * Checks how a Machine is built from a record, which cells it covers, what a restart resets and
 * where its picture lands on the screen. The drawing tests give it a Picture of a few single
 * points, draw it on a blank target and compare the pixels that changed, so a wrong offset, camera
 * or reveal rule shows up as a wrong coordinate. Cells are ten pixels wide and high, and picture
 * points count from the Machine's top left pixel. Once buildStrip has run, the Picture is gone and
 * the strip is drawn in its place.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "GridMaps.h"
#include "ObjectPictures.h"
#include "world/Machine.h"

namespace blixes {
namespace {

using gridtest::mapOf;
using objecttest::blankTarget;
using objecttest::changedPixels;
using objecttest::colourOf;
using objecttest::patternedStage;
using objecttest::pictureOf;
using objecttest::Untouched;
using Map = std::vector<std::string>;

// Only the corners vary; the other values are the same for all records because no test here looks
// at them.
ObjectRecord recordOf(int x1, int y1, int x2, int y2) {
    return ObjectRecord{"wheel.thd", x1, y1, x2, y2, 3};
}

TEST(Machine, ConstructionGivesItsSizeInPixelsAndEveryFieldItsFirstValue) {
    const Machine m = Machine::fromRecord(recordOf(12, 7, 16, 10), 5, pictureOf({{}}));
    EXPECT_EQ(m.x, 12);
    EXPECT_EQ(m.y, 7);
    EXPECT_EQ(m.width, 40);
    EXPECT_EQ(m.height, 30);
    EXPECT_EQ(m.index, 5);
    EXPECT_EQ(m.frame, 0);
    EXPECT_EQ(m.offsetX, 0.0);
    EXPECT_EQ(m.offsetY, 0.0);
    EXPECT_FALSE(m.hidden);
    EXPECT_FALSE(m.revealMode);
    EXPECT_FALSE(m.running);
    EXPECT_FALSE(m.firstPhase);
    EXPECT_EQ(m.stepPhase, 0);
    EXPECT_EQ(m.countdown, -1);
    EXPECT_EQ(m.waitTicks, 0);
    EXPECT_EQ(m.occupant, -1);
    EXPECT_EQ(m.frameStep, 1);
    EXPECT_EQ(m.animTicks, 0);
    EXPECT_EQ(m.driftX, 1);
    EXPECT_EQ(m.driftY, 1);
    EXPECT_EQ(m.driftTicks, 0);
    // The first reveal rectangle spans the full width from pixel row 20 to the bottom. The 20 is
    // fixed and not taken from the height: the restart test expects it for a Machine 20 pixels
    // high as well.
    EXPECT_EQ(m.revealRect.left, 0);
    EXPECT_EQ(m.revealRect.top, 20);
    EXPECT_EQ(m.revealRect.right, 40);
    EXPECT_EQ(m.revealRect.bottom, 30);
    EXPECT_EQ(m.picture.frameCount(), 1);
    EXPECT_FALSE(m.strip.has_value());  // the loader decides per Stage
}

TEST(Machine, ItsCellRectangleIsItsPixelSizeDividedByTenPlusTheFarRowAndColumn) {
    struct Case {
        int width, height;  // pixels
        CellBounds want;
    };
    const Case cases[] = {
        {30, 20, {2, 1, 5, 3}},
        {35, 29, {2, 1, 5, 3}},  // div 10 cuts
        {0, 0, {2, 1, 2, 1}},
        {120, 10, {2, 1, 14, 2}},  // a piston at frame 0
    };
    // The far edge is inclusive, so even a size of 0 covers one cell. At (2, 1), 35 x 29 pixels
    // gives 2 + 3 = 5 and 1 + 2 = 3. The size is set afterwards because the constructor takes
    // whole cells.
    for (const Case& c : cases) {
        Machine m(2, 1, 3, 2, 0);
        m.width = c.width;
        m.height = c.height;
        EXPECT_EQ(m.cellRect(), c.want) << c.width << " x " << c.height;
    }
}

TEST(Machine, StampsItsCellRectangleOnlyWhenAskedTo) {
    TileGrid grid(5, 7);
    Machine m(2, 1, 5, 3, 0);  // 30 x 20 pixels
    EXPECT_EQ(grid, TileGrid(5, 7));
    m.stamp(grid, CellCode::Wall);
    const Map walled{".......", "..WWWW.", "..WWWW.", "..WWWW.", "......."};
    EXPECT_EQ(mapOf(grid), walled);
    // stamp works on the rectangle the Machine has now, so old cells have to be emptied before its
    // place or size changes.
    m.stamp(grid, CellCode::Empty);
    EXPECT_EQ(grid, TileGrid(5, 7));
}

TEST(Machine, ARestartKeepsItsIndexPictureAndStrip) {
    const Surface stage = patternedStage(300, 200);
    Machine m = Machine::fromRecord(recordOf(4, 4, 6, 6), 9, pictureOf({{{0, 0, objecttest::Red}}}));
    m.buildStrip(stage);
    // Gives the fields values they cannot have after construction, so one that restart skips would
    // show. The index is not in the record, so it has to survive from before.
    m.hidden = true;
    m.y = 12;
    m.height = 70;
    m.countdown = 3;
    m.offsetX = 4.5;
    m.revealMode = true;
    m.revealRect = ClipRect{5, 5, 6, 6};
    m.restart(recordOf(4, 4, 6, 6));
    EXPECT_EQ(m.index, 9);
    EXPECT_TRUE(m.strip.has_value());
    EXPECT_FALSE(m.hidden);
    EXPECT_EQ(m.y, 4);
    EXPECT_EQ(m.height, 20);
    EXPECT_EQ(m.countdown, -1);
    EXPECT_EQ(m.offsetX, 0.0);
    EXPECT_FALSE(m.revealMode);
    EXPECT_EQ(m.revealRect.top, 20);
    EXPECT_EQ(m.revealRect.right, 20);
}

TEST(Machine, ItsOffsetsAreCutTowardZeroBeforeTheCameraIsSubtracted) {
    struct Case {
        double offsetX, offsetY;
        CameraView camera;
        Point at;
    };
    // At cell (12, 5): pixel (120, 50).
    const Case cases[] = {
        {7.9, 0.0, {0, 0}, {127, 50}},   // cut, not rounded
        {-7.9, 0.0, {0, 0}, {113, 50}},  // toward zero, not down
        {0.99, 9.99, {0, 0}, {120, 59}},
        {7.9, -0.5, {100, 40}, {27, 10}},
    };
    // The cut comes first: 120 - 7.9 gives 120 - 7 = 113, where cutting the sum would give 112. In
    // the last case -0.5 becomes 0 and y is 50 - 40 = 10; cutting at the end would turn 9.5 into
    // 9.
    for (const Case& c : cases) {
        Machine m(12, 5, 14, 7, 0);
        m.picture = pictureOf({{{0, 0, objecttest::Red}}});
        m.offsetX = c.offsetX;
        m.offsetY = c.offsetY;
        Surface target = blankTarget();
        m.draw(target, c.camera, ViewRect);
        EXPECT_EQ(changedPixels(target), (std::vector<Point>{c.at})) << c.offsetX << ", " << c.offsetY;
    }
}

TEST(Machine, ItsCornerTestUsesItsSizeInPixels) {
    // 30 x 20 pixels (3 x 2 cells). Taken as cells, a Machine at screen x -40 would reach x 260 and be drawn.
    struct Case {
        int cameraX;
        bool hidden;
        bool drawn;
    };
    const Case cases[] = {{40, false, false}, {29, false, true}, {0, false, true}, {0, true, false}};
    for (const Case& c : cases) {
        Machine m(0, 10, 3, 12, 0);
        // The points make a wrong decision visible. At camera 40 the Machine ends at -40 + 30 =
        // -10, but the point at 300 would land at 260 if it were drawn. At camera 29 the point at
        // 30 lands at 1.
        m.picture = pictureOf({{{0, 0, objecttest::Red}, {30, 0, objecttest::Red}, {300, 0, objecttest::Red}}});
        m.hidden = c.hidden;
        Surface target = blankTarget();
        m.draw(target, CameraView{c.cameraX, 0}, ViewRect);
        EXPECT_EQ(!changedPixels(target).empty(), c.drawn) << "camera " << c.cameraX << " hidden " << c.hidden;
    }
}

// A point is drawn when it lies above the rectangle's top, wherever it is sideways, or inside the
// rectangle with left and right edges included. A rectangle from 0 to the full width switches the
// filter off: with {0, 40, 60, 42} the point (9, 49) is still drawn, though it is below the
// bottom.
TEST(Machine, InRevealModeOnlyThePointsAboveOrInsideTheRevealRectangleAreDrawn) {
    // A Machine of 60 x 50 pixels at pixel (100, 100). One point in each place that matters, in its own pixels.
    const std::vector<PicturePoint> points = {
        {30, 5, objecttest::Red},   // above the rectangle's top, inside it horizontally
        {2, 19, objecttest::Red},   // above the top, left of the rectangle
        {55, 19, objecttest::Red},  // above the top, right of it
        {2, 20, objecttest::Red},   // level with the top, left of it
        {30, 20, objecttest::Red},  // on the top edge, inside
        {10, 30, objecttest::Red},  // on the left edge
        {40, 45, objecttest::Red},  // on the right edge, inside
        {41, 30, objecttest::Red},  // just right of it
        {9, 49, objecttest::Red},   // just left of it, at the bottom
        {70, 70, objecttest::Red},  // outside the Machine altogether, below the top
        {-5, -5, objecttest::Red},  // outside the Machine, above the top
    };
    auto drawnPoints = [&](bool revealMode, ClipRect revealRect) {
        Machine m(10, 10, 16, 15, 0);
        m.picture = pictureOf({points});
        m.revealMode = revealMode;
        m.revealRect = revealRect;
        Surface target = blankTarget();
        m.draw(target, CameraView{}, ViewRect);
        std::vector<Point> drawn;
        for (Point p : changedPixels(target))
            drawn.push_back(Point{p.x - 100, p.y - 100});
        return drawn;
    };
    std::vector<Point> all;
    for (const PicturePoint& p : points)
        all.push_back(Point{p.x, p.y});
    auto sorted = [](std::vector<Point> v) {
        std::sort(v.begin(), v.end(), [](Point a, Point b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
        return v;
    };

    struct Case {
        const char* what;
        bool revealMode;
        ClipRect revealRect;
        std::vector<Point> want;
    };
    const Case cases[] = {
        {"reveal mode off", false, {10, 20, 40, 50}, all},
        {"a rectangle spanning the whole width, as at construction", true, {0, 20, 60, 50}, all},
        {"a rectangle spanning the width lower down", true, {0, 40, 60, 42}, all},
        {"a narrower rectangle",
         true,
         {10, 20, 40, 50},
         {{30, 5}, {2, 19}, {55, 19}, {30, 20}, {10, 30}, {40, 45}, {-5, -5}}},
        {"reaching the right side but not from the left",
         true,
         {10, 20, 60, 50},
         {{30, 5}, {2, 19}, {55, 19}, {30, 20}, {10, 30}, {40, 45}, {41, 30}, {-5, -5}}},
        {"left 0 but not the full width",
         true,
         {0, 20, 40, 50},
         {{30, 5}, {2, 19}, {55, 19}, {2, 20}, {30, 20}, {10, 30}, {40, 45}, {9, 49}, {-5, -5}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sorted(drawnPoints(c.revealMode, c.revealRect)), sorted(c.want)) << c.what;
}

TEST(Machine, AStripIsDrawnWholeAndOpaqueEvenInRevealMode) {
    const Surface stage = patternedStage(300, 300);
    Machine m = Machine::fromRecord(recordOf(10, 10, 16, 15), 0,
                                    pictureOf({{{30, 5, objecttest::Red}, {41, 30, objecttest::Green}}}));
    m.buildStrip(stage);
    EXPECT_TRUE(m.picture.empty());
    m.revealMode = true;
    m.revealRect = ClipRect{10, 20, 40, 50};
    Surface target = blankTarget();
    m.draw(target, CameraView{}, ViewRect);
    EXPECT_EQ(target.pixelAt(130, 105), colourOf(objecttest::Red));
    // Own pixel (41, 30) is right of the reveal rectangle's edge at 40, so it would be missing if
    // the strip obeyed reveal mode.
    EXPECT_EQ(target.pixelAt(141, 130), colourOf(objecttest::Green));
    EXPECT_EQ(target.pixelAt(102, 130), stage.pixelAt(102, 130));  // the baked background, outside the rectangle
    EXPECT_EQ(target.pixelAt(99, 100), Untouched);
}

TEST(Machine, AnOffsetFarBeyondTheStageIsHeldRatherThanOverflowing) {
    struct Case {
        double offset;
    };
    // Converting such a double straight to int is undefined in C++, so the offset has to be
    // limited first. A huge one leaves the Machine out of view; a NaN counts as 0, which puts it
    // at its plain pixel (120, 50).
    for (const Case c : {Case{1e300}, Case{-1e300}, Case{std::numeric_limits<double>::quiet_NaN()}}) {
        Machine m(12, 5, 14, 7, 0);
        m.picture = pictureOf({{{0, 0, objecttest::Red}}});
        m.offsetX = c.offset;
        m.offsetY = c.offset;
        Surface target = blankTarget();
        m.draw(target, CameraView{}, ViewRect);
        if (!std::isnan(c.offset))
            EXPECT_TRUE(changedPixels(target).empty()) << c.offset;
        else
            EXPECT_EQ(changedPixels(target), (std::vector<Point>{{120, 50}}));  // no offset at all
    }
}

}  // namespace
}  // namespace blixes
