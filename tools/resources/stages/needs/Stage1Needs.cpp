#include "resources/stages/StageNeeds.h"

namespace blixes {

// Stage 1: the door, barrier and bridge levers, the two doors, the bridges that a lift down lays (frames 9 down
// to 0), the barrier that a lever takes away, the shuttle drawn point by point, and the seven Machines of its
// machine step.
std::vector<ObjectNeed> stage1Needs() {
    std::vector<ObjectNeed> needs = {
        {StageList::Props, 0, 2, "lever of the door on Block 1 (thrown: frame 1)"},
        {StageList::Props, 1, 2, "lever that takes Mover 1 away (thrown: frame 1)"},
        {StageList::Props, 2, 2, "lever that lays Mover 0 (thrown: frame 1)"},
        {StageList::Props, 3, 2, "lever that lays Mover 3 and hides Machine 6 (thrown: frame 1)"},
        {StageList::Props, 4, 2, "lever of the door on Block 0 (thrown: frame 1)"},
        {StageList::Blocks, 0, 9, "door up, frames 0 to 8"},
        {StageList::Blocks, 1, 9, "door up, frames 0 to 8"},
        {StageList::Movers, 0, 10, "lift down, frames 9 to 0"},
        {StageList::Movers, 1, 1, "lift off"},
        {StageList::Movers, 2, 1, "the one Mover without a strip"},
        {StageList::Movers, 3, 10, "lift down, frames 9 to 0"},
        {StageList::Machines, 0, 20, "loop 1: 0..19"},
        {StageList::Machines, 1, 20, "loop 1: 0..19"},
        {StageList::Machines, 2, 4, "loop 10: 0..3"},
        {StageList::Machines, 3, 4, "loop 10: 0..3"},
        {StageList::Machines, 4, 4, "loop 10: 0..3"},
        {StageList::Machines, 5, 6, "the wanderer, frame (f + 1) mod 6"},
        {StageList::Machines, 6, 3, "loop 2: 0..2, hidden by Prop 3"},
    };
    return needs;
}

}  // namespace blixes
