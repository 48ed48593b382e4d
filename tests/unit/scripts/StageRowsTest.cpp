/*
 * Runs switch scripts call by call and checks that each effect appears at one exact call, neither
 * earlier nor later. For every table row a fresh RowWorld is built, the row's setup puts in place
 * the state the effect must change, and its predicate is compared with the call number inside the
 * callback handed to run. Two further tests cover when a button's frame returns and how a hidden
 * ladder comes to be seen.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ScriptWorld.h"

namespace blixes {
namespace {

using scripttest::ScriptWorld;

// A Stage with every kind of object the switch rows name: Props 0 to 9, inactive Movers 0 to 13, Blocks 0 to 2,
// Machines 0 to 9 and travelling LadderObjects 0 to 7 with their cells cleared.
struct RowWorld : ScriptWorld {
    explicit RowWorld(int stageNumber) : ScriptWorld(stageNumber) {
        addProps(10);
        // Inactive is also the state that the rows taking a Mover away look for, so such a row
        // needs a setup that makes its Mover rest first, or its predicate would hold too early.
        addInactiveMovers(14);
        for (int b = 0; b < 3; ++b)
            addBlock(5 * b, 10, 2, 3);
        addMachines(10);
        // Unstamping clears the cells, so a Ladder cell found later is the script's work.
        // LadderObject 7 starts at column 5 * 7 = 35, row 30.
        for (int l = 0; l < 8; ++l)
            addLadder(5 * l, 30, 1, 3, LadderObject::TravellingKind).unstamp(stage.grid);
    }
    // Mover m rests, stamped as the loader leaves it.
    void restStamped(int m) {
        mover(m).state = MoverState::Resting;
        // Without the stamp, a row that looks for an Empty cell could find it before the switch
        // has acted.
        mover(m).stamp(stage.grid, CellCode::MoverTop);
    }
};

// An aggregate filled in parentheses, which needs C++20: arguments follow the order of the fields,
// and a row that leaves out setup gets the empty function.
struct Row {
    std::string name;
    int stage;
    int prop;
    int actionAt;                         // the call at which the row's effect happens and the script ends
    bool released;                        // else finished, and staying armed
    std::function<bool(RowWorld&)> done;  // whether the row's effect is there
    std::function<void(RowWorld&)> setup = {};
};

constexpr bool Released = true;
constexpr bool Finished = false;

TEST(ScriptStageRows, SwitchRowsActAtTheirTickAndEnd) {
    const std::vector<Row> rows{
        Row(
            "Stage 2 Prop 0 takes Mover 13 away", 2, 0, 11, Finished,
            [](RowWorld& w) { return w.mover(13).state == MoverState::Inactive; },
            [](RowWorld& w) { w.mover(13).state = MoverState::Resting; }),
        Row("Stage 2 Prop 1 removes Blocks 0 and 2", 2, 1, 31, Finished,
            [](RowWorld& w) {
                // cell takes the row first: Block 2 was added at column 5 * 2 = 10, row 10, and
                // Block 0 at column 0 of the same row. Block 1 between them has to stay.
                return w.block(0).frame == Block::Removed && w.block(2).frame == Block::Removed &&
                       w.block(1).frame == 0 && w.stage.grid.cell(10, 0) == CellCode::Empty &&
                       w.stage.grid.cell(10, 10) == CellCode::Empty;
            }),
        Row(
            "Stage 3 Prop 2 brings the upper pad", 3, 2, 15, Finished,
            [](RowWorld& w) {
                return w.prop(0).visible && w.stage.grid.cell(1, 0) == CellCode::Target && !w.machine(0).hidden;
            },
            [](RowWorld& w) {
                w.prop(0).visible = false;
                w.prop(0).stamp(w.stage.grid, CellCode::Empty);
                w.machine(0).hidden = true;
            }),
        Row("Stage 3 Prop 6 fixes LadderObject 7", 3, 6, 15, Finished,
            [](RowWorld& w) {
                return w.stage.ladders[7].kind == LadderObject::FixedKind &&
                       w.stage.grid.cell(30, 35) == CellCode::Ladder;
            }),
        Row("Stage 4 Prop 1 asks for code row 0", 4, 1, 20, Released,
            [](RowWorld& w) { return w.keypad.digitRequestB && !w.keypad.digitRequestA; }),
        Row(
            "Stage 4 Prop 2 takes Mover 0 away", 4, 2, 20, Released,
            [](RowWorld& w) { return w.mover(0).state == MoverState::Inactive && w.prop(2).frame == 0; },
            [](RowWorld& w) { w.mover(0).state = MoverState::Resting; }),
        Row("Stage 5 Prop 2 fixes LadderObject 1", 5, 2, 20, Finished,
            [](RowWorld& w) { return w.stage.ladders[1].kind == LadderObject::FixedKind && w.frameDraws == 1; }),
        Row("Stage 5 Prop 5 asks for code row 1", 5, 5, 20, Released,
            [](RowWorld& w) { return w.keypad.digitRequestA && !w.keypad.digitRequestB; }),
        Row("Stage 5 Prop 6 asks for code row 0", 5, 6, 20, Released,
            [](RowWorld& w) { return w.keypad.digitRequestB && !w.keypad.digitRequestA; }),
        Row("Stage 5 Prop 7 unlocks the keypad", 5, 7, 1, Released,
            [](RowWorld& w) { return !w.keypad.panelLocked && w.prop(7).frame == 1 && w.frameDraws == 0; }),
        Row(
            "Stage 10 Prop 2 takes Mover 1 away", 10, 2, 15, Finished,
            [](RowWorld& w) {
                return w.mover(1).state == MoverState::Inactive && w.stage.grid.cell(3, 40) == CellCode::Empty;
            },
            [](RowWorld& w) { w.restStamped(1); }),
        Row(
            "Stage 11 Prop 8 takes Mover 3 away", 11, 8, 11, Finished,
            [](RowWorld& w) {
                // Asking that the other Mover still rests catches a script that takes the wrong
                // one or both.
                return w.mover(3).state == MoverState::Inactive && w.mover(4).state == MoverState::Resting;
            },
            [](RowWorld& w) {
                w.restStamped(3);
                w.restStamped(4);
            }),
        Row(
            "Stage 11 Prop 9 takes Mover 4 away", 11, 9, 11, Finished,
            [](RowWorld& w) {
                return w.mover(4).state == MoverState::Inactive && w.mover(3).state == MoverState::Resting;
            },
            [](RowWorld& w) {
                w.restStamped(3);
                w.restStamped(4);
            }),
        Row(
            "Stage 12 Prop 3 starts the shuttle Mover 1", 12, 3, 15, Finished,
            [](RowWorld& w) {
                return w.mover(1).state == MoverState::Shuttling && w.stage.grid.cell(3, 40) == CellCode::Empty;
            },
            [](RowWorld& w) { w.restStamped(1); }),
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        RowWorld w(row.stage);
        // Calling an empty std::function throws, so rows without a setup skip this.
        if (row.setup) row.setup(w);
        const Prop& prop = w.prop(row.prop);
        // The three calls past the action show that the effect lasts. With actionAt 11 the
        // predicate must be false up to call 10 and true from call 11 on.
        w.run(row.prop, row.actionAt + 3, [&](int call) {
            EXPECT_EQ(row.done(w), call >= row.actionAt) << call;
            if (call == 1) {
                EXPECT_EQ(prop.frame, 1) << "thrown or pressed";
            }
            if (call < row.actionAt) {
                // The counter stands one ahead of the call: 2 after call 1, 20 after call 19, then
                // -1 once a row with actionAt 20 has acted. A row that acts at call 1 never comes
                // here.
                EXPECT_EQ(prop.triggerValue, call + 1) << call;
            } else {
                EXPECT_EQ(prop.triggerValue, -1) << call;
                EXPECT_EQ(prop.armed, !row.released) << call;
            }
        });
    }
}

// The frame goes back at call 10, well before these same buttons make their code request at call
// 20 in the table above.
TEST(ScriptStageRows, ButtonsShowTheirPressedFrameUntilTen) {
    for (const auto& [stage, prop] : {std::pair{4, 1}, std::pair{5, 5}, std::pair{5, 6}}) {
        SCOPED_TRACE(testing::Message() << "Stage " << stage << " Prop " << prop);
        RowWorld w(stage);
        w.run(prop, 12, [&](int call) { EXPECT_EQ(w.prop(prop).frame, call < 10 ? 1 : 0) << call; });
    }
}

}  // namespace
}  // namespace blixes

namespace blixes::scripttest {
namespace {

// Stage 5's Prop 2 switches its hidden ladder on at 20: climbable and seen from then on.
TEST(ScriptStageRows, PlatformOnMakesItsLadderClimbableAndSeen) {
    ScriptWorld w(5);
    w.addProps(3);
    w.addLadder(20, 30, 2, 10, LadderObject::TravellingKind);
    LadderObject& ladder = w.addLadder(30, 30, 2, 10, LadderObject::TravellingKind);
    ladder.hidden = true;
    // Clears cells around the second ladder, number 1, so that the Ladder cell checked at the end
    // has to come from the switch.
    w.stage.grid.fillCells(30, 27, 32, 41, CellCode::Empty);
    w.run(2, 20, [&](int call) {
        if (call < 20) {
            EXPECT_TRUE(ladder.hidden) << call;
        }
    });
    EXPECT_FALSE(ladder.hidden);
    EXPECT_EQ(ladder.kind, LadderObject::FixedKind);
    EXPECT_EQ(w.stage.grid.cell(33, 30), CellCode::Ladder);
    EXPECT_EQ(w.prop(2).triggerValue, -1);
}

}  // namespace
}  // namespace blixes::scripttest
