/*
 * Moves the far pan and steers the door from the number of Characters standing on that pan. Rising
 * takes one row a call, while sinking takes back all rows at once. doorFlag records which way the
 * door should go and is read by the door's own script, so it changes together with the triggering.
 */
#include "scripts/Stage3Scale.h"

#include <algorithm>
#include <cstddef>

#include "scripts/PropTrigger.h"

namespace blixes {

namespace {

constexpr int NearPan = 0;
constexpr int FarPan = 1;
constexpr int MaxRise = 2;
constexpr int DoorProp = 8;
constexpr int DoorBlock = 0;

// Arms the door, starting its script afresh when asked.
void armDoor(Prop* door, bool fromStart) {
    if (door == nullptr) return;
    door->armed = true;
    if (fromStart) door->triggerValue = 1;
}

}  // namespace

void stage3ScaleStep(ScriptContext& context, int moverIndex) {
    if (moverIndex != NearPan) return;
    Mover* pan = context.mover(FarPan);
    if (pan == nullptr) return;
    Prop* door = context.prop(DoorProp);
    const Block* block = context.block(DoorBlock);
    bool& doorFlag = context.state.doorFlag;
    TileGrid& grid = context.stage.grid;

    const auto standing = std::count(pan->riders.begin(), pan->riders.end(), true);
    if (standing == 1) {
        // riseCounter holds the rows risen so far, 0 to 2; at 2 neither pan nor door is touched
        // again.
        if (pan->riseCounter >= MaxRise) return;
        pan->riseCounter += 1;
        // The old cells are cleared before y and height change, since afterwards the pan covers
        // other rows. The lower edge stays put: row 20 with height 1 becomes row 19 with height 2.
        pan->stamp(grid, CellCode::Empty);
        pan->y -= 1;
        pan->height += 1;
        pan->stamp(grid, CellCode::MoverTop);
        if (!doorFlag) {
            doorFlag = true;
            if (door != nullptr) triggerProp(*door);
        } else if (block != nullptr && block->frame != Block::Removed) {
            // A closed door, frame 0, starts its script at 1; a partly open one keeps its trigger
            // value and carries on.
            armDoor(door, block->frame == 0);
        }
        // Exactly one rider is set here, so the search always succeeds, and its position is also
        // the index in the party.
        const auto rider = std::find(pan->riders.begin(), pan->riders.end(), true);
        Character& c = context.party[static_cast<int>(rider - pan->riders.begin())];
        c.cellY -= 1;
        c.screenY -= 10;
        return;
    }
    stage3ScaleRest(context);
}

void stage3ScaleRest(ScriptContext& context) {
    Mover* pan = context.mover(FarPan);
    if (pan == nullptr) return;
    Prop* door = context.prop(DoorProp);
    const Block* block = context.block(DoorBlock);
    bool& doorFlag = context.state.doorFlag;
    TileGrid& grid = context.stage.grid;
    pan->stamp(grid, CellCode::Empty);
    // Adding the counter restores the starting row and height; at 0 this changes nothing, so
    // repeated calls are harmless to the position.
    pan->y += pan->riseCounter;
    pan->height -= pan->riseCounter;
    pan->stamp(grid, CellCode::MoverTop);
    pan->riseCounter = 0;
    if (doorFlag) {
        doorFlag = false;
        if (door != nullptr) triggerProp(*door);
    } else if (block != nullptr && block->frame != 0) {
        // The mirror of the rise: only a fully open door starts afresh, and a closed one is left
        // alone.
        armDoor(door, block->frame == Block::Removed);
    }
}

}  // namespace blixes
