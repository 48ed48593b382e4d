/*
 * Runs one call of a switch's script: the Prop index picks the case, the trigger value the moment.
 * Call 1 throws the switch, after setting any link the shared door and lift steps work on, and
 * countOn moves the value on for the next call.
 */
#include "scripts/ScriptOperations.h"
#include "scripts/StageRoutines.h"

namespace blixes {

// Stage 1: two door switches, a switch that takes a lift away and two that bring lifts down.
bool stage1Routine(ScriptContext& context, Prop& prop, int propIndex) {
    const int t = prop.triggerValue;
    switch (propIndex) {
        case 0:
        case 4:
            if (t == 1) {
                prop.linkedBlock = propIndex == 0 ? 1 : 0;
                throwProp(context, prop);
            }
            doorUp(context, prop);
            return countOn(prop);
        case 1:
            if (t == 1) throwProp(context, prop);
            if (t == 11) {
                liftOff(context, 1);
                finish(prop);
            }
            return countOn(prop);
        case 2:
        case 3:
            if (t == 1) {
                prop.linkedMover = propIndex == 2 ? 0 : 3;
                throwProp(context, prop);
            }
            liftDown(context, prop);
            // liftDown finishes the script at 29 and so changes prop.triggerValue; t, read before
            // that call, still holds 29 here.
            if (propIndex == 3 && t == 29) {
                if (Machine* m = context.machine(6)) m->hidden = true;
            }
            return countOn(prop);
        default:
            return true;
    }
}

}  // namespace blixes
