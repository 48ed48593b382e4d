/*
 * Moves a Prop's script on by one step. triggerProp only arms the Prop and sets its value to 1;
 * propTriggerStep does the work, turning finished Props away, showing notes itself and passing the
 * rest to the routine that a table gives for the Stage's number. The routine's result goes back
 * unchanged.
 */
#include "scripts/PropTrigger.h"

#include <array>

#include "scripts/ScriptOperations.h"
#include "scripts/StageRoutines.h"

namespace blixes {

namespace {

struct StageRoutineEntry {
    int stageNumber;
    StageRoutine routine;
};

// Every Stage with scripts; a Stage missing here has none, and its Props do not react.
constexpr std::array StageRoutineTable{
    StageRoutineEntry{1, stage1Routine},   StageRoutineEntry{2, stage2Routine},   StageRoutineEntry{3, stage3Routine},
    StageRoutineEntry{4, stage4Routine},   StageRoutineEntry{5, stage5Routine},   StageRoutineEntry{10, stage10Routine},
    StageRoutineEntry{11, stage11Routine}, StageRoutineEntry{12, stage12Routine},
};

}  // namespace

StageRoutine stageRoutineFor(int stageNumber) {
    for (const StageRoutineEntry& entry : StageRoutineTable)
        if (entry.stageNumber == stageNumber) return entry.routine;
    return nullptr;
}

void triggerProp(Prop& prop) {
    prop.armed = true;
    prop.triggerValue = 1;
}

bool propTriggerStep(ScriptContext& context, int propIndex) {
    Prop* prop = context.prop(propIndex);
    if (prop == nullptr) return false;
    if (prop->armed && prop->triggerValue == FinishedTrigger) return false;
    if (prop->note) {
        // The GameTick waits for a key before play goes on.
        prop->triggerValue = FinishedTrigger;
        // Disarming lets the note be read again: the finished test above turns away only a Prop
        // that is both armed and at FinishedTrigger.
        prop->armed = false;
        context.shownNote = propIndex;
        context.requestFrameDraw();
        return true;
    }
    // With no routine the Prop is left unchanged and reports no reaction.
    const StageRoutine routine = stageRoutineFor(context.stageNumber());
    if (routine == nullptr) return false;
    return routine(context, *prop, propIndex);
}

}  // namespace blixes
