// The pistons' crushing end and the Machines' dangerous areas.
#include <gtest/gtest.h>

#include "characters/Damage.h"

namespace blixes {
namespace {

Character at(int index, int cellX, int cellY) {
    Character c(index);
    c.cellX = cellX;
    c.cellY = cellY;
    c.takeCellSize();
    return c;
}

TEST(CrushedByPiston, TheMovingEndFollowsTheFrameFromEachSide) {
    struct Case {
        int state, frame, column;  // the crushing column for a piston at x 10, 5 wide
    };
    const Case cases[] = {{6, 0, 12}, {6, 5, 9}, {6, 9, 6}, {5, 0, 7}, {5, 5, 10}, {5, 9, 13}};
    for (const Case& k : cases) {
        Mover piston;
        piston.state = k.state;
        piston.frame = k.frame;
        piston.x = 10;
        piston.width = 5;
        piston.y = 30;
        // Little Blix is 3 columns wide: standing with her right column on the crushing column is crushed, one
        // further right is not.
        EXPECT_TRUE(crushedByPiston(piston, at(0, k.column - 2, 30 - 6))) << k.state << "/" << k.frame;
        EXPECT_TRUE(crushedByPiston(piston, at(0, k.column, 31 - 7))) << "the row below the piston's top";
        EXPECT_FALSE(crushedByPiston(piston, at(0, k.column + 1, 30 - 6))) << k.state << "/" << k.frame;
        EXPECT_FALSE(crushedByPiston(piston, at(0, k.column, 10))) << "above it";
    }
    Mover resting;
    resting.state = MoverState::Resting;
    EXPECT_FALSE(crushedByPiston(resting, at(0, 0, 0)));
}

struct DangerFixture {
    Machine m{10, 10, 16, 15, 3};  // 60 x 50 pixels: the area covers columns 10..15 and rows 12..15
};

TEST(MachineContact, ACornerInTheAreaKillsAndAHiddenMachineIsHarmless) {
    struct Case {
        const char* what;
        int index, cellX, cellY;
        bool contact;
    };
    const Case cases[] = {
        {"bottom-left corner in", 0, 15, 8, true},  // rows 8..15
        {"right of the area", 0, 16, 8, false},
        {"Mr Blix counts one more column", 1, 16, 6, true},
        {"Mr Blix left of it", 1, 5, 6, false},
        {"above it", 2, 11, 2, false},
    };
    for (const Case& k : cases) {
        DangerFixture f;
        Character c = at(k.index, k.cellX, k.cellY);
        EXPECT_EQ(machineContact(c, f.m, 4), k.contact) << k.what;
        f.m.hidden = true;
        EXPECT_FALSE(machineContact(c, f.m, 4)) << k.what;
    }
    DangerFixture f;
    Character dead = at(0, 12, 8);
    dead.dead = true;
    EXPECT_FALSE(machineContact(dead, f.m, 4));
}

TEST(MachineContact, MrBlixWithHisHeadUpHoldsTheAreaBackOutsideStage20) {
    DangerFixture f;
    Character mr = at(MrBlixIndex, 12, 4);  // his bottom corners in the area's rows
    mr.headUp = true;
    EXPECT_FALSE(machineContact(mr, f.m, 5));
    EXPECT_EQ(mr.shielding, 3);
    // He stands right of the Machine's left column: the area is cut to the columns left of him.
    EXPECT_EQ(f.m.revealRect.left, 0);
    EXPECT_EQ(f.m.revealRect.right, (12 - 10 - 1) * 10);
    EXPECT_EQ(f.m.revealRect.top, (4 - 10) * 10);
    EXPECT_EQ(f.m.revealRect.bottom, 50);

    Character little = at(LittleBlixIndex, 13, 8);
    EXPECT_FALSE(machineContact(little, f.m, 5)) << "Little Blix under his head is in the held-back part";

    mr.headUp = false;
    EXPECT_TRUE(machineContact(mr, f.m, 5)) << "lowering the head while shielding is deadly";

    DangerFixture stage20;
    Character exposed = at(MrBlixIndex, 12, 4);
    exposed.headUp = true;
    EXPECT_TRUE(machineContact(exposed, stage20.m, 20));
}

TEST(MachineContact, WalkingAwayLetsTheAreaGo) {
    DangerFixture f;
    Character mr = at(MrBlixIndex, 12, 4);
    mr.headUp = true;
    machineContact(mr, f.m, 4);
    ASSERT_EQ(mr.shielding, 3);
    mr.cellX = 30;
    EXPECT_FALSE(machineContact(mr, f.m, 4)) << "still shielding counts as contact, and he holds it";
    EXPECT_EQ(mr.shielding, -1);
    EXPECT_EQ(f.m.revealRect.left, 0);
    EXPECT_EQ(f.m.revealRect.top, 20);
    EXPECT_EQ(f.m.revealRect.right, 60);
}

}  // namespace
}  // namespace blixes
