#pragma once

#include "scripts/ScriptContext.h"

namespace blixes {

// Arms the Prop with trigger value 1: its script runs from the next trigger step on.
void triggerProp(Prop& prop);

// One step of the Prop's script, run every tick for each armed Prop whose trigger value is not 0, and at once when
// a Character or a thrown stick triggers a Prop. A finished Prop reports false; a note is shown full-screen; any
// other Prop runs the current Stage's script for its index. The result tells whether the Prop reacted: true
// consumes an Action Key 2 press and stops a thrown stick.
bool propTriggerStep(ScriptContext& context, int propIndex);

}  // namespace blixes
