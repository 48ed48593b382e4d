/*
 * Follows a teleport from the press to the release over 57 calls, for one pad that can be used
 * again and one that cannot. The current Character is recorded as the pad Machine's occupant,
 * fades out, is moved together with its camera, and fades in again. The tests observe the world
 * after every call, because the order of hiding, moving, panning and showing is what matters.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ScriptWorld.h"

namespace blixes {
namespace {

using scripttest::ScriptWorld;

// Stage 3: Prop 0 on pad Machine 0 carries to cell (138, 3), Prop 1 on pad Machine 1 to (145, 137). The
// StagePicture is large enough for the destinations.
struct TeleportWorld : ScriptWorld {
    // The destinations lie outside the 60 x 60 grid, which is enough for the pads alone. At 10
    // pixels a cell, column 145 and row 137 are pixels 1450 and 1370, so the picture must be about
    // 1600 x 1500 for the camera to have something to centre on.
    TeleportWorld() : ScriptWorld(3, 60, 60, 1600, 1500) {
        addProps(2);
        addMachines(2);
    }
};

TEST(ScriptTeleport, TheCharacterFadesOutMovesAndFadesIn) {
    TeleportWorld w;
    w.party.currentCharacter = MrBlixIndex;
    Character& blix = w.party[MrBlixIndex];
    blix.cellX = 20;
    blix.cellY = 30;
    std::vector<int> frames;
    // In these three, 0 means not seen yet. Calls count from 1, so each can hold the first call at
    // which its event was noticed.
    int hiddenFrom = 0;
    int shownAgainAt = 0;
    int panAt = 0;
    w.run(0, 57, [&](int call) {
        if (call == 1) {
            EXPECT_EQ(w.machine(0).occupant, MrBlixIndex);
        }
        if (call < 10) {
            EXPECT_FALSE(blix.arriving) << call;
        } else if (call < 57) {
            EXPECT_TRUE(blix.arriving) << call;
        }
        if (call >= 10) frames.push_back(blix.frame);
        if (hiddenFrom == 0 && !blix.visible) hiddenFrom = call;
        if (hiddenFrom != 0 && shownAgainAt == 0 && blix.visible) shownAgainAt = call;
        if (panAt == 0 && w.cameraPans > 0) {
            panAt = call;
            // The Character is at its destination with its camera centred on it when the pan runs.
            EXPECT_EQ(blix.cellX, 138);
            EXPECT_EQ(blix.cellY, 3);
            // A copy is centred to get the expected camera, so that the Character under test is
            // not changed by its own check.
            Character centred = blix;
            centred.centreCamera(1600, 1500);
            EXPECT_EQ(blix.cameraX, centred.cameraX);
            EXPECT_EQ(blix.cameraY, centred.cameraY);
            EXPECT_EQ(blix.cameraX, 800) << "clamped to the StagePicture's right edge";
        }
        // The cell holds its old value up to call 26 and is new at 27, the call of the pan. That
        // falls between hiding at 22 and showing at 45, so the jump is never seen.
        if (call < 27) {
            EXPECT_EQ(blix.cellX, 20) << call;
        }
    });
    // Calls 10 .. 57: 0 at 10, counting up to 16 at 26, held to 44, 11 at 45 and down to 0 at 56; 0 again at 57.
    std::vector<int> expected{0};
    // The list needs 48 entries for calls 10 to 57: 1 + 16 + 18 + 12 + 1. The way back starts at
    // 11 and not 15, because 12 and above are the frames at which the Character is hidden.
    for (int f = 1; f <= 16; ++f)
        expected.push_back(f);
    for (int call = 27; call <= 44; ++call)
        expected.push_back(16);
    for (int f = 11; f >= 0; --f)
        expected.push_back(f);
    expected.push_back(0);
    EXPECT_EQ(frames, expected);
    EXPECT_EQ(hiddenFrom, 22) << "hidden once its frame reaches 12";
    EXPECT_EQ(shownAgainAt, 45);
    EXPECT_EQ(panAt, 27);
    EXPECT_EQ(w.cameraPans, 1);
    EXPECT_FALSE(blix.arriving);
    EXPECT_FALSE(w.prop(0).armed) << "released for the next trip";
    EXPECT_EQ(w.prop(0).triggerValue, -1);
    EXPECT_FALSE(w.machine(0).hidden);
}

// A throw holds the script at trigger value 1 with the Prop still armed, so each tick tries again
// and no occupant is recorded. The first tick after the throw starts the trip and moves the value
// to 2.
TEST(ScriptTeleport, ZurevaThrowingKeepsThePadWaiting) {
    TeleportWorld w;
    w.party.currentCharacter = ZurevaIndex;
    w.party[ZurevaIndex].throwing = true;
    EXPECT_FALSE(w.press(0));
    w.ticks(3);
    EXPECT_EQ(w.prop(0).triggerValue, 1);
    EXPECT_EQ(w.machine(0).occupant, -1);
    w.party[ZurevaIndex].throwing = false;
    w.tick();
    EXPECT_EQ(w.machine(0).occupant, ZurevaIndex);
    EXPECT_EQ(w.prop(0).triggerValue, 2);
}

// A used-up pad must disappear from the Machines, from sight and from the grid, since a Target
// cell left at row 1, column 3 could still be hit. The upper pad's Machine has to stay.
TEST(ScriptTeleport, TheLowerPadIsUsedOnce) {
    TeleportWorld w;
    w.party.currentCharacter = LittleBlixIndex;
    w.run(1, 57, [](int) {});
    const Character& little = w.party[LittleBlixIndex];
    EXPECT_EQ(little.cellX, 145);
    EXPECT_EQ(little.cellY, 137);
    EXPECT_TRUE(w.machine(1).hidden);
    EXPECT_FALSE(w.prop(1).visible);
    EXPECT_EQ(w.stage.grid.cell(1, 3), CellCode::Empty);
    EXPECT_FALSE(w.prop(1).armed);
    EXPECT_FALSE(w.machine(0).hidden);
}

}  // namespace
}  // namespace blixes
