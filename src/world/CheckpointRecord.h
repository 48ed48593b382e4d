#pragma once

#include <vector>

#include "world/Item.h"
#include "world/Prop.h"

namespace blixes {

struct Stage;

// What a restart at the checkpoint brings back that the saved game does not hold: the Props' states and where
// every Item was. Kept in memory beside the HeldItems, taken when the saved game is written. Without it a restart
// would bring back every Prop unused and every Item lying in the Stage, so that an Item put into a socket before
// the save would be there to fetch again and one used after it could lock the player out.
struct CheckpointRecord {
    struct PropState {
        int frame = 0;
        bool visible = true;
        bool armed = false;
        bool read = false;
        int triggerValue = 0;
        int linkedBlock = 0;
        int holdTime = 0;
        int linkedMover = 0;
        Item* heldItem = nullptr;
    };
    struct ItemState {
        const Item* item = nullptr;
        bool lying = false;  // on the list of Items lying in the Stage (not held, not used)
        int x = 0;
        int y = 0;
        bool visible = true;
    };
    std::vector<PropState> props;  // in list order
    std::vector<ItemState> items;  // in list order at the save
};

// The Stage's Props and Items as they stand now.
CheckpointRecord recordCheckpoint(const Stage& stage);

// Puts the Props back in their recorded states and the Items where they were: those lying at the save lie in the
// Stage again, in load order, and every other Item stays off the list (the HeldItems are given back to their
// holders apart from this). Props and Items the record does not know keep what the restart gave them.
void restoreCheckpoint(Stage& stage, const CheckpointRecord& record);

}  // namespace blixes
