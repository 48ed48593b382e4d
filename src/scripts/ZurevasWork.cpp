/*
 * Runs one call of Zureva's work, driven by the Prop's trigger value: 1 checks and takes the item,
 * each positive value steps the animation, and WorkDone puts him back to idle.
 */
#include "scripts/ZurevasWork.h"

namespace blixes {

namespace {

constexpr int WorkFrames = 10;

}  // namespace

WorkStep zurevasWorkStep(ScriptContext& context, Prop& prop, ItemRange accepts, int& takenIndex) {
    Character& zureva = context.party[ZurevaIndex];
    const int t = prop.triggerValue;
    if (t == 1) {
        if (zurevaThrowing(context)) return WorkStep::Busy;
        if (context.party.currentCharacter != ZurevaIndex) {
            release(prop);
            return WorkStep::Refused;
        }
        const Item* item = selectedItem(context);
        if (takeItem(context, prop, accepts) != ItemOffer::Accepted) return WorkStep::Refused;
        takenIndex = item->index;
        zureva.working = true;
        // The block below also runs at trigger value 1 and adds 1, so -1 makes frame 0 the first
        // one shown; 2 keeps it and 3 gives 1.
        zureva.frame = -1;
    }
    if (t > 0) {
        zureva.working = true;
        zureva.frame = (zureva.frame + t % 2) % WorkFrames;
    }
    if (t == WorkDone) {
        zureva.working = false;
        zureva.idleTicks = 0;
        zureva.idleShown = false;
        zureva.frame = 0;
        return WorkStep::Done;
    }
    return WorkStep::Working;
}

}  // namespace blixes
