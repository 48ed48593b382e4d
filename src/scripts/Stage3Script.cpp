#include <algorithm>
#include <cstddef>

#include "scripts/ClosingDoor.h"
#include "scripts/ScriptOperations.h"
#include "scripts/Stage3Crank.h"
#include "scripts/StageRoutines.h"
#include "scripts/Teleport.h"

namespace blixes {

namespace {

constexpr TeleportPad UpperPad{.machine = 0, .destinationX = 138, .destinationY = 3};
constexpr TeleportPad LowerPad{.machine = 1, .destinationX = 145, .destinationY = 137};

// The collection point takes items 2 to 9, one at a time; once all eight are in, Machines 2 to 9 (the items shown
// waiting) give way to Machine 10.
constexpr ItemRange Collectable{ScriptState::FirstCollectedItem, ScriptState::LastCollectedItem};
constexpr int CollectionTaken = 10;
constexpr int FirstWaitingMachine = 2;
constexpr int LastWaitingMachine = 9;
constexpr int CollectedMachine = 10;

// The two-way door: Block 0, opened and closed by the scale.
constexpr int TwoWayDoorBlock = 0;
constexpr int TwoWayDoorHold = 40;
constexpr int OpeningFromClosed = 6;  // the first step of the opening, run in the same call
constexpr int OpeningLastStep = 30;
constexpr int ClosingFromOpen = 42;  // the first step of the closing, run in the same call

bool teleport(ScriptContext& context, Prop& prop, const TeleportPad& pad) {
    if (teleportStep(context, prop, pad) == TeleportStep::Busy) return false;
    return countOn(prop);
}

// The slot of Character c that holds the Item of that list index, or -1.
int slotHolding(const Character& c, int itemIndex) {
    for (int j = 0; j < static_cast<int>(c.items.size()); ++j) {
        const Item* item = c.items[static_cast<std::size_t>(j)];
        if (item != nullptr && item->index == itemIndex) return j;
    }
    return -1;
}

// Prop 5 tests the current Character's selected item at 1 and keeps it at 10. What is kept is the item offered at 1,
// taken from the Character that offered it, wherever it now lies in that Character's slots; whoever is current at
// 10 does not matter. An item that has left its giver in between is not taken.
bool collectionPoint(ScriptContext& context, Prop& prop) {
    const int t = prop.triggerValue;
    ScriptState& state = context.state;
    if (t == 1) {
        if (checkItem(context, prop, Collectable) != ItemOffer::Accepted) return false;
        state.collectionGiver = context.party.currentCharacter;
        state.collectionOffered = selectedItem(context)->index;
        prop.triggerValue += 2;
        context.requestFrameDraw();
        return true;
    }
    if (t == CollectionTaken) {
        Character* giver = context.character(state.collectionGiver);
        // Zureva who offered it waits for his thrown stick before he gives the item.
        if (giver != nullptr && giver->index == ZurevaIndex && giver->throwing) return false;
        const int offered = state.collectionOffered;
        const int slot = giver != nullptr && Collectable.contains(offered) ? slotHolding(*giver, offered) : -1;
        state.collectionGiver = -1;
        state.collectionOffered = -1;
        if (slot >= 0) {
            removeItemAt(context, *giver, slot);
            auto& flags = state.collectionFlags;
            flags[static_cast<std::size_t>(offered - ScriptState::FirstCollectedItem)] = true;
            if (std::all_of(flags.begin(), flags.end(), [](bool f) { return f; })) {
                if (context.stage.collectionPicture) {
                    const Surface& under = *context.stage.collectionPicture;
                    context.stage.picture.blit(prop.x * 10, prop.y * 10, under.width(), under.height(), under, 0, 0);
                }
                hide(context, prop);
                for (int m = FirstWaitingMachine; m <= LastWaitingMachine; ++m)
                    if (Machine* waiting = context.machine(m)) waiting->hidden = true;
                if (Machine* collected = context.machine(CollectedMachine)) collected->hidden = false;
            }
        }
        release(prop);
        return true;
    }
    return countOn(prop);
}

// Prop 8, armed by the scale: the door opens while DoorFlag is set and closes while it is clear, taking up the
// opening or the closing from the frame the Block shows.
bool twoWayDoor(ScriptContext& context, Prop& prop) {
    if (prop.triggerValue == 1) {
        prop.linkedBlock = TwoWayDoorBlock;
        prop.holdTime = TwoWayDoorHold;
        const Block* block = context.block(TwoWayDoorBlock);
        if (block == nullptr) {
            release(prop);
            return true;
        }
        const int frame = block->frame;
        if (context.state.doorFlag) {
            if (frame == Block::Removed) {
                release(prop);
                return true;
            }
            // One call before the step that shows the frame after this one; a door one step from open goes
            // straight to its last step.
            prop.triggerValue = frame == 0 ? OpeningFromClosed : std::min(35 - 3 * frame, OpeningLastStep);
        } else {
            if (frame == 0) {
                release(prop);
                return true;
            }
            prop.triggerValue = frame == Block::Removed ? ClosingFromOpen : TwoWayDoorHold + 3 * frame + 1;
        }
    }
    const ClosingDoorStep step = closingDoorStep(context, prop);
    if (step == ClosingDoorStep::Opened || step == ClosingDoorStep::Closed) {
        release(prop);
        return true;
    }
    return countOn(prop);
}

}  // namespace

// Stage 3: two teleport pads, the switch that brings the upper pad, Zureva's crank, the collection point, the
// switch of a moving ladder and the two-way door of the scale.
bool stage3Routine(ScriptContext& context, Prop& prop, int propIndex) {
    const int t = prop.triggerValue;
    switch (propIndex) {
        case 0:
            return teleport(context, prop, UpperPad);
        case 1: {
            const TeleportStep step = teleportStep(context, prop, LowerPad);
            if (step == TeleportStep::Busy) return false;
            if (step == TeleportStep::Arrived) {
                // The lower pad is used once.
                if (Machine* pad = context.machine(LowerPad.machine)) pad->hidden = true;
                hide(context, prop);
            }
            return countOn(prop);
        }
        case 2:
            if (t == 1) throwProp(context, prop);
            if (t == 15) {
                if (Prop* pad = context.prop(0)) {
                    pad->visible = true;
                    pad->stamp(context.stage.grid, CellCode::Target);
                }
                if (Machine* pad = context.machine(UpperPad.machine)) pad->hidden = false;
                finish(prop);
            }
            return countOn(prop);
        case 3:
        case 4:
            return stage3CrankStep(context, prop);
        case 5:
            return collectionPoint(context, prop);
        case 6:
            if (t == 1) throwProp(context, prop);
            if (t == 15) {
                platformOn(context, 7);
                finish(prop);
            }
            return countOn(prop);
        case 8:
            return twoWayDoor(context, prop);
        default:
            return true;
    }
}

}  // namespace blixes
