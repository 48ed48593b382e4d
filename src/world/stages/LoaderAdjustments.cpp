/*
 * Puts loaded objects into the state their Stage starts from, choosing the changes by Stage
 * number. Each function works on one list of the Stage, and those for Props, Movers and Ladders
 * also rewrite grid cells so that the grid agrees with the objects. Many of the states set here
 * are starting points for the Machine steps, such as hidden engines, resting lifts and staggered
 * timers. An index that the loaded list does not have is skipped, and a Stage without a case is
 * left alone.
 */
#include "world/stages/LoaderAdjustments.h"

namespace blixes {
namespace {

// Gives null for an index outside the list. The pointer is into the vector, so it must not be kept
// while the list can grow.
template <typename T>
T* at(std::vector<T>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? &list[static_cast<std::size_t>(index)] : nullptr;
}

// Both ends are included, and indices the list lacks are passed over.
template <typename T, typename F>
void forRange(std::vector<T>& list, int first, int last, F&& change) {
    for (int i = first; i <= last; ++i)
        if (T* object = at(list, i)) change(*object);
}

// Emptying the cells is separate from hiding: with hide false the Prop stays in view but no longer
// occupies the grid, as Stage 4's Prop 2 does.
void hideAndClearProp(Stage& s, int index, bool hide) {
    if (Prop* p = at(s.props, index)) {
        if (hide) p->visible = false;
        p->stamp(s.grid, CellCode::Empty);
    }
}

// The state alone would leave the grid unaware of the lift; the MoverTop cells are what make it
// stop falling Machines and shots.
void restStamped(Stage& s, int index) {
    if (Mover* m = at(s.movers, index)) {
        m->state = MoverState::Resting;
        m->stamp(s.grid, CellCode::MoverTop);
    }
}

}  // namespace

void adjustProps(Stage& s) {
    switch (s.number) {
        case 3:
            for (int i : {0, 7, 8}) hideAndClearProp(s, i, true);
            // Filled after the three Props are emptied, so that their clearing cannot wipe out any
            // of these Solid cells.
            s.grid.fillCells(139, 20, 140, 33, CellCode::Solid);
            break;
        case 4: hideAndClearProp(s, 2, false); break;
        case 5: hideAndClearProp(s, 2, true); break;
        case 12: hideAndClearProp(s, 5, true); break;
        case 20: hideAndClearProp(s, 6, true); break;
        default: break;
    }
}

void adjustMovers(Stage& s) {
    switch (s.number) {
        case 3:
            if (Mover* m = at(s.movers, 5)) m->frame = 0;
            restStamped(s, 5);
            break;
        case 4:
            if (Mover* m = at(s.movers, 2)) m->state = MoverState::Inactive;
            if (Mover* m = at(s.movers, 5)) m->frame = 9;
            if (Mover* m = at(s.movers, 4)) {
                m->frameDirection = -1;
                m->frame = 0;
            }
            if (Mover* m = at(s.movers, 0)) m->frame = 0;
            // This lift rests until stage4LiftEngine starts it; in Stage 5, Movers 0 and 1 wait
            // for their engines in the same way.
            restStamped(s, 0);
            break;
        case 5:
            restStamped(s, 0);
            restStamped(s, 1);
            break;
        case 7:
            // Only the state changes here; unlike restStamped, this leaves the grid cells as they
            // were loaded.
            if (Mover* m = at(s.movers, 1)) m->state = MoverState::Resting;
            break;
        case 9:
            for (int i = 1; i <= 7; ++i) restStamped(s, i);
            break;
        case 10:
        case 11:
        case 20: restStamped(s, 0); break;
        case 12: restStamped(s, 1); break;
        case 13:
            restStamped(s, 1);
            restStamped(s, 0);
            break;
        case 33:
        case 34:
            if (Mover* m = at(s.movers, 0)) m->state = MoverState::Inactive;
            break;
        default: break;
    }
}

void adjustMachines(Stage& s, const RandomReal& randomBetween) {
    auto hide = [&](int first, int last) { forRange(s.machines, first, last, [](Machine& m) { m.hidden = true; }); };
    // Frame 1 is where loops such as loop(3, 1, 12) begin again, so these Machines start inside
    // the loop and never show frame 0.
    auto frameOne = [&](int first, int last) { forRange(s.machines, first, last, [](Machine& m) { m.frame = 1; }); };
    // A random value cut to an integer toward zero.
    auto randomTicks = [&](double a, double b) { return static_cast<int>(randomBetween(a, b)); };
    switch (s.number) {
        // The wanderer starts out of sight but is still stepped, and shows itself when its count
        // reaches 100.
        case 1: hide(5, 5); break;
        case 2: frameOne(0, 8); break;
        case 3:
            hide(0, 0);
            hide(10, 10);
            frameOne(11, 24);
            break;
        case 4:
            hide(1, 1);
            if (Machine* m = at(s.machines, 3)) m->revealMode = true;
            if (Machine* m = at(s.machines, 4)) {
                m->running = false;
                m->frame = 0;
            }
            break;
        case 5:
            // Machines 3 and 5 are the lift engines; while hidden they are not stepped, so their
            // lifts stay at rest.
            for (int i : {3, 5, 11}) hide(i, i);
            forRange(s.machines, 0, 1, [](Machine& m) { m.revealMode = true; });
            break;
        case 7: hide(0, 6); break;
        case 8:
            // Random waits keep the four crushers from falling together. The range ends at the
            // crusher's own wait of 150: a start of 120 leaves 30 ticks.
            forRange(s.machines, 0, 3, [&](Machine& m) { m.waitTicks = randomTicks(0, 150); });
            frameOne(3, 6);
            break;
        case 9: frameOne(3, 6); break;
        case 13:
            for (int i : {0, 1, 2, 18, 19})
                if (Machine* m = at(s.machines, i)) m->running = false;
            if (Machine* m = at(s.machines, 18)) m->frame = 1;
            hide(3, 17);
            hide(39, 43);
            break;
        case 20:
            for (int i : {1, 2, 6, 7}) hide(i, i);
            forRange(s.machines, 3, 5, [](Machine& m) { m.frame = 11; });
            frameOne(8, 17);
            break;
        // Spreads the Machines over the whole cycle of spin, rest included, so they do not turn in
        // step. One starting at -40 makes its first turn 41 ticks later. The index range is the
        // one the Spin rule covers.
        case 33: forRange(s.machines, 0, 18, [&](Machine& m) { m.animTicks = randomTicks(-100, 90); }); break;
        case 34: forRange(s.machines, 0, 16, [&](Machine& m) { m.animTicks = randomTicks(-100, 90); }); break;
        default: break;
    }
}

void adjustLadders(Stage& s) {
    // Hiding a ladder does not touch the grid, so its cells are taken back as well.
    auto hideAndClear = [&](int index) {
        if (LadderObject* l = at(s.ladders, index)) {
            l->hidden = true;
            l->unstamp(s.grid);
        }
    };
    switch (s.number) {
        case 2:
            if (LadderObject* l = at(s.ladders, 0)) l->hidden = true;  // its cells keep their codes
            break;
        case 3: hideAndClear(7); break;
        case 5: hideAndClear(1); break;
        case 10: hideAndClear(3); break;
        default: break;
    }
}

void adjustItems(Stage& s) {
    // Items are held through smart pointers, so at() would give the address of the holder; this
    // gives the Item itself, or null for an index outside the list or an empty entry.
    auto item = [&](int index) -> Item* {
        return index >= 0 && index < static_cast<int>(s.items.size()) ? s.items[static_cast<std::size_t>(index)].get()
                                                                       : nullptr;
    };
    auto edible = [&](int first, int last) {
        for (int i = first; i <= last; ++i)
            if (Item* it = item(i)) it->edible = true;
    };
    switch (s.number) {
        case 12:
            if (Item* it = item(3)) it->visible = false;
            break;
        case 13:
            for (int i : {1, 3, 5})
                if (Item* it = item(i)) it->visible = false;
            break;
        case 20: edible(0, 3); break;
        case 33:
        case 34: edible(0, 6); break;
        default: break;
    }
}

}  // namespace blixes
