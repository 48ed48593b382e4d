#include "resources/stages/StageNeeds.h"

namespace blixes {

// Stage 2: the four switches, the three doors that vanish at once, the thirteen Movers of the lift train (among
// them the three plates of the arrangement and the three ghost plates) and the plug that a switch takes away, the
// nine looping Machines painted into the background in frame 0, and the invisible ladder.
std::vector<ObjectNeed> stage2Needs() {
    std::vector<ObjectNeed> needs = {
        {StageList::Props, 0, 2, "switch that takes Mover 13 away (thrown: frame 1)"},
        {StageList::Props, 1, 2, "switch that removes Blocks 0 and 2 (thrown: frame 1)"},
        {StageList::Props, 2, 2, "switch that brings Mover 1 back and removes Block 1 (thrown: frame 1)"},
        {StageList::Props, 3, 2, "switch of the lift train over Movers 12 to 0 (thrown: frame 1)"},
        {StageList::Blocks, 0, 1, "removed at once by Prop 1"},
        {StageList::Blocks, 1, 1, "removed at once by Prop 2"},
        {StageList::Blocks, 2, 1, "removed at once by Prop 1"},
    };
    for (int mover = 0; mover <= 12; ++mover)
        needs.push_back({StageList::Movers, mover, 1,
                         "brought by the lift train (Movers 0 to 2 and 3 to 5 also "
                         "answer the arrangements)"});
    needs.push_back({StageList::Movers, 13, 1, "taken away by Prop 0"});
    for (int machine : {0, 1, 2, 3, 6, 7, 8})
        needs.push_back({StageList::Machines, machine, 13, "loop 3: 1..12, frame 0 painted into the background"});
    for (int machine : {4, 5})
        needs.push_back({StageList::Machines, machine, 9, "loop 3: 1..8, frame 0 painted into the background"});
    needs.push_back({StageList::Ladders, 0, 1, "the hidden ladder, climbable unseen"});
    return needs;
}

}  // namespace blixes
