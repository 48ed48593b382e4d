/*
 * Checks the walker of kind 4, which paces its range in steps of 0.5, rests at both ends and fires
 * one shot at the first Character it sees. Its states exclude each other in these tests: an attack
 * breaks off a rest, and the walk resumes before a new rest can begin. The tests recognize
 * standing and walking by whether x changed during a step.
 */
#include <gtest/gtest.h>

#include "EnemyWorld.h"

namespace blixes {
namespace {

using enemytest::EnemyWorld;
using enemytest::floorGrid;

// A 5 x 5 horned walker with its feet on row 20, ranging over columns 20 .. 40; it begins at 20 facing right.
struct WalkerWorld : EnemyWorld {
    WalkerWorld() : EnemyWorld(floorGrid(120, 30, 21)) {}
    Enemy walker() { return enemy(4, 26, 15, 5, 5, 20, 40); }
};

// Steps until the walker stands still; returns the number of steps it then stands.
int standingTicks(WalkerWorld& w, Enemy& e) {
    double x = e.x;
    int guard = 0;
    do {
        x = e.x;
        w.step(e);
    } while (e.x != x && ++guard < 500);
    int standing = 1;
    for (x = e.x; ++guard < 1000; ++standing) {
        w.step(e);
        if (e.x != x) break;
    }
    return standing;
}

TEST(RestingWalker, WalksItsRangeAndRests24TicksAtEachEndBeforeTurning) {
    WalkerWorld w;
    Enemy e = w.walker();
    EXPECT_DOUBLE_EQ(e.x, 20);
    w.step(e);
    EXPECT_DOUBLE_EQ(e.x, 20.5);
    EXPECT_EQ(standingTicks(w, e), 24);
    EXPECT_DOUBLE_EQ(e.x, 34.5) << "it rested at 35, where int(x) + width = 40, and walks back";
    EXPECT_FALSE(e.facingRight);
    EXPECT_EQ(e.animation, 1);
    EXPECT_EQ(standingTicks(w, e), 24);
    EXPECT_DOUBLE_EQ(e.x, 21) << "it rested at 20.5, where int(x) = 20";
    EXPECT_TRUE(e.facingRight);
}

TEST(RestingWalker, AttacksTheFirstCharacterItSeesWithOneShotThenWalksOnIgnoringIt) {
    WalkerWorld w;
    Enemy e = w.walker();
    w.place(2, 60, 20);  // ahead, 35 columns away
    w.step(e);
    EXPECT_FALSE(e.attacking);
    w.place(2, 50, 20);
    w.step(e);
    ASSERT_TRUE(e.attacking);
    EXPECT_EQ(e.animation, 2);
    const double x = e.x;
    int ticks = 0;
    int shotOnTick = 0;
    while (e.attacking) {
        ASSERT_LT(++ticks, 100);
        w.step(e);
        // The second condition keeps the first tick on which the shot was seen, so its dx is read
        // at launch, before it has flown.
        if (e.shotCount == 1 && shotOnTick == 0) {
            shotOnTick = ticks;
            EXPECT_EQ(e.shots[0].dx, 80);
        }
        // Frame 11 shows from tick 11 to tick 20, and tick 21 ends the attack.
        if (e.attacking && ticks >= 11) {
            EXPECT_EQ(e.frame, 11);
        }
    }
    EXPECT_EQ(shotOnTick, 12) << "frames 1 to 11, then the first tick holding 11";
    EXPECT_EQ(ticks, 21) << "frame 11 held 10 ticks";
    EXPECT_DOUBLE_EQ(e.x, x);
    EXPECT_TRUE(e.walking);
    EXPECT_TRUE(e.facingRight);
    w.step(e, 20);
    EXPECT_FALSE(e.attacking) << "the Character is still in sight, but noticed";
}

TEST(RestingWalker, SeeingACharacterWhileRestingAttacksAtOnceAndRestsAFullSpellAfterwards) {
    WalkerWorld w;
    Enemy e = w.walker();
    while (!e.resting)
        w.step(e);
    // Six ticks of rest have passed by now. A rest that merely went on after the attack would need
    // 18 more, whereas a full new one takes 24.
    w.step(e, 5);
    w.place(2, 50, 20);
    w.step(e);
    ASSERT_TRUE(e.attacking);
    EXPECT_FALSE(e.resting);
    while (e.attacking)
        w.step(e);
    EXPECT_TRUE(e.facingRight) << "the attack ends walking the same way";
    w.step(e);
    EXPECT_TRUE(e.resting) << "at the range end again";
    int ticks = 1;
    while (e.facingRight) {
        ASSERT_LT(++ticks, 100);
        w.step(e);
    }
    EXPECT_EQ(ticks, 24);
}

}  // namespace
}  // namespace blixes
