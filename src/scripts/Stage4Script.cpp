#include "scripts/ScriptOperations.h"
#include "scripts/StageRoutines.h"
#include "scripts/ZurevasWork.h"

namespace blixes {

// Stage 4: Zureva's machine socket, the button that spells out the keypad's code, the switch that takes a lift
// away, a door switch and the keypad's unlock button.
bool stage4Routine(ScriptContext& context, Prop& prop, int propIndex) {
    const int t = prop.triggerValue;
    switch (propIndex) {
        case 0: {
            int taken = -1;
            const WorkStep step = zurevasWorkStep(context, prop, ItemRange{0, 0}, taken);
            if (step == WorkStep::Busy || step == WorkStep::Refused) return false;
            if (t == 40) {
                if (Machine* idle = context.machine(2)) idle->hidden = true;
                if (Machine* started = context.machine(1)) {
                    started->hidden = false;
                    started->frame = 0;
                }
            }
            if (step == WorkStep::Done) finish(prop);
            return countOn(prop);
        }
        case 1:
            if (t == 1) throwProp(context, prop);
            if (t == 10) prop.frame = 0;
            if (t == 20) {
                context.keypad.digitRequestB = true;
                release(prop);
            }
            return countOn(prop);
        case 2:
            if (t == 1) throwProp(context, prop);
            if (t == 20) {
                prop.frame = 0;
                liftOff(context, 0);
                release(prop);
            }
            return countOn(prop);
        case 3:
            if (t == 1) {
                prop.linkedBlock = 0;
                throwProp(context, prop);
            }
            // This doorway keeps no row of the door once it is open.
            doorUp(context, prop, 0);
            return countOn(prop);
        case 4:
            if (t == 1) {
                context.keypad.panelLocked = false;
                prop.frame = 1;
                release(prop);
                context.requestFrameDraw();
            }
            return countOn(prop);
        default:
            return true;
    }
}

}  // namespace blixes
