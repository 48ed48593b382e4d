/*
 * Follows an item from a Character's slot into a socket and through the work Zureva then does
 * there. The tests set who is current, what the slots hold and which is selected, then press the
 * Prop, which refuses the item, waits at trigger value 1 or takes it. After that the script counts
 * on tick by tick, and at fixed values Machines are hidden, shown or started, until Zureva stops
 * and the Prop is finished or released. In Stage 5 the sockets also share the altItem flag.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "ScriptWorld.h"

namespace blixes {
namespace {

using scripttest::ScriptWorld;

// Stage 4 Prop 0 is Zureva's socket for item 0.
constexpr int Stage4Socket = 0;

TEST(ScriptItems, TakeItemRefusals) {
    struct Case {
        std::string name;
        int current;
        int itemIndex;  // -1: nothing in the slot
        int selectedSlot;
        bool throwing;
        bool released;  // else the Prop waits, armed at 1
    };
    // Each row breaks one condition for taking the item. The first four release the Prop, so it
    // can be pressed again; a throw in progress keeps it armed at 1 to try again on later ticks.
    const std::vector<Case> cases{
        {"no item", ZurevaIndex, -1, 0, false, true},
        {"an item the socket does not take", ZurevaIndex, 1, 0, false, true},
        {"the slot cursor is off", ZurevaIndex, 0, -1, false, true},
        {"not Zureva", LittleBlixIndex, 0, 0, false, true},
        {"Zureva throwing", ZurevaIndex, 0, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptWorld w(4);
        w.addProps(1);
        w.addMachines(3);
        Item* item = c.itemIndex >= 0 ? w.addItem(c.itemIndex) : nullptr;
        Character& holder = w.holdOut(c.current, item);
        holder.selectedSlot = c.selectedSlot;
        w.party[ZurevaIndex].throwing = c.throwing;
        EXPECT_FALSE(w.press(Stage4Socket));
        EXPECT_EQ(holder.items[0], item) << "the item stays with the Character";
        EXPECT_FALSE(w.hudRedrawRequested);
        EXPECT_FALSE(w.party[ZurevaIndex].working);
        if (c.released) {
            EXPECT_FALSE(w.prop(Stage4Socket).armed);
            EXPECT_EQ(w.prop(Stage4Socket).triggerValue, -1);
        } else {
            EXPECT_TRUE(w.prop(Stage4Socket).armed);
            EXPECT_EQ(w.prop(Stage4Socket).triggerValue, 1);
        }
    }
}

TEST(ScriptItems, AWaitingSocketTakesTheItemOnceZurevasThrowIsOver) {
    ScriptWorld w(4);
    w.addProps(1);
    w.addMachines(3);
    Character& zureva = w.holdOut(ZurevaIndex, w.addItem(0));
    zureva.throwing = true;
    EXPECT_FALSE(w.press(Stage4Socket));
    w.ticks(3);
    // Three ticks pass with the value still at 1, so waiting does not count towards the work. The
    // first tick after the throw takes the item and goes on to 2.
    EXPECT_EQ(w.prop(Stage4Socket).triggerValue, 1);
    zureva.throwing = false;
    w.tick();
    EXPECT_EQ(zureva.items[0], nullptr);
    EXPECT_TRUE(zureva.working);
    EXPECT_EQ(w.prop(Stage4Socket).triggerValue, 2);
}

TEST(ScriptItems, ATakenItemLeavesItsSlotAndTheLaterSlotsMoveDown) {
    ScriptWorld w(4);
    w.addProps(1);
    w.addMachines(3);
    const std::array<Item*, 4> held{w.addItem(5), w.addItem(0), w.addItem(6), w.addItem(7)};
    w.party.currentCharacter = ZurevaIndex;
    Character& zureva = w.party[ZurevaIndex];
    zureva.items = held;
    zureva.selectedSlot = 1;
    EXPECT_TRUE(w.press(Stage4Socket));
    EXPECT_EQ(zureva.items, (std::array<Item*, 4>{held[0], held[2], held[3], nullptr}));
    // The cursor stays on slot 1, which now holds the item that was in slot 2. The last slot
    // becomes null, so no item is held twice.
    EXPECT_EQ(zureva.selectedSlot, 1);
    EXPECT_TRUE(w.hudRedrawRequested);
}

TEST(ScriptItems, ZurevasWorkTurnsHisFramesEverySecondTickAndEndsAtNinety) {
    // Stage 4: at 40 Machine 2 gives way to Machine 1; at 90 Zureva stops and the socket is finished.
    ScriptWorld w(4);
    w.addProps(1);
    w.addMachines(3);
    w.machine(1).hidden = true;
    w.machine(1).frame = 5;
    Character& zureva = w.holdOut(ZurevaIndex, w.addItem(0));
    // The idle values, like frame 5 of Machine 1 above, start away from their reset state so that
    // the checks at the end can see the reset.
    zureva.idleTicks = 40;
    zureva.idleShown = true;
    std::vector<int> frames;
    w.run(Stage4Socket, 90, [&](int call) {
        if (call <= 6) frames.push_back(zureva.frame);
        if (call < 90) {
            EXPECT_TRUE(zureva.working) << call;
        }
        EXPECT_EQ(w.machine(2).hidden, call >= 40) << call;
        EXPECT_EQ(w.machine(1).hidden, call < 40) << call;
    });
    // Over these six calls the frame is (call - 1) / 2 in whole numbers: calls 1 and 2 give 0,
    // calls 5 and 6 give 2.
    EXPECT_EQ(frames, (std::vector<int>{0, 0, 1, 1, 2, 2}));
    EXPECT_EQ(w.machine(1).frame, 0);
    EXPECT_FALSE(zureva.working);
    EXPECT_EQ(zureva.frame, 0);
    EXPECT_EQ(zureva.idleTicks, 0);
    EXPECT_FALSE(zureva.idleShown);
    EXPECT_EQ(w.prop(Stage4Socket).triggerValue, -1);
    EXPECT_TRUE(w.prop(Stage4Socket).armed) << "finished, not released";
}

TEST(ScriptItems, Stage5SocketsSwapOrStartMachinesByTheItemTaken) {
    struct Case {
        int prop;
        int item;
        bool altItem;
        std::vector<int> hiddenAt40;
        std::vector<int> shownAt40;
        std::vector<int> runningAt40;
        std::vector<int> runningAt70;
    };
    // Items 0 and 1 set altItem and start two Machines, the odd one at 40 and the even one before
    // it at 70. Items 2 and 3 leave altItem false and swap an even Machine for the next odd one at
    // 40.
    const std::vector<Case> cases{
        {0, 0, true, {}, {}, {9}, {8}},
        {0, 3, false, {4}, {5}, {}, {}},
        {1, 2, false, {2}, {3}, {}, {}},
        {4, 1, true, {}, {}, {7}, {6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Prop " << c.prop << " item " << c.item);
        ScriptWorld w(5);
        w.addProps(5);
        w.addMachines(10);
        for (Machine& m : w.stage.machines)
            m.hidden = true;
        // Starts with the even Machines shown and the odd ones hidden, so both halves of a swap
        // can be seen.
        for (int m : {0, 2, 4, 6, 8})
            w.machine(m).hidden = false;
        for (int m : c.shownAt40)
            w.machine(m).frame = 4;
        w.holdOut(ZurevaIndex, w.addItem(c.item));
        w.run(c.prop, 90, [&](int call) {
            if (call == 1) {
                EXPECT_EQ(w.state.altItem, c.altItem);
            }
            for (int m : c.hiddenAt40)
                EXPECT_EQ(w.machine(m).hidden, call >= 40) << m << " at " << call;
            for (int m : c.shownAt40)
                EXPECT_EQ(w.machine(m).hidden, call < 40) << m << " at " << call;
            for (int m : c.runningAt40)
                EXPECT_EQ(w.machine(m).running, call >= 40) << m << " at " << call;
            for (int m : c.runningAt70)
                EXPECT_EQ(w.machine(m).running, call >= 70) << m << " at " << call;
        });
        for (int m : c.shownAt40)
            EXPECT_EQ(w.machine(m).frame, 0) << m;
        int running = 0;
        for (const Machine& m : w.stage.machines)
            running += m.running ? 1 : 0;
        // Counting every running Machine catches one started beyond those listed: two are expected
        // for item 0, none for item 3.
        EXPECT_EQ(running, static_cast<int>(c.runningAt40.size() + c.runningAt70.size()));
        EXPECT_FALSE(w.prop(c.prop).armed) << "released for the next item";
        EXPECT_EQ(w.prop(c.prop).triggerValue, -1);
        EXPECT_FALSE(w.party[ZurevaIndex].working);
    }
}

TEST(ScriptItems, AStage5RefusalClearsAltItem) {
    ScriptWorld w(5);
    w.addProps(5);
    w.addMachines(10);
    w.state.altItem = true;
    w.holdOut(ZurevaIndex, w.addItem(0));
    EXPECT_FALSE(w.press(1));  // Prop 1 takes only items 2 and 3
    // The flag belongs to the Stage, not to one socket, so a refusal here also changes it for
    // another socket that is still at work.
    EXPECT_FALSE(w.state.altItem);
    EXPECT_FALSE(w.prop(1).armed);
}

}  // namespace
}  // namespace blixes
