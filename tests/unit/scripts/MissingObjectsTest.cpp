#include <gtest/gtest.h>

#include "ScriptWorld.h"
#include "scripts/Stage3Crank.h"

namespace blixes {
namespace {

using scripttest::ScriptWorld;

// A Stage file that gives Props but none of the Blocks, Movers, Machines and LadderObjects its scripts name: the
// scripts leave out what they cannot reach and run to their end.
TEST(ScriptMissingObjects, EveryScriptRunsWithoutItsObjects) {
    for (const int stageNumber : {1, 2, 3, 4, 5, 10, 11, 12}) {
        for (int p = 0; p < 10; ++p) {
            SCOPED_TRACE(testing::Message() << "Stage " << stageNumber << " Prop " << p);
            for (const int current : {LittleBlixIndex, ZurevaIndex}) {
                ScriptWorld w(stageNumber);
                w.addProps(10);
                w.holdOut(current, w.addItem(stageNumber == 3 && p == 5 ? 2 : 0));
                w.press(p);
                w.ticks(120);
                stopStage3Crank(w.context);
            }
        }
    }
}

TEST(ScriptMissingObjects, ADoorWithoutItsBlockStillFinishes) {
    ScriptWorld w(1);
    w.addProps(1);
    w.addBlock(10, 10, 2, 9);  // Block 0; Prop 0 opens Block 1
    w.run(0, 31, [](int) {});
    EXPECT_EQ(w.prop(0).triggerValue, -1);
    EXPECT_EQ(w.block(0).frame, 0);
    EXPECT_EQ(w.block(0).height, 9);
}

TEST(ScriptMissingObjects, ATeleportWithoutItsPadEndsWithoutCarryingAnyone) {
    ScriptWorld w(3);
    w.addProps(1);
    const Character before = w.party[LittleBlixIndex];
    w.run(0, 46, [](int) {});
    EXPECT_FALSE(w.prop(0).armed);
    EXPECT_EQ(w.party[LittleBlixIndex].cellX, before.cellX);
    EXPECT_EQ(w.cameraPans, 0);
}

TEST(ScriptMissingObjects, AStage5SocketWhoseAltItemWasClearedNamesNoMachine) {
    // Prop 4 takes item 0; a refusal at Prop 1 meanwhile clears AltItem, so at 40 Prop 4 swaps Machines -4 and -3.
    ScriptWorld w(5);
    w.addProps(5);
    w.addMachines(10);
    w.holdOut(ZurevaIndex, w.addItem(0));
    w.press(4);
    w.ticks(10);
    w.party.currentCharacter = LittleBlixIndex;
    EXPECT_FALSE(w.press(1));
    ASSERT_FALSE(w.state.altItem);
    w.ticks(80);
    EXPECT_FALSE(w.prop(4).armed);
    for (const Machine& m : w.stage.machines) {
        EXPECT_FALSE(m.hidden) << m.index;
        EXPECT_FALSE(m.running) << m.index;
    }
}

}  // namespace
}  // namespace blixes
