// The Character step run by the play tick: what Movers do to their riders, the deaths and the hand-over of control,
// and Stage 2's platforms.
#include <gtest/gtest.h>

#include "game/CharacterStep.h"
#include "game/PlayStep.h"
#include "platform/headless/HeadlessPlatform.h"
#include "../../support/PlaceCharacter.h"
#include "../../support/PlainStage.h"

namespace blixes {
namespace {

constexpr int FloorRow = 50;

struct StepFixture {
    // Declared before game, which is built from it, since members are initialised in this order.
    HeadlessPlatform platform{HeadlessOptions{}};
    Game game{platform};

    explicit StepFixture(int stageNumber = 1) {
        Stage s = test::plainStage(stageNumber, 3000, 1000);
        // Cells are 10 pixels, so the 3000 pixel stage has columns 0 to 299 and the floor spans
        // its whole width.
        s.grid.fillCells(0, FloorRow, 299, FloorRow + 2, CellCode::Solid);
        game.stage = std::move(s);
        game.stageNumber = stageNumber;
        game.shell.splashShowing = false;
        game.tick.stageStartTicks = 100;
        game.camera = CameraView{100, 100};
        for (int i = 0; i < 3; ++i) stand(i, 20 + 10 * i, FloorRow);
    }
    // Puts Character i with its feet on `floor`, its camera the game's.
    void stand(int i, int cellX, int floor) {
        Character& c = game.party[i];
        // Comes first because the row below is worked out from cellH.
        c.takeCellSize();
        // Leaves cellY + cellH at floor - 1, the row just above the floor. With the floor at row
        // 50 that is 49, the value the landing checks expect.
        test::placeCharacter(c, cellX, floor - 1 - c.cellH, game.camera);
    }
    Stage& stage() { return *game.stage; }
    // The index passed on is the Mover's place in the stage's list, the number a rider's
    // moverIndex is compared with. Use the returned reference before adding another Mover, as the
    // list may move its elements when it grows.
    Mover& addMover(int x, int y, int width, int kind) {
        Stage& s = stage();
        const int index = static_cast<int>(s.movers.size());
        s.movers.emplace_back(s.grid, x, y, width, 1, kind, 0, 0, index);
        return s.movers.back();
    }
    void tick() { worldStep(game); }
};

TEST(CharacterStep, ABeltCarriesItsRiderAColumnEveryThirdTick) {
    StepFixture f;
    // With the floor gone, the belt over columns 15 to 26 is what holds the rider up, and its
    // motion is the sole reason for a new column.
    f.stage().grid.fillCells(0, FloorRow, 299, FloorRow + 2, CellCode::Empty);
    f.addMover(15, FloorRow, 12, MoverState::BeltBackward);
    std::vector<int> columns;
    for (int t = 0; t < 6; ++t) {
        f.tick();
        columns.push_back(f.game.party[0].cellX);
    }
    // The column changes on ticks 3 and 6. Despite its name, BeltBackward carries toward higher
    // columns.
    EXPECT_EQ(columns, (std::vector<int>{20, 20, 21, 21, 21, 22}));
    // Column 22 is pixel 220, and the camera has stayed at 100.
    EXPECT_EQ(f.game.party[0].screenX, 220 - 100);
    EXPECT_TRUE(f.game.party[0].onMover);
}

TEST(CharacterStep, ACrumblingPlatformGivesWay20TicksAfterItIsSteppedOnOrWhenLeft) {
    for (bool stepOff : {false, true}) {
        StepFixture f;
        // The gap is wider than the platform, which covers columns 18 to 23, so firm floor cannot
        // hold the Character at column 20.
        f.stage().grid.fillCells(18, FloorRow, 25, FloorRow + 2, CellCode::Empty);
        Mover& crumbling = f.addMover(18, FloorRow, 6, MoverState::Timed);
        int gaveWay = -1;
        for (int t = 1; t <= 30 && gaveWay < 0; ++t) {
            // She is moved before the tick runs, so tick 5 itself finds the platform left and
            // gives way at once instead of waiting for tick 20.
            if (stepOff && t == 5) f.stand(0, 40, FloorRow);  // she steps off onto firm ground
            f.tick();
            if (crumbling.state == MoverState::Inactive) gaveWay = t;
        }
        EXPECT_EQ(gaveWay, stepOff ? 5 : 20) << (stepOff ? "stepped off" : "stood on");
    }
}

TEST(CharacterStep, ADeadlyCellKillsAndControlPassesAtOnce) {
    StepFixture f;
    Character& little = f.game.party[0];
    // set() takes the row first, then the column. The cell is in the row of her feet, not in the
    // floor below.
    f.stage().grid.set(little.cellY + little.cellH, little.cellX, CellCode::Deadly);
    f.tick();
    EXPECT_TRUE(little.dead);
    EXPECT_EQ(f.game.party.currentCharacter, 1);
}

TEST(CharacterStep, AFallTooDeepKillsAndControlPasses35TicksLater) {
    StepFixture f;
    Character& little = f.game.party[0];
    // One row more than the fall survived in the next test, so the two together fix the limit for
    // Stage 1 between 15 and 16 rows.
    f.stand(0, 20, FloorRow - 16);  // sixteen rows above the floor
    int diedAt = -1;
    int handedAt = -1;
    for (int t = 1; t <= 80 && handedAt < 0; ++t) {
        f.tick();
        if (little.dead && diedAt < 0) diedAt = t;
        if (f.game.party.currentCharacter != 0) handedAt = t;
    }
    ASSERT_GT(diedAt, 0);
    // Death does not stop the fall: the body has come down to the same row as a living Character
    // standing there.
    EXPECT_EQ(little.cellY + little.cellH, FloorRow - 1) << "the body lies on the floor";
    EXPECT_GE(handedAt - diedAt, 35);
    // One tick of slack is allowed on the 35.
    EXPECT_LE(handedAt - diedAt, 36);
}

TEST(CharacterStep, AFifteenRowFallInStage1IsSurvived) {
    StepFixture f;
    f.stand(0, 20, FloorRow - 15);
    for (int t = 0; t < 30; ++t) f.tick();
    EXPECT_FALSE(f.game.party[0].dead);
    EXPECT_FALSE(f.game.party[0].falling);
}

// A blow in mid-air holds the Character up until its recover phase begins; then it falls.
TEST(CharacterStep, AHitInMidAirStaysUpUntilTheRecoverPhase) {
    StepFixture f;
    Character& little = f.game.party[0];
    // Ten rows is short of a deadly fall, so the landing at the end does not kill.
    f.stand(0, 20, FloorRow - 10);
    // The blow is set by hand from its first frame, which makes tick 24 countable from here.
    little.hurt = true;
    little.frame = 0;
    const int row = little.cellY;
    int recoveredAt = -1;
    for (int t = 1; t <= 24; ++t) {
        f.tick();
        if (little.recovering && recoveredAt < 0) recoveredAt = t;
        // The row has to hold up to the tick before recovery; from then on she may drop.
        if (!little.recovering) {
            EXPECT_EQ(little.cellY, row) << "tick " << t;
        }
    }
    EXPECT_EQ(recoveredAt, 24);
    for (int t = 0; t < 12; ++t) f.tick();
    EXPECT_EQ(little.cellY + little.cellH, FloorRow - 1) << "it has fallen to the floor";
    EXPECT_EQ(little.energy, 2);
}

TEST(CharacterStep, Stage2ArrangementsMustBeHeldFor11Ticks) {
    StepFixture f(2);
    f.stage().grid.fillCells(0, FloorRow, 299, FloorRow + 2, CellCode::Empty);
    // The Movers start at columns 10, 30, 50, 70, 90 and 110, so 10 + 20 * 5 + 1 = 111 is the
    // second column of Mover 5.
    for (int m = 0; m < 6; ++m) f.addMover(10 + 20 * m, FloorRow, 6, MoverState::Resting);
    // Little Blix on Mover 5, Mr Blix on 4, Zureva on 3: the first arrangement.
    f.stand(0, 10 + 20 * 5 + 1, FloorRow);
    f.stand(1, 10 + 20 * 4 + 1, FloorRow);
    f.stand(2, 10 + 20 * 3 + 1, FloorRow);
    // Ten ticks must change nothing; the single tick after them completes the arrangement.
    for (int t = 1; t <= 10; ++t) f.tick();
    EXPECT_EQ(f.stage().movers[4].state, MoverState::Resting);
    EXPECT_FALSE(f.game.tick.stage2FirstDone);
    f.tick();
    EXPECT_TRUE(f.game.tick.stage2FirstDone);
    EXPECT_EQ(f.stage().movers[4].state, MoverState::Inactive) << "Mr Blix's platform is taken away";
}

TEST(CharacterStep, OnStage2LeavingAPlatformTakesItAway) {
    StepFixture f(2);
    f.stage().grid.fillCells(0, FloorRow, 299, FloorRow + 2, CellCode::Empty);
    // Firm ground up to column 60 gives her a place to step off to, and holds the other two at
    // columns 30 and 40.
    f.stage().grid.fillCells(0, FloorRow, 60, FloorRow + 2, CellCode::Solid);
    for (int m = 0; m < 6; ++m) f.addMover(70 + 10 * m, FloorRow, 6, MoverState::Resting);
    f.stand(0, 70 + 10 * 3 + 1, FloorRow);
    // This tick records which Mover she stands on. Without it the next tick would have no platform
    // to notice her leaving.
    f.tick();
    ASSERT_EQ(f.game.party[0].moverIndex, 3);
    f.stand(0, 30, FloorRow);
    f.tick();
    EXPECT_EQ(f.stage().movers[3].state, MoverState::Inactive);
    EXPECT_EQ(f.game.party[0].moverIndex, -1);
}

TEST(TouchPropTest, TheCurrentCharacterReadsANoteOnceByWalkingOntoIt) {
    StepFixture f;
    Character& little = f.game.party[0];
    Prop& note = f.stage().props.emplace_back(f.stage().grid, little.cellX, little.cellY, 1, 1);
    note.note = true;
    // The result is the index of the touched Prop, here the first and only one, and -1 when there
    // is none to report.
    EXPECT_EQ(touchPropTest(f.game), 0);
    EXPECT_TRUE(note.read);
    EXPECT_TRUE(note.armed);
    EXPECT_EQ(touchPropTest(f.game), -1) << "a read note is not shown again";
}

}  // namespace
}  // namespace blixes
