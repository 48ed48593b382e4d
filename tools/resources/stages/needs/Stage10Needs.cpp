#include "resources/stages/StageNeeds.h"

namespace blixes {

// Stage 10: the bridge switch, the door switch and the grille switch, the three sockets; the door; the driven lift,
// the grille that is taken away and the thirteen bridge plates that come one by one; the four pistons and the
// animated Machines of its machine step; the ladder the sockets bring; the three castings.
std::vector<ObjectNeed> stage10Needs() {
    std::vector<ObjectNeed> needs = {
        {StageList::Props, 0, 2, "switch of the bridge plates, Movers 2 to 14 (thrown: frame 1)"},
        {StageList::Props, 1, 2, "switch of the door on Block 0 (thrown: frame 1)"},
        {StageList::Props, 2, 2, "switch that takes Mover 1 away (thrown: frame 1)"},
        {StageList::Props, 3, 1, "socket taking Item 0"},
        {StageList::Props, 4, 1, "socket taking Item 1"},
        {StageList::Props, 5, 1, "socket taking Item 2"},
        {StageList::Blocks, 0, 9, "door up, frames 0 to 8"},
        {StageList::Movers, 0, 1, "the lift driven with Climb Up and Down, no strip"},
        {StageList::Movers, 1, 1, "resting Mover that Prop 2 lifts off"},
        {StageList::Ladders, 3, 1, "switched on once Props 3, 4 and 5 are hidden"},
    };
    for (int m = 2; m <= 14; ++m)
        needs.push_back({StageList::Movers, m, 1, "bridge plate that Prop 0 lifts on"});
    for (int m = 0; m <= 3; ++m)
        needs.push_back({StageList::Machines, m, 11, "piston, frames 0 to 10"});
    for (int m = 4; m <= 13; ++m)
        needs.push_back({StageList::Machines, m, 7, "a random frame 0 to 6 every 8 ticks"});
    for (int m = 14; m <= 17; ++m)
        needs.push_back({StageList::Machines, m, 3, "loop 3: 0..2"});
    for (int m = 18; m <= 21; ++m)
        needs.push_back({StageList::Machines, m, 11, "pulse, frames 0 to 10"});
    for (int m = 22; m <= 25; ++m)
        needs.push_back({StageList::Machines, m, 16, "loop 2: 0..15"});
    for (int i = 0; i <= 2; ++i)
        needs.push_back({StageList::Items, i, 1, "the item a socket takes"});
    return needs;
}

}  // namespace blixes
