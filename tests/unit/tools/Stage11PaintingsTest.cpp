#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "../../support/DemoStageSource.h"
#include "../../support/StylePictures.h"
#include "data/Picture.h"
#include "resources/stages/StageSource.h"
#include "resources/stages/pictures/StagePaintings.h"
#include "world/TileGrid.h"

namespace blixes {
namespace {

using test::paintStyle;

// The drawbridge a lift down script lets down grows frame by frame from its bank: frame 9 shows a tenth of it,
// frame 1 nine tenths, and nothing of it lies on the far side.
TEST(Stage11Paintings, TheDrawbridgeGrowsFromItsBank) {
    for (const std::string from : {"left", "right"}) {
        const Picture bridge = paintStyle("fortressBridge", 120, 10, {{"from", from}});
        ASSERT_EQ(bridge.frameCount(), 10);
        auto reach = [&](int frame) {
            int nearest = 1000, farthest = -1;
            for (const PicturePoint& p : bridge.frames[static_cast<std::size_t>(frame)].points) {
                const int x = from == "left" ? p.x : 119 - p.x;
                nearest = std::min(nearest, x);
                farthest = std::max(farthest, x);
            }
            return std::pair{nearest, farthest};
        };
        for (int k = 1; k <= 9; ++k) {
            const auto [nearest, farthest] = reach(k);
            EXPECT_LE(nearest, 2) << from << ", frame " << k << " starts at its bank";
            EXPECT_LE(farthest, 120 * (10 - k) / 10) << from << ", frame " << k;
            if (k < 9) {
                EXPECT_GT(farthest, reach(k + 1).second) << from << ", frame " << k << " reaches further";
            }
        }
    }
}

using Stage11Source = test::DemoStageSource<11>;

// The gate lift is driven by its riders and stops at row 73 when neither Climb key is held: its bounds lie on both
// sides of row 73, and at its top, at row 73 and at its bottom a floor meets the shaft on one side or the other, so
// that its riders step off onto a landing wherever it stops.
TEST_F(Stage11Source, TheGateLiftHasALandingAtEachOfItsStops) {
    constexpr int MiddleStop = 73;
    const MoverRecord& lift = source().stage.movers.at(0);
    ASSERT_EQ(lift.kind, 3);
    const int low = lift.y + lift.low, high = lift.y + lift.high;
    EXPECT_LT(low, MiddleStop);
    EXPECT_LT(MiddleStop, high - lift.height);
    EXPECT_EQ(lift.y, MiddleStop) << "it waits at the gate hall";
    for (int stop : {low, MiddleStop, high - lift.height}) {
        const bool west = cell(lift.x - 1, stop) == CellCode::Solid && cell(lift.x - 1, stop - 1) == CellCode::Empty;
        const bool east = cell(lift.x + lift.width + 1, stop) == CellCode::Solid &&
                          cell(lift.x + lift.width + 1, stop - 1) == CellCode::Empty;
        EXPECT_TRUE(west || east) << "a landing at row " << stop;
    }
    // All three friends ride it at once: Little Blix, Mr Blix and Zureva are 3, 5 and 4 columns wide.
    EXPECT_GE(lift.width + 1, 3 + 5 + 4);
}

// The snapping plants of Enemy slots 4 and 9, which the Stage sets facing east, stand in the hall under the first
// grate with nothing but the plants' door (Block 1) between them and where the friends land: its lever lies on the
// friends' side. Every other Enemy is shut in the barracks.
TEST_F(Stage11Source, TheTwoPlantsFaceTheHallUnderTheFirstGratePastADoor) {
    const MoverRecord& grate = source().stage.movers.at(3);
    const auto& enemies = source().stage.enemies;
    const ObjectRecord& door = source().stage.blocks.at(1);
    const ObjectRecord& lever = source().stage.props.at(1);
    ASSERT_EQ(enemies.size(), 10u);
    EXPECT_GT(lever.x1, door.x2);
    EXPECT_LT(lever.x2, grate.x);
    // The door is taller than Mr Blix and stands on the hall's floor; shut, its Wall is three columns thick, so
    // that no shot's box reaches past it.
    EXPECT_EQ(cell(door.x1, door.y2 + 1), CellCode::Solid);
    EXPECT_GE(door.y2 - door.y1, 10);
    EXPECT_GE(door.x2 - door.x1, 2);
    for (int slot : {4, 9}) {
        const EnemyRecord& plant = enemies.at(static_cast<std::size_t>(slot));
        EXPECT_EQ(plant.kind, 3) << "Enemy " << slot;
        EXPECT_LT(plant.x2, door.x1) << "Enemy " << slot;
        EXPECT_LE(door.y1, plant.y1) << "Enemy " << slot << ": the shut door covers its shots' rows";
        EXPECT_EQ(cell(grate.x, plant.y2 + 1), CellCode::Solid) << "Enemy " << slot << " stands on the landing's floor";
        for (int column = plant.x2 + 1; column <= grate.x + grate.width; ++column)
            for (int row = plant.y1; row <= plant.y2; ++row)
                EXPECT_EQ(cell(column, row), CellCode::Empty) << "Enemy " << slot << ", cell " << column << ", " << row;
    }
    for (int slot : {0, 1, 2, 3, 5, 6, 7, 8}) {
        const EnemyRecord& guard = enemies.at(static_cast<std::size_t>(slot));
        EXPECT_GE(guard.y1, 80) << "Enemy " << slot << " is in the barracks";
    }
}

// The scripted Props come first; the help notes follow them.
TEST_F(Stage11Source, TheNotesFollowTheScriptedProps) {
    const auto& props = source().stage.props;
    ASSERT_GT(props.size(), 10u);
    for (std::size_t i = 0; i < props.size(); ++i)
        EXPECT_EQ(props[i].kind == 19, i >= 10) << "Prop " << i;
}

}  // namespace
}  // namespace blixes
