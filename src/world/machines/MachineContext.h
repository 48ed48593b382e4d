#pragma once

#include <functional>

#include "platform/Random.h"
#include "world/CameraView.h"
#include "world/CharacterBody.h"
#include "world/Mover.h"
#include "world/Stage.h"

namespace blixes {

// Everything a machine step reads or changes outside its Machine.
struct MachineContext {
    Stage& stage;
    PartyBodies party;
    int currentCharacter = 0;  // Party index of the Character under control
    CameraView& camera;
    GameRandom& random;
    // Stage 3: whether the item of a list index has been brought to the collection point.
    std::function<bool(int listIndex)> collected;
    // The keypad's step for a Machine of Stages 4, 5 and 20; left empty, the keypads stand still.
    std::function<void(int machineIndex)> keypadStep;
    // The Machine whose keypad is in use in Stage 20.
    int selectedPanel = -1;
    // What a Mover step started by a Machine needs (a lift set going).
    std::function<MoverStepContext()> moverStepContext;

    Machine* machine(int i) { return stage.machine(i); }
    Prop* prop(int i) { return stage.prop(i); }
    Mover* mover(int i) { return stage.mover(i); }
    CharacterBody& current() { return *party[static_cast<std::size_t>(currentCharacter)]; }
};

}  // namespace blixes
