#pragma once

#include <functional>

#include "characters/Character.h"
#include "characters/KeyboardState.h"
#include "world/CameraView.h"
#include "world/Stage.h"

namespace blixes {

// What the last step of Zureva's throw found.
struct ThrowResult {
    static constexpr int Flying = 0;
    static constexpr int Stopped = 1;   // a wall
    static constexpr int AtTarget = 5;  // a Target cell
    static constexpr int Finished = -1;
    int code = Finished;
    int x = -1;  // the cell tested
    int y = -1;
};

// The abilities' state the whole game shares; every Stage begins with it as constructed.
struct AbilityState {
    ThrowResult throwResult;
    int pendingTarget = -1;  // the Prop whose Target cells the flying object has cleared, -1 none
};

// Sound effects the abilities ask for.
struct AbilityEffects {
    static constexpr int EnemyHit = 1;
    static constexpr int PropUsed = 2;
    static constexpr int ItemTaken = 4;
    static constexpr int ItemEaten = 5;
};

// Everything the abilities read or change outside the Character that acts.
struct AbilityContext {
    Stage& stage;
    Party& party;
    CameraView& camera;
    AbilityState& state;
    const KeyboardState& keyboard;  // the inventory cursor chooses what E eats
    bool& hudRedrawRequested;
    // The Stage script's trigger step for a Prop; true when the Prop reacted. Left empty, no Prop reacts.
    std::function<bool(int propIndex)> propTriggerStep;
    // Plays an AbilityEffects sound. Left empty, nothing plays.
    std::function<void(int effect)> playEffect;
    // Passes control to the next (forward) or previous living Character. Left empty, control stays.
    std::function<void(bool forward)> switchCharacter;
    // Redraws Character i's hearts in the InterfaceBar at once. Left empty, nothing is drawn.
    std::function<void(int i)> drawEnergy;
};

// Action Key 1 of Character i: Little Blix jumps, Mr Blix raises or lowers his head, Zureva hits; a steering
// Character fires its Machine. A Machine the Stage does not have is left alone, and the item stays.
void firstAction(AbilityContext& context, int i);
// The Character's own Action Key 2: Mr Blix guards, Zureva throws.
void secondAction(AbilityContext& context, int i);
// One tick of Little Blix's rise.
void riseStep(AbilityContext& context);
// Whether Character i stands on Mr Blix's raised head; stored in its onHead.
bool onMrBlixHead(AbilityContext& context, int i);
// One step of Zureva's thrown object, and the whole tick of the throw around it.
ThrowResult throwStep(AbilityContext& context);
void throwTick(AbilityContext& context);
// The pending Target's Prop gets its Target cells back and nothing is pending any more; the throw does it itself
// once it is over.
void restorePendingTarget(AbilityContext& context);
// One tick of Zureva's hit.
void hitTick(AbilityContext& context);
// Mr Blix surfs on Water, Little Blix rides on him if he is close, else she drowns; Zureva drowns. Mr Blix off the
// Water stops surfing, and a ride on him ends.
void waterRule(AbilityContext& context, int i);
// Character i picks up the first Item it touches into its first empty slot.
void pickUp(AbilityContext& context, int i);
// The E key: the current Character eats the item under the inventory cursor.
void eat(AbilityContext& context);
// The Prop whose Target the cell belongs to, armed and triggered, or -1.
int propAtCell(AbilityContext& context, int x, int y);

// Takes the item out of slot j of the Character: the later slots move down and slot 3 empties.
void removeItemFromSlot(Character& c, int j);

}  // namespace blixes
