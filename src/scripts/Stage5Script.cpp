#include "scripts/ScriptOperations.h"
#include "scripts/StageRoutines.h"
#include "scripts/ZurevasWork.h"

namespace blixes {

namespace {

// The items Zureva's sockets take: Prop 0 any of 0 to 3, Prop 1 2 or 3, Prop 4 0 or 1. Items 0 and 1 are the
// alternative ones, which set machines running instead of swapping them.
ItemRange socketAccepts(int propIndex) {
    if (propIndex == 1) return ItemRange{2, 3};
    if (propIndex == 4) return ItemRange{0, 1};
    return ItemRange{0, 3};
}
constexpr int LastAltItem = 1;

void setRunning(ScriptContext& context, int machineIndex) {
    if (Machine* m = context.machine(machineIndex)) m->running = true;
}

bool zurevasSocket(ScriptContext& context, Prop& prop, int propIndex) {
    const int t = prop.triggerValue;
    int taken = -1;
    const WorkStep step = zurevasWorkStep(context, prop, socketAccepts(propIndex), taken);
    if (step == WorkStep::Busy) return false;
    if (step == WorkStep::Refused) {
        context.state.altItem = false;
        return false;
    }
    bool& altItem = context.state.altItem;
    if (t == 1) altItem = taken <= LastAltItem;
    if (t == 40) {
        if (altItem) {
            if (propIndex == 4) setRunning(context, 7);
            if (propIndex == 0) setRunning(context, 9);
        } else {
            if (Machine* idle = context.machine(4 - 2 * propIndex)) idle->hidden = true;
            if (Machine* started = context.machine(5 - 2 * propIndex)) {
                started->hidden = false;
                started->frame = 0;
            }
        }
    }
    if (t == 70 && altItem) {
        if (propIndex == 4) setRunning(context, 6);
        if (propIndex == 0) setRunning(context, 8);
    }
    if (step == WorkStep::Done) release(prop);
    return countOn(prop);
}

}  // namespace

// Stage 5: Zureva's three machine sockets, the thrown-stick target of the three lifts, a door switch, the two
// buttons that spell out the keypad's codes and the keypad's unlock button.
bool stage5Routine(ScriptContext& context, Prop& prop, int propIndex) {
    const int t = prop.triggerValue;
    switch (propIndex) {
        case 0:
        case 1:
        case 4:
            return zurevasSocket(context, prop, propIndex);
        case 2:
            if (t == 1) throwProp(context, prop);
            if (t == 20) {
                platformOn(context, 1);
                context.requestFrameDraw();
                finish(prop);
            }
            return countOn(prop);
        case 3:
            if (t == 1) {
                prop.linkedBlock = 0;
                throwProp(context, prop);
            }
            if (doorDown(context, prop) != DoorStep::None) context.requestFrameDraw();
            return countOn(prop);
        case 5:
        case 6:
            if (t == 1) throwProp(context, prop);
            if (t == 10) prop.frame = 0;
            if (t == 20) {
                (propIndex == 5 ? context.keypad.digitRequestA : context.keypad.digitRequestB) = true;
                release(prop);
            }
            return countOn(prop);
        case 7:
            if (t == 1) {
                context.keypad.panelLocked = false;
                prop.frame = 1;
                release(prop);
            }
            return countOn(prop);
        default:
            return true;
    }
}

}  // namespace blixes
