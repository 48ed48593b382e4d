// The Stages' machine steps: the animation patterns, the falling crushers and droppers, the pistons, the turrets
// and the Machines' shots.
#include <gtest/gtest.h>

#include "characters/Character.h"
#include "world/machines/MachinePatterns.h"
#include "world/machines/MachineShots.h"
#include "world/machines/StageMachines.h"

namespace blixes {
namespace {

// Steps Machines by hand in a small grid and checks their frames, positions, shots and victims
// after a known number of calls. Some tests call one pattern or step function directly; others go
// through machineStep, which picks the behaviour from the stage number and the Machine's index, so
// Machines must be added in index order. The context works on the fixture's own Stage, Party,
// camera and random source, so a test can change these between ticks. Characters start at cell
// 200, outside the grids used here, and a test puts in the ones it needs.
struct MachineWorld {
    Stage stage;
    Party party;
    CameraView camera{0, 0};
    GameRandom random;
    MachineContext context{stage, bodiesOf(party), party.currentCharacter, camera, random, {}, {}, -1, {}};

    explicit MachineWorld(int stageNumber, int rows = 60, int cols = 60) {
        stage.number = stageNumber;
        stage.grid = TileGrid(rows, cols);
        for (int i = 0; i < 3; ++i) {
            Character& c = party[i];
            c.takeCellSize();
            c.cellX = 200;  // out of every Machine's way
            c.cellY = 200;
        }
    }
    // Machine i at cell (x, y), w x h cells.
    Machine& add(int x, int y, int w, int h) {
        // The index is the size before the append, so the first Machine added is number 0.
        const int i = static_cast<int>(stage.machines.size());
        return stage.machines.emplace_back(x, y, x + w, y + h, i);
    }
    void step(int i) { machineStep(context, i); }
    void put(int i, int cellX, int cellY) {
        party[i].cellX = cellX;
        party[i].cellY = cellY;
    }
};

TEST(MachinePatterns, LoopsRunsAndPulses) {
    Machine m;
    std::vector<int> frames;
    for (int t = 0; t < 9; ++t) {
        loopFrames(m, 3, 1, 2);
        frames.push_back(m.frame);
    }
    // Each frame lasts three calls, but the first call already counts, so frame 0 is seen only
    // twice. After frame 2 the loop goes back to 1, not to 0.
    EXPECT_EQ(frames, (std::vector<int>{0, 0, 1, 1, 1, 2, 2, 2, 1}));

    Machine run;
    // 28 frames at three ticks each need about 84 calls; the rest show that the run stays on its
    // last frame.
    for (int t = 0; t < 100; ++t) runFrames(run, 3, 28);
    EXPECT_EQ(run.frame, 28);

    Machine p;
    int highest = 0;
    for (int t = 1; t <= 67; ++t) {
        pulse(p);
        highest = std::max(highest, p.frame);
        if (t == 38) {
            EXPECT_EQ(p.frame, 10) << "up over 32 ticks, at rest to 38";
        }
    }
    EXPECT_EQ(highest, 10);
    EXPECT_EQ(p.frame, 0);
    // A rest is kept as a negative animTicks, here and in spin.
    EXPECT_EQ(p.animTicks, -100) << "then 100 ticks of rest";
}

TEST(MachinePatterns, SpinRestsForARandomHundredToTwoHundredTicks) {
    Machine m;
    GameRandom random;
    for (int t = 1; t <= 89; ++t) spin(m, random);
    // The 90th call ends the spin and draws the rest, so only its range can be checked.
    spin(m, random);
    EXPECT_EQ(m.frame, 0);
    EXPECT_LE(m.animTicks, -100);
    EXPECT_GE(m.animTicks, -200);
}

TEST(Crusher, WaitsWindsUpDropsAndLandsOnTheGround) {
    MachineWorld w(8);
    // Ground across the full width in rows 40 and 41, 25 rows below the crusher's underside.
    w.stage.grid.fillCells(0, 40, 59, 41, CellCode::Solid);
    Machine& m = w.add(10, 10, 3, 5);  // its row under it starts at 15
    int dropsAt = -1, landedAt = -1;
    for (int t = 1; t <= 300 && landedAt < 0; ++t) {
        // Taken before the step, so that a move of exactly one row marks the first drop.
        const int y = m.y;
        crusher(w.context, m);
        if (m.y == y + 1 && dropsAt < 0) dropsAt = t;
        // A landed crusher is back at its top, row 10, with countdown at -1. The drop must have
        // been seen first, or the wait before it could pass for a landing.
        if (dropsAt > 0 && m.y == 10 && m.countdown == -1) landedAt = t;
    }
    EXPECT_EQ(dropsAt, 150 + 30 + 2) << "150 ticks of wait, 15 frames a second tick apart, then the first drop";
    // If the crusher does not land within 300 ticks, landedAt is still -1 and this fails.
    EXPECT_GT(landedAt, dropsAt);
    // Holds as long as waitTicks is not negative; the exact value is random.
    EXPECT_LE(150 - m.waitTicks, 150) << "the next wait is drawn at random";
}

TEST(Crusher, MrBlixWithHisHeadUpHoldsItAnyoneElseUnderItDies) {
    for (bool headUp : {true, false}) {
        MachineWorld w(8);
        w.stage.grid.fillCells(0, 40, 59, 41, CellCode::Solid);
        Machine& m = w.add(10, 10, 3, 5);
        // Row 30 lies between the crusher's underside at 15 and the ground at 40, so it meets him
        // on the way down. He stands one column left of it and reaches under it by his width.
        w.put(MrBlixIndex, 9, 30);
        w.party[MrBlixIndex].headUp = headUp;
        // The wait is already over, so 200 ticks are enough for the wind-up and the fall.
        m.waitTicks = 150;
        bool dropping = false;
        for (int t = 0; t < 200; ++t) {
            crusher(w.context, m);
            // Remembers that the drop began, so that a countdown of -1 before it does not end the
            // loop.
            if (m.countdown >= 0) dropping = true;
            if (dropping && m.countdown == -1) break;  // it has landed
        }
        EXPECT_EQ(w.party[MrBlixIndex].dead, !headUp);
        EXPECT_EQ(m.y, 10) << "back at its top either way";
    }
}

TEST(Dropper, AStage5DropperDefeatsAnEnemyOfSlots4To6AndVanishes) {
    // Slot 3 is just below the range and slot 4 its first, so the pair checks the lower bound.
    for (int slot : {3, 4}) {
        MachineWorld w(5);
        w.stage.grid.fillCells(0, 40, 59, 41, CellCode::Solid);
        for (int i = 0; i <= slot; ++i) {
            Enemy& e = w.stage.enemies.emplace_back();
            e.slot = i;
            // Only the enemy of the tested slot stands under the dropper, at columns 10 to 12; the
            // others are at column 50.
            e.x = i == slot ? 10 : 50;
            e.y = 25;
            e.width = 3;
            e.height = 3;
        }
        Machine& m = w.add(10, 10, 2, 2);
        m.running = true;
        for (int t = 0; t < 200 && !m.hidden; ++t) dropper(w.context, m);
        // It vanishes in both cases: with slot 3 it passes the enemy unharmed.
        EXPECT_TRUE(m.hidden);
        EXPECT_EQ(w.stage.enemies[static_cast<std::size_t>(slot)].dead, slot == 4) << "slot " << slot;
    }
}

TEST(Piston, CrushesOnlyTheFirstCharacterItOverlapsOnATick) {
    MachineWorld w(10);
    Machine& m = w.add(10, 10, 3, 12);
    // Both stand inside the piston's columns 10 to 12 and rows 10 to 21, so either could be the
    // one crushed.
    w.put(LittleBlixIndex, 10, 12);
    w.put(ZurevaIndex, 11, 12);
    piston(w.context, m);  // the first call only counts its divider
    piston(w.context, m);
    EXPECT_TRUE(w.party[LittleBlixIndex].dead);
    EXPECT_FALSE(w.party[ZurevaIndex].dead);
    // The piston's own cells become Wall in the grid.
    EXPECT_EQ(w.stage.grid.cell(11, 10), CellCode::Wall);
    // The piston works on every second call, so two more calls make one more working tick. Little
    // Blix is dead by then and no longer takes the hit.
    piston(w.context, m);
    piston(w.context, m);
    EXPECT_TRUE(w.party[ZurevaIndex].dead) << "a later tick takes the next";
}

TEST(Turret, ShowsItsFramesAndFiresOnceTheWayTheCurrentCharacterFaces) {
    MachineWorld w(7);
    Machine& m = w.add(20, 20, 2, 2);
    m.running = true;
    w.party[0].facingRight = true;
    std::vector<int> frames;
    std::vector<std::size_t> shots;
    for (int t = 0; t < 14; ++t) {
        w.step(0);
        frames.push_back(m.frame);
        shots.push_back(w.stage.machineShots.size());
    }
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 4, 5, 5, 5, 5, 6, 7, 8, 0, 0, 0}));
    // The shot leaves on the seventh call, the third of the four that show frame 5, and no second
    // one follows.
    EXPECT_EQ(shots, (std::vector<std::size_t>{0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1}));
    const Projectile& shot = w.stage.machineShots[0];
    EXPECT_EQ(shot.originX, 20);
    // Five rows below the turret's top at 20.
    EXPECT_EQ(shot.originY, 25);
    EXPECT_EQ(shot.dx, 4);
    EXPECT_TRUE(shot.rightward);
    EXPECT_FALSE(m.running);
}

TEST(MachineShots, AShotHitsAnEnemyPassesARisingStomperAndStopsAtAWall) {
    MachineWorld w(7);
    // A wall one column wide at 40, behind the stomper at 30, so the shot has to get past it to be
    // stopped there.
    w.stage.grid.fillCells(40, 0, 40, 59, CellCode::Wall);
    Enemy& stomper = w.stage.enemies.emplace_back();
    stomper.kind = 7;
    stomper.rising = true;
    stomper.x = 30;
    stomper.y = 10;
    stomper.width = 2;
    stomper.height = 2;
    Projectile* shot = launchMachineShot(w.stage);
    shot->originX = 20;
    shot->originY = 10;
    shot->rightward = true;
    for (int t = 0; t < 30 && !w.stage.machineShots.empty(); ++t) thrownObjectsStep(w.context);
    EXPECT_TRUE(w.stage.machineShots.empty());
    EXPECT_FALSE(stomper.dead) << "it passed the rising stomper";

    // The same enemy in the same place, now of kind 4 and not rising, is hit.
    stomper.rising = false;
    stomper.kind = 4;
    // The first shot has been removed, so its pointer must be replaced before use.
    shot = launchMachineShot(w.stage);
    shot->originX = 20;
    shot->originY = 10;
    shot->rightward = true;
    for (int t = 0; t < 30 && !w.stage.machineShots.empty(); ++t) thrownObjectsStep(w.context);
    EXPECT_TRUE(stomper.dead);
}

TEST(MachineShots, AFifthShotIsNotLaunchedAndTheGridsEdgeStopsAShot) {
    MachineWorld w(7, 20, 20);
    // Four shots can be in flight at once; a further launch returns null, which callers must
    // check.
    for (int i = 0; i < 4; ++i) ASSERT_NE(launchMachineShot(w.stage), nullptr);
    EXPECT_EQ(launchMachineShot(w.stage), nullptr);
    w.stage.machineShots.clear();
    Projectile* shot = launchMachineShot(w.stage);
    // Five columns from the right edge of a 20-column grid without walls, so only the edge can end
    // the shot.
    shot->originX = 15;
    shot->originY = 5;
    shot->rightward = true;
    for (int t = 0; t < 10; ++t) thrownObjectsStep(w.context);
    EXPECT_TRUE(w.stage.machineShots.empty());
}

TEST(StageMachines, Stage1sButterflyComesNearTheCurrentCharacterAndGoes) {
    MachineWorld w(1, 100, 100);
    // Six Machines, because the butterfly is number 5; only that one is stepped.
    for (int i = 0; i < 6; ++i) w.add(2 + i, 2, 1, 1);
    w.stage.machines[5].hidden = true;
    w.put(0, 50, 40);
    // It starts hidden and is stepped all the same: its own step shows it, unlike the hidden
    // Machine in the next test.
    for (int t = 1; t <= 100; ++t) w.step(5);
    const Machine& b = w.stage.machines[5];
    EXPECT_FALSE(b.hidden);
    // Five columns left of the character at 50, and five rows below his row 40.
    EXPECT_EQ(b.x, 45);
    EXPECT_EQ(b.y, 45);
    for (int t = 101; t <= 200; ++t) w.step(5);
    EXPECT_TRUE(b.hidden);
    // The end of the visit also sets driftTicks back to -1.
    EXPECT_EQ(b.driftTicks, -1);
}

TEST(StageMachines, HiddenMachinesStandStillAndStage4sExitDoorOpensTheExit) {
    MachineWorld w(4);
    for (int i = 0; i < 5; ++i) w.add(2 * i, 2, 1, 1);
    w.stage.machines[2].hidden = true;
    w.stage.exit.painter.closed = true;
    w.stage.machines[4].running = true;
    for (int t = 0; t < 10; ++t)
        for (int i = 0; i < 5; ++i) w.step(i);
    EXPECT_EQ(w.stage.machines[2].frame, 0);
    EXPECT_EQ(w.stage.machines[3].frame, 0) << "loop 1: 0..9 wraps after ten ticks";
    EXPECT_FALSE(w.stage.exit.painter.closed);
    EXPECT_TRUE(w.stage.machines[4].hidden);
    // The door runs through its frames in the ten ticks, then hides on its last one and opens the
    // exit.
    EXPECT_EQ(w.stage.machines[4].frame, 9);
}

}  // namespace
}  // namespace blixes
