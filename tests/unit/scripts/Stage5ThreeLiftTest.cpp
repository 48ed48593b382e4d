/*
 * Calls the three-lift step directly, without a press or tick, and checks when Prop 2 comes into
 * sight and when its cells become a Target. The step works from each Character's moverIndex and
 * the Prop's armed flag, so the tests set those fields by hand and need no Movers.
 */
#include <gtest/gtest.h>

#include <array>

#include "ScriptWorld.h"
#include "scripts/Stage5ThreeLift.h"

namespace blixes {
namespace {

using scripttest::ScriptWorld;

TEST(ScriptStage5ThreeLift, TargetAppearsWithTheThreeCharactersOnThreeDifferentLifts) {
    struct Case {
        std::array<int, 3> movers;
        bool appears;
    };
    // Lifts 2, 3 and 4 count in either order shown. The failing rows cover a shared lift, a Mover
    // just below the range, a Character on none (-1) and a Mover just above it.
    for (const Case c : {Case{{2, 3, 4}, true}, Case{{4, 2, 3}, true}, Case{{2, 2, 4}, false}, Case{{1, 3, 4}, false},
                         Case{{-1, 3, 4}, false}, Case{{2, 3, 5}, false}}) {
        SCOPED_TRACE(testing::Message() << c.movers[0] << c.movers[1] << c.movers[2]);
        ScriptWorld w(5);
        w.addProps(3);
        // The Prop has to be out of sight and off the grid beforehand, otherwise the cases that
        // expect no change could not be told from the one that shows it.
        w.prop(2).visible = false;
        w.prop(2).stamp(w.stage.grid, CellCode::Empty);
        for (int i = 0; i < 3; ++i)
            w.party[i].moverIndex = c.movers[static_cast<std::size_t>(i)];
        stage5ThreeLiftStep(w.context);
        EXPECT_EQ(w.prop(2).visible, c.appears);
        // Prop 2 starts at column 3 * 2 = 6 in row 1, and cell takes the row first.
        EXPECT_EQ(w.stage.grid.cell(1, 6), c.appears ? CellCode::Target : CellCode::Empty);
    }
}

// No Character is put on a lift here, so it is the armed flag alone that brings the Prop into
// sight. Its cells stay Empty, which means it cannot be hit a second time.
TEST(ScriptStage5ThreeLift, TargetOnceHitOnlyStaysInSight) {
    ScriptWorld w(5);
    w.addProps(3);
    w.prop(2).visible = false;
    w.prop(2).stamp(w.stage.grid, CellCode::Empty);
    w.prop(2).armed = true;
    stage5ThreeLiftStep(w.context);
    EXPECT_TRUE(w.prop(2).visible);
    EXPECT_EQ(w.stage.grid.cell(1, 6), CellCode::Empty);
}

// The lift condition is met, but with two Props there is no index 2. The step has to check the
// list's size before it touches its target, and must leave Prop 1 alone.
TEST(ScriptStage5ThreeLift, TheThreeLiftRuleWithoutItsTargetDoesNothing) {
    ScriptWorld w(5);
    w.addProps(2);
    for (int i = 0; i < 3; ++i)
        w.party[i].moverIndex = 2 + i;
    stage5ThreeLiftStep(w.context);
    EXPECT_TRUE(w.prop(1).visible);
}

}  // namespace
}  // namespace blixes
