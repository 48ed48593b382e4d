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

// A press is drawn as long as the Wall it stamps: frame k reaches down to 120 - 10k pixels and no further, so that
// its teeth show where it crushes.
TEST(Stage10Paintings, APressIsDrawnAsLongAsItStamps) {
    const Picture press = paintStyle("foundryPiston", 20, 120);
    ASSERT_EQ(press.frameCount(), 11);
    for (int k = 0; k <= 10; ++k) {
        int bottom = -1;
        for (const PicturePoint& pt : press.frames[static_cast<std::size_t>(k)].points)
            bottom = std::max<int>(bottom, pt.y);
        const int length = std::max(20, 120 - 10 * k);
        EXPECT_GE(bottom, length - 3) << "frame " << k;
        EXPECT_LT(bottom, length) << "frame " << k;
    }
}

using Stage10Source = test::DemoStageSource<10>;

// The driven lift is a lift with bounds around the row where it halts, and at each of its three stops a floor
// beside its shaft meets its top row: the top bound, row 73 and the bottom bound.
TEST_F(Stage10Source, TheDrivenLiftHasALandingAtEachOfItsThreeStops) {
    const MoverRecord& lift = source().stage.movers.at(0);
    EXPECT_EQ(lift.kind, 3);
    const int low = lift.y + lift.low, high = lift.y + lift.high;
    EXPECT_LT(low, 73);
    EXPECT_LT(73, high - lift.height);
    for (int stop : {low, 73, high - lift.height}) {
        EXPECT_EQ(cell(lift.x - 1, stop), CellCode::Solid) << "a floor beside the shaft at row " << stop;
        EXPECT_EQ(cell(lift.x - 1, stop - 1), CellCode::Empty) << "open above the floor at row " << stop;
        for (int column = lift.x; column <= lift.x + lift.width; ++column)
            EXPECT_EQ(cell(column, stop), CellCode::Empty) << "the shaft at column " << column << ", row " << stop;
    }
}

// The presses are twelve cells tall and hang from the rock in the open hall, their full stroke clear of the floor
// by less than any Character's height.
TEST_F(Stage10Source, ThePressesHangFromTheRockOverTheHallFloor) {
    for (int m = 0; m <= 3; ++m) {
        const ObjectRecord& press = source().stage.machines.at(static_cast<std::size_t>(m));
        EXPECT_EQ(press.y2 - press.y1, 12) << "Machine " << m;
        for (int column = press.x1; column <= press.x2; ++column) {
            EXPECT_EQ(cell(column, press.y1 - 1), CellCode::Solid) << "Machine " << m << ", column " << column;
            int floor = press.y2 + 1;
            while (cell(column, floor) == CellCode::Empty)
                ++floor;
            EXPECT_EQ(cell(column, floor), CellCode::Solid) << "Machine " << m << ", column " << column;
            EXPECT_LT(floor - press.y2 - 1, 8) << "Little Blix, 8 rows tall, cannot stand under a press";
        }
    }
}

// The scripted Props come first; the help notes follow them.
TEST_F(Stage10Source, TheNotesFollowTheScriptedProps) {
    const auto& props = source().stage.props;
    ASSERT_GT(props.size(), 6u);
    for (std::size_t i = 0; i < props.size(); ++i)
        EXPECT_EQ(props[i].kind == 19, i >= 6) << "Prop " << i;
}

}  // namespace
}  // namespace blixes
