/*
 * Checks how a Character falls, lands and slides by calling fallAndLand once per tick on a small
 * world built for each test. The same call starts a fall, moves the Character, notices the floor
 * and settles the landing, so the tests tell these stages apart by the state it leaves behind.
 * Cells and picture are checked separately, because a floating or sliding Character's picture runs
 * ahead of its cells between whole steps. The second half covers the slope of Stage 2, where the
 * slide takes the place of the plain fall.
 */
#include <gtest/gtest.h>

#include "MovementWorld.h"

namespace blixes {
namespace {

using movetest::pictureOnCells;
using movetest::World;

constexpr int FloorRow = 40;

// A Solid floor on row 40 of a grid 45 rows high.
TileGrid floorGrid() {
    // TileGrid takes rows before columns, but fillCells takes the column first: this fills columns
    // 0 to 11 of row 40.
    TileGrid grid(45, 12);
    grid.fillCells(0, FloorRow, 11, FloorRow, CellCode::Solid);
    return grid;
}

// Runs the tick's fall test until the Character has landed; the number of ticks it fell.
int fallUntilLanded(World& w, int i) {
    // The first call is left out of the count and the landing call is counted, so the result
    // equals the ticks that moved the Character. From 25 rows up, 25 calls move it and the 26th
    // lands it, which gives 25. The limit of 200 ends the loop if it never lands.
    int ticks = 0;
    fallAndLand(w.context, i);
    while (w[i].falling && ticks < 200) {
        ++ticks;
        fallAndLand(w.context, i);
    }
    return ticks;
}

// ---------------------------------------------------------------------------------------------------------------
// fallAndLand

TEST(FallAndLand, AFallOfMoreRowsThanTheLimitKills) {
    // The limit depends on the Stage, and a fall of exactly the limit is survived: 25 rows in
    // Stage 8, 15 in Stage 1. For 26 rows Zureva starts at cellY 40 - 26 - 9 = 5, with the row
    // under her feet at 14.
    struct Case {
        int stage;
        int rows;
        bool dies;
    };
    const Case cases[] = {{8, 25, false}, {8, 26, true}, {1, 15, false}, {1, 16, true}, {2, 26, true}};
    for (const Case& c : cases) {
        World w(floorGrid());
        w.context.stageNumber = c.stage;
        Character& ch = w.place(ZurevaIndex, 3, FloorRow - c.rows - 9, 0, 0);  // Zureva is 9 rows high
        ASSERT_EQ(ch.cellY + ch.cellH + 1, FloorRow - c.rows);

        EXPECT_EQ(fallUntilLanded(w, ZurevaIndex), c.rows) << c.stage << " " << c.rows;

        EXPECT_EQ(ch.dead, c.dies) << c.stage << " " << c.rows;
        // Only a deadly landing leaves a sound waiting; -1 means none.
        EXPECT_EQ(ch.pendingSound, c.dies ? 0 : -1) << c.stage << " " << c.rows;
        EXPECT_EQ(ch.cellY + ch.cellH + 1, FloorRow);
        EXPECT_TRUE(pictureOnCells(ch));
        EXPECT_FALSE(ch.falling);
        EXPECT_EQ(ch.fallTicks, 0);
        EXPECT_EQ(ch.frame, 0);
    }
}

TEST(FallAndLand, MrBlixWithHisHeadUpFloatsDownHalfACellATickAndNeverDies) {
    // A StagePicture 500 high holds the Camera still, so that the picture shows every step.
    World w(floorGrid(), 4000, 500);
    Character& blix = w.place(MrBlixIndex, 3, 0, 0, 0);  // the feet 30 rows above the floor
    blix.headUp = true;
    // Thirty rows at half a cell a tick take 60 ticks, and the 61st call lands. After an odd tick
    // the picture is 5 pixels ahead of the cells: tick 59 gives screenY 295 but cellY 29.
    // fallTicks stays at 0, so the height never counts towards the deadly limit.
    for (int tick = 1; tick <= 60; ++tick) {
        fallAndLand(w.context, MrBlixIndex);
        ASSERT_TRUE(blix.falling) << tick;
        EXPECT_EQ(blix.screenY, 5 * tick) << tick;
        EXPECT_EQ(blix.cellY, tick / 2) << tick;
        EXPECT_EQ(blix.frame, tick % 10) << "the frames run through the fall" << tick;
        EXPECT_EQ(blix.fallTicks, 0) << tick;
    }
    fallAndLand(w.context, MrBlixIndex);
    EXPECT_FALSE(blix.falling);
    EXPECT_FALSE(blix.dead);
    EXPECT_EQ(blix.cellY + blix.cellH + 1, FloorRow);
    EXPECT_TRUE(pictureOnCells(blix));
}

TEST(FallAndLand, AFallEndsTheGuardAndShowsTheFallFrameOnceTheAppearanceIsOver) {
    for (bool appearanceEnded : {true, false}) {
        World w(floorGrid());
        w.context.appearanceEnded = appearanceEnded;
        Character& blix = w.place(MrBlixIndex, 3, 10, 0, 0);
        blix.guarding = true;
        blix.frame = 7;
        fallAndLand(w.context, MrBlixIndex);
        EXPECT_TRUE(blix.falling);
        EXPECT_FALSE(blix.guarding);
        EXPECT_EQ(blix.cellY, 11);
        EXPECT_EQ(blix.frame, appearanceEnded ? 2 : 7) << appearanceEnded;

        // Puts him straight onto the floor, at cellY 40 - 9 - 1 = 30. screenY has to be set along
        // with it, here without a camera offset as cameraY is 0, or the picture would no longer
        // match the cells when he lands.
        blix.cellY = FloorRow - blix.cellH - 1;
        blix.screenY = blix.cellY * 10;
        fallAndLand(w.context, MrBlixIndex);
        EXPECT_FALSE(blix.falling);
        EXPECT_EQ(blix.frame, appearanceEnded ? 0 : 7) << appearanceEnded;
    }
}

TEST(FallAndLand, LandingBetweenTwoCellsPutsTheViewBackOnWholeCells) {
    World w(floorGrid());
    Character& little = w.place(LittleBlixIndex, 2, FloorRow - 8, 0, 205);
    Character& zureva = w.place(ZurevaIndex, 6, FloorRow - 9, 0, 105);
    // Both pictures are pushed half a cell down, as in the middle of a step. Little Blix has
    // screenY 320 - 205 + 5 = 120, and landing keeps that picture and moves her cameraY to 200,
    // since 320 - 200 is 120 again.
    for (Character* c : {&little, &zureva}) {
        c->falling = true;
        c->screenY += 5;
    }

    fallAndLand(w.context, LittleBlixIndex);
    EXPECT_EQ(little.cameraY, 200);
    EXPECT_EQ(w.camera.y, 200);
    EXPECT_TRUE(pictureOnCells(little));

    // A Character out of control lands in its own view; the Camera stays with the current one.
    fallAndLand(w.context, ZurevaIndex);
    EXPECT_EQ(zureva.cameraY, 100);
    EXPECT_TRUE(pictureOnCells(zureva));
    EXPECT_EQ(w.camera.y, 200);
}

TEST(FallAndLand, AHurtOrDeadCharacterDoesNotLand) {
    for (bool hurt : {true, false}) {
        World w(floorGrid());
        Character& little = w.place(LittleBlixIndex, 2, FloorRow - 8, 0, 0);
        // Standing on the floor with 30 ticks of falling behind her, she would have these fields
        // reset by a landing. Being hurt or dead holds that back, even though recovering is set in
        // both cases.
        little.falling = true;
        little.fallTicks = 30;
        little.hurt = hurt;
        little.dead = !hurt;
        little.recovering = true;
        fallAndLand(w.context, LittleBlixIndex);
        EXPECT_TRUE(little.falling);
        EXPECT_EQ(little.fallTicks, 30);
        EXPECT_EQ(little.pendingSound, -1);
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Zureva's slide in Stage 2

// An empty Stage 2 as wide as the slope, its StagePicture too small for the Camera to scroll.
struct SlopeWorld : World {
    // The base is built first and the Stage number set afterwards, so a test can still replace it
    // before its first tick.
    SlopeWorld() : World(TileGrid(80, 100), 820, 500) { context.stageNumber = 2; }
};

TEST(SlideTest, ZurevaSlidesFromTheLineWithinItsColumns) {
    struct Case {
        const char* what;
        int stage;
        int index;
        int x;
        int y;
        bool slides;
    };
    const Case cases[] = {
        {"on the line at its first column", 2, ZurevaIndex, 11, 37, true},
        {"on the line at its last column", 2, ZurevaIndex, 80, 50, true},
        {"a row above the line", 2, ZurevaIndex, 11, 36, false},
        {"left of the slope", 2, ZurevaIndex, 10, 36, false},
        {"right of the slope", 2, ZurevaIndex, 81, 51, false},
        {"in another Stage", 8, ZurevaIndex, 11, 37, false},
        {"Little Blix", 2, LittleBlixIndex, 11, 37, false},
    };
    for (const Case& c : cases) {
        // Nothing in this grid can hold a Character up, so the cases that do not slide fall one
        // whole row instead. A slide also counts as falling, but it leaves fallTicks at 0.
        SlopeWorld w;
        w.context.stageNumber = c.stage;
        Character& ch = w.place(c.index, c.x, c.y, 10, 0);

        fallAndLand(w.context, c.index);

        EXPECT_EQ(ch.sliding, c.slides) << c.what;
        EXPECT_TRUE(ch.falling) << c.what;
        EXPECT_EQ(ch.fallTicks, c.slides ? 0 : 1) << c.what;
        // The added 10 takes out the cameraX the Character was placed with, which leaves only the
        // movement of this tick: 5 pixels right for a slide.
        EXPECT_EQ(ch.screenX - c.x * 10 + 10, c.slides ? 5 : 0) << c.what;
        EXPECT_EQ(ch.cellY, c.slides ? c.y : c.y + 1) << c.what;
        EXPECT_EQ(ch.screenY - c.y * 10, c.slides ? 1 : 10) << c.what;
    }
}

TEST(SlideTest, TheSlideTakesAColumnEveryTwoTicksAndARowEveryEight) {
    SlopeWorld w;
    // She has to be the current Character for w.camera to be her view; otherwise the check that it
    // stays put would prove nothing about her slide.
    w.party.currentCharacter = ZurevaIndex;
    Character& z = w.place(ZurevaIndex, 11, 37, 10, 0);
    for (int tick = 1; tick <= 140; ++tick) {
        fallAndLand(w.context, ZurevaIndex);
        ASSERT_TRUE(z.sliding) << tick;
        EXPECT_EQ(z.cellX, 11 + tick / 2) << tick;
        EXPECT_EQ(z.cellY, 37 + tick / 8) << tick;
        EXPECT_EQ(z.screenX, 100 + 5 * tick) << tick;
        // The picture runs up to a cell ahead, and is on the cells after every eighth tick.
        const int ahead = z.screenY - (z.cellY * 10 - z.cameraY);
        // A row of 10 pixels is spread over eight ticks as six steps of 1 and two of 2: the
        // picture is 6 ahead after tick 6, 8 after tick 7, and level again after tick 8, when
        // cellY goes up by one.
        EXPECT_EQ(ahead, (tick % 8 == 7) ? 8 : tick % 8) << tick;
        EXPECT_EQ(z.fallTicks, 0) << tick;
    }
    EXPECT_EQ(w.camera, (CameraView{10, 0}));

    // Past the slope's last column the slide ends with five more slide steps right, then a plain fall.
    fallAndLand(w.context, ZurevaIndex);
    EXPECT_FALSE(z.sliding);
    EXPECT_EQ(z.cellX, 83);
    EXPECT_EQ(z.screenX, 825);
    EXPECT_EQ(z.cellY, 55);
    EXPECT_EQ(z.fallTicks, 1);
    EXPECT_EQ(z.frame, 2);

    // From here on only the row changes.
    fallAndLand(w.context, ZurevaIndex);
    EXPECT_EQ(z.cellX, 83);
    EXPECT_EQ(z.cellY, 56);
}

}  // namespace
}  // namespace blixes
