/*
 * Checks the state an Enemy starts with, its box in cells, what blows do to it and how its shots
 * are kept. Set-up takes the body and range from the record, then applies the stage's table by
 * slot, and last the kind's own rules, which may override the table. The same set-up runs in the
 * constructor and again through setUp when a saved game loads, so both must end in equal state.
 * The generator matters to kind 7 alone, and the tests fix its seed or its next value where the
 * outcome depends on it.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "GeneratorSeeds.h"
#include "world/Enemy.h"

namespace blixes {
namespace {

using enemytest::generatorGiving;
using enemytest::seededWith;

// An Enemy of kind 1 (no kind rules beyond the shot box) at (30, 12), 3 x 4 cells, ranging from 25 to 45.
constexpr EnemyRecord Walker{30, 12, 33, 16, 1, -5, 15};

// The record comes in by value, so changing its kind leaves the shared Walker as it is.
EnemyRecord ofKind(int kind, EnemyRecord record = Walker) {
    record.kind = kind;
    return record;
}

// Builds an Enemy without a sheet. The generator ends with this function, so the Enemy may draw
// from it only while it is being built; the fixed seed gives a stomper the same draw each time.
Enemy placed(const EnemyRecord& record, int stage = 1, int slot = 0) {
    GameRandom random = seededWith(1);
    return Enemy(record, stage, slot, nullptr, random);
}

// The size is x2 - x1 by y2 - y1, so 30 to 33 gives a width of 3. The right bound is 30 + 15 = 45;
// measured from x2 it would be 48.
TEST(Enemy, TakesItsBodyAndRangeFromTheRecordWithBothOffsetsMeasuredFromX1) {
    struct Case {
        const char* what;
        EnemyRecord record;
        int width, height, leftBound, rightBound;
    };
    // The last two cases guard the additions against integer overflow: 10 + INT_MAX stops at
    // INT_MAX and -10 + INT_MIN at INT_MIN, while -10 + INT_MAX fits and stays exact. A reversed
    // range is kept as given, not swapped.
    const Case cases[] = {
        {"a range around the body", {30, 12, 33, 16, 1, -5, 15}, 3, 4, 25, 45},
        {"a range starting at the body", {100, 7, 101, 9, 2, 0, 40}, 1, 2, 100, 140},
        {"an empty range", {8, 0, 12, 3, 0, 0, 0}, 4, 3, 8, 8},
        {"a reversed range", {50, 20, 52, 22, 1, 10, -10}, 2, 2, 60, 40},
        {"bounds past the largest int stop there", {10, 0, 12, 2, 1, INT_MAX, INT_MAX}, 2, 2, INT_MAX, INT_MAX},
        {"bounds past the smallest int stop there", {-10, 0, -8, 2, 1, INT_MIN, INT_MAX}, 2, 2, INT_MIN, INT_MAX - 10},
    };
    SpriteSheet sheet;
    for (const Case& c : cases) {
        GameRandom random;
        const Enemy e(c.record, 8, 6, &sheet, random);
        EXPECT_DOUBLE_EQ(e.x, c.record.x1) << c.what;
        EXPECT_DOUBLE_EQ(e.y, c.record.y1) << c.what;
        EXPECT_EQ(e.width, c.width) << c.what;
        EXPECT_EQ(e.height, c.height) << c.what;
        EXPECT_EQ(e.leftBound, c.leftBound) << c.what;
        EXPECT_EQ(e.rightBound, c.rightBound) << c.what;
        // The subtraction is done in double because the widest range here, INT_MAX - 10 less
        // INT_MIN, does not fit an int. A reversed range gives a negative width: 40 - 60 = -20.
        EXPECT_DOUBLE_EQ(e.rangeWidth, static_cast<double>(c.rightBound) - c.leftBound) << c.what;
        EXPECT_EQ(e.kind, c.record.kind) << c.what;
        EXPECT_EQ(e.stageNumber, 8) << c.what;
        EXPECT_EQ(e.slot, 6) << c.what;
        EXPECT_EQ(e.sheet, &sheet) << c.what;
    }
}

TEST(Enemy, BeginsAliveAndWalkingWithNothingInFlight) {
    // In Stage 1, slot 0, neither the stage's table nor kind 1 changes anything, so these are the
    // plain starting values that other set-ups depart from.
    const Enemy e = placed(Walker);
    EXPECT_FALSE(e.dead);
    EXPECT_TRUE(e.walking);
    EXPECT_TRUE(e.hittable);
    EXPECT_FALSE(e.facingRight);
    EXPECT_EQ(e.mode, Enemy::NoMode);
    // These two start at -1, unlike the counters in the loop further down, which start at 0.
    EXPECT_EQ(e.deathTicks, -1);
    EXPECT_EQ(e.fallTicks, -1);
    EXPECT_EQ(e.shotCount, 0);
    EXPECT_EQ(e.animation, 0);
    EXPECT_EQ(e.frame, 0);
    EXPECT_TRUE(e.accelPending);
    EXPECT_TRUE(e.cruisePending);
    EXPECT_TRUE(e.decelPending);
    for (bool flag : {e.fast, e.resting, e.turning, e.turnHold, e.noticed, e.fellFar, e.turningBack, e.throwing,
                      e.attacking, e.firedThisPass, e.hiding, e.rising, e.sinking})
        EXPECT_FALSE(flag);
    for (int counter : {e.pauseTicks, e.subTicks, e.sightCooldown, e.tally, e.cycleTicks, e.hits})
        EXPECT_EQ(counter, 0);
    EXPECT_DOUBLE_EQ(e.signedAcceleration, 0);
    EXPECT_DOUBLE_EQ(e.phaseTime, 0);
}

TEST(Enemy, EachKindHasItsOwnSetUp) {
    struct Case {
        int kind;
        int shotExtra;  // columns and rows alike
        double x;       // the record's x1 is 30, its range 25 to 45
        bool facingRight, walking, resting, attacking;
    };
    const Case cases[] = {
        {0, 2, 30, false, true, false, false},  // a wider shot box
        {1, 1, 30, false, true, false, false},  // the common set-up
        {2, 1, 30, false, true, false, false},  // the common set-up
        {3, 1, 30, false, true, true, false},   // idle
        {4, 1, 25, true, true, false, false},   // at its left bound
        {5, 1, 25, true, true, false, false},   // at its left bound
        {6, 1, 25, true, true, false, false},   // at its left bound
        {7, 1, 30, true, false, false, true},   // stomping
        {8, 1, 30, false, true, false, false},  // beyond the eight behaviours: the common set-up
    };
    // Stage 1, slot 0 adds nothing of its own, so any difference between the rows comes from the
    // kind. Kinds 4 to 6 leave the record's x1 and begin at 30 - 5 = 25.
    for (const Case& c : cases) {
        const Enemy e = placed(ofKind(c.kind));
        std::string what = "kind " + std::to_string(c.kind);
        EXPECT_EQ(e.shotExtraColumns, c.shotExtra) << what;
        EXPECT_EQ(e.shotExtraRows, c.shotExtra) << what;
        EXPECT_DOUBLE_EQ(e.x, c.x) << what;
        EXPECT_EQ(e.facingRight, c.facingRight) << what;
        EXPECT_EQ(e.walking, c.walking) << what;
        EXPECT_EQ(e.resting, c.resting) << what;
        EXPECT_EQ(e.attacking, c.attacking) << what;
    }
}

TEST(Enemy, AKindFourEnemyBeginsAtItsLeftBoundFacingRightWhateverTheStageSays) {
    // Stage 13 turns slot 0 to the left; the kind's own set-up comes after.
    const Enemy e = placed(EnemyRecord{30, 10, 32, 13, 4, 5, 20}, 13, 0);
    // The left bound is 30 + 5 = 35, so this Enemy begins to the right of its record's x1.
    EXPECT_DOUBLE_EQ(e.x, 35);
    EXPECT_TRUE(e.facingRight);
}

TEST(Enemy, APacerLowersItsSpeedUntilTheSpeedUpTakesLessThanHalfTheRange) {
    struct Case {
        const char* what;
        int rangeWidth;
        double baseSpeed;
        double accelFraction;
    };
    // The fraction is speed / 0.15 / range, and the speed falls in steps of 0.1 from 1.9 to 0.1
    // until the fraction is below a half. For 5 cells, 0.4 gives 0.533 and is passed over, and 0.3
    // gives 0.4 and is kept. For 1 cell even 0.1 gives 0.667, so the fraction is set to 0.5.
    const Case cases[] = {
        {"10 cells: 0.7 / 0.15 / 10 is the first fraction below a half", 10, 0.7, 0.7 / 0.15 / 10},
        // Lowered step by step the speed is a little under 1.5, whose fraction is just below a half; 2.0 - 5 x 0.1
        // would give exactly a half and be passed over.
        {"20 cells: the search's rounding keeps 1.5", 20, 1.5, 1.5 / 0.15 / 20},
        {"30 cells: the first speed tried", 30, 1.9, 1.9 / 0.15 / 30},
        {"5 cells", 5, 0.3, 0.4},
        {"2 cells: the slowest speed still fits", 2, 0.1, 0.1 / 0.15 / 2},
        {"1 cell: no speed fits; the slowest is kept over half the range", 1, 0.1, 0.5},
        {"an empty range", 0, 0.1, 0.5},
        {"a reversed range", -10, 0.1, 0.5},
    };
    for (int kind : {5, 6}) {
        for (const Case& c : cases) {
            std::string what = "kind " + std::to_string(kind) + ", " + c.what;
            // Both offsets are moved by 2, so the left bound is 42 and not x1, which shows that
            // the pacer's start and home come from the range.
            const Enemy e = placed(EnemyRecord{40, 10, 43, 13, kind, 2, 2 + c.rangeWidth});
            EXPECT_NEAR(e.baseSpeed, c.baseSpeed, 1e-9) << what;
            EXPECT_NEAR(e.accelFraction, c.accelFraction, 1e-9) << what;
            // An empty range would divide by zero, and a reversed one would give a negative
            // fraction that passes as below a half. Both must end at 0.5 instead.
            EXPECT_GT(e.accelFraction, 0) << what;
            // The small allowance lets through the ranges that fall back to 0.5 itself.
            EXPECT_LT(e.accelFraction, 0.5 + 1e-12) << what;
            EXPECT_DOUBLE_EQ(e.decelFraction, 1 - e.accelFraction) << what;
            EXPECT_DOUBLE_EQ(e.cruiseSpeed, e.baseSpeed) << what;
            EXPECT_DOUBLE_EQ(e.acceleration, 0.15) << what;
            EXPECT_DOUBLE_EQ(e.x, 42) << what;
            EXPECT_EQ(e.homeLeft, 42) << what;
            EXPECT_EQ(e.homeRight, 42 + c.rangeWidth) << what;
            EXPECT_TRUE(e.facingRight) << what;
        }
    }
}

TEST(Enemy, AKindFiveEnemyOnATenCellRangeCruisesOnlyInTheMiddleFifteenthOfIt) {
    const Enemy e = placed(EnemyRecord{40, 10, 43, 13, 5, 0, 10});
    // Speeding up ends at 0.4667 and braking starts at 1 - 0.4667 = 0.5333. The 0.0667 between
    // them is the fifteenth in the test's name.
    EXPECT_NEAR(e.accelFraction, 0.4667, 1e-4);
    EXPECT_NEAR(e.decelFraction, 0.5333, 1e-4);
    EXPECT_LT(e.accelFraction, 0.5);
}

TEST(Enemy, AStomperDrawsOneToThreeStompCyclesAndFourOnlyOnTheLargestValue) {
    struct Case {
        int value;  // the generator's next value
        int cycles;
    };
    // The values sit on both sides of each change of value * 3 / 32767 + 1, rounded down. 10922 *
    // 3 = 32766 falls just short of 32767 and gives 1, while 10923 * 3 = 32769 gives 2. Only 32767
    // itself reaches 3 + 1 = 4.
    const Case cases[] = {{0, 1}, {10922, 1}, {10923, 2}, {21844, 2}, {21845, 3}, {32766, 3}, {32767, 4}};
    for (const Case& c : cases) {
        GameRandom random = generatorGiving(c.value);
        const Enemy e(ofKind(7), 1, 0, nullptr, random);
        EXPECT_EQ(e.cyclesBeforeChoice, c.cycles) << "value " << c.value;
    }
}

TEST(Enemy, OnlyAStomperDrawsFromTheGenerator) {
    for (int kind = 0; kind < Enemy::KindCount; ++kind) {
        GameRandom random = seededWith(77);
        const Enemy e(ofKind(kind), 1, 0, nullptr, random);
        // The state is compared with that of an untouched generator of the same seed. A draw by
        // another kind would shift the values that later users of the same generator receive.
        EXPECT_EQ(random.state() != seededWith(77).state(), kind == 7) << "kind " << kind;
    }
}

TEST(Enemy, TheStagesSetUpTableGivesModesAndDirectionsBySlot) {
    struct Case {
        int stage;
        int slot;
        int kind;
        int mode;
        bool facingRight;
        int animation;
        bool hittable;
    };
    constexpr int None = Enemy::NoMode;
    // The rows take slots on both sides of each change: in Stage 2 mode 1 covers slots 4 to 7, so
    // 3 and 8 are listed too. Stage 13 is tried with kind 3, which leaves the table's direction
    // and strip alone. In Stage 33, slot 7 turns the mode 1 of kind 0 into 0, while slot 4 keeps
    // it and sets only direction and strip. Stages 99 and -1 have no entry and must give the plain
    // values.
    const Case cases[] = {
        {1, 0, 0, None, false, 0, true},
        {1, 5, 1, None, false, 0, true},
        {2, 3, 0, None, false, 0, true},
        {2, 4, 0, 1, false, 0, true},
        {2, 7, 1, 1, false, 0, true},
        {2, 8, 0, None, false, 0, true},
        {3, 0, 0, 1, false, 0, true},
        {3, 25, 2, 1, false, 0, true},
        {4, 0, 0, 0, false, 0, true},
        {4, 1, 0, 1, false, 0, true},
        {4, 2, 0, 1, false, 0, true},
        {4, 3, 0, 2, false, 0, true},
        {4, 4, 0, 1, false, 0, true},
        {4, 5, 0, None, false, 0, true},
        {5, 0, 0, 1, false, 0, true},
        {5, 7, 1, 1, false, 0, true},
        {5, 8, 0, None, false, 0, true},
        {6, 0, 0, None, false, 0, true},
        {7, 0, 0, None, false, 0, true},
        {7, 1, 0, None, false, 0, true},
        {7, 2, 0, 1, false, 0, true},
        {7, 3, 0, 0, false, 0, true},
        {7, 4, 0, 1, false, 0, true},
        {7, 5, 0, 0, false, 0, true},
        {7, 6, 0, 1, false, 0, true},
        {7, 7, 0, 0, false, 0, true},
        {7, 8, 0, None, false, 0, true},
        {7, 10, 0, None, false, 0, true},
        {7, 11, 0, None, false, 0, true},
        {8, 0, 0, 1, false, 0, true},
        {8, 1, 0, 1, false, 0, true},
        {8, 2, 0, 2, false, 0, true},
        {8, 3, 0, 1, false, 0, true},
        {8, 4, 0, 0, false, 0, true},
        {8, 5, 0, None, false, 0, true},
        {9, 0, 0, 1, false, 0, true},
        {9, 12, 1, 1, false, 0, true},
        {10, 4, 0, None, false, 0, true},
        {11, 3, 0, None, false, 0, true},
        {11, 4, 0, None, true, 1, true},
        {11, 9, 2, None, true, 1, true},
        {12, 0, 0, None, false, 0, true},
        {13, 0, 3, None, false, 0, true},
        {13, 1, 3, None, false, 0, true},
        {13, 2, 3, None, false, 0, false},
        {13, 3, 3, None, true, 1, true},
        {13, 4, 3, None, true, 1, false},
        {13, 5, 3, None, true, 1, false},
        {13, 6, 3, None, true, 0, true},
        {13, 7, 3, None, true, 0, true},
        {13, 8, 3, None, false, 0, true},
        {20, 3, 0, None, false, 0, true},
        {20, 4, 0, None, true, 1, true},
        {20, 5, 1, None, true, 1, true},
        {20, 6, 0, None, false, 0, true},
        // The editions: every Enemy of kind 0 gets mode 1 before the slot rules.
        {33, 0, 0, 1, false, 0, true},
        {33, 2, 1, None, false, 0, true},
        {33, 4, 0, 1, true, 1, true},
        {33, 4, 1, None, true, 1, true},
        {33, 7, 0, 0, false, 0, true},
        {33, 7, 2, 0, false, 0, true},
        {34, 3, 0, 1, false, 0, true},
        {34, 4, 2, None, true, 1, true},
        {34, 7, 0, 0, false, 0, true},
        {99, 4, 0, None, false, 0, true},
        {-1, 0, 0, None, false, 0, true},
    };
    for (const Case& c : cases) {
        const Enemy e = placed(ofKind(c.kind), c.stage, c.slot);
        std::string what = "Stage " + std::to_string(c.stage) + ", slot " + std::to_string(c.slot) + ", kind " +
                           std::to_string(c.kind);
        EXPECT_EQ(e.mode, c.mode) << what;
        EXPECT_EQ(e.facingRight, c.facingRight) << what;
        EXPECT_EQ(e.animation, c.animation) << what;
        EXPECT_EQ(e.hittable, c.hittable) << what;
    }
}

TEST(Enemy, TheKindsSetUpComesAfterTheStagesTable) {
    struct Case {
        const char* what;
        int stage, slot, kind;
        bool facingRight;
        int animation;
        bool hittable;
    };
    // Each kind overrides only the fields it sets itself. The pacer in slot 2 turns to the right
    // but stays unhittable, as its rules do not touch that flag; the stomper in Stage 11 puts
    // strip 1 from the table back to 0.
    const Case cases[] = {
        {"a walker Stage 13 turns left still begins facing right", 13, 0, 4, true, 0, true},
        {"a pacer the table leaves out of reach stays so", 13, 2, 5, true, 0, false},
        {"a stomper shows its first stomp strip whatever the table says", 11, 4, 7, true, 0, true},
        {"a shooter keeps the table's direction and strip", 13, 4, 3, true, 1, false},
    };
    for (const Case& c : cases) {
        const Enemy e = placed(ofKind(c.kind), c.stage, c.slot);
        EXPECT_EQ(e.facingRight, c.facingRight) << c.what;
        EXPECT_EQ(e.animation, c.animation) << c.what;
        EXPECT_EQ(e.hittable, c.hittable) << c.what;
    }
}

// Changes every field of the Enemy away from its set-up value, as play would.
void playAwhile(Enemy& e) {
    // A field added to Enemy needs a changed value here as well, or the comparison after setUp
    // cannot show that it is reset. The sheet is left out because setUp is meant to keep it.
    e.accelFraction = e.decelFraction = e.acceleration = e.cruiseSpeed = e.baseSpeed = 9.5;
    e.x = e.y = e.fallDrift = e.signedAcceleration = e.phaseTime = e.rangeWidth = 3.25;
    e.phaseOriginX = e.brakeOriginTime = 7.75;
    e.width = e.height = e.leftBound = e.rightBound = e.homeLeft = e.homeRight = 77;
    e.kind = 2;
    e.pauseTicks = e.deathTicks = e.animation = e.shotExtraColumns = e.shotExtraRows = e.frame = 5;
    e.mode = 0;
    e.slot = 9;
    e.subTicks = 4;
    // Filled places let the test see that setUp clears the shots themselves and not just their
    // count. The result is used unchecked, which holds while at least three of the ten places are
    // free.
    for (int i = 0; i < 3; ++i)
        e.launchShot()->dx = 40 + i;
    // These flags start out true, so they are cleared here, while the two lines below set flags
    // that start out false for a common Enemy.
    e.walking = e.hittable = e.accelPending = e.cruisePending = e.decelPending = false;
    e.fast = e.facingRight = e.resting = e.turning = e.turnHold = e.noticed = e.dead = e.fellFar = true;
    e.turningBack = e.throwing = e.attacking = e.firedThisPass = e.hiding = e.rising = e.sinking = true;
    e.sightCooldown = e.stageNumber = e.fallTicks = e.tally = e.cycleTicks = e.cyclesBeforeChoice = e.hits = 2;
}

TEST(Enemy, SettingUpAgainAsASavedGameLoadsReturnsEveryFieldAndKeepsTheSheet) {
    SpriteSheet sheet;
    for (int kind = 0; kind < Enemy::KindCount; ++kind) {
        const EnemyRecord record{30, 12, 33, 16, kind, 0, 12};
        GameRandom random = seededWith(5);
        // Stage 4, slot 3 gives mode 2, which differs both from NoMode and from the 0 that
        // playAwhile writes, so the comparison also shows that the table is applied again.
        Enemy e(record, 4, 3, &sheet, random);
        playAwhile(e);
        // The seed has to be the same for both set-ups: a stomper draws its cyclesBeforeChoice,
        // and another seed could make two correct Enemies unequal.
        GameRandom again = seededWith(5);
        e.setUp(record, 4, 3, again);

        GameRandom fresh = seededWith(5);
        EXPECT_EQ(e, Enemy(record, 4, 3, &sheet, fresh)) << "kind " << kind;
        EXPECT_FALSE(e.dead) << "kind " << kind;
        EXPECT_EQ(e.shotCount, 0) << "kind " << kind;
        EXPECT_EQ(e.shots[0], Projectile{}) << "kind " << kind;
        EXPECT_EQ(e.sheet, &sheet) << "kind " << kind;
    }
}

TEST(Enemy, ADefeatedEnemyIsAliveAndWalkingAgainAfterASavedGameLoads) {
    Enemy e = placed(ofKind(0), 4, 0);
    e.walking = false;
    e.fast = true;
    e.hurt();
    ASSERT_TRUE(e.dead);
    // Any generator will do here, since kind 0 draws nothing from it.
    GameRandom random;
    e.setUp(ofKind(0), 4, 0, random);
    EXPECT_FALSE(e.dead);
    EXPECT_TRUE(e.walking);
    EXPECT_FALSE(e.fast);
    // Mode 0 is what the table gives slot 0 of Stage 4. NoMode here would mean that setUp had
    // skipped the table.
    EXPECT_EQ(e.mode, 0);
}

TEST(Enemy, BoxIsTheBodyInWholeCellsWithTheFarColumnAndRowIncluded) {
    struct Case {
        const char* what;
        double x, y;
        int width, height;
        CellBounds box;
    };
    // The position is cut to whole cells first and the size added after. For x -0.5 and width 2
    // the box runs from 0 to 0 + 2 = 2; cutting -0.5 + 2 = 1.5 at the end would give 1, and
    // rounding down would start the box at -1.
    const Case cases[] = {
        {"whole cells", 30, 12, 3, 4, {30, 12, 33, 16}},
        {"fractions are cut off", 20.9, 7.5, 2, 2, {20, 7, 22, 9}},
        {"cut toward zero, not down", -0.5, -0.7, 2, 3, {0, 0, 2, 3}},
        {"a body of no size is one cell", 5, 6, 0, 0, {5, 6, 5, 6}},
    };
    for (const Case& c : cases) {
        Enemy e;
        e.x = c.x;
        e.y = c.y;
        e.width = c.width;
        e.height = c.height;
        EXPECT_EQ(e.box(), c.box) << c.what;
    }

    // The far edges belong to the box, so a body 3 wide covers the four columns 30 to 33.
    Enemy e = placed(Walker);  // box {30, 12, 33, 16}
    EXPECT_TRUE(e.box().contains(30, 12));
    EXPECT_TRUE(e.box().contains(33, 16));
    EXPECT_FALSE(e.box().contains(34, 16));
    EXPECT_FALSE(e.box().contains(33, 17));
    EXPECT_FALSE(e.box().contains(29, 12));
}

TEST(Enemy, OneBlowDefeatsEveryKindButTheStomper) {
    for (int kind : {0, 1, 2, 3, 4, 5, 6, 8}) {
        Enemy e = placed(ofKind(kind));
        e.hurt();
        EXPECT_TRUE(e.dead) << "kind " << kind;
        // Blows are counted for the stomper only; the other kinds die with hits still at 0.
        EXPECT_EQ(e.hits, 0) << "kind " << kind;
    }
}

TEST(Enemy, AStomperGoesUndergroundOnItsFirstTwoBlowsAndIsDefeatedByTheThird) {
    struct Step {
        int hits;
        bool dead;
    };
    const Step steps[] = {{1, false}, {2, false}, {3, true}};
    // One Enemy takes all three blows, because hits has to carry over from one to the next.
    Enemy e = placed(ofKind(7));
    for (const Step& s : steps) {
        // Mid-stomp, as the blow lands.
        e.attacking = true;
        e.hiding = false;
        // subTicks and frame are given values other than 0 so that their reset by the blow can be
        // seen.
        e.subTicks = 1;
        e.frame = 11;
        e.hurt();
        EXPECT_EQ(e.hits, s.hits);
        EXPECT_EQ(e.dead, s.dead) << "blow " << s.hits;
        // The retreat underground is checked only for the blows that the stomper survives.
        if (s.dead) continue;
        EXPECT_FALSE(e.attacking) << "blow " << s.hits;
        EXPECT_FALSE(e.walking) << "blow " << s.hits;
        EXPECT_TRUE(e.hiding) << "blow " << s.hits;
        EXPECT_EQ(e.subTicks, 0) << "blow " << s.hits;
        EXPECT_EQ(e.frame, 0) << "blow " << s.hits;
    }
}

TEST(Enemy, ShotsFillTheirPlacesInLaunchOrderUpToTen) {
    Enemy e = placed(ofKind(3));
    for (int i = 0; i < Enemy::MaxShots; ++i) {
        Projectile* shot = e.launchShot();
        ASSERT_NE(shot, nullptr) << "shot " << i;
        // The pointer leads straight into the Enemy's own array, so the caller fills in the shot
        // in place.
        EXPECT_EQ(shot, &e.shots[static_cast<std::size_t>(i)]);
        shot->dx = 100 + i;
    }
    EXPECT_EQ(e.shotCount, 10);
    // An eleventh launch is dropped; the shots in flight are untouched.
    EXPECT_EQ(e.launchShot(), nullptr);
    // A full array makes launchShot return null and leaves the count at 10, so a caller must test
    // the result before writing through it.
    EXPECT_EQ(e.shotCount, 10);
    for (int i = 0; i < Enemy::MaxShots; ++i)
        EXPECT_EQ(e.shots[static_cast<std::size_t>(i)].dx, 100 + i);
}

TEST(Enemy, ALaunchedShotStartsFromNothing) {
    Enemy e = placed(ofKind(6));
    Projectile* first = e.launchShot();
    first->time = 3.5;
    first->rightward = true;
    e.removeShot(0);
    // This launch takes place 0 again, where the removed shot had time 3.5 and rightward set. None
    // of that may show in the new shot.
    EXPECT_EQ(*e.launchShot(), Projectile{});
}

TEST(Enemy, RemovingAShotMovesTheLaterOnesDownInOrder) {
    struct Case {
        const char* what;
        int remove;
        std::vector<int> left;  // dx of the shots still in flight
    };
    // With 1, 2, 3, 4 in flight, removing place 1 moves 3 and 4 down and leaves 1, 3, 4. Place 4
    // lies inside the array of ten but past the four shots in flight, so the limit is shotCount
    // and not MaxShots. Since later shots move, a pointer from launchShot may lead to another shot
    // after a removal.
    const Case cases[] = {
        {"the first", 0, {2, 3, 4}},
        {"one in the middle", 1, {1, 3, 4}},
        {"the last", 3, {1, 2, 3}},
        {"a place past the shots in flight", 4, {1, 2, 3, 4}},
        {"a negative place", -1, {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        Enemy e = placed(ofKind(0));
        for (int dx = 1; dx <= 4; ++dx)
            e.launchShot()->dx = dx;
        e.removeShot(c.remove);
        std::vector<int> left;
        // Only the first shotCount places hold shots in flight, so the comparison stops there and
        // also shows that the count went down.
        for (int i = 0; i < e.shotCount; ++i)
            left.push_back(e.shots[static_cast<std::size_t>(i)].dx);
        EXPECT_EQ(left, c.left) << c.what;
    }
}

}  // namespace
}  // namespace blixes
