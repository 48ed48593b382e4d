/*
 * Checks how a Block marks its cells in a TileGrid and how it is painted on a Surface. Creating a
 * Block stamps Wall, stamp writes another code over the same cells, and restart brings a changed
 * Block back to its record. The grid keeps no link to the Block, so old cells have to be cleared
 * before the size changes. draw uses the strip if there is one and the picture's points otherwise.
 */
#include <gtest/gtest.h>

#include "GridMaps.h"
#include "ObjectPictures.h"
#include "world/Block.h"

namespace blixes {
namespace {

using gridtest::mapOf;
using objecttest::blankTarget;
using objecttest::changedPixels;
using objecttest::colourOf;
using objecttest::patternedStage;
using objecttest::pictureOf;
using Map = std::vector<std::string>;

// The record holds two corners, not a corner and a size: (4, 2) to (5, 6) becomes width 1 and
// height 4.
ObjectRecord recordOf(int x1, int y1, int x2, int y2) {
    return ObjectRecord{"door.thd", x1, y1, x2, y2, 7};
}

// Two frames reaching over a 2 x 3 cell Block: a point at its top-left pixel and one at its bottom-right.
Picture doorPicture() {
    return pictureOf({{{0, 0, objecttest::Red}, {19, 29, objecttest::Red}},
                      {{0, 0, objecttest::Green}, {19, 29, objecttest::Green}}});
}

TEST(Block, ConstructionStampsWallOverTheFarRowAndColumn) {
    TileGrid grid(6, 8);
    // Width 3 and height 2 cover four columns, 2..5, and three rows, 1..3, because the far column
    // and row are stamped too.
    const Block block(grid, 2, 1, 3, 2);
    EXPECT_EQ(mapOf(grid), (Map{
                               "........",
                               "..WWWW..",
                               "..WWWW..",
                               "..WWWW..",
                               "........",
                               "........",
                           }));
    EXPECT_EQ(block.frame, 0);
    EXPECT_EQ(block.pixelX, 20);
    EXPECT_EQ(block.pixelY, 10);
    EXPECT_EQ(block.link, -1);
    EXPECT_EQ(block.rect(), (CellBounds{2, 1, 5, 3}));
}

TEST(Block, FromARecordItAlwaysGetsAStripAndReleasesItsPicture) {
    TileGrid grid(10, 10);
    const Surface stage = patternedStage(100, 100);
    const Block block = Block::fromRecord(grid, recordOf(4, 2, 5, 6), doorPicture(), stage);
    EXPECT_EQ(block.x, 4);
    EXPECT_EQ(block.y, 2);
    EXPECT_EQ(block.width, 1);
    EXPECT_EQ(block.height, 4);
    ASSERT_TRUE(block.strip.has_value());
    EXPECT_EQ(block.strip->frameCount(), 2);
    // Once the strip is made the points are dropped, so drawing depends on the strip from then on.
    EXPECT_TRUE(block.picture.empty());
    // The far corner is row 2 + 4 = 6 and column 4 + 1 = 5; row 7 is the first one outside.
    EXPECT_EQ(grid.cell(6, 5), CellCode::Wall);
    EXPECT_EQ(grid.cell(7, 5), CellCode::Empty);
}

TEST(Block, ADoorStepClearsWhatItWroteAndStampsItsNewHeight) {
    // The door scripts clear the Block, lower its height by one and stamp it again.
    TileGrid grid = gridtest::gridOf({"#####", "#...#", "#...#", "#...#", "#####"});
    Block block(grid, 1, 1, 2, 2);
    EXPECT_EQ(mapOf(grid), (Map{"#####", "#WWW#", "#WWW#", "#WWW#", "#####"}));
    // stamp covers the present height, so clearing has to come before the height is lowered. The
    // other way round, row 3 would stay Wall with no Block covering it.
    block.stamp(grid, CellCode::Empty);
    --block.height;
    block.stamp(grid, CellCode::Wall);
    EXPECT_EQ(mapOf(grid), (Map{"#####", "#WWW#", "#WWW#", "#...#", "#####"}));
}

TEST(Block, ARestartClosesItAgainAndKeepsItsStrip) {
    TileGrid grid(10, 10);
    const Surface stage = patternedStage(100, 100);
    Block block = Block::fromRecord(grid, recordOf(1, 1, 3, 4), doorPicture(), stage);
    // These four changes leave the Block as an opened door; restart has to undo each of them.
    block.stamp(grid, CellCode::Empty);
    block.frame = Block::Removed;
    block.height = 1;
    block.link = 4;
    block.restart(grid, recordOf(1, 1, 3, 4));
    EXPECT_EQ(block.frame, 0);
    // The height comes from the record again, 4 - 1 = 3, and not from the lowered value.
    EXPECT_EQ(block.height, 3);
    EXPECT_EQ(block.link, -1);
    EXPECT_TRUE(block.strip.has_value());
    EXPECT_EQ(grid.cell(4, 3), CellCode::Wall);
}

TEST(Block, IsDrawnUnlessRemovedWhenACornerLiesInTheClip) {
    struct Case {
        const char* what;
        int frame;
        CameraView camera;
        bool drawn;
    };
    // The Block stands at cell (20, 10), 2 x 3 cells: pixel (200, 100), 20 x 30 pixels.
    const Case cases[] = {
        {"closed, in view", 0, {0, 0}, true},
        {"opening, in view", 1, {0, 0}, true},
        {"removed although inside the view", Block::Removed, {0, 0}, false},
        {"a frame the strip does not have", 5, {0, 0}, false},
        {"only its bottom-left corner in view", 0, {0, 129}, true},
        {"wholly above the view", 0, {0, 131}, false},
    };
    for (const Case& c : cases) {
        TileGrid grid(20, 30);
        const Surface stage = patternedStage(300, 200);
        Block block = Block::fromRecord(grid, recordOf(20, 10, 22, 13), doorPicture(), stage);
        block.frame = c.frame;
        Surface target = blankTarget();
        // Camera y 129 puts the Block's last pixel row, 100 + 29, on row 0 of the target, so that
        // row is still drawn. Camera y 131 is past it.
        block.draw(target, c.camera, ViewRect);
        EXPECT_EQ(!changedPixels(target).empty(), c.drawn) << c.what;
    }
}

TEST(Block, ARemovedBlockIsNotDrawnEvenFromAPictureThatHoldsFrame99) {
    TileGrid grid(20, 30);
    Block block(grid, 20, 10, 2, 3);
    // The loop includes Removed itself, so that frame exists. If nothing is drawn, it is because
    // of the Removed value and not because the index is out of range.
    for (int f = 0; f <= Block::Removed; ++f)
        block.picture.frames.push_back(PictureFrame{{{0, 0, objecttest::Red}}});
    block.frame = Block::Removed;
    Surface target = blankTarget();
    block.draw(target, CameraView{}, ViewRect);
    EXPECT_TRUE(changedPixels(target).empty());
    // The frame just before it is an ordinary one and is drawn, which shows that the picture
    // itself works.
    block.frame = Block::Removed - 1;
    block.draw(target, CameraView{}, ViewRect);
    EXPECT_EQ(changedPixels(target), (std::vector<Point>{{200, 100}}));
}

TEST(Block, WithoutAStripItIsDrawnPointByPoint) {
    TileGrid grid(20, 30);
    Block block(grid, 20, 10, 2, 3);
    block.picture = doorPicture();
    block.frame = 1;
    Surface target = blankTarget();
    block.draw(target, CameraView{50, 60}, ViewRect);
    // The camera is subtracted from the pixel position: 200 - 50 = 150 and 100 - 60 = 40. The
    // second point adds (19, 29).
    EXPECT_EQ(changedPixels(target), (std::vector<Point>{{150, 40}, {169, 69}}));
    // Green appears in frame 1 alone, so this shows which frame was used.
    EXPECT_EQ(target.pixelAt(150, 40), colourOf(objecttest::Green));
}

}  // namespace
}  // namespace blixes
