#include "resources/stages/StageNeeds.h"

namespace blixes {

// Stage 4: Zureva's dynamo socket, the spell-out and unlock buttons of the keypad, the hand lever of the lift and
// the door switch; the door; the lift whose cabin follows the shaft's wall, the Movers of the loader's table and
// the two rams; the keypad, the dynamo's two pictures, the arcs, the exit's shutter.
std::vector<ObjectNeed> stage4Needs() {
    std::vector<ObjectNeed> needs = {
        {StageList::Props, 0, 1, "Zureva's work socket, taking Item 0"},
        {StageList::Props, 1, 2, "button that spells out the code (pressed: frame 1)"},
        {StageList::Props, 2, 2, "hand lever that takes the lift away (thrown: frame 1)"},
        {StageList::Props, 3, 2, "switch of the door on Block 0 (thrown: frame 1)"},
        {StageList::Props, 4, 2, "button that unlocks the keypad (pressed: frame 1)"},
        {StageList::Blocks, 0, 9, "door up, frames 0 to 8"},
        {StageList::Movers, 0, 7, "lift cabin, frame 0 at rest and 1 to 6 by the shaft's wall"},
        {StageList::Movers, 1, 1, "resting Mover of the loader's strip table"},
        {StageList::Movers, 2, 1, "Mover the loader leaves inactive"},
        {StageList::Movers, 3, 1, "Mover that Machine 1 gives the riders of Mover 4"},
        {StageList::Movers, 4, 10, "ram ping-ponging frames 0 to 9"},
        {StageList::Movers, 5, 10, "ram ping-ponging frames 9 to 0"},
        {StageList::Machines, 0, 12, "keypad: keys 0 to 10 and blank 11"},
        {StageList::Machines, 1, 10, "dynamo starting the lift, frames 0 to 9"},
        {StageList::Machines, 2, 10, "idle dynamo, loop 1: 0..9"},
        {StageList::Machines, 3, 10, "deadly arcs, loop 1: 0..9"},
        {StageList::Machines, 4, 10, "exit shutter, frames 0 to 9"},
        {StageList::Items, 0, 1, "the item Prop 0 takes"},
    };
    return needs;
}

}  // namespace blixes
