#include "resources/stages/StageNeeds.h"

namespace blixes {

// Stage 11: the six door switches, the two switches that let lifts down and the two that take plugs away; the six
// doors; the lift the player drives (with the row-73 stop and the ExitArrow), the two lifts let down and the two
// plugs; the fifteen Machines of the Stage's machine step.
std::vector<ObjectNeed> stage11Needs() {
    std::vector<ObjectNeed> needs;
    for (int prop = 0; prop <= 5; ++prop)
        needs.push_back({StageList::Props, prop, 2, "switch of the door up on the Block of its own index (thrown: frame 1)"});
    for (int prop : {6, 7})
        needs.push_back({StageList::Props, prop, 2, "switch of the lift down on Mover prop - 5 (thrown: frame 1)"});
    for (int prop : {8, 9})
        needs.push_back({StageList::Props, prop, 2, "switch that takes Mover prop - 5 away at 11 (thrown: frame 1)"});
    for (int block = 0; block <= 5; ++block)
        needs.push_back({StageList::Blocks, block, 9, "door up, frames 0 to 8"});
    needs.push_back({StageList::Movers, 0, 1, "the lift driven with Climb Up and Down, resting at load"});
    for (int mover : {1, 2})
        needs.push_back({StageList::Movers, mover, 10, "lift down, frames 9 to 1"});
    for (int mover : {3, 4})
        needs.push_back({StageList::Movers, mover, 1, "resting Mover that a switch takes away"});
    for (int machine = 0; machine <= 3; ++machine)
        needs.push_back({StageList::Machines, machine, 16, "loop 2: 0..15"});
    for (int machine = 4; machine <= 6; ++machine)
        needs.push_back({StageList::Machines, machine, 3, "loop 3: 0..2"});
    for (int machine = 7; machine <= 14; ++machine)
        needs.push_back({StageList::Machines, machine, 11, "pulse, frames 0 to 10"});
    return needs;
}

}  // namespace blixes
