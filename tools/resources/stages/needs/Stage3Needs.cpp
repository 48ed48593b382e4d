/*
 * Builds the table of what Stage 3 asks of its pictures, one row for an object, naming its list,
 * its index there, a frame count and a note on its part in the stage. The table is made in two
 * steps: a fixed list covers the objects that differ from one another, then a loop appends the
 * Items that share one note. Nothing is kept between calls, so each call builds a fresh vector.
 */
#include "resources/stages/StageNeeds.h"

namespace blixes {

// Stage 3: the two teleport pads and their lights, the switches of the upper pad and of LadderObject 7, Zureva's
// two cranks of lift Mover 5 with their handles, the cog altar with its board of lamps and the exit gate, the scale
// and its two-way door, the hidden Props 7 and 8, and the wall gears that its machine step turns.
std::vector<ObjectNeed> stage3Needs() {
    // Where a note names frames, the count is the highest frame plus one, not the length of the
    // loop. Machine 11 loops over 1..6 yet needs 7, because frame 0 counts too, and Machine 10
    // runs 3 to 28 and needs 29. The index is written out in each row, so gaps are fine: Ladders
    // has a row for 7 alone.
    std::vector<ObjectNeed> needs = {
        {StageList::Props, 0, 1, "teleport pad to (138, 3), shown by Prop 2"},
        {StageList::Props, 1, 1, "teleport pad to (145, 137), used once"},
        {StageList::Props, 2, 2, "switch of the upper pad (thrown: frame 1)"},
        {StageList::Props, 3, 13, "crank of lift Mover 5 (frames 1 to 12 turning)"},
        {StageList::Props, 4, 13, "crank of lift Mover 5 (frames 1 to 12 turning)"},
        {StageList::Props, 5, 1, "the collection point of Items 2 to 9"},
        {StageList::Props, 6, 2, "switch of LadderObject 7 (thrown: frame 1)"},
        {StageList::Props, 7, 1, "hidden at load"},
        {StageList::Props, 8, 1, "controller of the two-way door, hidden at load"},
        {StageList::Blocks, 0, 10, "two-way door, frames 0 to 9"},
        {StageList::Movers, 0, 1, "scale pan whose rider runs the balance rule"},
        {StageList::Movers, 1, 1, "scale pan that rises two rows"},
        {StageList::Movers, 2, 1, "strip"},
        {StageList::Movers, 3, 1, "strip"},
        {StageList::Movers, 4, 1, "strip"},
        {StageList::Movers, 5, 1, "crank lift, no strip"},
        {StageList::Machines, 0, 12, "loop 3: 0..11, shown by Prop 2"},
        {StageList::Machines, 1, 12, "loop 3: 0..11, hidden after its teleport"},
        {StageList::Machines, 2, 2, "lit once Item 2 is in"},
        {StageList::Machines, 3, 2, "lit once Item 3 is in"},
        {StageList::Machines, 4, 2, "lit once Item 4 is in"},
        {StageList::Machines, 5, 2, "lit once Item 5 is in"},
        {StageList::Machines, 6, 2, "lit once Item 6 is in"},
        {StageList::Machines, 7, 2, "lit once Item 7 is in"},
        {StageList::Machines, 8, 2, "lit once Item 8 is in"},
        {StageList::Machines, 9, 2, "lit once Item 9 is in"},
        {StageList::Machines, 10, 29, "run 3 to 28, then the exit opens"},
        {StageList::Machines, 11, 7, "loop 3: 1..6"},
        {StageList::Machines, 12, 7, "loop 3: 1..6"},
        {StageList::Machines, 13, 13, "loop 3: 1..12"},
        {StageList::Machines, 14, 13, "loop 3: 1..12"},
        {StageList::Machines, 15, 8, "loop 3: 1..7"},
        {StageList::Machines, 16, 9, "loop 3: 1..8"},
        {StageList::Machines, 17, 9, "loop 3: 1..8"},
        {StageList::Machines, 18, 9, "loop 3: 1..8"},
        {StageList::Machines, 19, 13, "loop 3: 1..12"},
        {StageList::Machines, 20, 13, "loop 3: 1..12"},
        {StageList::Machines, 21, 13, "loop 3: 1..12"},
        {StageList::Machines, 22, 13, "loop 3: 1..12"},
        {StageList::Machines, 23, 7, "loop 3: 1..6"},
        {StageList::Machines, 24, 7, "loop 3: 1..6"},
        {StageList::Ladders, 7, 1, "switched on by Prop 6"},
        {StageList::Items, 0, 1, "crank handle: the lift goes down"},
        {StageList::Items, 1, 1, "crank handle: the lift goes up"},
    };
    // Both ends are included, giving eight rows. The notes of Machines 2 to 9 name the Item of the
    // same number, and Prop 5's note gives the same range, so all three must change together.
    for (int i = 2; i <= 9; ++i)
        needs.push_back({StageList::Items, i, 1, "a collectable for Prop 5"});
    // 44 listed rows plus the eight from the loop make 52.
    return needs;
}

}  // namespace blixes
