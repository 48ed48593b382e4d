/*
 * The building blocks of the Stage scripts: doors, lifts, ladders, item sockets and the end of a
 * script. The timed operations keep no clock of their own but act on the trigger value they find,
 * so a routine calls them on each step and then countOn. Finishing sets that value to
 * FinishedTrigger, which countOn leaves alone. Blocks, Movers and ladders are looked up by index,
 * and a missing one is skipped.
 */
#include "scripts/ScriptOperations.h"

#include <cstddef>

namespace blixes {

namespace {

// A door moves once every third call from 6 to 30 and is removed at 31.
constexpr int DoorFirstStep = 6;
constexpr int DoorLastStep = 30;
constexpr int DoorRemoved = 31;
constexpr int DoorStepTicks = 3;
constexpr int DoorTopFrame = 9;  // the first frame of a door whose frames run down

// A lift coming down shows frame 9 at 10, one frame less every second call to 0 at 28, and is in place at 29.
constexpr int LiftDownArrives = 10;
constexpr int LiftDownFrame = 9;
constexpr int LiftDownLastStep = 28;
constexpr int LiftDownDone = 29;

// A lift train brings the next Mover every five calls.
constexpr int LiftTrainTicks = 5;

constexpr int LastItemSlot = 3;

}  // namespace

// Without the test, a script that finished in this call would go from -1 to 0 and lose its
// finished mark.
bool countOn(Prop& prop) {
    if (prop.triggerValue != FinishedTrigger) prop.triggerValue += 1;
    return true;
}

void throwProp(ScriptContext& context, Prop& prop) {
    prop.stamp(context.stage.grid, CellCode::Empty);
    prop.frame = 1;
}

// With armed left as it is, propTriggerStep turns an armed Prop away from now on.
void finish(Prop& prop) {
    prop.triggerValue = FinishedTrigger;
}

// The value stays at FinishedTrigger, but propTriggerStep lets a disarmed Prop past, and
// triggerProp sets it back to 1.
void release(Prop& prop) {
    finish(prop);
    prop.armed = false;
}

// The socket scripts of Stages 10 and 12 read visible to tell which sockets are filled, so they
// hide the Prop before they count.
void hide(ScriptContext& context, Prop& prop) {
    prop.stamp(context.stage.grid, CellCode::Empty);
    prop.visible = false;
}

void removeBlock(ScriptContext& context, int blockIndex) {
    Block* b = context.block(blockIndex);
    if (b == nullptr) return;
    b->stamp(context.stage.grid, CellCode::Empty);
    b->frame = Block::Removed;
}

// Works from the value alone and never finishes the Prop, so closingDoorStep can use it and count
// on past 31. Nine moves are made: upward the frames run from 0 at 6 to 8 at 30, downward from 9
// to 1.
DoorStep openDoorStep(ScriptContext& context, int blockIndex, int triggerValue, DoorMotion motion, int finalHeight) {
    Block* b = context.block(blockIndex);
    TileGrid& grid = context.stage.grid;
    if (triggerValue >= DoorFirstStep && triggerValue <= DoorLastStep && triggerValue % DoorStepTicks == 0) {
        if (b != nullptr) {
            // The frame follows from the trigger value, so that a door whose opening resumes part way shows the
            // frame it has reached.
            const int steps = (triggerValue - DoorFirstStep) / DoorStepTicks;
            b->frame = motion == DoorMotion::Up ? steps : DoorTopFrame - steps;
            // The cells are cleared at the old height first; otherwise the row given up would stay
            // Wall.
            b->stamp(grid, CellCode::Empty);
            b->height -= 1;
            b->stamp(grid, CellCode::Wall);
        }
        return DoorStep::Moved;
    }
    if (triggerValue == DoorRemoved) {
        if (b != nullptr) {
            // Cleared before finalHeight is set, while the height still matches the cells last
            // stamped.
            b->stamp(grid, CellCode::Empty);
            b->frame = Block::Removed;
            b->height = finalHeight;
        }
        return DoorStep::Removed;
    }
    return DoorStep::None;
}

DoorStep doorUp(ScriptContext& context, Prop& prop, int finalHeight) {
    const DoorStep step = openDoorStep(context, prop.linkedBlock, prop.triggerValue, DoorMotion::Up, finalHeight);
    if (step == DoorStep::Removed) finish(prop);
    return step;
}

DoorStep doorDown(ScriptContext& context, Prop& prop) {
    const DoorStep step = openDoorStep(context, prop.linkedBlock, prop.triggerValue, DoorMotion::Down);
    if (step == DoorStep::Removed) finish(prop);
    return step;
}

void liftDown(ScriptContext& context, Prop& prop) {
    Mover* m = context.mover(prop.linkedMover);
    const int t = prop.triggerValue;
    if (t == LiftDownArrives) {
        if (m == nullptr) return;
        m->stamp(context.stage.grid, CellCode::MoverTop);
        m->state = MoverState::Resting;
        m->frame = LiftDownFrame;
    } else if (t > LiftDownArrives && t <= LiftDownLastStep && t % 2 == 0) {
        if (m != nullptr) m->frame -= 1;
    } else if (t == LiftDownDone) {
        // Reached without a Mover too, so the script still ends.
        finish(prop);
    }
}

void liftOn(ScriptContext& context, int moverIndex) {
    Mover* m = context.mover(moverIndex);
    if (m == nullptr) return;
    m->stamp(context.stage.grid, CellCode::MoverTop);
    m->state = MoverState::Resting;
}

void liftOff(ScriptContext& context, int moverIndex) {
    Mover* m = context.mover(moverIndex);
    if (m == nullptr) return;
    m->stamp(context.stage.grid, CellCode::Empty);
    m->state = MoverState::Inactive;
}

// Stage 10 passes thirteen Movers and a first call of 15: call 15 brings Mover 2, call 20 Mover 3,
// call 75 Mover 14, and call 80 finds the list used up and finishes. A finished Prop's -1 lies
// below the first call and does nothing.
void liftTrain(ScriptContext& context, Prop& prop, std::span<const int> movers, int firstCall) {
    const int t = prop.triggerValue;
    if (t < firstCall || (t - firstCall) % LiftTrainTicks != 0) return;
    const std::size_t next = static_cast<std::size_t>((t - firstCall) / LiftTrainTicks);
    if (next < movers.size())
        liftOn(context, movers[next]);
    else
        finish(prop);
}

void platformOn(ScriptContext& context, int ladderIndex) {
    LadderObject* ladder = context.ladder(ladderIndex);
    if (ladder == nullptr) return;
    ladder->kind = LadderObject::FixedKind;
    // The ladders switched on are hidden until then; once climbable they are seen too.
    ladder->hidden = false;
    ladder->stamp(context.stage.grid);
}

// Slots run from 0 to 3; a selectedSlot outside them gives none, which checkItem treats as a
// refusal.
Item* selectedItem(ScriptContext& context) {
    Character& c = context.current();
    if (c.selectedSlot < 0 || c.selectedSlot > LastItemSlot) return nullptr;
    return c.items[static_cast<std::size_t>(c.selectedSlot)];
}

bool zurevaThrowing(ScriptContext& context) {
    return context.party.currentCharacter == ZurevaIndex && context.current().throwing;
}

// Taking slot 1 moves slots 2 and 3 to 1 and 2 and empties 3. Only the pointers move; the Item
// itself is not destroyed. A slot out of range changes nothing and asks for no redraw.
void removeItemAt(ScriptContext& context, Character& c, int j) {
    if (j < 0 || j > LastItemSlot) return;
    for (int s = j; s < LastItemSlot; ++s)
        c.items[static_cast<std::size_t>(s)] = c.items[static_cast<std::size_t>(s + 1)];
    c.items[LastItemSlot] = nullptr;
    context.hudRedrawRequested = true;
}

// selectedSlot keeps its value, so the item that moves down into the slot becomes the selected
// one.
void removeSelectedItem(ScriptContext& context) {
    Character& c = context.current();
    removeItemAt(context, c, c.selectedSlot);
}

// The throw is tested first, because a refusal would release the Prop. On Busy the socket scripts
// return before countOn, so the value stays at 1 and the offer is tried again on the next step.
ItemOffer checkItem(ScriptContext& context, Prop& prop, ItemRange accepts) {
    if (zurevaThrowing(context)) return ItemOffer::Busy;
    const Item* item = selectedItem(context);
    if (item == nullptr || !accepts.contains(item->index)) {
        release(prop);
        return ItemOffer::Refused;
    }
    return ItemOffer::Accepted;
}

ItemOffer takeItem(ScriptContext& context, Prop& prop, ItemRange accepts) {
    const ItemOffer offer = checkItem(context, prop, accepts);
    if (offer == ItemOffer::Accepted) removeSelectedItem(context);
    return offer;
}

}  // namespace blixes
