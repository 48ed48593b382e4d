#pragma once

#include <functional>
#include <vector>

#include "characters/Character.h"
#include "scripts/ScriptState.h"
#include "world/CameraView.h"
#include "world/KeypadState.h"
#include "world/Mover.h"
#include "world/Stage.h"

namespace blixes {

// Everything a Stage script reads and changes outside its own Prop, filled in by the game each time it runs a
// script. The scripts name stage objects by their list index; an index the loaded Stage does not have gives no
// object, and the script leaves that part of its work undone.
struct ScriptContext {
    Stage& stage;
    Party& party;
    CameraView& camera;  // the global Camera
    int& shownNote;      // the Prop shown full-screen as a note, -1 none
    ScriptState& state;
    KeypadState& keypad;
    bool& hudRedrawRequested;  // the Characters' items changed: the InterfaceBar is to be drawn again
    // Draws the frame at once, so that what a script changed is seen before the tick ends.
    std::function<void()> drawFrame;
    // Pans the Camera to the current Character after a teleport has moved it.
    std::function<void()> cameraPan;
    // Whether the Climb Up or Climb Down key is held, for the Mover steps the scripts run; left empty, neither is.
    std::function<bool()> climbKeyHeld;
    // The checkpoint: writes the Stage's saved game and, once it is written, sets the CheckpointFlag; gives whether
    // it was written. Left empty, nothing is saved.
    std::function<bool()> saveAtCheckpoint = {};

    int stageNumber() const { return stage.number; }
    Character& current() { return party[party.currentCharacter]; }

    Prop* prop(int i) { return stage.prop(i); }
    Block* block(int i) { return stage.block(i); }
    Mover* mover(int i) { return stage.mover(i); }
    Machine* machine(int i) { return stage.machine(i); }
    LadderObject* ladder(int i) { return stage.ladder(i); }
    // The Character of a Party index, or none for an index that names no Character (a Machine with no occupant).
    Character* character(int partyIndex) {
        if (partyIndex < 0 || partyIndex >= static_cast<int>(party.characters.size())) return nullptr;
        return &party[partyIndex];
    }

    void requestFrameDraw() const {
        if (drawFrame) drawFrame();
    }
    void requestCameraPan() const {
        if (cameraPan) cameraPan();
    }
    // Saves the game at the Stage's checkpoint; true when the saved game was written.
    bool requestSaveGame() const { return saveAtCheckpoint && saveAtCheckpoint(); }

    // What a Mover step run by a script needs: the Stage's grid and picture height, the Party and the Camera.
    MoverStepContext moverStepContext();
};

}  // namespace blixes
