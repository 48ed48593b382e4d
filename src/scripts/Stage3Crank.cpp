/*
 * Turns a crank with a script that has no last step of its own. Call 1 checks the handle and sets
 * the lift's direction, and each later call moves Zureva, crank and lift together. stopStage3Crank
 * ends it and puts back what the start changed, so a change to one side usually needs its match in
 * the other.
 */
#include "scripts/Stage3Crank.h"

#include <algorithm>
#include <array>

#include "scripts/ScriptOperations.h"

namespace blixes {

namespace {

constexpr std::array CrankProps{3, 4};
constexpr int CrankedLift = 5;
constexpr ItemRange CrankHandles{0, 1};
constexpr int UpHandle = 1;      // the item that turns the crank to raise the lift
constexpr int CrankFrames = 13;  // the crank's frames run 1 .. 12
constexpr int WorkFrames = 10;

// Armed alone is not enough: a finished script can stay armed with the trigger value -1.
bool running(const Prop& prop) {
    return prop.armed && prop.triggerValue > 0;
}

}  // namespace

bool stage3CrankStep(ScriptContext& context, Prop& prop) {
    Character& zureva = context.party[ZurevaIndex];
    const int t = prop.triggerValue;
    if (t == 1) {
        // Returning without countOn leaves the trigger value at 1, so the start is tried again on
        // the next call.
        if (zurevaThrowing(context)) return false;
        if (context.party.currentCharacter != ZurevaIndex) {
            release(prop);
            return false;
        }
        if (checkItem(context, prop, CrankHandles) != ItemOffer::Accepted) return false;
        // An accepted offer guarantees a selected item, and checkItem leaves it in his hand, so
        // the pointer can be used untested.
        const bool up = selectedItem(context)->index == UpHandle;
        zureva.working = true;
        zureva.frame = -1;
        if (Mover* lift = context.mover(CrankedLift)) {
            lift->stamp(context.stage.grid, CellCode::Empty);
            lift->state = MoverState::Lift;
            lift->travelDirection = up ? -1 : 1;
        }
        return countOn(prop);
    }
    if (context.party.currentCharacter != ZurevaIndex) {
        stopStage3Crank(context);
        return false;
    }
    // Zureva's arms and the crank move every second call; the lift moves a half step every call.
    zureva.working = true;
    // From -1 the frame grows on odd trigger values only: -1 at 2, 0 at 3 and 4, 1 at 5. After 9
    // it returns to 0.
    zureva.frame = (zureva.frame + t % 2) % WorkFrames;
    if (Mover* lift = context.mover(CrankedLift)) {
        lift->riders[ZurevaIndex] = true;
        MoverStepContext moverContext = context.moverStepContext();
        lift->step(moverContext);
    }
    prop.frame += t % 2;
    if (prop.frame == CrankFrames) prop.frame = 1;
    return countOn(prop);
}

void stopStage3Crank(ScriptContext& context) {
    const bool anyRunning = std::any_of(CrankProps.begin(), CrankProps.end(), [&context](int p) {
        const Prop* crank = context.prop(p);
        return crank != nullptr && running(*crank);
    });
    // Without this return, a mere change of Character would stamp a resting lift again and reset
    // Zureva's frame and idle count.
    if (!anyRunning) return;
    for (const int p : CrankProps)
        if (Prop* crank = context.prop(p)) release(*crank);
    Character& zureva = context.party[ZurevaIndex];
    zureva.working = false;
    zureva.idleTicks = 0;
    zureva.idleShown = false;
    zureva.frame = 0;
    if (Mover* lift = context.mover(CrankedLift)) {
        lift->state = MoverState::Resting;
        lift->frame = 0;
        lift->stamp(context.stage.grid, CellCode::MoverTop);
    }
}

}  // namespace blixes
