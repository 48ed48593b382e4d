/*
 * Drives pacing enemies of kinds 5 and 6 tick by tick over a flat floor and checks how they speed
 * up, brake, turn, fire seeds and answer Mr Blix's guard. A test builds a PacerWorld, makes one
 * Enemy, overrides its fields or places a Character as the case needs, then steps and reads the
 * Enemy's fields. Characters that are not placed stay parked far above the grid and take no part.
 */
#include <gtest/gtest.h>

#include <vector>

#include "EnemyWorld.h"
#include "platform/RandomBetween.h"

namespace blixes {
namespace {

using enemytest::EnemyWorld;
using enemytest::floorGrid;

// A 3 x 3 roller or lobber with its feet on row 20, pacing over columns left .. right from its left end.
struct PacerWorld : EnemyWorld {
    PacerWorld() : EnemyWorld(floorGrid(120, 30, 21)) {}
    Enemy pacer(int kind, int left, int right) { return enemy(kind, left, 17, 3, 3, left, right); }
};

// Runs from 0 at the start of a pass to 1 at its end in either direction: over 20 .. 30, x = 22 is
// 0.2 facing right and 0.8 facing left. An overshoot gives more than 1.
double progressOf(const Enemy& e) {
    return e.facingRight ? (e.x - e.leftBound) / e.rangeWidth : (e.rightBound - e.x) / e.rangeWidth;
}

TEST(Pacer, SpeedsUpCruisesInTheMiddleBrakesAndReversesOnceItsPassIsOver) {
    PacerWorld w;
    Enemy e = w.pacer(5, 20, 30);
    // The share of the range spent speeding up is speed / 0.15 / width, here 0.7 / 0.15 / 10.
    ASSERT_NEAR(e.accelFraction, 0.4667, 1e-4);
    std::vector<double> speedingUp, cruising, braking;
    int ticks = 0;
    while (e.facingRight) {
        ASSERT_LT(++ticks, 200);
        // Both are read before the step, because the phase of a tick depends on where the Enemy
        // stands when the tick begins.
        const double p = progressOf(e);
        const double x = e.x;
        w.step(e);
        if (p > 1) {
            EXPECT_FALSE(e.facingRight) << "reverses on the tick its progress is past 1";
            EXPECT_DOUBLE_EQ(e.x, x);
        } else if (p > e.accelFraction && p < e.decelFraction) {
            cruising.push_back(e.x - x);
        } else if (p >= e.decelFraction) {
            braking.push_back(e.x - x);
        } else {
            speedingUp.push_back(e.x - x);
        }
    }
    // Too few samples would let the comparison loops pass without comparing anything.
    ASSERT_GE(speedingUp.size(), 3u);
    for (std::size_t i = 1; i < speedingUp.size(); ++i)
        EXPECT_GT(speedingUp[i], speedingUp[i - 1]);
    for (double step : cruising)
        EXPECT_NEAR(step, 0.7 / 3, 1e-9);
    ASSERT_GE(braking.size(), 3u);
    // The first braking step is not compared with the second; from the second on, each must be
    // shorter than the one before.
    for (std::size_t i = 2; i < braking.size(); ++i)
        EXPECT_LT(braking[i], braking[i - 1]);
    EXPECT_GT(e.x, 30) << "past its right end";
    EXPECT_EQ(e.animation, 1);
    EXPECT_DOUBLE_EQ(e.phaseTime, 0);
    EXPECT_TRUE(e.accelPending && e.cruisePending && e.decelPending);
    w.step(e, 3);
    EXPECT_LT(e.x, 30) << "on its way back";
}

TEST(Pacer, ALobberThatSeesNoOneFiresThreeSeedsAtTheEndOfItsPassBeforeItTurns) {
    PacerWorld w;
    Enemy e = w.pacer(6, 20, 30);
    int launches = 0;
    int ticks = 0;
    while (e.facingRight) {
        ASSERT_LT(++ticks, 300);
        // Taken afresh each tick, so only a rise within that tick counts as a launch.
        const int before = e.shotCount;
        w.step(e);
        if (e.shotCount > before) {
            ++launches;
            EXPECT_GT(e.x, 30) << "at the end of the pass";
        }
    }
    EXPECT_EQ(launches, 3);
    EXPECT_EQ(e.tally, 0);
}

TEST(Pacer, ALobberAttacksWhatItSeesAndLobsAnArcingSeed) {
    PacerWorld w;
    Enemy e = w.pacer(6, 20, 60);
    w.place(2, 40, 20);
    w.step(e);
    ASSERT_TRUE(e.attacking);
    EXPECT_EQ(e.animation, 2);
    EXPECT_TRUE(e.firedThisPass);
    // A copy taken before the launch replays the same draws. The angle, speed and time step must
    // be drawn from it in this order, and nothing else may draw in between.
    GameRandom expected = w.random;
    const double x = e.x;
    while (e.shotCount == 0)
        w.step(e);
    const Projectile& seed = e.shots[0];
    EXPECT_EQ(seed.originY, 160);
    // x was read before the wind-up, so this also requires the lobber to stand still until the
    // seed leaves.
    EXPECT_EQ(seed.originX, static_cast<int>(x * 10) + 24 + 20);
    EXPECT_DOUBLE_EQ(seed.angle, randomBetween(expected, 0.2, 1.4));
    EXPECT_DOUBLE_EQ(seed.speed, randomBetween(expected, 30, 70));
    EXPECT_DOUBLE_EQ(seed.timeStep, randomBetween(expected, 0.1, 0.3));
    EXPECT_TRUE(seed.rightward);
    while (e.attacking)
        w.step(e);
    EXPECT_EQ(e.tally, 1);
    EXPECT_FALSE(e.firedThisPass) << "another seed is allowed in this pass";
    EXPECT_TRUE(e.walking);
    EXPECT_EQ(e.animation, 0);
}

TEST(Pacer, MrBlixsGuardCutsTheRangeAtTheEnemyAndSlowsThePassUntilItReverses) {
    PacerWorld w;
    Enemy e = w.pacer(5, 20, 40);
    // Five steps of 0.1 down from 2.0 fall just short of 1.5, which then speeds up over just under half the range.
    ASSERT_NEAR(e.baseSpeed, 1.5, 1e-9);
    e.x = 30;
    e.facingRight = false;
    Character& blix = w.place(1, 25, 20, true);  // his right edge + 1 is the roller's left column
    blix.guarding = true;
    w.step(e);
    EXPECT_TRUE(e.facingRight);
    EXPECT_EQ(e.leftBound, 30);
    // The guard pushes the roller 0.6 cells, to 30.6, and the width is measured from there: 40 -
    // 30.6 = 9.4. The left bound holds the whole column, 30.
    EXPECT_NEAR(e.rangeWidth, 9.4, 1e-9);
    // 0.7 / 0.15 / 9.4 is about 0.497, while 0.8 would give 0.567.
    EXPECT_NEAR(e.cruiseSpeed, 0.7, 1e-9) << "the first speed that speeds up over less than 0.52 of the range";
    EXPECT_NEAR(e.accelFraction, 0.7 / 0.15 / 9.4, 1e-9);
    EXPECT_FALSE(blix.hurt);
    // With the guard down and Mr Blix out of the way, the shortened pass runs to its end, where
    // the full range and speed must return.
    blix.guarding = false;
    w.place(1, 100, 20);
    while (e.facingRight)
        w.step(e);
    EXPECT_EQ(e.leftBound, 20);
    EXPECT_EQ(e.rightBound, 40);
    EXPECT_DOUBLE_EQ(e.cruiseSpeed, e.baseSpeed);
}

TEST(Pacer, ACutTooNarrowForAnySpeedStillEndsItsSearch) {
    PacerWorld w;
    Enemy e = w.pacer(5, 20, 40);
    e.x = 38.9;  // pushed back to 39.5, half a cell short of its right end
    e.facingRight = false;
    Character& blix = w.place(1, 33, 20, true);
    blix.guarding = true;
    w.step(e);
    EXPECT_TRUE(e.facingRight);
    // Over half a cell even 0.1 gives 0.1 / 0.15 / 0.5 = 1.33, above the limit of 0.52, so the
    // search has to stop at its lowest speed and still leave a usable fraction.
    EXPECT_NEAR(e.cruiseSpeed, 0.1, 1e-9);
    EXPECT_GT(e.accelFraction, 0);
    EXPECT_LT(e.accelFraction, 1);
    blix.guarding = false;
    w.place(1, 100, 20);
    int ticks = 0;
    while (e.facingRight) {
        ASSERT_LT(++ticks, 100);
        w.step(e);
    }
}

// The push takes the roller from 40.2 to about 40.8, beyond its right bound of 40, so nothing is
// left of the new pass and both turns happen within one step.
TEST(Pacer, PushedPastItsFarEndItReversesAtOnce) {
    PacerWorld w;
    Enemy e = w.pacer(5, 20, 40);
    e.x = 40.2;  // just reversed at its right end, now facing left
    e.facingRight = false;
    Character& blix = w.place(1, 35, 20, true);
    blix.guarding = true;
    w.step(e);
    EXPECT_FALSE(e.facingRight) << "turned by the guard, then the empty range is over";
    EXPECT_EQ(e.leftBound, 20);
    EXPECT_EQ(e.rightBound, 40);
}

TEST(Pacer, ADefeatedLobbersSeedsFlyOn) {
    PacerWorld w;
    Enemy e = w.pacer(6, 20, 30);
    Projectile& seed = *e.launchShot();
    seed.originX = 250;
    seed.originY = 100;
    seed.speed = 40;
    seed.angle = 1;
    seed.timeStep = 0.2;
    seed.rightward = true;
    // The seed is already in flight when the blow lands; the step must move it while the body
    // stays put.
    e.hurt();
    const double x = e.x;
    w.step(e);
    EXPECT_GT(e.shots[0].dx, 0);
    EXPECT_DOUBLE_EQ(e.x, x);
}

}  // namespace
}  // namespace blixes
