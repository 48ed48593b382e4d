#pragma once

#include "game/Game.h"

namespace blixes {

// The current Character's keys, polled once per tick after its own step: the inventory's Tab, the function keys, E,
// Escape, the walk and climb keys (held), the action and change keys (per press).
void keyboardStep(Game& game);

// The inventory, run instead of the whole play step while it is open: the cursor, picking an item, handing it over.
void inventoryStep(Game& game);

// A key was released during play.
void keyReleased(Game& game);

// The Prop the current Character overlaps that Action Key 2 uses, armed and triggered; -1 when none.
int usePropTest(Game& game);

// Gives the item being handed over to the next Character within reach, forward or backward.
void handOver(Game& game, bool forward);

}  // namespace blixes
