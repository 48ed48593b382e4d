#include "scripts/ClosingDoor.h"

#include "scripts/ScriptOperations.h"

namespace blixes {

namespace {

constexpr int ClosingStepTicks = 3;
constexpr int ClosingLength = 27;  // the door is shut this many calls after its hold time

bool overlaps(const CellBounds& a, const CellBounds& b) {
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

// The door closes by one frame and one row.
void closeByOne(ScriptContext& context, Block& block) {
    block.frame = block.frame == Block::Removed ? 1 : block.frame + 1;
    block.height += 1;
    block.stamp(context.stage.grid, CellCode::Wall);
}

}  // namespace

bool doorHeld(ScriptContext& context, const Block& block) {
    for (Character& c : context.party.characters) {
        if (c.dead || !overlaps(c.bounds(), block.rect())) continue;
        if (c.index == MrBlixIndex && c.headUp) return true;
        c.dead = true;
        c.frame = 0;
        return false;
    }
    return false;
}

ClosingDoorStep closingDoorStep(ScriptContext& context, Prop& prop) {
    Block* block = context.block(prop.linkedBlock);
    const int t = prop.triggerValue;
    if (t == DoorHeldTrigger) {
        if (block == nullptr) return ClosingDoorStep::None;
        // The count on of this call brings the door back to where it waits, or to where the closing goes on.
        if (doorHeld(context, *block))
            prop.triggerValue = DoorHeldTrigger - 1;
        else
            prop.triggerValue = prop.holdTime + ClosingStepTicks * block->frame - 1;
        return ClosingDoorStep::None;
    }
    const DoorStep opening = openDoorStep(context, prop.linkedBlock, t, DoorMotion::Down);
    if (opening == DoorStep::Removed) return ClosingDoorStep::Opened;
    if (opening == DoorStep::Moved) return ClosingDoorStep::None;
    if (t > prop.holdTime && t % ClosingStepTicks == 0 && block != nullptr) {
        closeByOne(context, *block);
        if (doorHeld(context, *block)) prop.triggerValue = DoorHeldTrigger - 1;
    }
    if (prop.triggerValue == prop.holdTime + ClosingLength) {
        if (block != nullptr) block->frame = 0;
        return ClosingDoorStep::Closed;
    }
    return ClosingDoorStep::None;
}

}  // namespace blixes
