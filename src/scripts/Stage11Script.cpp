#include "scripts/ScriptOperations.h"
#include "scripts/StageRoutines.h"

namespace blixes {

// Stage 11: six door switches, each opening the Block of its own index, two switches that bring lifts down and two
// that take plugs away.
bool stage11Routine(ScriptContext& context, Prop& prop, int propIndex) {
    const int t = prop.triggerValue;
    switch (propIndex) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
            if (t == 1) {
                prop.linkedBlock = propIndex;
                throwProp(context, prop);
            }
            doorUp(context, prop);
            return countOn(prop);
        case 6:
        case 7:
            if (t == 1) {
                prop.linkedMover = propIndex - 5;
                throwProp(context, prop);
            }
            liftDown(context, prop);
            return countOn(prop);
        case 8:
        case 9:
            if (t == 1) throwProp(context, prop);
            if (t == 11) {
                liftOff(context, propIndex - 5);
                finish(prop);
            }
            return countOn(prop);
        default:
            return true;
    }
}

}  // namespace blixes
