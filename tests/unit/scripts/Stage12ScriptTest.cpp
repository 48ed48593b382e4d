/*
 * Plays Stage 12's sockets, checkpoint and pad from the press to their end and checks on which
 * call each effect shows. The first three sockets share one door: two of them just finish, while
 * the one filled last carries on counting and opens Block 0 itself. Refused offers are tried from
 * a table that also covers Stage 10 sockets, since both Stages must answer them alike. The
 * checkpoint test puts its own callback into the context to see the Prop as it stands at the
 * moment of saving.
 */
#include <gtest/gtest.h>

#include <array>

#include "ScriptWorld.h"

namespace blixes {
namespace {

using scripttest::ScriptWorld;

// Props 0, 1 and 2 take Items 0, 1 and 2, and together open Block 0; Prop 6 takes Item 3 and saves the game.
struct Stage12World : ScriptWorld {
    // The pad's target, column 154, lies outside the default 60 columns, hence the 170.
    Stage12World() : ScriptWorld(12, 60, 170) {
        addProps(7);
        addBlock(10, 20, 2, 9);
        addBlock(20, 20, 2, 9);
        addMachines(3);
        for (int i = 0; i < 4; ++i)
            addItem(i);
    }
    Item* item(int i) { return stage.items[static_cast<std::size_t>(i)].get(); }
};

TEST(ScriptStage12, TheSocketsOpenBlock0OnlyOnceAllThreeAreFilled) {
    // Each socket is last once, so each of the three has to be able to open the door.
    for (const std::array<int, 3> order : {std::array{0, 1, 2}, std::array{2, 0, 1}, std::array{1, 2, 0}}) {
        SCOPED_TRACE(testing::Message() << order[0] << order[1] << order[2]);
        Stage12World w;
        const Block& door = w.block(0);
        for (std::size_t n = 0; n < 2; ++n) {
            const int socket = order[n];
            w.holdOut(MrBlixIndex, w.item(socket));
            w.run(socket, 5, [&](int call) { EXPECT_EQ(w.prop(socket).visible, call < 5) << call; });
            EXPECT_EQ(w.party[MrBlixIndex].items[0], nullptr);
            EXPECT_EQ(w.prop(socket).triggerValue, -1) << "finished at 5";
            EXPECT_TRUE(w.prop(socket).armed);
            // The door needs calls 6 to 31 of the last socket's run, 26 in all, so 40 ticks would
            // show one that had wrongly begun to open.
            w.ticks(40);
            EXPECT_EQ(door.frame, 0) << "shut with " << n + 1 << " filled";
            EXPECT_EQ(door.height, 9);
        }
        const int last = order[2];
        w.holdOut(ZurevaIndex, w.item(last));
        // The last socket hides at 5 like the others, but its value moves on to 6 instead of -1.
        // Call 6 shortens Block 0 from 9 to 8 while its frame is still 0, call 30 shows frame 8,
        // and after call 31 the Block is Removed and its cells are Empty.
        w.run(last, 31, [&](int call) {
            EXPECT_EQ(w.prop(last).visible, call < 5) << call;
            if (call == 5) {
                EXPECT_EQ(w.prop(last).triggerValue, 6) << "goes on as the door";
            }
            if (call == 6) {
                EXPECT_EQ(door.frame, 0);
                EXPECT_EQ(door.height, 8);
            }
            if (call == 30) {
                EXPECT_EQ(door.frame, 8);
            }
            if (call < 6) {
                EXPECT_EQ(door.height, 9) << call;
            }
        });
        EXPECT_EQ(door.frame, Block::Removed);
        EXPECT_EQ(w.stage.grid.cell(25, 10), CellCode::Empty);
        EXPECT_EQ(w.prop(last).triggerValue, -1);
        EXPECT_EQ(w.block(1).frame, 0) << "Block 1 is Prop 4's";
        EXPECT_EQ(w.block(1).height, 9);
    }
}

// What the socket does with an offer it does not take: a wrong item or none releases it for another try and
// reports false, so that Action Key 2 runs the Character's second action; Zureva with his stick away is not asked.
TEST(ScriptStage12, ASocketOfferedTheWrongItemKeepsItWithTheCharacterAndReportsFalse) {
    struct Case {
        int stage;
        int socket;
        int offered;  // -1: nothing selected
        int current;
        bool throwing;
    };
    // In the fifth case Zureva offers the very item Prop 1 takes, so only the throwing flag can
    // stop it. In the Stage 10 cases Prop 4 takes Item 1 and Prop 5 takes Item 2, so Items 2 and 3
    // are wrong there.
    const Case cases[] = {
        {12, 0, 1, MrBlixIndex, false},     {12, 2, 0, LittleBlixIndex, false}, {12, 6, 2, ZurevaIndex, false},
        {12, 1, -1, MrBlixIndex, false},    {12, 1, 1, ZurevaIndex, true},      {10, 4, 2, MrBlixIndex, false},
        {10, 5, 3, LittleBlixIndex, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Stage " << c.stage << " Prop " << c.socket << " offered " << c.offered);
        ScriptWorld w(c.stage);
        w.addProps(7);
        w.addBlock(10, 20, 2, 9);
        for (int i = 0; i < 4; ++i)
            w.addItem(i);
        Item* offered = c.offered >= 0 ? w.stage.items[static_cast<std::size_t>(c.offered)].get() : nullptr;
        Character& holder = w.holdOut(c.current, offered);
        holder.throwing = c.throwing;
        EXPECT_FALSE(w.press(c.socket));
        EXPECT_EQ(holder.items[0], offered);
        EXPECT_FALSE(w.hudRedrawRequested);
        const Prop& socket = w.prop(c.socket);
        if (c.throwing) {
            EXPECT_TRUE(socket.armed) << "it waits for the stick";
            EXPECT_EQ(socket.triggerValue, 1);
        } else {
            EXPECT_FALSE(socket.armed) << "released";
            EXPECT_EQ(socket.triggerValue, -1);
        }
        // A released Prop is skipped by tick(), but the one waiting for the stick is still armed
        // at 1 and is stepped every time; neither may hide or move the Block.
        w.ticks(40);
        EXPECT_TRUE(socket.visible);
        EXPECT_EQ(w.block(0).frame, 0);
    }
}

TEST(ScriptStage12, TheCheckpointTakesItem3AndSavesTheGameOnceWithItsPropUsed) {
    Stage12World w;
    int saves = 0;
    // The checks run inside the save, because afterwards it could not be told whether the Prop was
    // finished before or after it. A save made earlier would hold a checkpoint still in the middle
    // of its script.
    w.context.saveAtCheckpoint = [&] {
        ++saves;
        const Prop& checkpoint = w.prop(6);
        EXPECT_EQ(checkpoint.triggerValue, -1) << "saved finished";
        EXPECT_EQ(checkpoint.frame, 1) << "saved thrown";
        return true;
    };
    w.holdOut(LittleBlixIndex, w.item(3));
    w.run(6, 12, [&](int call) {
        if (call == 1) {
            EXPECT_EQ(w.party[LittleBlixIndex].items[0], nullptr);
        }
        // The Prop stays armed after call 5, so ticks go on stepping it; calls 6 to 12 show that
        // this brings no second save.
        EXPECT_EQ(saves, call < 5 ? 0 : 1) << call;
        EXPECT_EQ(w.prop(6).frame, call < 5 ? 0 : 1) << call;
        EXPECT_EQ(w.stage.grid.cell(1, 18), call < 5 ? CellCode::Target : CellCode::Empty) << call;
    });
    EXPECT_TRUE(w.prop(6).armed);
    EXPECT_TRUE(w.prop(6).visible);
}

TEST(ScriptStage12, WithoutASaverTheCheckpointStillEnds) {
    Stage12World w;
    w.holdOut(LittleBlixIndex, w.item(3));
    w.run(6, 6, [](int) {});
    EXPECT_EQ(w.prop(6).triggerValue, -1);
    EXPECT_EQ(w.prop(6).frame, 1);
}

TEST(ScriptStage12, ThePadCarriesToCell154Row4AndIsShownAtTheEnd) {
    Stage12World w;
    w.machine(2).hidden = true;
    Character& c = w.party[MrBlixIndex];
    w.party.currentCharacter = MrBlixIndex;
    c.cellX = 20;
    c.cellY = 30;
    // press() does not look at where the Character stands, so the start at column 20, row 30 need
    // not touch Prop 5. Machine 2 must stay hidden through call 56 and show at 57, the call that
    // also releases the Prop.
    w.run(5, 57, [&](int call) {
        if (call < 57) {
            EXPECT_TRUE(w.machine(2).hidden) << call;
        }
    });
    EXPECT_EQ(c.cellX, 154);
    EXPECT_EQ(c.cellY, 4);
    EXPECT_FALSE(c.arriving);
    EXPECT_FALSE(w.machine(2).hidden);
    EXPECT_FALSE(w.prop(5).armed);
    EXPECT_EQ(w.prop(5).triggerValue, -1);
}

}  // namespace
}  // namespace blixes
