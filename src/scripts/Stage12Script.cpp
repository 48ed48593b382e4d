#include "scripts/ScriptOperations.h"
#include "scripts/StageRoutines.h"
#include "scripts/Teleport.h"

namespace blixes {

namespace {

constexpr TeleportPad Stage12Pad{.machine = 2, .destinationX = 154, .destinationY = 4};

// Props 0, 1 and 2 are the sockets of Items 0, 1 and 2; the last of them to be filled opens Block 0.
constexpr int LastDoorSocket = 2;
constexpr int SocketsDoor = 0;
constexpr int SocketHides = 5;

// Prop 6 takes Item 3 and saves the game there.
constexpr int CheckpointItem = 3;
constexpr int CheckpointSaves = 5;

bool doorSocketsHidden(ScriptContext& context) {
    for (int p = 0; p <= LastDoorSocket; ++p) {
        const Prop* socket = context.prop(p);
        if (socket == nullptr || socket->visible) return false;
    }
    return true;
}

bool doorSocket(ScriptContext& context, Prop& prop, int propIndex) {
    const int t = prop.triggerValue;
    if (t == 1 && takeItem(context, prop, ItemRange{propIndex, propIndex}) != ItemOffer::Accepted) return false;
    if (t == SocketHides) {
        hide(context, prop);
        if (doorSocketsHidden(context)) {
            prop.linkedBlock = SocketsDoor;
        } else {
            finish(prop);
        }
    } else if (t > SocketHides) {
        // Only the last socket filled gets this far.
        doorUp(context, prop);
    }
    return countOn(prop);
}

bool checkpoint(ScriptContext& context, Prop& prop) {
    const int t = prop.triggerValue;
    if (t == 1 && takeItem(context, prop, ItemRange{CheckpointItem, CheckpointItem}) != ItemOffer::Accepted)
        return false;
    if (t == CheckpointSaves) {
        throwProp(context, prop);
        finish(prop);
        // The game is saved as it stands now, with this Prop already used.
        context.requestSaveGame();
    }
    return countOn(prop);
}

}  // namespace

// Stage 12: three item sockets that together open a door, the switch that starts the shuttle, a door switch, a
// teleport pad and the checkpoint socket that saves the game.
bool stage12Routine(ScriptContext& context, Prop& prop, int propIndex) {
    const int t = prop.triggerValue;
    switch (propIndex) {
        case 0:
        case 1:
        case 2:
            return doorSocket(context, prop, propIndex);
        case 3:
            if (t == 1) throwProp(context, prop);
            if (t == 15) {
                if (Mover* shuttle = context.mover(1)) {
                    shuttle->stamp(context.stage.grid, CellCode::Empty);
                    shuttle->state = MoverState::Shuttling;
                }
                finish(prop);
            }
            return countOn(prop);
        case 4:
            if (t == 1) {
                prop.linkedBlock = 1;
                throwProp(context, prop);
            }
            doorUp(context, prop);
            return countOn(prop);
        case 5: {
            const TeleportStep step = teleportStep(context, prop, Stage12Pad);
            if (step == TeleportStep::Busy) return false;
            if (step == TeleportStep::Arrived) {
                if (Machine* pad = context.machine(Stage12Pad.machine)) pad->hidden = false;
            }
            return countOn(prop);
        }
        case 6:
            return checkpoint(context, prop);
        default:
            return true;
    }
}

}  // namespace blixes
