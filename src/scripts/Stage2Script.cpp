#include <array>

#include "scripts/ScriptOperations.h"
#include "scripts/StageRoutines.h"

namespace blixes {

namespace {

// The lifts Prop 3 brings, one after the other.
constexpr std::array Stage2LiftTrain{12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0};

}  // namespace

// Stage 2: switches that take a lift away, open two doors, bring a lift and open a door, and bring the lift train.
bool stage2Routine(ScriptContext& context, Prop& prop, int propIndex) {
    const int t = prop.triggerValue;
    switch (propIndex) {
        case 0:
            if (t == 1) throwProp(context, prop);
            if (t == 11) {
                liftOff(context, 13);
                finish(prop);
            }
            return countOn(prop);
        case 1:
            if (t == 1) throwProp(context, prop);
            if (t == 31) {
                removeBlock(context, 0);
                removeBlock(context, 2);
                finish(prop);
            }
            return countOn(prop);
        case 2:
            if (t == 1) throwProp(context, prop);
            if (t == 5) {
                liftOn(context, 1);
                removeBlock(context, 1);
                finish(prop);
            }
            return countOn(prop);
        case 3:
            if (t == 1) throwProp(context, prop);
            liftTrain(context, prop, Stage2LiftTrain);
            return countOn(prop);
        default:
            return true;
    }
}

}  // namespace blixes
