/*
 * Steps one thrower at a time through a world with a flat floor and checks when it walks, throws
 * and turns around. GoblinWorld builds the enemy and steps it; run() records its state after each
 * tick, so a test can search back for the tick where a throw or a turn began. The first test has
 * nobody to see and so covers the throw at the range end. The other three place a character in
 * sight and compare the modes, following the live enemy tick by tick because the moment they wait
 * for ends their loops.
 */
#include <gtest/gtest.h>

#include <vector>

#include "EnemyWorld.h"
#include "enemies/EnemyRules.h"

namespace blixes {
namespace {

using enemytest::EnemyWorld;
using enemytest::floorGrid;
using enemytest::markedSheet;

// A 3 x 4 goblin with its feet on row 20, drawn with 7-frame strips (the turn-around plays all of them).
struct GoblinWorld : EnemyWorld {
    GoblinWorld() : EnemyWorld(floorGrid(120, 30, 21)) { sheet = markedSheet(10, 7); }
    Enemy goblin(int kind, double x, int left, int right, int mode, bool facingRight) {
        Enemy e = enemy(kind, 0, 16, 3, 4, left, right, mode);
        // Set after enemy(), which got 0 here, so that a start between two columns such as 36.5 is
        // possible.
        e.x = x;
        e.facingRight = facingRight;
        e.animation = facingRight ? 1 : 0;
        return e;
    }
};

struct Shown {
    int animation, frame, shots;
    bool facingRight, walking, throwing, turningBack;
    double x;
};

// The first entry is the state after one step, not the starting state, so trace[0].x is already
// 36.5 + 0.7 = 37.2.
std::vector<Shown> run(GoblinWorld& w, Enemy& e, int ticks) {
    std::vector<Shown> trace;
    for (int t = 0; t < ticks; ++t) {
        w.step(e);
        trace.push_back({e.animation, e.frame, e.shotCount, e.facingRight, e.walking, e.throwing, e.turningBack, e.x});
    }
    return trace;
}

int countIf(const std::vector<Shown>& trace, bool (*test)(const Shown&)) {
    int n = 0;
    for (const Shown& s : trace)
        n += test(s) ? 1 : 0;
    return n;
}

TEST(Thrower, WalksToItsRangeEndThrowsThereTurnsAroundAndWalksBack) {
    for (int kind : {1, 2}) {
        GoblinWorld w;
        Enemy e = w.goblin(kind, 36.5, 20, 40, Enemy::NoMode, true);
        // 80 ticks must cover the throw, the turn-around and two ticks of walking back, because
        // the searches below rely on finding those moments in the trace.
        const std::vector<Shown> trace = run(w, e, 80);
        EXPECT_NEAR(trace[0].x, 37.2, 1e-9) << "0.7 a tick";
        EXPECT_TRUE(trace[1].throwing) << "int(x) + width = rightBound";
        EXPECT_EQ(trace[1].animation, 5);
        // Frames 0 to 5 at half speed, then frame 6 for 7 more ticks with the shot on the second of them.
        EXPECT_EQ(countIf(trace, [](const Shown& s) { return s.throwing && s.frame == 6; }), 7);
        int reachedSix = 0;
        while (!(trace[reachedSix].throwing && trace[reachedSix].frame == 6))
            ++reachedSix;
        EXPECT_EQ(trace[reachedSix + 1].shots, 0);
        EXPECT_EQ(trace[reachedSix + 2].shots, 1);
        // reachedSix is the first of the seven ticks on frame 6, so +6 is the last of them and +7
        // is past the throw.
        EXPECT_FALSE(trace[reachedSix + 7].throwing);
        EXPECT_EQ(countIf(trace, [](const Shown& s) { return s.turningBack && s.frame == 5; }), 15)
            << "the turn-around holds frame 5 for 15 ticks";
        EXPECT_EQ(countIf(trace, [](const Shown& s) { return s.turningBack && s.animation != 3; }), 0);
        int turned = 0;
        // The facing flips when the turn-around ends, so the first tick facing left is also a
        // walking one.
        while (trace[turned].facingRight)
            ++turned;
        EXPECT_TRUE(trace[turned].walking);
        EXPECT_EQ(trace[turned].animation, 0);
        EXPECT_NEAR(trace[turned].x - trace[turned + 1].x, 0.7, 1e-9) << "walking back";
    }
}

TEST(Thrower, WhatFollowsAThrowAtASightingDependsOnTheMode) {
    struct Case {
        int mode;
        bool turnsAround;
    };
    for (const Case c : {Case{0, false}, Case{1, false}, Case{2, true}, Case{3, true}}) {
        GoblinWorld w;
        Enemy e = w.goblin(1, 30, 20, 60, c.mode, true);
        w.place(2, 50, 20);
        w.step(e);
        ASSERT_TRUE(e.throwing) << c.mode;
        while (e.throwing)
            w.step(e);
        EXPECT_EQ(e.turningBack, c.turnsAround) << "mode " << c.mode;
        EXPECT_EQ(e.walking, !c.turnsAround) << "mode " << c.mode;
        // Even where a turn-around has begun, the facing stays right until it is finished.
        EXPECT_TRUE(e.facingRight) << "mode " << c.mode;
    }
}

TEST(Thrower, InModeOneAnswersThreeSightingsInARowThenWalksPastToItsRangeEnd) {
    GoblinWorld w;
    Enemy e = w.goblin(1, 20, 20, 60, 1, true);
    w.place(2, 45, 20);
    int answered = 0;
    bool wasThrowing = false;
    int ticks = 0;
    while (!e.turningBack) {
        ASSERT_LT(++ticks, 500);
        w.step(e);
        // Counts the tick a throw starts, and leaves out the one at the range end, where column 57
        // + width 3 reaches the bound of 60.
        if (e.throwing && !wasThrowing && column(e) + e.width < e.rightBound) ++answered;
        wasThrowing = e.throwing;
    }
    EXPECT_EQ(answered, 3);
    EXPECT_EQ(static_cast<int>(e.x) + e.width, 60) << "the last throw was at the range end";
    w.step(e);
    EXPECT_EQ(e.tally, 0) << "the turn-around counts afresh";
}

TEST(Thrower, InModeZeroThrowsAgainAndAgainWhileTheCharacterStaysInSight) {
    GoblinWorld w;
    Enemy e = w.goblin(2, 20, 20, 60, 0, true);
    w.place(2, 45, 20);
    int throws = 0;
    bool wasThrowing = false;
    for (int t = 0; t < 200; ++t) {
        w.step(e);
        if (e.throwing && !wasThrowing) ++throws;
        wasThrowing = e.throwing;
    }
    EXPECT_GE(throws, 8);
    // 1.5 leaves room for two steps of 0.7.
    EXPECT_NEAR(e.x, 20, 1.5) << "it barely moves between throws";
}

}  // namespace
}  // namespace blixes
