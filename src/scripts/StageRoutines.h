#pragma once

#include "scripts/ScriptContext.h"

namespace blixes {

// The scripts one Stage attaches to its Props, by Prop index: one call of the Prop's script. The result is the
// trigger step's.
using StageRoutine = bool (*)(ScriptContext& context, Prop& prop, int propIndex);

bool stage1Routine(ScriptContext& context, Prop& prop, int propIndex);
bool stage2Routine(ScriptContext& context, Prop& prop, int propIndex);
bool stage3Routine(ScriptContext& context, Prop& prop, int propIndex);
bool stage4Routine(ScriptContext& context, Prop& prop, int propIndex);
bool stage5Routine(ScriptContext& context, Prop& prop, int propIndex);
bool stage10Routine(ScriptContext& context, Prop& prop, int propIndex);
bool stage11Routine(ScriptContext& context, Prop& prop, int propIndex);
bool stage12Routine(ScriptContext& context, Prop& prop, int propIndex);

// The routine of a StageNumber, or none for a Stage without scripts.
StageRoutine stageRoutineFor(int stageNumber);

}  // namespace blixes
