#pragma once

#include <span>

#include "scripts/ScriptContext.h"

namespace blixes {

// The trigger value of a finished script; it stays armed, or is disarmed too when released.
inline constexpr int FinishedTrigger = -1;

// The end of a script's call: the trigger value counts on by one, unless the script finished in this call. The
// Prop reacted, so the result is true.
bool countOn(Prop& prop);

// The Prop is thrown or pressed: its cells are cleared, so that it cannot be hit again, and it shows frame 1.
void throwProp(ScriptContext& context, Prop& prop);
// The script is over; the Prop stays armed, so that it is not used again.
void finish(Prop& prop);
// The script is over and the Prop disarmed, so that it can be triggered again.
void release(Prop& prop);
// The Prop's cells are cleared and it is no longer shown.
void hide(ScriptContext& context, Prop& prop);
// Block b is taken away at once: its cells cleared, not drawn.
void removeBlock(ScriptContext& context, int blockIndex);

// Which way a door's frames run while it opens: up from 0, or down from 9.
enum class DoorMotion { Up, Down };
// What a door's opening did on one call.
enum class DoorStep { None, Moved, Removed };

// One call of a door opening on Block b at the trigger value: at 6, 9, ..., 30 the Block shows its next frame and
// is one row shorter; at 31 its cells are cleared, it is removed and keeps finalHeight rows.
DoorStep openDoorStep(ScriptContext& context, int blockIndex, int triggerValue, DoorMotion motion, int finalHeight = 1);
// door up / door down on the Prop's linked Block: the opening, finished at 31.
DoorStep doorUp(ScriptContext& context, Prop& prop, int finalHeight = 1);
DoorStep doorDown(ScriptContext& context, Prop& prop);

// lift down on the Prop's linked Mover: at 10 it comes to rest and shows frame 9, then one frame less every second
// call down to 0 at 28; the script finishes at 29.
void liftDown(ScriptContext& context, Prop& prop);
// The Mover rests and is stood on.
void liftOn(ScriptContext& context, int moverIndex);
// The Mover's cells are cleared and it is no longer there.
void liftOff(ScriptContext& context, int moverIndex);
// lift train: from the first call given (25 unless told), the next Mover of the sequence comes to rest every five
// calls; five calls after the last one the script finishes.
inline constexpr int LiftTrainFirst = 25;
void liftTrain(ScriptContext& context, Prop& prop, std::span<const int> movers, int firstCall = LiftTrainFirst);
// The LadderObject becomes a fixed ladder where it is and is stamped again.
void platformOn(ScriptContext& context, int ladderIndex);

// A run of Item list indexes, both ends included, that a socket accepts.
struct ItemRange {
    int first = 0;
    int last = 0;
    bool contains(int index) const { return first <= index && index <= last; }
};

// The item in the current Character's selected slot, or none (also while its cursor is off).
Item* selectedItem(ScriptContext& context);
// Zureva, current, with his thrown stick away: a socket that wants an item from him waits and changes nothing.
bool zurevaThrowing(ScriptContext& context);
// The item in slot j leaves the Character: the later slots move down by one, the last becomes empty.
void removeItemAt(ScriptContext& context, Character& c, int j);
// The selected item leaves the current Character.
void removeSelectedItem(ScriptContext& context);

// What came of asking the current Character for an item.
enum class ItemOffer {
    Accepted,  // the item passed
    Refused,   // no item, or one the socket does not accept: the Prop is released
    Busy,      // Zureva is throwing: nothing changed
};
// take item: the current Character's selected item must lie in the range; an accepted item leaves the Character.
ItemOffer takeItem(ScriptContext& context, Prop& prop, ItemRange accepts);
// As takeItem, but an accepted item stays with the Character.
ItemOffer checkItem(ScriptContext& context, Prop& prop, ItemRange accepts);

}  // namespace blixes
