// Little Blix's jump: the rise, the decision on the seventh tick and the landing on Mr Blix's raised head.
#include <gtest/gtest.h>

#include "AbilitiesFixture.h"

namespace blixes {
namespace {

using abilitiestest::AbilityWorld;
using abilitiestest::blankMap;

// Little Blix (3 columns, 8 rows) stands at column 2 with her feet on row 19.
const std::vector<std::string> OpenRoom = {
    "............",  // 0
    "............",  // 1
    "............",  // 2
    "............",  // 3
    "............",  // 4
    "............",  // 5
    "............",  // 6
    "............",  // 7
    "............",  // 8
    "............",  // 9
    "............",  // 10
    "............",  // 11
    "............",  // 12
    "............",  // 13
    "............",  // 14
    "............",  // 15
    "............",  // 16
    "............",  // 17
    "............",  // 18
    "############",  // 19
};

// Runs the jump from Action Key 1 until the rise is over; gives the rows she rose.
int jump(AbilityWorld& w) {
    Character& lb = w.party[LittleBlixIndex];
    const int startY = lb.cellY;
    firstAction(w.context, LittleBlixIndex);
    for (int tick = 0; tick < 20 && lb.rising; ++tick)
        riseStep(w.context);
    return startY - lb.cellY;
}

TEST(RiseStep, AFreeJumpRisesSixRowsOneATickThenFalls) {
    AbilityWorld w(OpenRoom);
    w.camera = CameraView{0, 0};
    Character& lb = w.place(LittleBlixIndex, 2, 11);
    firstAction(w.context, LittleBlixIndex);
    ASSERT_TRUE(lb.rising);
    EXPECT_EQ(lb.frame, 5);
    for (int tick = 1; tick <= 6; ++tick) {
        riseStep(w.context);
        EXPECT_EQ(lb.cellY, 11 - tick) << "tick " << tick;
        EXPECT_EQ(lb.screenY, (11 - tick) * 10) << "tick " << tick;
        EXPECT_EQ(lb.riseTicks, tick);
        EXPECT_TRUE(lb.rising);
        EXPECT_FALSE(lb.falling);
    }
    riseStep(w.context);  // the seventh tick decides: nothing to land on
    EXPECT_EQ(lb.cellY, 5);
    EXPECT_FALSE(lb.rising);
    EXPECT_EQ(lb.riseTicks, 0);
    EXPECT_TRUE(lb.falling);
}

TEST(RiseStep, ACeilingCutsTheRiseShortAndNothingGoesBeyondSixRows) {
    struct Case {
        const char* what;
        int freeRowsAbove;  // free rows between her head and the ceiling
        char ceiling;
        int risen;
    };
    const Case cases[] = {
        {"Solid right above the head", 0, '#', 0}, {"Solid 3 rows above", 3, '#', 3},
        {"Wall 3 rows above", 3, 'W', 3},          {"Solid 6 rows above", 6, '#', 6},
        {"Solid 8 rows above", 8, '#', 6},         {"Target does not hold her", 3, 'o', 6},
        {"Water does not hold her", 3, '~', 6},    {"MoverTop does not hold her", 3, 'M', 6},
    };
    for (const Case& c : cases) {
        std::vector<std::string> map = OpenRoom;
        map[static_cast<std::size_t>(10 - c.freeRowsAbove)][3] = c.ceiling;
        AbilityWorld w(map);
        Character& lb = w.place(LittleBlixIndex, 2, 11);
        EXPECT_EQ(jump(w), c.risen) << c.what;
        EXPECT_FALSE(lb.rising) << c.what;
        EXPECT_EQ(lb.riseTicks, 0) << c.what;
    }
}

TEST(RiseStep, StoppedByTheCeilingSheFallsFromTheNextTickOn) {
    std::vector<std::string> map = OpenRoom;
    map[7] = "####........";
    AbilityWorld w(map);
    Character& lb = w.place(LittleBlixIndex, 2, 11);
    firstAction(w.context, LittleBlixIndex);
    for (int tick = 0; tick < 3; ++tick)
        riseStep(w.context);
    EXPECT_EQ(lb.cellY, 8);
    riseStep(w.context);
    EXPECT_EQ(lb.cellY, 8);
    EXPECT_FALSE(lb.rising);
    EXPECT_FALSE(lb.falling);  // the fall test of the next tick takes over
}

TEST(RiseStep, AHurtLittleBlixStopsRisingAndFalls) {
    AbilityWorld w(OpenRoom);
    Character& lb = w.place(LittleBlixIndex, 2, 11);
    firstAction(w.context, LittleBlixIndex);
    riseStep(w.context);
    lb.hurt = true;
    riseStep(w.context);
    EXPECT_EQ(lb.cellY, 10);
    EXPECT_FALSE(lb.rising);
    EXPECT_EQ(lb.riseTicks, 0);
    EXPECT_TRUE(lb.falling);
}

TEST(RiseStep, ThePictureMovesUpOrTheCameraFollowsNearTheTopOfTheView) {
    struct Case {
        const char* what;
        int cameraY;
        int cellY;
        bool current;
        int screenY;     // hers after one tick
        int ownCameraY;  // hers after one tick
        int viewY;       // the Camera after one tick
    };
    // Her screenY is cellY x 10 - cameraY before the tick.
    const Case cases[] = {
        {"low in the view: the picture moves", 0, 15, true, 140, 0, 0},
        {"high in the view, Camera at 0: the picture moves", 0, 8, true, 70, 0, 0},
        {"screenY 100: the Camera scrolls", 50, 15, true, 100, 40, 40},
        {"screenY 90: the Camera scrolls", 60, 15, true, 90, 50, 50},
        {"screenY 110: the picture moves", 40, 15, true, 100, 40, 40},
        {"Camera at 10 still scrolls", 10, 11, true, 100, 0, 0},
        {"Camera at 9 does not scroll", 9, 10, true, 81, 9, 9},
        {"not under control: her own camera scrolls, the view stays", 50, 15, false, 100, 40, 50},
    };
    for (const Case& c : cases) {
        AbilityWorld w(blankMap(30, 10));
        w.camera = CameraView{0, c.cameraY};
        Character& lb = w.place(LittleBlixIndex, 2, c.cellY);
        w.place(ZurevaIndex, 5, 10);
        w.party.currentCharacter = c.current ? LittleBlixIndex : ZurevaIndex;
        lb.rising = true;
        riseStep(w.context);
        EXPECT_EQ(lb.cellY, c.cellY - 1) << c.what;
        EXPECT_EQ(lb.screenY, c.screenY) << c.what;
        EXPECT_EQ(lb.cameraY, c.ownCameraY) << c.what;
        EXPECT_EQ(w.camera.y, c.viewY) << c.what;
        EXPECT_EQ(lb.screenY, lb.cellY * 10 - lb.cameraY) << c.what;
        EXPECT_EQ(w.party[ZurevaIndex].cameraY, c.cameraY) << c.what;
    }
}

// Mr Blix (5 columns, 10 rows) stands at columns 8..12 with his head on row 9; his head is up.
struct HeadStage {
    AbilityWorld w{blankMap(20, 20)};
    Character& lb;
    Character& mr;

    HeadStage() : lb(w.place(LittleBlixIndex, 5, 11)), mr(w.place(MrBlixIndex, 8, 9)) {
        for (int c = 0; c < 20; ++c)
            w.stage.grid.set(19, c, CellCode::Solid);
        mr.headUp = true;
    }
};

TEST(RiseStep, AJumpFromTheGroundBesideMrBlixLandsOnHisRaisedHead) {
    HeadStage s;
    EXPECT_EQ(jump(s.w), 10);  // six rows of rise and the lift of four
    EXPECT_EQ(s.lb.cellY + s.lb.cellH + 1, s.mr.cellY);
    EXPECT_EQ(s.lb.screenY, s.lb.cellY * 10 - s.lb.cameraY);
    EXPECT_FALSE(s.lb.falling);
    EXPECT_TRUE(s.lb.onHead);
    // Standing there, the head test holds her up from now on.
    EXPECT_TRUE(onMrBlixHead(s.w.context, LittleBlixIndex));
}

TEST(RiseStep, TheHeadIsReachedOnlyFromExactlyThreeRowsBelowItWithFourFreeRows) {
    struct Case {
        const char* what;
        int bottomBelowHead;  // her bottom row on the seventh tick, in rows below his head row
        int cellX;
        bool headUp;
        int obstacleRow;  // a Solid cell in her column 6, -1 none
        bool lands;
    };
    const Case cases[] = {
        {"exactly three rows below", 3, 5, true, -1, true},
        {"two rows below", 2, 5, true, -1, false},
        {"four rows below", 4, 5, true, -1, false},
        {"head down", 3, 5, false, -1, false},
        {"one column too far left", 3, 4, true, -1, false},
        {"over his far side", 3, 13, true, -1, true},
        {"one column too far right", 3, 14, true, -1, false},
        {"Solid in the top row of the lift", 3, 5, true, 1, false},
        {"Solid in the last row of the lift", 3, 5, true, 4, false},
        {"Solid above the lifted Little Blix", 3, 5, true, 0, true},
    };
    for (const Case& c : cases) {
        HeadStage s;
        s.mr.headUp = c.headUp;
        // Sitting at the top of the rise, ready for the seventh tick.
        s.w.place(LittleBlixIndex, c.cellX, s.mr.cellY + c.bottomBelowHead - s.lb.cellH);
        if (c.obstacleRow >= 0) s.w.stage.grid.set(c.obstacleRow, c.cellX + 1, CellCode::Solid);
        s.lb.rising = true;
        s.lb.riseTicks = 6;
        const int cellY = s.lb.cellY;
        const int screenY = s.lb.screenY;
        riseStep(s.w.context);
        EXPECT_FALSE(s.lb.rising) << c.what;
        EXPECT_EQ(s.lb.riseTicks, 0) << c.what;
        EXPECT_EQ(s.lb.falling, !c.lands) << c.what;
        EXPECT_EQ(s.lb.cellY, c.lands ? cellY - 4 : cellY) << c.what;
        EXPECT_EQ(s.lb.screenY, c.lands ? screenY - 40 : screenY) << c.what;
    }
}

TEST(OnMrBlixHead, BesideMeansAnEdgeColumnWithinHisColumnsWidenedByOne) {
    // Mr Blix covers columns 8..12, so 7..13 count; Zureva (4 columns) stands on the row above his head.
    struct Case {
        int cellX;
        bool beside;
    };
    const Case cases[] = {{3, false}, {4, true}, {7, true}, {9, true}, {13, true}, {14, false}};
    for (const Case& c : cases) {
        HeadStage s;
        Character& z = s.w.place(ZurevaIndex, c.cellX, 0);
        z.falling = true;
        z.fallTicks = 4;
        EXPECT_EQ(onMrBlixHead(s.w.context, ZurevaIndex), c.beside) << "cellX " << c.cellX;
        EXPECT_EQ(z.onHead, c.beside) << "cellX " << c.cellX;
        EXPECT_EQ(z.falling, !c.beside) << "cellX " << c.cellX;
        EXPECT_EQ(z.fallTicks, c.beside ? 0 : 4) << "cellX " << c.cellX;
    }
}

TEST(OnMrBlixHead, TheRowUnderTheFeetMustBeHisHeadRow) {
    for (int feetRow : {8, 9, 10}) {
        HeadStage s;
        Character& z = s.w.place(ZurevaIndex, 9, 0);
        z.cellY = feetRow - 1 - z.cellH;
        EXPECT_EQ(onMrBlixHead(s.w.context, ZurevaIndex), feetRow == 9) << "row under the feet " << feetRow;
    }
}

TEST(OnMrBlixHead, WhenTheAnswerIsNotStored) {
    struct Case {
        const char* what;
        int i;
        bool headUp;
        bool mrDead;
        bool dead;
        bool hurt;
        bool storedFalse;  // onHead is written false; otherwise it is left as it was
    };
    const Case cases[] = {
        {"head lowered", ZurevaIndex, false, false, false, false, false},
        {"Mr Blix dead", ZurevaIndex, true, true, false, false, false},
        {"hurt Character", ZurevaIndex, true, false, false, true, false},
        {"Mr Blix himself", MrBlixIndex, true, false, false, false, false},
        {"dead Character", ZurevaIndex, true, false, true, false, true},
    };
    for (const Case& c : cases) {
        HeadStage s;
        s.w.place(ZurevaIndex, 9, 0);  // right on his head
        s.mr.headUp = c.headUp;
        s.mr.dead = c.mrDead;
        Character& tested = s.w.party[c.i];
        tested.dead = tested.dead || c.dead;
        tested.hurt = c.hurt;
        tested.onHead = true;
        tested.falling = true;
        EXPECT_FALSE(onMrBlixHead(s.w.context, c.i)) << c.what;
        EXPECT_EQ(tested.onHead, !c.storedFalse) << c.what;
        EXPECT_TRUE(tested.falling) << c.what;
    }
}

TEST(OnMrBlixHead, NothingCarriesTheRiderAlongWhenHeWalksAway) {
    HeadStage s;
    Character& z = s.w.place(ZurevaIndex, 9, 0);  // columns 9..12
    ASSERT_TRUE(onMrBlixHead(s.w.context, ZurevaIndex));
    // He walks right; she stays on the head while her right column 12 is within his widened columns.
    for (int mrX = 9; mrX <= 13; ++mrX) {
        s.mr.cellX = mrX;
        EXPECT_TRUE(onMrBlixHead(s.w.context, ZurevaIndex)) << "Mr Blix at " << mrX;
    }
    s.mr.cellX = 14;
    EXPECT_FALSE(onMrBlixHead(s.w.context, ZurevaIndex));
    EXPECT_FALSE(z.onHead);
    EXPECT_EQ(z.cellX, 9);
}

}  // namespace
}  // namespace blixes
