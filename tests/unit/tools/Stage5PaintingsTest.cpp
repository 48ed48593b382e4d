#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../../support/DemoStageSource.h"
#include "../../support/StylePictures.h"
#include "data/Picture.h"
#include "resources/stages/StageSource.h"
#include "resources/stages/pictures/StagePaintings.h"
#include "world/TileGrid.h"

namespace blixes {
namespace {

using test::paintStyle;

// The placements the Stage's scripts and machines rely on, read from the demo source.
// The keypad's digits read at a glance: on every digit key the dark digit stands at least 12 pixels tall, and the
// display's digit at least 18.
TEST(Stage5Paintings, TheKeypadsDigitsAreLargeEnoughToRead) {
    const Picture keypad = paintStyle("mineKeypad", 330, 60);
    ASSERT_EQ(keypad.frameCount(), 12);
    auto inkHeight = [](const PictureFrame& frame, int x0, int x1, int y0, int y1, auto isInk) {
        int top = 1000, bottom = -1;
        for (const PicturePoint& p : frame.points)
            if (p.x >= x0 && p.x < x1 && p.y >= y0 && p.y < y1 && isInk(p.colour)) {
                top = std::min<int>(top, p.y);
                bottom = std::max<int>(bottom, p.y);
            }
        return bottom - top + 1;
    };
    auto dark = [](std::uint32_t c) { return (c & 0xff) + (c >> 8 & 0xff) + (c >> 16 & 0xff) < 3 * 70; };
    auto pale = [](std::uint32_t c) { return (c >> 16 & 0xff) > 200 && (c >> 8 & 0xff) > 200; };
    for (int k = 0; k <= 9; ++k)
        EXPECT_GE(inkHeight(keypad.frames[11], k * 30 + 6, k * 30 + 24, 40, 58, dark), 12) << "key " << k;
    for (int f = 0; f <= 9; ++f)
        EXPECT_GE(inkHeight(keypad.frames[static_cast<std::size_t>(f)], 130, 200, 3, 30, pale), 18) << "frame " << f;
}

using Stage5Source = test::DemoStageSource<5>;

// The cabins and the paternoster cars are lifts with travel bounds (a lift without them would run to row 0);
// the plates rest.
TEST_F(Stage5Source, TheLiftsCarryTheirBoundsAndThePlatesRest) {
    const auto& movers = source().stage.movers;
    ASSERT_EQ(movers.size(), 9u);
    for (int lift : {0, 1, 5, 6, 7, 8}) {
        const MoverRecord& m = movers[static_cast<std::size_t>(lift)];
        EXPECT_EQ(m.kind, 3) << "Mover " << lift;
        EXPECT_LT(m.y + m.low, m.y + m.high) << "Mover " << lift;
        EXPECT_GT(m.y + m.low, 0) << "Mover " << lift;
    }
    for (int plate : {2, 3, 4}) {
        EXPECT_EQ(movers[static_cast<std::size_t>(plate)].kind, 1) << "Mover " << plate;
        // Mr Blix, five columns wide, fits wholly on a plate.
        EXPECT_GE(movers[static_cast<std::size_t>(plate)].width, 4) << "Mover " << plate;
    }
}

// The exit hangs where no one fits in it. Neither code alone brings its top row to 102, where it holds all three
// Characters standing on the hall's floor: 2, 5, 1, 6 lowers it 7 rows, 3, 7, 9, 5 raises it 3.
TEST_F(Stage5Source, BothCodesTogetherBringTheExitOntoTheHallFloor) {
    const StageExitRecord& exit = source().stage.exit;
    EXPECT_NE(exit.top + 7, 102);
    EXPECT_NE(exit.top - 3, 102);
    ASSERT_EQ(exit.top + 7 - 3, 102);
    const int bottom = exit.bottom + 4;
    EXPECT_EQ(cell(exit.left, bottom + 1), CellCode::Solid) << "the floor under the cage in place";
    EXPECT_NE(cell(exit.left, exit.bottom + 1), CellCode::Solid) << "no floor under the hanging cage";
    // Mr Blix, ten rows tall, stands in it; at load its bottom row is above the floor's standing row.
    EXPECT_GE(bottom - 102, 9);
    EXPECT_GE(exit.right - exit.left, 4);
    EXPECT_LT(exit.bottom, bottom);
}

// The keypad has keys three columns wide, and its bottom row is the floor Little Blix stands on to type.
TEST_F(Stage5Source, TheKeypadLiesOnTheFloorWithKeysOfThreeColumns) {
    const ObjectRecord& keypad = source().stage.machines.at(10);
    EXPECT_EQ((keypad.x2 - keypad.x1) * 10 / 110, 3);
    for (int column = keypad.x1; column < keypad.x2; ++column)
        EXPECT_EQ(cell(column, keypad.y2), CellCode::Solid) << "column " << column;
}

// Each bucket falls onto a snapping plant (Enemy slots 4 to 6, the ones a bucket can hurt) or onto the floor; every
// plant has a bucket over it.
TEST_F(Stage5Source, EveryPlantHasABucketOverIt) {
    const auto& machines = source().stage.machines;
    const auto& enemies = source().stage.enemies;
    int plantsUnderBuckets = 0;
    for (int bucket = 6; bucket <= 9; ++bucket) {
        const ObjectRecord& m = machines.at(static_cast<std::size_t>(bucket));
        bool overPlant = false;
        for (int slot = 4; slot <= 6; ++slot) {
            const EnemyRecord& e = enemies.at(static_cast<std::size_t>(slot));
            if (m.x1 >= e.x1 && m.x1 + 1 <= e.x2 && m.y1 < e.y1) overPlant = true;
        }
        plantsUnderBuckets += overPlant ? 1 : 0;
        if (!overPlant) {
            int row = m.y2;
            while (cell(m.x1, row) == CellCode::Empty && cell(m.x1 + 1, row) == CellCode::Empty)
                ++row;
            EXPECT_EQ(cell(m.x1, row), CellCode::Solid) << "Machine " << bucket << " lands on the floor";
        }
    }
    EXPECT_EQ(plantsUnderBuckets, 3);
}

// The lower gallery's two goblins are throwers (kinds 1 and 2, which the Stage's mode 1 drives), walking its floor
// in the open between the bucket socket and the hole from the plates gallery: nothing fences them off from the way
// to the hall cabin, and whoever lands below the hole is within their sight.
TEST_F(Stage5Source, TheLowerGallerysGoblinsGuardTheWayFromTheHole) {
    constexpr int HoleColumn = 185, GalleryFloor = 80, SightColumns = 30;
    const ObjectRecord& socket = source().stage.props.at(4);
    for (int slot : {2, 3}) {
        const EnemyRecord& e = source().stage.enemies.at(static_cast<std::size_t>(slot));
        EXPECT_TRUE(e.kind == 1 || e.kind == 2) << "Enemy " << slot;
        EXPECT_EQ(e.y2 + 1, GalleryFloor) << "Enemy " << slot << " stands on the gallery's floor";
        const int left = e.x1 + e.leftOffset, right = e.x1 + e.rightOffset;
        EXPECT_GT(left, socket.x2) << "Enemy " << slot << " keeps east of the socket";
        EXPECT_LT(HoleColumn - right, SightColumns) << "Enemy " << slot;
        for (int column = left; column < HoleColumn; ++column) {
            EXPECT_NE(cell(column, GalleryFloor), CellCode::Empty) << "Enemy " << slot << ", column " << column;
            for (int row = e.y1; row <= e.y2; ++row)
                EXPECT_EQ(cell(column, row), CellCode::Empty) << "Enemy " << slot << ", cell " << column << ", " << row;
        }
    }
}

// The scripted Props come first; the help notes follow them.
TEST_F(Stage5Source, TheNotesFollowTheScriptedProps) {
    const auto& props = source().stage.props;
    ASSERT_GT(props.size(), 8u);
    for (std::size_t i = 0; i < props.size(); ++i)
        EXPECT_EQ(props[i].kind == 19, i >= 8) << "Prop " << i;
}

}  // namespace
}  // namespace blixes
