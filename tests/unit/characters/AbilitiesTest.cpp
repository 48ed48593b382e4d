// The action keys, Zureva's hit, the Water rule and the items: picking up, eating, spending.
#include <gtest/gtest.h>

#include <functional>

#include "AbilitiesFixture.h"

namespace blixes {
namespace {

using abilitiestest::AbilityWorld;
using abilitiestest::blankMap;

// ---------------------------------------------------------------------------------------------------------------
// firstAction and secondAction

struct ActionCase {
    const char* what;
    int i;
    // Runs after the shared setup of a fresh Character, so a row states only the flags that differ
    // from standing idle.
    std::function<void(Character&)> set;
    // Whether the key starts or toggles something. What a refusal leaves untouched differs between
    // the two keys, so each test checks it separately.
    bool acts;
};

// Each row presses the key once in a world of its own. An accepted key must end the idle animation
// and start the Character's own action; a refused one must leave the idle counter, the frame and
// the action flags as they were.
TEST(FirstAction, EachCharacterActsUnlessItsStateForbids) {
    const auto none = [](Character&) {};
    const ActionCase cases[] = {
        {"Little Blix jumps", LittleBlixIndex, none, true},
        {"Little Blix on a ladder jumps off it", LittleBlixIndex, [](Character& c) { c.climbing = true; }, true},
        {"Little Blix already rising", LittleBlixIndex, [](Character& c) { c.rising = true; }, false},
        {"Little Blix falling", LittleBlixIndex, [](Character& c) { c.falling = true; }, false},
        {"Little Blix hurt", LittleBlixIndex, [](Character& c) { c.hurt = true; }, false},
        {"Little Blix dead", LittleBlixIndex, [](Character& c) { c.dead = true; }, false},
        {"Mr Blix raises his head", MrBlixIndex, none, true},
        {"Mr Blix lowers his head", MrBlixIndex, [](Character& c) { c.headUp = true; }, true},
        {"Mr Blix guarding raises his head", MrBlixIndex, [](Character& c) { c.guarding = true; }, true},
        {"Mr Blix climbing", MrBlixIndex, [](Character& c) { c.climbing = true; }, false},
        {"Mr Blix surfing", MrBlixIndex, [](Character& c) { c.surfing = true; }, false},
        {"Mr Blix hurt", MrBlixIndex, [](Character& c) { c.hurt = true; }, false},
        {"Zureva hits", ZurevaIndex, none, true},
        {"Zureva climbing", ZurevaIndex, [](Character& c) { c.climbing = true; }, false},
        {"Zureva sliding", ZurevaIndex, [](Character& c) { c.sliding = true; }, false},
        {"Zureva throwing", ZurevaIndex, [](Character& c) { c.throwing = true; }, false},
        {"Zureva hitting", ZurevaIndex, [](Character& c) { c.hitting = true; }, false},
        {"Zureva working", ZurevaIndex, [](Character& c) { c.working = true; }, false},
        {"Zureva dead", ZurevaIndex, [](Character& c) { c.dead = true; }, false},
    };
    for (const ActionCase& t : cases) {
        AbilityWorld w(blankMap(20, 20));
        Character& c = w.place(t.i, 5, 5);
        // None of these values is what an accepted key leaves behind. It gives idleTicks 0,
        // idleShown false and, for Little Blix and Zureva, frame 5 or 0, so neither a missing
        // reset nor an unwanted one can pass unnoticed.
        c.idleTicks = 40;
        c.idleShown = true;
        c.frame = 7;
        t.set(c);
        // A copy by value, taken after the row's state is set and before the key. c is a reference
        // to the Character that firstAction changes, so a second reference would compare it with
        // itself.
        const Character before = c;
        firstAction(w.context, t.i);
        if (!t.acts) {
            // A refused first action keeps the idle count at 40. secondAction differs: a state
            // that forbids its action still ends the idle animation.
            EXPECT_EQ(c.idleTicks, 40) << t.what;
            EXPECT_EQ(c.frame, before.frame) << t.what;
            EXPECT_EQ(c.rising, before.rising) << t.what;
            EXPECT_EQ(c.headUp, before.headUp) << t.what;
            EXPECT_EQ(c.hitting, before.hitting) << t.what;
            continue;
        }
        EXPECT_EQ(c.idleTicks, 0) << t.what;
        EXPECT_FALSE(c.idleShown) << t.what;
        switch (t.i) {
            case LittleBlixIndex:
                EXPECT_TRUE(c.rising) << t.what;
                // Matters for the ladder row, which begins with climbing set: the jump has to let
                // go of the ladder as well as start rising.
                EXPECT_FALSE(c.climbing) << t.what;
                EXPECT_EQ(c.frame, 5) << t.what;
                break;
            case MrBlixIndex:
                // The key toggles the head, so the expected value is the opposite of the one
                // before it. Guarding ends in either direction, which keeps a raised head and a
                // guard from being held together.
                EXPECT_EQ(c.headUp, !before.headUp) << t.what;
                EXPECT_FALSE(c.guarding) << t.what;
                EXPECT_TRUE(c.moved) << t.what;
                break;
            default:
                EXPECT_TRUE(c.hitting) << t.what;
                // The hit starts from frame 0 although the setup left 7, because hitTick counts
                // the ten ticks of the hit from there.
                EXPECT_EQ(c.frame, 0) << t.what;
                EXPECT_TRUE(c.moved) << t.what;
                break;
        }
    }
}

// Mr Blix's key toggles his guard and Zureva's starts a throw. The refusals are told apart from
// the accepted keys by guarding, headUp, moved and the throw counter, not by the idle values.
TEST(SecondAction, MrBlixGuardsAndZurevaThrowsUnlessTheirStateForbids) {
    const auto none = [](Character&) {};
    const ActionCase cases[] = {
        {"Mr Blix guards", MrBlixIndex, none, true},
        {"Mr Blix stops guarding", MrBlixIndex, [](Character& c) { c.guarding = true; }, true},
        {"Mr Blix with his head up guards and lowers it", MrBlixIndex, [](Character& c) { c.headUp = true; }, true},
        {"Mr Blix climbing", MrBlixIndex, [](Character& c) { c.climbing = true; }, false},
        {"Mr Blix falling", MrBlixIndex, [](Character& c) { c.falling = true; }, false},
        {"Mr Blix surfing", MrBlixIndex, [](Character& c) { c.surfing = true; }, false},
        {"Zureva throws", ZurevaIndex, none, true},
        {"Zureva sliding", ZurevaIndex, [](Character& c) { c.sliding = true; }, false},
        {"Zureva hitting", ZurevaIndex, [](Character& c) { c.hitting = true; }, false},
        {"Zureva working", ZurevaIndex, [](Character& c) { c.working = true; }, false},
        {"Zureva already throwing", ZurevaIndex,
         [](Character& c) {
             c.throwing = true;
             // Nonzero, so that a restart would show: an accepted throw sets throwTicks to 0,
             // while a second key during the throw must leave 12.
             c.throwTicks = 12;
         },
         false},
    };
    for (const ActionCase& t : cases) {
        AbilityWorld w(blankMap(20, 20));
        Character& c = w.place(t.i, 5, 5);
        c.idleTicks = 40;
        c.idleShown = true;
        t.set(c);
        const Character before = c;
        secondAction(w.context, t.i);
        // The idle animation ends whether or not the action can be taken.
        EXPECT_EQ(c.idleTicks, 0) << t.what;
        EXPECT_FALSE(c.idleShown) << t.what;
        if (t.i == MrBlixIndex) {
            // An accepted key flips the guard. It also leaves the head down in every accepted row,
            // whether it was raised before or not.
            EXPECT_EQ(c.guarding, t.acts ? !before.guarding : before.guarding) << t.what;
            EXPECT_EQ(c.headUp, t.acts ? false : before.headUp) << t.what;
            EXPECT_EQ(c.moved, t.acts) << t.what;
        } else {
            EXPECT_EQ(c.throwTicks, t.acts ? 0 : before.throwTicks) << t.what;
            // The refused row that is already throwing must go on throwing, hence the value from
            // before the key.
            EXPECT_EQ(c.throwing, t.acts || before.throwing) << t.what;
        }
    }
}

// These three are turned away before the idle reset, so idleTicks stays at 40. Being hurt or dead
// therefore counts for more than a state such as climbing, where the key still ends the idle
// animation.
TEST(SecondAction, LittleBlixHasNoneAndTheHurtAndDeadDoNothing) {
    struct Case {
        const char* what;
        int i;
        bool hurt;
        bool dead;
    };
    const Case cases[] = {{"Little Blix", LittleBlixIndex, false, false},
                          {"Mr Blix hurt", MrBlixIndex, true, false},
                          {"Zureva dead", ZurevaIndex, false, true}};
    for (const Case& t : cases) {
        AbilityWorld w(blankMap(20, 20));
        Character& c = w.place(t.i, 5, 5);
        c.idleTicks = 40;
        c.hurt = t.hurt;
        c.dead = t.dead;
        secondAction(w.context, t.i);
        EXPECT_EQ(c.idleTicks, 40) << t.what;
        EXPECT_FALSE(c.guarding || c.throwing) << t.what;
    }
}

// Items numbered by their index, lying nowhere near anybody.
struct Slots {
    AbilityWorld& w;
    // The pointers refer to items in the world and are compared after more items have been added,
    // so addItem must not move the existing ones.
    std::array<Item*, 4> held{};
    // Slot k gets a new item with indexes[k]. A negative entry leaves the slot null, so {1, -1, 3,
    // -1} gives items in slots 0 and 2 with gaps at 1 and 3.
    explicit Slots(AbilityWorld& world, std::array<int, 4> indexes) : w(world) {
        for (std::size_t k = 0; k < 4; ++k) {
            if (indexes[k] < 0) continue;
            held[k] = &w.addItem(0, 0);
            held[k]->index = indexes[k];
            // The state pickUp gives an item it has taken, so these count as carried and not as
            // lying in the Stage.
            held[k]->state = 1;
        }
    }
};

// The selected item and the facing direction together choose the Machine: item 3 sets off Machine
// 1 to the right and Machine 2 to the left. In the last row Machine 1 exists among the five, yet
// nothing may fire, so having the chosen Machine is not enough.
TEST(FirstAction, ASteeringCharacterFiresItsMachineWithTheSelectedItem) {
    struct Case {
        const char* what;
        int i;
        bool facingRight;
        int itemIndex;  // of the item in the selected slot 1, -1 none
        int machines;   // in the Stage
        int fired;      // the Machine set running, -1 none
    };
    const Case cases[] = {
        {"Little Blix facing right", LittleBlixIndex, true, 3, 6, 1},
        {"Mr Blix facing left", MrBlixIndex, false, 3, 6, 2},
        {"Zureva facing right", ZurevaIndex, true, 9, 6, 5},
        {"item number 0 does not fire", ZurevaIndex, true, 0, 6, -1},
        {"an empty slot does not fire", MrBlixIndex, true, -1, 6, -1},
        {"a Stage without the Machine", ZurevaIndex, true, 3, 5, -1},
    };
    for (const Case& t : cases) {
        AbilityWorld w(blankMap(20, 20));
        w.addMachines(t.machines);
        Character& c = w.place(t.i, 5, 5);
        c.steering = true;
        c.facingRight = t.facingRight;
        c.selectedSlot = 1;
        // The selected slot 1 lies between two other items, so spending it must move item 21 from
        // slot 2 to slot 1. A slot that was merely cleared would leave a gap and fail.
        Slots slots(w, {20, t.itemIndex, 21, -1});
        c.items = slots.held;
        firstAction(w.context, t.i);
        // Checks the whole list, so a second Machine started by mistake fails too. With fired at
        // -1 no index matches and every Machine must stand still.
        for (int m = 0; m < t.machines; ++m)
            EXPECT_EQ(w.stage.machines[static_cast<std::size_t>(m)].running, m == t.fired)
                << t.what << " Machine " << m;
        if (t.fired >= 0) {
            EXPECT_EQ(c.items, (std::array<Item*, 4>{slots.held[0], slots.held[2], nullptr, nullptr})) << t.what;
            EXPECT_TRUE(w.hudRedraw) << t.what;
        } else {
            // When nothing fires the item is not spent, and the bar needs no redraw.
            EXPECT_EQ(c.items, slots.held) << t.what;
            EXPECT_FALSE(w.hudRedraw) << t.what;
        }
        // Steering is all the key does.
        EXPECT_FALSE(c.rising || c.headUp || c.hitting) << t.what;
    }
}

// The rows mark both ends of the ammunition range: items 7 and 15 load, 6 and 16 do not. Loading
// also needs Stage 13, Little Blix in the vehicle and the firing vehicle not yet shown. The jump
// follows in all rows, loaded or not.
TEST(FirstAction, InStage13LittleBlixInTheVehicleLoadsItsGunAndThenJumps) {
    struct Case {
        const char* what;
        int stageNumber;
        bool inMachine;
        bool facingRight;
        int itemIndex;
        bool firingShown;  // the firing vehicle is already shown
        bool loads;
    };
    const Case cases[] = {
        {"facing right with item 7", 13, true, true, 7, false, true},
        {"facing left with item 15", 13, true, false, 15, false, true},
        {"item 6 is no ammunition", 13, true, true, 6, false, false},
        {"item 16 is no ammunition", 13, true, true, 16, false, false},
        {"already firing", 13, true, true, 7, true, false},
        {"outside the vehicle", 13, false, true, 7, false, false},
        {"another Stage", 12, true, true, 7, false, false},
    };
    for (const Case& t : cases) {
        AbilityWorld w(blankMap(30, 30), t.stageNumber);
        w.addMachines(48);
        // Picks the pair of Machines for the direction. Facing right gives f = 1, vehicle 40,
        // firing 42 and other 41; facing left gives f = 0, vehicle 39, firing 41 and other 42.
        const int f = t.facingRight ? 1 : 0;
        Machine& vehicle = w.stage.machines[static_cast<std::size_t>(39 + f)];
        Machine& firing = w.stage.machines[static_cast<std::size_t>(41 + f)];
        Machine& otherFiring = w.stage.machines[static_cast<std::size_t>(42 - f)];
        vehicle.x = 17;
        vehicle.y = 12;
        // A fractional offset shows that the position is copied in full, not just the cell. -6.5
        // is exact in binary, so it can be compared with EXPECT_EQ.
        vehicle.offsetX = -6.5;
        firing.hidden = !t.firingShown;
        otherFiring.hidden = true;
        Character& lb = w.place(LittleBlixIndex, 17, 10);
        lb.inMachine = t.inMachine;
        lb.facingRight = t.facingRight;
        lb.selectedSlot = 0;
        // The second item shows the slots closing up: after loading, item 3 must have moved from
        // slot 1 to slot 0.
        Slots slots(w, {t.itemIndex, 3, -1, -1});
        lb.items = slots.held;
        firstAction(w.context, LittleBlixIndex);
        EXPECT_TRUE(lb.rising) << t.what;
        // The firing vehicle for the opposite direction must stay hidden in every row, or two of
        // them would be seen at once.
        EXPECT_TRUE(otherFiring.hidden) << t.what;
        if (!t.loads) {
            EXPECT_EQ(lb.items, slots.held) << t.what;
            EXPECT_FALSE(vehicle.hidden) << t.what;
            EXPECT_EQ(firing.hidden, !t.firingShown) << t.what;
            continue;
        }
        EXPECT_EQ(lb.items, (std::array<Item*, 4>{slots.held[1], nullptr, nullptr, nullptr})) << t.what;
        EXPECT_TRUE(w.hudRedraw) << t.what;
        // The two Machines change places on the screen: one is hidden as the other is shown at the
        // same cell and offset, so the vehicle does not seem to jump.
        EXPECT_TRUE(vehicle.hidden) << t.what;
        EXPECT_FALSE(firing.hidden) << t.what;
        EXPECT_EQ(firing.x, 17) << t.what;
        EXPECT_EQ(firing.y, 12) << t.what;
        EXPECT_EQ(firing.offsetX, -6.5) << t.what;
    }
}

TEST(FirstAction, AStage13WithoutTheVehicleMachinesIsLeftAlone) {
    // Facing right needs Machines 40 and 42. A list of 40 ends at index 39 and lacks both; a list
    // of 42 ends at 41, so the vehicle is there but its firing partner is not. The item must be
    // kept in each case.
    for (int machines : {0, 40, 42}) {
        AbilityWorld w(blankMap(30, 30), 13);
        w.addMachines(machines);
        for (Machine& m : w.stage.machines)
            m.hidden = true;
        Character& lb = w.place(LittleBlixIndex, 17, 10);
        lb.inMachine = true;
        lb.facingRight = true;
        Slots slots(w, {7, -1, -1, -1});
        lb.items = slots.held;
        firstAction(w.context, LittleBlixIndex);
        EXPECT_EQ(lb.items, slots.held) << machines << " Machines";
        // A missing Machine stops only the loading. The key must still make her jump.
        EXPECT_TRUE(lb.rising) << machines << " Machines";
    }
}

// ---------------------------------------------------------------------------------------------------------------
// hitTick

TEST(HitTick, TheHitHurtsOnEachOfItsTenTicksTwoColumnsInFront) {
    for (bool right : {true, false}) {
        AbilityWorld w(blankMap(20, 30));
        Character& z = w.place(ZurevaIndex, 10, 5);  // columns 10..13
        z.facingRight = right;
        // Two columns beyond the edge of the body: 13 + 2 = 15 to the right, 10 - 2 = 8 to the
        // left.
        w.addEnemy(right ? 15 : 8, 5, 0, 0);
        firstAction(w.context, ZurevaIndex);
        for (int tick = 1; tick <= 10; ++tick) {
            // The Enemy is revived and moved is cleared before each tick, so every one of the ten
            // ticks has to hurt and to set moved by itself. Without this the first tick would
            // satisfy all later checks.
            w.stage.enemies[0].dead = false;
            z.moved = false;
            // An assertion that stops the test, since the remaining ticks mean nothing once the
            // hit has ended early. It also shows that the tenth tick still begins inside the hit.
            ASSERT_TRUE(z.hitting) << "tick " << tick;
            hitTick(w.context);
            EXPECT_TRUE(w.stage.enemies[0].dead) << (right ? "right" : "left") << " tick " << tick;
            EXPECT_TRUE(z.moved);
            // The frame counts 1 to 9, and the tenth tick sets it back to 0 and ends the hit.
            EXPECT_EQ(z.frame, tick == 10 ? 0 : tick);
        }
        EXPECT_FALSE(z.hitting);
        EXPECT_TRUE(w.effects.empty());
    }
}

// The neighbouring columns, the row below and the cell on the other side must all be missed, so
// the hit has no reach beyond its one cell and nothing behind Zureva is hurt.
TEST(HitTick, OnlyTheCellTwoColumnsInFrontAtTheHeadRowCounts) {
    struct Case {
        bool right;
        int column;
        int row;
        bool hurt;
    };
    // Zureva covers columns 10..13 and rows 5..13.
    const Case cases[] = {
        {true, 15, 5, true}, {true, 14, 5, false}, {true, 16, 5, false}, {true, 15, 6, false},  {true, 8, 5, false},
        {false, 8, 5, true}, {false, 9, 5, false}, {false, 7, 5, false}, {false, 15, 5, false},
    };
    for (const Case& c : cases) {
        AbilityWorld w(blankMap(20, 30));
        Character& z = w.place(ZurevaIndex, 10, 5);
        z.facingRight = c.right;
        // Set directly instead of through firstAction, as a single tick is enough to test the
        // place.
        z.hitting = true;
        w.addEnemy(c.column, c.row, 0, 0);
        hitTick(w.context);
        EXPECT_EQ(w.stage.enemies[0].dead, c.hurt) << (c.right ? "right " : "left ") << c.column << "," << c.row;
    }
}

// The search must not stop at the first Enemy it finds. Living Enemies that share the cell are all
// hurt in the same tick, and only those that are not hittable are passed over.
TEST(HitTick, EveryHittableLivingEnemyAtTheCellIsHurt) {
    AbilityWorld w(blankMap(20, 30));
    Character& z = w.place(ZurevaIndex, 10, 5);
    z.facingRight = true;
    z.hitting = true;
    // Stands at column 14, row 4, not at the target cell 15,5, and must still be hurt: what counts
    // is the area it covers, not its own position.
    w.addEnemy(14, 4, 2, 2);
    w.addEnemy(15, 5, 0, 0);
    w.addEnemy(15, 5, 0, 0);
    w.stage.enemies[2].hittable = false;
    w.addEnemy(15, 5, 0, 0, 7);  // a stomper takes the blow and goes underground
    hitTick(w.context);
    EXPECT_TRUE(w.stage.enemies[0].dead);
    EXPECT_TRUE(w.stage.enemies[1].dead);
    EXPECT_FALSE(w.stage.enemies[2].dead);
    // Told by the hit counter and not by dead, because this kind survives the blow.
    EXPECT_EQ(w.stage.enemies[3].hits, 1);
}

// ---------------------------------------------------------------------------------------------------------------
// waterRule

// Water fills rows 15 and below; every Character is placed with its bottom row in it.
struct Pool {
    // The map is built in a lambda called on the spot, because the world takes it in its
    // constructor.
    AbilityWorld w{[] {
        std::vector<std::string> map = blankMap(20, 40);
        for (std::size_t r = 15; r < 20; ++r)
            map[r] = std::string(40, '~');
        return map;
    }()};
    Character& place(int i, int cellX) {
        // A Character is five rows higher than it is wide. Zureva is 4 wide and so 9 high, which
        // gives cellY 6 and 6 + 9 = 15, the first Water row. One row higher gives 14, which is
        // already out of the Water.
        const int height = Character::CellWidths[static_cast<std::size_t>(i)] + 5;
        return w.place(i, cellX, 15 - height);
    }
};

// Surfing is worked out anew on each call and does not stay set once he is out. Entering the Water
// also drops the raised head and the guard, so both are set beforehand.
TEST(WaterRule, MrBlixSurfsAndStopsWhenHeLeavesTheWater) {
    Pool p;
    Character& mr = p.place(MrBlixIndex, 10);
    mr.headUp = true;
    mr.guarding = true;
    waterRule(p.w.context, MrBlixIndex);
    EXPECT_TRUE(mr.surfing);
    EXPECT_FALSE(mr.headUp);
    EXPECT_FALSE(mr.guarding);
    EXPECT_FALSE(mr.dead);
    mr.cellY -= 1;  // his bottom row is out of the Water
    waterRule(p.w.context, MrBlixIndex);
    EXPECT_FALSE(mr.surfing);
    EXPECT_FALSE(mr.dead);
}

TEST(WaterRule, ZurevaDrownsAndControlMovesOnIfHeHadIt) {
    for (bool current : {true, false}) {
        Pool p;
        Character& z = p.place(ZurevaIndex, 10);
        // Control may move on only if the one who drowned was being played. If Mr Blix is current,
        // no switch may be recorded.
        p.w.party.currentCharacter = current ? ZurevaIndex : MrBlixIndex;
        waterRule(p.w.context, ZurevaIndex);
        EXPECT_TRUE(z.dead);
        EXPECT_TRUE(z.drowned);
        // Sound 0 is a real request; a Character with no sound waiting has -1, as the riding rows
        // of the next test show.
        EXPECT_EQ(z.pendingSound, 0);
        EXPECT_EQ(p.w.switches, current ? std::vector<bool>{true} : std::vector<bool>{});
    }
}

// The distance is measured in the direction she faces. Facing right from column 20 she reaches him
// at 21 but not at 22. Facing left he may start at 15, where his right column is 19 and touches
// hers, but not at 14.
TEST(WaterRule, LittleBlixRidesOnASurfingMrBlixCloseEnoughElseDrowns) {
    struct Case {
        const char* what;
        bool facingRight;
        int mrColumn;  // Mr Blix's cellX; hers is 20
        bool surfing;
        bool current;
        bool rides;
    };
    const Case cases[] = {
        {"facing right, he is one column on", true, 21, true, true, true},
        {"facing right, same column", true, 20, true, false, true},
        {"facing right, two columns on", true, 22, true, true, false},
        {"facing left, his right column next to hers", false, 15, true, true, true},
        {"facing left, one column too far", false, 14, true, true, false},
        {"he is not surfing", true, 20, false, true, false},
        // Facing away from him does not bring a far Mr Blix close.
        {"facing right, he is far behind her", true, 10, true, true, false},
        {"facing left, he is far ahead of her", false, 30, true, true, false},
    };
    for (const Case& t : cases) {
        Pool p;
        Character& lb = p.place(LittleBlixIndex, 20);
        Character& mr = p.place(MrBlixIndex, t.mrColumn);
        lb.facingRight = t.facingRight;
        // Falling does not exempt her from the rule, unlike rising, climbing or being dead.
        lb.falling = true;
        mr.surfing = t.surfing;
        p.w.party.currentCharacter = t.current ? LittleBlixIndex : ZurevaIndex;
        waterRule(p.w.context, LittleBlixIndex);
        EXPECT_EQ(lb.ridingSurf, t.rides) << t.what;
        // The flag is set on both of them, so the pair agrees about the ride.
        EXPECT_EQ(mr.ridingSurf, t.rides) << t.what;
        EXPECT_EQ(lb.dead, !t.rides) << t.what;
        EXPECT_EQ(lb.drowned, !t.rides) << t.what;
        EXPECT_EQ(lb.pendingSound, t.rides ? -1 : 0) << t.what;
        // Control leaves her in both outcomes, since she can be played neither while riding nor
        // after drowning.
        EXPECT_EQ(p.w.switches, t.current ? std::vector<bool>{true} : std::vector<bool>{}) << t.what;
    }
}

TEST(WaterRule, NobodyIsTestedWhileDeadClimbingOrRising) {
    const std::function<void(Character&)> states[] = {[](Character& c) { c.dead = true; },
                                                      [](Character& c) { c.climbing = true; },
                                                      [](Character& c) { c.rising = true; }};
    for (const auto& set : states) {
        Pool p;
        Character& z = p.place(ZurevaIndex, 10);
        set(z);
        // One of the states is being dead already, so the test compares with the earlier value
        // instead of expecting a living Zureva. The drowned flag then shows that the Water played
        // no part.
        const bool wasDead = z.dead;
        waterRule(p.w.context, ZurevaIndex);
        EXPECT_EQ(z.dead, wasDead);
        EXPECT_FALSE(z.drowned);
        EXPECT_TRUE(p.w.switches.empty());
    }
}

// ---------------------------------------------------------------------------------------------------------------
// pickUp

TEST(PickUp, AnItemIsTakenWhenOneOfItsFourCornersLiesInTheCellRect) {
    struct Case {
        const char* what;
        int x;
        int y;
        int width;
        int height;
        bool taken;
    };
    // Zureva covers columns 10..13 and rows 5..13.
    const Case cases[] = {
        {"top-left corner on the bottom-right cell", 13, 13, 2, 2, true},
        {"bottom-right corner on the top-left cell", 8, 3, 2, 2, true},
        {"top-right corner inside", 8, 13, 2, 2, true},
        {"bottom-left corner inside", 12, 3, 2, 2, true},
        {"just right of it", 14, 8, 2, 2, false},
        {"just under it", 11, 14, 1, 1, false},
        {"around it, no corner inside", 9, 4, 6, 12, false},
    };
    for (const Case& c : cases) {
        AbilityWorld w(blankMap(30, 30));
        Character& z = w.place(ZurevaIndex, 10, 5);
        Item& item = w.addItem(c.x, c.y, c.width, c.height);
        // Starts above 0 so that the reset on taking the item can be seen.
        item.riseCounter = 5;
        pickUp(w.context, ZurevaIndex);
        // Compares addresses: the slot must point to the Stage's own item and not to a copy.
        EXPECT_EQ(z.items[0] == &item, c.taken) << c.what;
        EXPECT_EQ(item.state, c.taken ? 1 : 0) << c.what;
        if (!c.taken) {
            EXPECT_TRUE(w.effects.empty()) << c.what;
            EXPECT_FALSE(w.hudRedraw) << c.what;
            continue;
        }
        EXPECT_EQ(item.storedY, c.y) << c.what;
        EXPECT_EQ(item.riseCounter, 0) << c.what;
        EXPECT_TRUE(w.hudRedraw) << c.what;
        EXPECT_EQ(w.effects, std::vector<int>{AbilityEffects::ItemTaken}) << c.what;
    }
}

// A full Character leaves the item lying and makes no sound, and the same call succeeds as soon as
// a slot is free. Removal closes the gap, so the new item goes into slot 3 and not into the freed
// slot 1.
TEST(PickUp, WithFourFullSlotsNothingIsTakenUntilASlotIsFree) {
    AbilityWorld w(blankMap(30, 30));
    Character& lb = w.place(LittleBlixIndex, 10, 5);
    Slots slots(w, {1, 2, 3, 4});
    lb.items = slots.held;
    Item& lying = w.addItem(11, 8);
    pickUp(w.context, LittleBlixIndex);
    EXPECT_EQ(lying.state, 0);
    EXPECT_EQ(lb.items, slots.held);
    EXPECT_TRUE(w.effects.empty());

    removeItemFromSlot(lb, 1);  // eaten or handed over
    pickUp(w.context, LittleBlixIndex);
    EXPECT_EQ(lb.items, (std::array<Item*, 4>{slots.held[0], slots.held[2], slots.held[3], &lying}));
    EXPECT_EQ(lying.state, 1);
}

// Slots 1 and 3 start empty. The first call fills slot 1 and the second call slot 3, in the order
// of the item list, skipping the one that is no longer lying.
TEST(PickUp, TheFirstEmptySlotTakesTheFirstLyingItemOnePerTick) {
    AbilityWorld w(blankMap(30, 30));
    Character& mr = w.place(MrBlixIndex, 10, 5);
    Slots slots(w, {1, -1, 3, -1});
    mr.items = slots.held;
    Item& rising = w.addItem(11, 8);  // already collected, still rising in the Stage
    rising.state = 2;
    Item& first = w.addItem(12, 8);
    Item& second = w.addItem(13, 8);
    Item& offList = w.addItem(11, 9);
    w.stage.itemCount -= 1;  // past the end of the active list
    pickUp(w.context, MrBlixIndex);
    EXPECT_EQ(mr.items, (std::array<Item*, 4>{slots.held[0], &first, slots.held[2], nullptr}));
    // The second item is within reach as well, but one call takes only one item.
    EXPECT_EQ(second.state, 0);
    pickUp(w.context, MrBlixIndex);
    EXPECT_EQ(mr.items[3], &second);
    EXPECT_EQ(offList.state, 0);
    EXPECT_EQ(rising.state, 2);
    EXPECT_EQ(w.effects, (std::vector<int>{AbilityEffects::ItemTaken, AbilityEffects::ItemTaken}));
}

// ---------------------------------------------------------------------------------------------------------------
// eat

TEST(Eat, AnEdibleItemUnderTheCursorGivesOneEnergyUpToFour) {
    struct Case {
        const char* what;
        int energy;
        bool edible;
        bool item;
        bool eats;
    };
    const Case cases[] = {
        {"energy 3", 3, true, true, true},
        {"energy 0", 0, true, true, true},
        {"energy 4 keeps the item", 4, true, true, false},
        {"not edible", 3, false, true, false},
        {"empty slot", 3, true, false, false},
    };
    for (const Case& t : cases) {
        AbilityWorld w(blankMap(20, 20));
        Character& z = w.place(ZurevaIndex, 5, 5);
        // eat takes no index and acts on the current Character, so it has to be set here.
        w.party.currentCharacter = ZurevaIndex;
        z.energy = t.energy;
        // The slot comes from the keyboard's selection, since the Character's own value is -1
        // while the cursor blinks off. A successful meal writes the slot back, which shows the
        // cursor again.
        z.selectedSlot = -1;  // the blinking cursor is off
        w.keyboard.selectedSlot = 1;
        Slots slots(w, {1, t.item ? 2 : -1, 3, -1});
        // An empty slot holds a null pointer, so the flag may be set only when the row has an
        // item.
        if (t.item) slots.held[1]->edible = t.edible;
        z.items = slots.held;
        eat(w.context);
        if (!t.eats) {
            EXPECT_EQ(z.energy, t.energy) << t.what;
            EXPECT_EQ(z.items, slots.held) << t.what;
            EXPECT_EQ(z.selectedSlot, -1) << t.what;
            EXPECT_TRUE(w.effects.empty() && w.heartsDrawn.empty()) << t.what;
            EXPECT_FALSE(w.hudRedraw) << t.what;
            continue;
        }
        EXPECT_EQ(z.energy, t.energy + 1) << t.what;
        EXPECT_EQ(z.items, (std::array<Item*, 4>{slots.held[0], slots.held[2], nullptr, nullptr})) << t.what;
        EXPECT_EQ(z.selectedSlot, 1) << t.what;
        EXPECT_TRUE(w.hudRedraw) << t.what;
        EXPECT_EQ(w.heartsDrawn, std::vector<int>{ZurevaIndex}) << t.what;
        EXPECT_EQ(w.effects, std::vector<int>{AbilityEffects::ItemEaten}) << t.what;
    }
}

// ---------------------------------------------------------------------------------------------------------------
// removeItemFromSlot

TEST(RemoveItemFromSlot, TheLaterSlotsMoveDownAndTheLastEmpties) {
    Item a, b, c, d;
    const std::array<Item*, 4> full{&a, &b, &c, &d};
    struct Case {
        int slot;
        std::array<Item*, 4> after;
    };
    const Case cases[] = {
        {0, {&b, &c, &d, nullptr}},
        {1, {&a, &c, &d, nullptr}},
        {2, {&a, &b, &d, nullptr}},
        {3, {&a, &b, &c, nullptr}},
        {-1, full},
        {4, full},
    };
    for (const Case& t : cases) {
        Character ch(ZurevaIndex);
        ch.items = full;
        removeItemFromSlot(ch, t.slot);
        EXPECT_EQ(ch.items, t.after) << "slot " << t.slot;
    }
}

}  // namespace
}  // namespace blixes
