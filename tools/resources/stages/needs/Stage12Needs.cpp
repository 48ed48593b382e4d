#include "resources/stages/StageNeeds.h"

namespace blixes {

// Stage 12: the three seed sockets that open Block 0, the shuttle's switch, the door switch of Block 1, the
// teleport pad the loader hides and the checkpoint socket; both doors; the driven lift, the shuttle and the three
// endless up-lifts; the two pistons, the pad's glow and the garden's animations; the three seeds and the
// checkpoint token.
std::vector<ObjectNeed> stage12Needs() {
    std::vector<ObjectNeed> needs = {
        {StageList::Props, 0, 1, "socket taking Item 0; the last of Props 0 to 2 filled opens Block 0"},
        {StageList::Props, 1, 1, "socket taking Item 1; the last of Props 0 to 2 filled opens Block 0"},
        {StageList::Props, 2, 1, "socket taking Item 2; the last of Props 0 to 2 filled opens Block 0"},
        {StageList::Props, 3, 2, "switch starting the shuttle Mover 1 (thrown: frame 1)"},
        {StageList::Props, 4, 2, "switch of the door up on Block 1 (thrown: frame 1)"},
        {StageList::Props, 5, 1, "teleport pad, hidden and cleared by the loader"},
        {StageList::Props, 6, 2, "checkpoint socket taking Item 3 and saving the game (thrown: frame 1)"},
        {StageList::Blocks, 0, 9, "door up, frames 0 to 8"},
        {StageList::Blocks, 1, 9, "door up, frames 0 to 8"},
        {StageList::Movers, 0, 1, "lift driven with the climb keys, stopping at both bounds"},
        {StageList::Movers, 1, 1, "shuttle resting at load, started by Prop 3"},
        {StageList::Movers, 2, 1, "endless up-lift"},
        {StageList::Movers, 3, 1, "Mover of the loader's list"},
        {StageList::Movers, 4, 1, "Mover of the loader's list"},
        {StageList::Movers, 5, 1, "Mover of the loader's list"},
        {StageList::Movers, 6, 1, "Mover of the loader's list"},
        {StageList::Movers, 7, 1, "endless up-lift"},
        {StageList::Movers, 8, 1, "endless up-lift"},
        {StageList::Machines, 0, 11, "piston, frames 0 to 10"},
        {StageList::Machines, 1, 11, "piston, frames 0 to 10"},
        {StageList::Machines, 2, 3, "the teleport pad's glow, loop 3: 0..2"},
        {StageList::Machines, 3, 3, "loop 3: 0..2"},
        {StageList::Machines, 4, 3, "loop 3: 0..2"},
        {StageList::Machines, 5, 3, "loop 3: 0..2"},
        {StageList::Machines, 6, 3, "loop 3: 0..2"},
        {StageList::Machines, 7, 3, "loop 3: 0..2"},
        {StageList::Machines, 8, 3, "loop 3: 0..2"},
        {StageList::Machines, 9, 3, "loop 3: 0..2"},
        {StageList::Machines, 10, 5, "blink, frames 0 to 4"},
        {StageList::Machines, 11, 5, "blink, frames 0 to 4"},
        {StageList::Machines, 12, 5, "blink, frames 0 to 4"},
        {StageList::Machines, 13, 5, "blink, frames 0 to 4"},
    };
    for (int m = 14; m <= 22; ++m) needs.push_back({StageList::Machines, m, 4, "loop 2: 0..3"});
    for (int m = 23; m <= 25; ++m) needs.push_back({StageList::Machines, m, 9, "timed animation, frames 0 to 8"});
    for (int i = 0; i <= 2; ++i) needs.push_back({StageList::Items, i, 1, "seed taken by its socket"});
    needs.push_back({StageList::Items, 3, 1, "the checkpoint token, invisible at load"});
    return needs;
}

}  // namespace blixes
