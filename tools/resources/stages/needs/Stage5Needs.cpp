#include "resources/stages/StageNeeds.h"

namespace blixes {

// Stage 5: Zureva's three sockets, the stick-only target of the three plates, the door lever, the keypad's two
// spell-out buttons and its unlock button; the door; the two cabin lifts whose frames follow the shaft walls, the
// three plates and the four paternoster cars; the fire-damp vents, the two winches (idle and starting), the four
// buckets, the keypad and the exit's lamps; the ladder that the target switches on; and the four tokens.
std::vector<ObjectNeed> stage5Needs() {
    std::vector<ObjectNeed> needs = {
        {StageList::Props, 0, 1, "Zureva's socket: items 2, 3 start Mover 1, items 0, 1 drop Machines 9 and 8"},
        {StageList::Props, 1, 1, "Zureva's socket: items 2, 3 start Mover 0"},
        {StageList::Props, 2, 2, "the thrown-stick target of the three plates (thrown: frame 1)"},
        {StageList::Props, 3, 2, "lever of the door down on Block 0 (thrown: frame 1)"},
        {StageList::Props, 4, 1, "Zureva's socket: items 0, 1 drop Machines 7 and 6"},
        {StageList::Props, 5, 2, "button that spells out code row 1 (pressed: frame 1)"},
        {StageList::Props, 6, 2, "button that spells out code row 0 (pressed: frame 1)"},
        {StageList::Props, 7, 2, "the keypad's unlock button (pressed: frame 1)"},
        {StageList::Blocks, 0, 10, "door down, frames 9 to 1"},
        {StageList::Movers, 0, 7, "cabin lift started by Machine 3, frames by the shaft wall beside it"},
        {StageList::Movers, 1, 7, "cabin lift started by Machine 5, frames by the shaft wall beside it"},
        {StageList::Movers, 2, 1, "plate of the three-plate rule"},
        {StageList::Movers, 3, 1, "plate of the three-plate rule"},
        {StageList::Movers, 4, 1, "plate of the three-plate rule"},
        {StageList::Movers, 5, 1, "endless up-lift"},
        {StageList::Movers, 6, 1, "endless up-lift"},
        {StageList::Movers, 7, 1, "endless up-lift"},
        {StageList::Movers, 8, 1, "endless up-lift"},
        {StageList::Machines, 0, 10, "deadly area, loop 2: 0..9"},
        {StageList::Machines, 1, 10, "deadly area, loop 2: 0..9"},
        {StageList::Machines, 2, 10, "Prop 1's idle device, loop 2: 0..9"},
        {StageList::Machines, 3, 10, "Mover 0's starter, frames 0 to 9"},
        {StageList::Machines, 4, 10, "Prop 0's idle device, loop 2: 0..9"},
        {StageList::Machines, 5, 10, "Mover 1's starter, frames 0 to 9"},
        {StageList::Machines, 6, 15, "dropper, wind-up frames 0 to 14"},
        {StageList::Machines, 7, 15, "dropper, wind-up frames 0 to 14"},
        {StageList::Machines, 8, 15, "dropper, wind-up frames 0 to 14"},
        {StageList::Machines, 9, 15, "dropper, wind-up frames 0 to 14"},
        {StageList::Machines, 10, 12, "keypad: 0 to 10 a key lit, 11 blank"},
        {StageList::Machines, 11, 17, "the exit in place, frames 0 to 16"},
        {StageList::Ladders, 1, 1, "the ladder that Prop 2 switches on"},
        {StageList::Items, 0, 1, "token for Props 4 and 0"},
        {StageList::Items, 1, 1, "token for Props 4 and 0"},
        {StageList::Items, 2, 1, "token for Props 1 and 0"},
        {StageList::Items, 3, 1, "token for Props 1 and 0"},
    };
    return needs;
}

}  // namespace blixes
