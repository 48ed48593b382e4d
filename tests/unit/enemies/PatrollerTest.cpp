/*
 * Checks the beetle of kind 0 as it walks its range, turns, notices Characters, spits globs and
 * falls. Its mode selects the behavior: mode 0 plays a turn strip and charges at what it sees,
 * mode 1 freezes and spits, and NoMode ignores the range ends. Tests place the beetle just short
 * of the event they want and then count steps, so the expected ticks depend on the starting x and
 * on the step sizes of 0.3 walking and 0.7 charging. The falling tests replace the grid or open a
 * cell in it, and turn walking off so that only the fall moves the beetle.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "EnemyWorld.h"
#include "enemies/EnemyRules.h"

namespace blixes {
namespace {

using enemytest::EnemyWorld;
using enemytest::floorGrid;

// Kind 0, a 4 x 5 beetle with its feet on row 20 of a floor that begins on row 21.
struct BeetleWorld : EnemyWorld {
    BeetleWorld() : EnemyWorld(floorGrid(150, 40, 21)) {}
    // The x given to enemy is overwritten, so a test can start at any fraction of a column. The
    // animation has to be set along with facingRight, since strip 1 shows walking right and strip
    // 0 walking left.
    Enemy beetle(double x, int left, int right, int mode, bool facingRight = false) {
        Enemy e = enemy(0, 0, 15, 4, 5, left, right, mode);
        e.x = x;
        e.facingRight = facingRight;
        e.animation = facingRight ? 1 : 0;
        return e;
    }
};

TEST(Patroller, WalksSlowlyAndReachesItsLeftEndWhenTheBoundIsNoLongerBelowItsX) {
    BeetleWorld w;
    // From 20.4 the steps give 20.1 and then 19.8, so neither lands on the bound itself, where
    // rounding would decide the result.
    Enemy e = w.beetle(20.4, 20, 40, 0);
    w.step(e);
    EXPECT_NEAR(e.x, 20.1, 1e-9);
    EXPECT_FALSE(e.turning);
    w.step(e);
    EXPECT_NEAR(e.x, 19.8, 1e-9);
    EXPECT_TRUE(e.turning) << "leftBound 20 >= x 19.8 after the move";
    EXPECT_EQ(e.animation, 2);
    EXPECT_EQ(e.frame, 0);
}

TEST(Patroller, TurnsAtARangeEndOnlyWhenTheTurnStripsSecondPauseEnds) {
    BeetleWorld w;
    Enemy e = w.beetle(20.1, 20, 40, 0);
    w.step(e);  // reaches the end and begins the turn
    ASSERT_TRUE(e.turning);
    const double turnedAt = e.x;
    std::vector<int> frames;
    int ticks = 0;
    // Each frame is recorded before its step, so the list begins with the frame on which the turn
    // started. The tick limit ends the loop if the turn never finishes, and the assertion after it
    // reports that.
    while (!e.facingRight && ticks < 200) {
        EXPECT_EQ(e.animation, 2);
        EXPECT_DOUBLE_EQ(e.x, turnedAt) << "it stands while it turns";
        frames.push_back(e.frame);
        w.step(e);
        ++ticks;
    }
    ASSERT_TRUE(e.facingRight);
    int heldOnFour = 0;
    for (int f : frames)
        heldOnFour += f == 4 ? 1 : 0;
    EXPECT_GE(heldOnFour, 10) << "a 10-tick pause on frame 4";
    for (int f = 1; f <= 9; ++f)
        EXPECT_NE(std::find(frames.begin(), frames.end(), f), frames.end()) << f;
    int endPause = 0;
    // Counts from the back and stops at the first frame other than 0. The strip also begins on
    // frame 0, and a plain count of zeros would mix that start into the closing pause.
    for (auto it = frames.rbegin(); it != frames.rend() && *it == 0; ++it)
        ++endPause;
    EXPECT_GE(endPause, 10) << "another pause on frame 0 after frame 9";
    EXPECT_EQ(e.animation, 1) << "walking right";
    const double from = e.x;
    w.step(e);
    EXPECT_NEAR(e.x - from, 0.3, 1e-9);
}

TEST(Patroller, WithoutAModeWalksOnPastItsRange) {
    BeetleWorld w;
    Enemy e = w.beetle(20.1, 20, 40, Enemy::NoMode);
    w.step(e, 10);
    // Ten steps of 0.3 from 20.1 end at 17.1, almost three columns beyond the left bound.
    EXPECT_NEAR(e.x, 17.1, 1e-9);
    EXPECT_FALSE(e.turning);
    EXPECT_FALSE(e.facingRight);
}

TEST(Patroller, InModeZeroASightingPlaysTheTurnStripThenChargesToTheRangeEndAndComesBackSlowly) {
    BeetleWorld w;
    Enemy e = w.beetle(40, 30, 60, 0);
    w.place(2, 12, 20);  // 26 columns ahead, beyond the range end
    w.step(e);
    EXPECT_TRUE(e.noticed);
    EXPECT_TRUE(e.turning);
    int ticks = 0;
    while (e.turning || e.resting) {
        ASSERT_LT(++ticks, 200);
        EXPECT_FALSE(e.facingRight) << "the sighting's turn strip does not turn it";
        w.step(e);
    }
    EXPECT_TRUE(e.fast);
    EXPECT_FALSE(e.walking);
    // Measured only once the strip is over, because the beetle stands still until then. The range
    // end at 30 stops the charge well before the Character at column 12.
    double before = e.x;
    w.step(e);
    EXPECT_NEAR(before - e.x, 0.7, 1e-9) << "the charge";
    while (!e.facingRight) {
        ASSERT_LT(++ticks, 400);
        w.step(e);
    }
    EXPECT_FALSE(e.noticed);
    EXPECT_TRUE(e.walking);
    EXPECT_FALSE(e.fast);
    before = e.x;
    w.step(e);
    EXPECT_NEAR(e.x - before, 0.3, 1e-9) << "back at the slow speed";
    EXPECT_FALSE(e.noticed) << "the Character is behind it now";
}

TEST(Patroller, InModeOneASightingFreezesItThenItSpitsAndTurnsWithoutTheTurnStrip) {
    BeetleWorld w;
    Enemy e = w.beetle(40, 30, 60, 1);
    w.place(2, 12, 20);
    struct Shown {
        int animation, frame, shots;
        bool facingRight;
    };
    // Holds one entry per step, 50 in all. Entries 0 to 9 are the freeze, entry 10 is the first
    // attack tick and entry 44 the 35th, so a few entries are left after the turn.
    std::vector<Shown> trace;
    for (int t = 0; t < 50; ++t) {
        w.step(e);
        trace.push_back({e.animation, e.frame, e.shotCount, e.facingRight});
    }
    for (int t = 0; t < 10; ++t) {
        EXPECT_EQ(trace[t].animation, 2) << t;
        EXPECT_EQ(trace[t].frame, 0) << t;
    }
    // Attack tick n is trace[9 + n].
    for (int n = 1; n <= 9; ++n) {
        EXPECT_EQ(trace[9 + n].animation, 4) << n;
        EXPECT_EQ(trace[9 + n].frame, n - 1) << n;
    }
    EXPECT_EQ(trace[17].shots, 0);
    EXPECT_EQ(trace[18].shots, 1) << "the glob leaves on the 9th attack tick";
    for (int n = 10; n <= 34; ++n)
        EXPECT_EQ(trace[9 + n].frame, 9) << n;
    EXPECT_FALSE(trace[43].facingRight);
    EXPECT_TRUE(trace[44].facingRight) << "the 35th attack tick turns it";
    EXPECT_EQ(trace[44].animation, 1);
    EXPECT_FALSE(e.noticed);
}

TEST(Patroller, InModeOneItAttacksAtARangeEndAndTurns) {
    BeetleWorld w;
    Enemy e = w.beetle(30.2, 30, 60, 1);
    // One step of 0.3 takes x from 30.2 to 29.9, past the bound, and the attack strip shows at
    // once. The count of ticks starts after this step.
    w.step(e);
    EXPECT_EQ(e.animation, 4);
    EXPECT_EQ(e.frame, 0);
    int ticks = 0;
    int spat = 0;
    while (!e.facingRight) {
        ASSERT_LT(++ticks, 100);
        w.step(e);
        if (e.shotCount > 0 && ticks == 9) ++spat;
        EXPECT_FALSE(e.turning) << "no turn strip";
    }
    EXPECT_EQ(ticks, 35);
    EXPECT_EQ(spat, 1) << "the glob leaves on the 9th attack tick";
}

TEST(Patroller, AfterABlockedGlobIgnoresSightingsUntilTwoMoreRangeEnds) {
    BeetleWorld w;
    Enemy e = w.beetle(35, 30, 40, 0);
    // Set by hand in place of a blocked glob. The beetle faces left, so the first range end it
    // meets is 30 and the second is 40; after that one it faces the Character again.
    e.sightCooldown = 2;
    w.place(2, 10, 20);  // ahead while it faces left, 23 columns away
    int ticks = 0;
    while (e.sightCooldown > 0) {
        ASSERT_LT(++ticks, 500);
        w.step(e);
        EXPECT_FALSE(e.noticed) << "tick " << ticks;
    }
    while (!e.noticed) {
        ASSERT_LT(++ticks, 500);
        w.step(e);
    }
    EXPECT_FALSE(e.facingRight) << "it notices the Character once it faces it again";
}

// One floor to land on. The rowsAbove rows under the beetle's feet are empty and the floor code
// fills the next one: with 2, rows 21 and 22 are open, the floor is row 23 and the feet stop on
// row 22.
struct Landing {
    const char* what;
    char floor;
    int rowsAbove;
    bool dies;
};

TEST(Patroller, FallsWhereAFootCellIsEmptyAndDiesOnAHardLandingOrADeadlyCell) {
    const Landing cases[] = {
        {"a short fall onto Solid", '#', 2, false},  {"a long fall onto Wall", 'W', 8, false},
        {"a long fall onto Solid", '#', 8, true},    {"a long fall onto LadderTop", 'T', 8, true},
        {"a long fall onto MoverTop", 'M', 8, true}, {"a long fall onto MovingTop", 'm', 8, true},
        {"a short fall onto Deadly", 'x', 2, true},
    };
    for (const Landing& c : cases) {
        BeetleWorld w;
        w.grid = floorGrid(150, 40, 39);
        // The landing row spans the whole grid because a fall can also carry the beetle sideways.
        // The floor on row 39 lies below every landing row used here.
        for (int col = 0; col < 150; ++col)
            w.grid.set(21 + c.rowsAbove, col, gridtest::codeOf(c.floor));
        Enemy e = w.beetle(47, 0, 140, Enemy::NoMode, true);
        e.walking = false;  // it stands still
        w.step(e);
        EXPECT_DOUBLE_EQ(e.y, 15.5) << c.what;
        EXPECT_EQ(e.animation, 9) << c.what;
        EXPECT_EQ(e.frame, 0) << c.what;
        for (int t = 0; t < 40 && !e.dead; ++t)
            w.step(e);
        EXPECT_EQ(e.dead, c.dies) << c.what;
        EXPECT_EQ(static_cast<int>(e.y) + e.height, 20 + c.rowsAbove) << c.what << ": its feet on the row above";
        // A landing it survives has to leave fellFar false, even the long one onto Wall, or the
        // next short fall could count as a long one.
        if (!c.dies) {
            EXPECT_FALSE(e.fellFar) << c.what;
        }
    }
}

TEST(Patroller, FallsAsSoonAsOneCellUnderItsFeetIsEmpty) {
    // Column 51 is the control: it lies one past the last foot cell, so opening it must not start
    // a fall.
    for (int open : {47, 49, 50, 51}) {
        BeetleWorld w;
        w.grid.set(21, open, CellCode::Empty);  // the beetle's foot cells are columns 47 .. 50
        Enemy e = w.beetle(47, 0, 140, Enemy::NoMode);
        e.walking = false;
        w.step(e);
        EXPECT_EQ(e.y > 15, open != 51) << "open column " << open;
    }
}

TEST(Patroller, TheFallsEleventhTickMakesItALongFall) {
    BeetleWorld w;
    // The floor is put far down on row 59 so that the beetle is still in the air on its eleventh
    // tick.
    w.grid = floorGrid(150, 60, 59);
    Enemy e = w.beetle(47, 0, 140, Enemy::NoMode, false);
    e.walking = false;
    for (int t = 0; t < 10; ++t) {
        w.step(e);
        EXPECT_EQ(e.animation, 8) << t;
        EXPECT_EQ(e.frame, t);
        EXPECT_FALSE(e.fellFar);
    }
    w.step(e);
    EXPECT_TRUE(e.fellFar);
    EXPECT_EQ(e.animation, 10);
    EXPECT_EQ(e.frame, 0);
    // The frames ran from 0 to 9 over the first ten ticks, and fallTicks stays at 9 when the
    // long-fall strip takes over.
    EXPECT_EQ(e.fallTicks, 9);
}

TEST(Patroller, FixesItsFallDriftOnItsFirstFall) {
    struct Case {
        bool facingRight;
        double x;
        double drift;
    };
    // The drift depends on both facing and column. Facing right it is 3.71 at column 40 and none
    // at 80; facing left it is none at 40 and -2.1 at 100. It is added to x on the very tick that
    // starts the fall.
    for (const Case c : {Case{true, 40, 3.71}, Case{true, 80, 0}, Case{false, 40, 0}, Case{false, 100, -2.1}}) {
        BeetleWorld w;
        w.grid = floorGrid(150, 60, 59);
        Enemy e = w.beetle(c.x, 0, 140, Enemy::NoMode, c.facingRight);
        e.walking = false;
        w.step(e);
        EXPECT_NEAR(e.fallDrift, c.drift, 1e-9) << c.x;
        EXPECT_NEAR(e.x, c.x + c.drift, 1e-9) << c.x;
    }
}

TEST(Patroller, ADefeatedBeetleOnlyMovesItsShots) {
    BeetleWorld w;
    Enemy e = w.beetle(40, 30, 60, 0);
    launchStraightShot(e);
    e.hurt();
    // Copied after hurt(), so the changes the blow itself makes are not mistaken for movement. The
    // shot flies left, which lowers its dx by 10 per tick.
    const Enemy before = e;
    w.step(e);
    EXPECT_DOUBLE_EQ(e.x, before.x);
    EXPECT_EQ(e.frame, before.frame);
    EXPECT_EQ(e.shots[0].dx, before.shots[0].dx - 10);
}

}  // namespace
}  // namespace blixes
