/*
 * Carries a Character to the pad's destination in steps chosen by the trigger value: fade out,
 * move while hidden, wait, then fade in. The caller must count the value on after each call that
 * is not Busy, or the same step repeats.
 */
#include "scripts/Teleport.h"

#include "scripts/ScriptOperations.h"

namespace blixes {

namespace {

constexpr int FadeStarts = 10;
constexpr int FadeLastStep = 26;
constexpr int HiddenFrame = 12;
constexpr int Moved = 27;
constexpr int Reappears = 45;
constexpr int ReappearFrame = 11;

}  // namespace

TeleportStep teleportStep(ScriptContext& context, Prop& prop, const TeleportPad& pad) {
    Machine* padMachine = context.machine(pad.machine);
    const int t = prop.triggerValue;
    if (t == 1) {
        if (zurevaThrowing(context)) return TeleportStep::Busy;
        // The passenger is remembered on the Machine, so later calls carry the same Character even
        // if another becomes current.
        if (padMachine != nullptr) padMachine->occupant = context.party.currentCharacter;
        return TeleportStep::Running;
    }
    Character* c = padMachine != nullptr ? context.character(padMachine->occupant) : nullptr;
    if (c == nullptr) {
        // Nobody to carry: the pad is of no use until the Prop is triggered again.
        if (t > Reappears) {
            release(prop);
            return TeleportStep::Arrived;
        }
        return TeleportStep::Running;
    }
    if (t == FadeStarts) {
        c->arriving = true;
        c->frame = 0;
    } else if (t > FadeStarts && t <= FadeLastStep) {
        // The frame is 1 at 11 and reaches 12 at 22, where the Character vanishes; it counts on to
        // 16 at 26.
        c->frame += 1;
        if (c->frame == HiddenFrame) c->visible = false;
    } else if (t == Moved) {
        c->cellX = pad.destinationX;
        c->cellY = pad.destinationY;
        c->centreCamera(context.stage.picture.width(), context.stage.picture.height());
        context.requestCameraPan();
    } else if (t == Reappears) {
        c->visible = true;
        c->frame = ReappearFrame;
    } else if (t > Reappears) {
        // The frames run backwards from 11 at 45 to 0 at 56; at 57 the frame would be -1, which
        // ends the script.
        c->frame -= 1;
        if (c->frame < 0) {
            c->arriving = false;
            c->frame = 0;
            release(prop);
            return TeleportStep::Arrived;
        }
    }
    return TeleportStep::Running;
}

}  // namespace blixes
