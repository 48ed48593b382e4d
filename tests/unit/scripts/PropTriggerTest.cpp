#include <gtest/gtest.h>

#include "ScriptWorld.h"
#include "scripts/StageRoutines.h"

namespace blixes {
namespace {

using scripttest::ScriptWorld;

TEST(ScriptTrigger, TriggeringArmsThePropAtOne) {
    ScriptWorld w(1);
    w.addProps(1);
    triggerProp(w.prop(0));
    EXPECT_TRUE(w.prop(0).armed);
    EXPECT_EQ(w.prop(0).triggerValue, 1);
}

TEST(ScriptTrigger, ANoteIsShownAndDisarmedInAnyStage) {
    // Notes come before the Stage's own scripts: they work in a Stage that has none.
    for (const int stageNumber : {1, 3, 6}) {
        SCOPED_TRACE(stageNumber);
        ScriptWorld w(stageNumber);
        w.addProps(3);
        w.prop(2).note = true;
        EXPECT_TRUE(w.press(2));
        EXPECT_EQ(w.shownNote, 2);
        EXPECT_EQ(w.frameDraws, 1);
        EXPECT_EQ(w.prop(2).triggerValue, -1);
        EXPECT_FALSE(w.prop(2).armed);
    }
}

TEST(ScriptTrigger, PropsOfAStageWithoutScriptsDoNotReact) {
    // A thrown stick meeting such a Prop flies on.
    for (const int stageNumber : {6, 14, 21, 32}) {
        SCOPED_TRACE(stageNumber);
        ScriptWorld w(stageNumber);
        w.addProps(1);
        EXPECT_FALSE(w.press(0));
        EXPECT_EQ(w.prop(0).triggerValue, 1);
        EXPECT_EQ(stageRoutineFor(stageNumber), nullptr);
    }
}

TEST(ScriptTrigger, AFinishedPropReportsFalseAndStaysFinished) {
    // Stage 1 Prop 1 finishes at 11 and stays armed.
    ScriptWorld w(1);
    w.addProps(2);
    w.addInactiveMovers(2);
    w.run(1, 11, [](int) {});
    ASSERT_EQ(w.prop(1).triggerValue, -1);
    ASSERT_TRUE(w.prop(1).armed);
    EXPECT_FALSE(propTriggerStep(w.context, 1));
    EXPECT_EQ(w.prop(1).triggerValue, -1);
    EXPECT_TRUE(w.prop(1).armed);
}

TEST(ScriptTrigger, AnUnscriptedPropOfAScriptedStageReactsAndChangesNothing) {
    ScriptWorld w(1);
    w.addProps(8);
    EXPECT_TRUE(w.press(7));
    w.ticks(5);
    EXPECT_EQ(w.prop(7).triggerValue, 1);
    EXPECT_EQ(w.prop(7).frame, 0);
    EXPECT_EQ(w.stage.grid.cell(1, 21), CellCode::Target);
}

TEST(ScriptTrigger, AnIndexOutsideThePropListReportsFalse) {
    ScriptWorld w(1);
    w.addProps(2);
    EXPECT_FALSE(propTriggerStep(w.context, 2));
    EXPECT_FALSE(propTriggerStep(w.context, -1));
}

TEST(ScriptTrigger, AReleasedPropCanBeTriggeredAgain) {
    // Stage 4 Prop 4 unlocks the keypad and is released at once, ready for the next press.
    ScriptWorld w(4);
    w.addProps(5);
    for (int press = 0; press < 2; ++press) {
        w.keypad.panelLocked = true;
        EXPECT_TRUE(w.press(4));
        EXPECT_FALSE(w.keypad.panelLocked);
        EXPECT_FALSE(w.prop(4).armed);
        EXPECT_EQ(w.prop(4).triggerValue, -1);
    }
    EXPECT_EQ(w.frameDraws, 2);
}

}  // namespace
}  // namespace blixes
