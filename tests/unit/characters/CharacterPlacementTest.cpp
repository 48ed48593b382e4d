#include <gtest/gtest.h>

#include "characters/Character.h"

namespace blixes {
namespace {

CharacterPlaceRecord at(int x, int y) { return CharacterPlaceRecord{"ignored", x, y, 77, 77, 0}; }

TEST(CharacterPlacement, FixedSizesAndMrBlixOneCellOnWhateverTheFileSays) {
    struct Case {
        int index;
        int cellX, cellY, cellW, cellH;
    };
    const Case cases[] = {{0, 40, 30, 2, 7}, {1, 41, 31, 4, 9}, {2, 40, 30, 3, 8}};
    for (const Case& c : cases) {
        Character ch(c.index);
        ch.placeForStage(at(40, 30), 4000, 2000);
        EXPECT_EQ(ch.cellX, c.cellX) << c.index;
        EXPECT_EQ(ch.cellY, c.cellY) << c.index;
        EXPECT_EQ(ch.cellW, c.cellW) << c.index;
        EXPECT_EQ(ch.cellH, c.cellH) << c.index;
        EXPECT_EQ(ch.pixelW, c.cellW * 10);
        EXPECT_EQ(ch.pixelH, c.cellH * 10);
        EXPECT_EQ(ch.screenX, ch.cellX * 10 - ch.cameraX);
        EXPECT_EQ(ch.screenY, ch.cellY * 10 - ch.cameraY);
    }
}

// The camera: cellX x 10 - (800 - cellW) div 2 and (cellY + cellH) x 10 - (500 - cellH) div 2,
// each rounded down to tens, 10 at the least and the StagePicture's far edge at the most.
TEST(CharacterPlacement, CameraIsCentredRoundedAndClamped) {
    struct Case {
        int index, x, y, pictureW, pictureH;
        int cameraX, cameraY;
    };
    const Case cases[] = {
        {0, 100, 100, 4000, 3000, 600, 820},   // 1000 - 399 = 601; 1070 - 246 = 824
        {1, 100, 100, 4000, 3000, 610, 850},   // Mr Blix at (101, 101): 1010 - 398 = 612; 1100 - 245 = 855
        {0, 2, 2, 4000, 3000, 10, 10},         // near the top-left corner: 10, not 0
        {0, 390, 280, 4000, 3000, 3200, 2500}, // past the far edges: width - 800, height - 500
        {0, 390, 280, 4005, 3007, 3200, 2500}, // the far edges rounded down to tens
    };
    for (const Case& c : cases) {
        Character ch(c.index);
        ch.placeForStage(at(c.x, c.y), c.pictureW, c.pictureH);
        EXPECT_EQ(ch.cameraX, c.cameraX) << c.index << " at " << c.x;
        EXPECT_EQ(ch.cameraY, c.cameraY) << c.index << " at " << c.y;
    }
}

TEST(CharacterPlacement, PlacingResetsThePlayFields) {
    Character z(2);
    z.energy = 0;
    z.dead = true;
    z.climbing = true;
    z.moverIndex = 4;
    z.sliding = true;
    z.items[1] = reinterpret_cast<Item*>(&z);
    z.placeForStage(at(10, 10), 1000, 1000);
    EXPECT_EQ(z.energy, 3);
    EXPECT_FALSE(z.dead);
    EXPECT_FALSE(z.climbing);
    EXPECT_EQ(z.moverIndex, -1);
    EXPECT_FALSE(z.sliding);
    EXPECT_EQ(z.items[1], nullptr);
    EXPECT_EQ(z.throwFrame, -1);
    EXPECT_DOUBLE_EQ(z.flightSpeed, 7.0);
    EXPECT_EQ(z.index, 2);
}

}  // namespace
}  // namespace blixes
