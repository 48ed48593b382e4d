#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "ScriptWorld.h"

namespace blixes {
namespace {

using scripttest::ScriptWorld;

constexpr int DoorProp = 8;
using DoorChange = std::tuple<int, int, int>;  // call, frame, height

// Stage 3's two-way door, Prop 8 on Block 0 (columns 10 to 13 from row 5) with hold time 40, starting open and
// about to close: removed, one row high, its cells empty.
struct DoorWorld : ScriptWorld {
    DoorWorld() : ScriptWorld(3) {
        addProps(9);
        Block& door = addBlock(10, 5, 3, 1);
        door.stamp(stage.grid, CellCode::Empty);
        door.frame = Block::Removed;
    }
    Block& door() { return block(0); }

    // Triggers the door and runs it until it is released, or for at most `calls` calls; the changes of the Block.
    std::vector<DoorChange> runDoor(int calls, const std::function<void(int)>& each = {}) {
        std::vector<DoorChange> changes;
        int frame = door().frame;
        int height = door().height;
        run(DoorProp, calls, [&](int call) {
            if (door().frame != frame || door().height != height) {
                frame = door().frame;
                height = door().height;
                changes.emplace_back(call, frame, height);
            }
            if (each) each(call);
        });
        return changes;
    }
    // Puts Character i under the door, below the rows it covers while nearly open.
    Character& standUnder(int i) {
        Character& c = party[i];
        c.cellX = 11;
        c.cellY = 9;
        return c;
    }
};

TEST(ScriptClosingDoor, AnOpenDoorClosesAFrameAndARowEveryThirdTickAfterItsHoldTime) {
    DoorWorld w;
    // The first call takes the script to 42, whose step runs at once; the call at tick n runs trigger value 41 + n.
    EXPECT_EQ(w.runDoor(40), (std::vector<DoorChange>{{1, 1, 2},
                                                      {4, 2, 3},
                                                      {7, 3, 4},
                                                      {10, 4, 5},
                                                      {13, 5, 6},
                                                      {16, 6, 7},
                                                      {19, 7, 8},
                                                      {22, 8, 9},
                                                      {25, 9, 10},
                                                      {26, 0, 10}}));
    for (int r = 5; r <= 15; ++r)
        EXPECT_EQ(w.stage.grid.cell(r, 12), CellCode::Wall) << r;
    EXPECT_EQ(w.stage.grid.cell(16, 12), CellCode::Empty);
    EXPECT_FALSE(w.prop(DoorProp).armed) << "released when shut";
}

TEST(ScriptClosingDoor, MrBlixWithHisHeadUpHoldsTheDoorUntilHeLeaves) {
    DoorWorld w;
    Character& blix = w.standUnder(MrBlixIndex);
    blix.headUp = true;
    std::vector<DoorChange> changes = w.runDoor(20, [&](int call) {
        if (call >= 7) {
            EXPECT_EQ(w.prop(DoorProp).triggerValue, 1000) << call;
        }
    });
    // The door reaches his head at frame 3 and waits there.
    EXPECT_EQ(changes.back(), (DoorChange{7, 3, 4}));
    EXPECT_FALSE(blix.dead);
    blix.cellX = 40;
    w.tick();
    EXPECT_EQ(w.prop(DoorProp).triggerValue, 49);
    w.ticks(2);
    EXPECT_EQ(w.door().frame, 3);
    w.tick();
    EXPECT_EQ(w.door().frame, 4) << "the closing goes on from the frame it reached, at trigger value 51";
    EXPECT_EQ(w.door().height, 5);
    w.ticks(16);
    EXPECT_EQ(w.door().frame, 0);
    EXPECT_FALSE(w.prop(DoorProp).armed);
}

TEST(ScriptClosingDoor, AnyoneElseUnderTheDoorIsCrushedAndTheDoorGoesOn) {
    struct Case {
        std::string name;
        int character;
        bool headUp;
    };
    for (const Case& c : {Case{"Little Blix", LittleBlixIndex, false}, Case{"Zureva", ZurevaIndex, false},
                          Case{"Mr Blix, head down", MrBlixIndex, false}}) {
        SCOPED_TRACE(c.name);
        DoorWorld w;
        Character& under = w.standUnder(c.character);
        under.frame = 7;
        const std::vector<DoorChange> changes = w.runDoor(40, [&](int call) {
            EXPECT_EQ(under.dead, call >= 7) << call;
            EXPECT_NE(w.prop(DoorProp).triggerValue, 1000) << call;
        });
        EXPECT_EQ(under.frame, 0);
        EXPECT_EQ(changes.size(), 10u);
        EXPECT_EQ(changes.back(), (DoorChange{26, 0, 10}));
    }
}

TEST(ScriptClosingDoor, TheFirstLivingCharacterUnderTheDoorDecides) {
    // Little Blix comes first and is crushed; at the next step she is dead, and Mr Blix, head up, holds the door.
    DoorWorld w;
    Character& little = w.standUnder(LittleBlixIndex);
    Character& blix = w.standUnder(MrBlixIndex);
    blix.headUp = true;
    const std::vector<DoorChange> changes = w.runDoor(15);
    EXPECT_TRUE(little.dead);
    EXPECT_FALSE(blix.dead);
    EXPECT_EQ(changes.back(), (DoorChange{10, 4, 5}));
    EXPECT_EQ(w.prop(DoorProp).triggerValue, 1000);
}

TEST(ScriptClosingDoor, TheTwoWayDoorTakesUpItsMotionFromTheFrameItShows) {
    struct Case {
        std::string name;
        bool doorFlag;
        int frame;
        int height;
        std::vector<DoorChange> changes;
    };
    const std::vector<Case> cases{
        {"shut, to open: the opening's first step runs at once",
         true,
         0,
         9,
         {{1, 9, 8},
          {4, 8, 7},
          {7, 7, 6},
          {10, 6, 5},
          {13, 5, 4},
          {16, 4, 3},
          {19, 3, 2},
          {22, 2, 1},
          {25, 1, 0},
          {26, Block::Removed, 1}}},
        {"half shut, to open", true, 5, 6, {{2, 4, 5}, {5, 3, 4}, {8, 2, 3}, {11, 1, 2}, {12, Block::Removed, 1}}},
        {"one step from open, to open", true, 1, 2, {{1, 1, 1}, {2, Block::Removed, 1}}},
        {"open, to open", true, Block::Removed, 1, {}},
        {"half shut, to close", false, 5, 6, {{2, 6, 7}, {5, 7, 8}, {8, 8, 9}, {11, 9, 10}, {12, 0, 10}}},
        {"shut, to close", false, 0, 9, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DoorWorld w;
        w.door().frame = c.frame;
        w.door().height = c.height;
        w.state.doorFlag = c.doorFlag;
        EXPECT_EQ(w.runDoor(40), c.changes);
        EXPECT_FALSE(w.prop(DoorProp).armed);
        EXPECT_EQ(w.prop(DoorProp).triggerValue, -1);
    }
}

}  // namespace
}  // namespace blixes
