#pragma once

#include <array>

namespace blixes {

// The values the Stage scripts keep between calls outside any one Prop. Every Stage load starts them afresh
// (ScriptState{}).
struct ScriptState {
    // Stage 3: the Item list indexes the collection point takes.
    static constexpr int FirstCollectedItem = 2;
    static constexpr int LastCollectedItem = 9;

    // Stage 3: which of the items FirstCollectedItem .. LastCollectedItem have been brought to the collection point.
    std::array<bool, LastCollectedItem - FirstCollectedItem + 1> collectionFlags{};
    // Stage 3: the Party index of the Character that offered an item to the collection point, and the item's list
    // index, kept from the offer to the taking; -1 when none is offered.
    int collectionGiver = -1;
    int collectionOffered = -1;
    // Stage 3: the scale is weighed down on its far side, so the two-way door is to stand open.
    bool doorFlag = false;
    // Stage 5: the item Zureva put into a machine socket was one of items 0 and 1, which start the machines'
    // second form of work.
    bool altItem = false;

    void reset() { *this = ScriptState{}; }
};

}  // namespace blixes
