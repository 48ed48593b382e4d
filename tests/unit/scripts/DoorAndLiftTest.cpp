/*
 * Runs the scripts of switch Props call by call and checks at which call doors open and lifts
 * arrive or leave. A test builds a ScriptWorld for a Stage number and then adds Props, Blocks,
 * Movers and Machines; the order of adding gives them the indices by which the scripts find them.
 * It then passes run a Prop, a number of calls and a callback that receives the call number. Most
 * checks compare an object's own fields with the cells of the grid, since a script has to change
 * both together.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "../world/GridMaps.h"
#include "ScriptWorld.h"

namespace blixes {
namespace {

using scripttest::ScriptWorld;

// The glyphs of one column of the grid from row `top` to row `bottom`.
std::string columnOf(const TileGrid& grid, int column, int top, int bottom) {
    std::string glyphs;
    // Both ends count, so rows 10 to 19 give ten glyphs. The grid takes the row first and the
    // column second.
    for (int r = top; r <= bottom; ++r)
        glyphs += gridtest::glyphOf(grid.cell(r, column));
    return glyphs;
}

// A door of height h covers h + 1 rows from its top.
std::string doorColumn(int height, int rows) {
    // Height 8 in 10 rows gives nine W and one dot, and a negative height gives dots alone. The
    // wall must not exceed rows: the negative difference would turn into a huge size_t.
    const int wall = height < 0 ? 0 : height + 1;
    return std::string(static_cast<std::size_t>(wall), 'W') + std::string(static_cast<std::size_t>(rows - wall), '.');
}

using DoorChange = std::tuple<int, int, int>;  // call, frame, height

TEST(ScriptDoors, DoorUpRemovesItsBlockInNineStepsFromTickSixToThirty) {
    // Stage 1 Prop 0 opens Block 1, ten rows high.
    ScriptWorld w(1);
    w.addProps(1);
    // Added first so that the door becomes Block 1, the one Prop 0 opens. It also serves as the
    // bystander that must still be shut at the end.
    w.addBlock(30, 20, 2, 5);
    Block& door = w.addBlock(10, 10, 2, 9);
    std::vector<DoorChange> changes;
    int height = door.height;
    w.run(0, 31, [&](int call) {
        if (call == 1) {
            EXPECT_EQ(w.prop(0).frame, 1);
            EXPECT_EQ(w.stage.grid.cell(1, 0), CellCode::Empty) << "a thrown Prop cannot be hit again";
        }
        // Watches the height and not the frame, because the first step, at call 6, leaves the
        // frame at 0 and shows in the height alone.
        if (door.height != height) {
            changes.emplace_back(call, door.frame, door.height);
            height = door.height;
            // A removed Block has height 1 but no wall left, so doorColumn, which would expect two
            // W, does not apply to it.
            if (door.frame != Block::Removed) {
                EXPECT_EQ(columnOf(w.stage.grid, 11, 10, 19), doorColumn(door.height, 10)) << call;
            }
        }
    });
    // Step k, from 0 to 8, comes at call 6 + 3 * k with frame k and height 8 - k; k = 4 gives call
    // 18, frame 4, height 4. The removal breaks the rhythm: it follows one call after the last
    // step and sets the height back to 1.
    EXPECT_EQ(changes, (std::vector<DoorChange>{{6, 0, 8},
                                                {9, 1, 7},
                                                {12, 2, 6},
                                                {15, 3, 5},
                                                {18, 4, 4},
                                                {21, 5, 3},
                                                {24, 6, 2},
                                                {27, 7, 1},
                                                {30, 8, 0},
                                                {31, Block::Removed, 1}}));
    // Rows 9 to 20 take in one row above and one below the ten of the door, so stray wall at
    // either end would show.
    EXPECT_EQ(columnOf(w.stage.grid, 11, 9, 20), std::string(12, '.')) << "the doorway is empty";
    EXPECT_EQ(w.prop(0).triggerValue, -1);
    EXPECT_TRUE(w.prop(0).armed);
    EXPECT_EQ(w.block(0).frame, 0) << "the other Block stays shut";
    EXPECT_EQ(w.stage.grid.cell(20, 30), CellCode::Wall);
}

TEST(ScriptDoors, EachDoorSwitchOpensItsOwnBlockOnTheDoorUpSchedule) {
    struct Case {
        int stage;
        int prop;
        int block;
    };
    // In Stage 11 the numbers of Prop and Block agree, but in Stage 10 Prop 1 opens Block 0 and in
    // Stage 12 Prop 4 opens Block 1.
    const Case cases[] = {{10, 1, 0}, {11, 0, 0}, {11, 1, 1}, {11, 2, 2},
                          {11, 3, 3}, {11, 4, 4}, {11, 5, 5}, {12, 4, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Stage " << c.stage << " Prop " << c.prop);
        ScriptWorld w(c.stage);
        w.addProps(6);
        // Six Blocks stand five columns apart, so that they do not overlap and opening one cannot
        // clear cells of its neighbour.
        for (int b = 0; b < 6; ++b)
            w.addBlock(10 + 5 * b, 20, 2, 9);
        const Block& door = w.block(c.block);
        w.run(c.prop, 31, [&](int call) {
            // The first and last steps, at calls 6 and 30, are enough to pin the schedule here;
            // the test above follows the steps between them.
            if (call == 6) {
                EXPECT_EQ(door.frame, 0);
                EXPECT_EQ(door.height, 8);
            }
            if (call == 30) {
                EXPECT_EQ(door.frame, 8);
                EXPECT_EQ(door.height, 0);
            }
            if (call < 6) {
                EXPECT_EQ(door.height, 9) << call;
            }
        });
        EXPECT_EQ(door.frame, Block::Removed);
        EXPECT_EQ(columnOf(w.stage.grid, door.x, 20, 29), std::string(10, '.'));
        // Opening the right door is half of the check: the five others must keep frame 0 and
        // height 9.
        for (int b = 0; b < 6; ++b) {
            if (b == c.block) continue;
            EXPECT_EQ(w.block(b).frame, 0) << "Block " << b << " stays shut";
            EXPECT_EQ(w.block(b).height, 9) << b;
        }
        EXPECT_EQ(w.prop(c.prop).triggerValue, -1);
        EXPECT_TRUE(w.prop(c.prop).armed);
    }
}

TEST(ScriptDoors, DoorDownRunsItsFramesFromNineToOneAndDrawsEveryStep) {
    // Stage 5 Prop 3 opens Block 0 and draws the frame after each step of the door.
    ScriptWorld w(5);
    w.addProps(4);
    Block& door = w.addBlock(10, 10, 2, 9);
    std::vector<DoorChange> changes;
    int height = door.height;
    int draws = 0;
    w.run(3, 31, [&](int call) {
        if (door.height != height) {
            changes.emplace_back(call, door.frame, door.height);
            height = door.height;
            // The count must rise by exactly one at each change of height, the removal included,
            // which makes ten draws in all. The other branch makes sure that no frame is drawn
            // between the steps.
            EXPECT_EQ(w.frameDraws, ++draws) << call;
        } else {
            EXPECT_EQ(w.frameDraws, draws) << call;
        }
    });
    // The heights and calls match those of DoorUp, but the frames run backwards: step k shows
    // frame 9 - k, so call 18 has frame 5 with height 4.
    EXPECT_EQ(changes, (std::vector<DoorChange>{{6, 9, 8},
                                                {9, 8, 7},
                                                {12, 7, 6},
                                                {15, 6, 5},
                                                {18, 5, 4},
                                                {21, 4, 3},
                                                {24, 3, 2},
                                                {27, 2, 1},
                                                {30, 1, 0},
                                                {31, Block::Removed, 1}}));
    EXPECT_EQ(w.prop(3).triggerValue, -1);
}

TEST(ScriptDoors, TheStage4DoorKeepsNoRowOnceOpen) {
    ScriptWorld w(4);
    w.addProps(4);
    Block& door = w.addBlock(10, 10, 2, 9);
    // The callback is empty because the end state alone matters; call 31 is the one that removes
    // the Block.
    w.run(3, 31, [](int) {});
    EXPECT_EQ(door.frame, Block::Removed);
    // Here the removed Block keeps height 0, while the doors of Stages 1 and 5 end with height 1.
    EXPECT_EQ(door.height, 0);
    EXPECT_EQ(w.prop(3).triggerValue, -1);
}

TEST(ScriptLifts, LiftDownComesToRestAtTenAndCountsItsFramesDownEverySecondTick) {
    // Stage 1: Prop 2 brings Mover 0 down; Prop 3 brings Mover 3 and at the end hides Machine 6. Stage 11: Props 6
    // and 7 bring Movers 1 and 2.
    struct Case {
        int stage;
        int prop;
        int mover;
        bool hidesMachine6;
    };
    for (const Case c : {Case{1, 2, 0, false}, Case{1, 3, 3, true}, Case{11, 6, 1, false}, Case{11, 7, 2, false}}) {
        SCOPED_TRACE(testing::Message() << "Stage " << c.stage << " Prop " << c.prop);
        ScriptWorld w(c.stage);
        w.addProps(8);
        w.addInactiveMovers(4);
        w.addMachines(7);
        const Mover& lift = w.mover(c.mover);
        std::vector<int> frames;
        w.run(c.prop, 29, [&](int call) {
            // Up to call 9 the lift must be absent both from its own state and from the grid. The
            // early return keeps these calls out of frames, whose first entry is thus call 10.
            if (call < 10) {
                EXPECT_EQ(lift.state, MoverState::Inactive) << call;
                EXPECT_EQ(w.stage.grid.cell(lift.y, lift.x), CellCode::Empty) << call;
                return;
            }
            EXPECT_EQ(w.stage.grid.cell(lift.y, lift.x), CellCode::MoverTop) << call;
            EXPECT_EQ(lift.state, MoverState::Resting) << call;
            // The frame at a call is 9 - (call - 10) / 2 in whole numbers: calls 10 and 11 give 9,
            // and calls 28 and 29 give 0.
            frames.push_back(lift.frame);
            // The Machine disappears at call 29, the last of the run, and just for the Prop that
            // brings Mover 3.
            EXPECT_EQ(w.machine(6).hidden, c.hidesMachine6 && call >= 29) << call;
        });
        // Calls 10 .. 29.
        EXPECT_EQ(frames, (std::vector<int>{9, 9, 8, 8, 7, 7, 6, 6, 5, 5, 4, 4, 3, 3, 2, 2, 1, 1, 0, 0}));
        EXPECT_EQ(w.prop(c.prop).triggerValue, -1);
        EXPECT_TRUE(w.prop(c.prop).armed);
        for (int m = 0; m < 4; ++m) {
            if (m == c.mover) continue;
            EXPECT_EQ(w.mover(m).state, MoverState::Inactive) << m;
        }
    }
}

TEST(ScriptLifts, TheLiftTrainBringsOneMoverEveryFiveTicksAndFinishesAfterTheLast) {
    // Stage 2 Prop 3 brings Movers 12, 11, ..., 0.
    ScriptWorld w(2);
    w.addProps(4);
    w.addInactiveMovers(13);
    // Zero means not yet arrived, which is unambiguous because calls count from 1.
    std::vector<int> arrivals(13, 0);
    int finishedAt = 0;
    // Runs five calls past the expected end at 90, so a script that finished late would still be
    // recorded with its actual call.
    w.run(3, 95, [&](int call) {
        for (int m = 0; m < 13; ++m) {
            if (arrivals[static_cast<std::size_t>(m)] == 0 && w.mover(m).state == MoverState::Resting) {
                arrivals[static_cast<std::size_t>(m)] = call;
                EXPECT_EQ(w.stage.grid.cell(w.mover(m).y, w.mover(m).x), CellCode::MoverTop);
            }
        }
        if (finishedAt == 0 && w.prop(3).triggerValue == -1) finishedAt = call;
    });
    // Mover m arrives at call 25 + 5 * (12 - m): Mover 12 at 25, Mover 11 at 30 and Mover 0 at 85.
    EXPECT_EQ(arrivals, (std::vector<int>{85, 80, 75, 70, 65, 60, 55, 50, 45, 40, 35, 30, 25}));
    EXPECT_EQ(finishedAt, 90);
}

TEST(ScriptLifts, LiftOnAndLiftOffAtTheirTicks) {
    // Stage 1 Prop 1 takes Mover 1 away at 11; Stage 2 Prop 2 brings Mover 1 at 5 and removes Block 1.
    {
        ScriptWorld w(1);
        w.addProps(2);
        // Takes index 0, so the lift to be removed is Mover 1. Its cell must still hold MoverTop
        // afterwards.
        w.addMover(40, 0, 3, 1, MoverState::Resting);
        Mover& lift = w.addMover(40, 5, 3, 1, MoverState::Resting);
        w.run(1, 11,
              [&](int call) { EXPECT_EQ(lift.state, call < 11 ? MoverState::Resting : MoverState::Inactive) << call; });
        EXPECT_EQ(w.stage.grid.cell(5, 40), CellCode::Empty);
        EXPECT_EQ(w.stage.grid.cell(0, 40), CellCode::MoverTop);
        EXPECT_EQ(w.prop(1).triggerValue, -1);
    }
    {
        ScriptWorld w(2);
        w.addProps(3);
        w.addInactiveMovers(2);
        w.addBlock(20, 20, 1, 1);
        const Block& door = w.addBlock(10, 10, 2, 3);
        // The lift's arrival and the door's removal fall in the same call. This door does not
        // slide: it goes from frame 0 straight to Removed.
        w.run(2, 5, [&](int call) {
            EXPECT_EQ(w.mover(1).state, call < 5 ? MoverState::Inactive : MoverState::Resting) << call;
            EXPECT_EQ(door.frame, call < 5 ? 0 : Block::Removed) << call;
        });
        EXPECT_EQ(w.stage.grid.cell(3, 40), CellCode::MoverTop);
        EXPECT_EQ(w.stage.grid.cell(10, 10), CellCode::Empty);
        EXPECT_EQ(w.stage.grid.cell(20, 20), CellCode::Wall);
        EXPECT_EQ(w.prop(2).triggerValue, -1);
    }
}

}  // namespace
}  // namespace blixes
