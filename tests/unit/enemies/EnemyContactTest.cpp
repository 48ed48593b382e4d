/*
 * Calls touchCharacters and seesCharacter directly on one Enemy with hand-placed Characters,
 * without running a game loop. A contact marks the Character as hurt and queues a sound, while the
 * return value of touchCharacters reports something else: that a guard pushed the Enemy back and
 * ended the test. The sight cases only read a yes or no answer. A fresh world is built for each
 * case, because hurt flags, positions and facing would otherwise carry over into the next one.
 */
#include <gtest/gtest.h>

#include "EnemyWorld.h"
#include "enemies/EnemyRules.h"

namespace blixes {
namespace {

using enemytest::EnemyWorld;
using enemytest::floorGrid;

// A 4-cell-wide Enemy at column 30 (body columns 30 .. 34) with its feet on row 20.
struct ContactWorld : EnemyWorld {
    Enemy walker;
    // The fractional position x is set by hand, as it is what the push-back changes; top row 16
    // plus height 4 gives the feet row 20.
    explicit ContactWorld(int kind = 1) : EnemyWorld(floorGrid(80, 30, 21)), walker(enemy(kind, 30, 16, 4, 4, 10, 60)) {
        walker.x = 30;
        walker.facingRight = false;
        walker.animation = 0;
    }
};

TEST(EnemyContact, HitsTheCharactersOnItsFeetRowThatItsBodyTouches) {
    struct Case {
        const char* what;
        int x;
        int feetRow;
        bool hit;
    };
    const Case cases[] = {
        {"standing inside the body", 32, 20, true},
        {"at the body's right column", 34, 20, true},
        {"just past the right column", 35, 20, false},
        {"its right edge one column short of the body", 27, 20, true},  // 27 + 2 + 1 = 30
        {"two columns short", 26, 20, false},
        {"one row higher", 32, 19, false},
    };
    for (const Case& c : cases) {
        ContactWorld w;
        Character& little = w.place(0, c.x, c.feetRow);
        // False even in the rows where the Character is hit, since true is kept for a push-back. A
        // pendingSound of -1 means that nothing was queued.
        EXPECT_FALSE(touchCharacters(w.context, w.walker)) << c.what;
        EXPECT_EQ(little.hurt, c.hit) << c.what;
        EXPECT_EQ(little.pendingSound, c.hit ? 0 : -1) << c.what;
    }
}

TEST(EnemyContact, SparesSteeringBlinkingAndAppearingCharacters) {
    // The unary plus turns each captureless lambda into a plain function pointer; without it the
    // three would have different types and could not share one braced list.
    for (void (*make)(Character&) : {+[](Character& c) { c.steering = true; }, +[](Character& c) { c.blinkTicks = 1; },
                                     +[](Character& c) { c.arriving = true; }}) {
        ContactWorld w;
        // Column 31 is inside the body, so position alone would make this a hit and only the state
        // set by make can spare her.
        Character& zureva = w.place(2, 31, 20);
        make(zureva);
        touchCharacters(w.context, w.walker);
        EXPECT_FALSE(zureva.hurt);
    }
}

TEST(EnemyContact, MrBlixGuardingInItsFacePushesTheEnemyBackAndEndsTheTest) {
    // Mr Blix (columns 25 .. 29) faces right, the Enemy's left column is 30: pushed back, it turns to face right.
    ContactWorld w;
    // Both she and Zureva stand inside the body, so the order of the party decides who is hurt:
    // slot 0 is tested before Mr Blix in slot 1, slot 2 would come after him.
    Character& little = w.place(0, 31, 20);
    Character& blix = w.place(1, 25, 20, true);
    blix.guarding = true;
    Character& zureva = w.place(2, 32, 20);
    EXPECT_TRUE(touchCharacters(w.context, w.walker));
    // Pushed 0.6 of a column away from him, from 30 to 30.6.
    EXPECT_DOUBLE_EQ(w.walker.x, 30.6);
    EXPECT_TRUE(w.walker.facingRight);
    EXPECT_EQ(w.walker.animation, 1);
    EXPECT_TRUE(little.hurt) << "tested before him";
    EXPECT_FALSE(blix.hurt);
    EXPECT_FALSE(zureva.hurt) << "the test ended at Mr Blix";
}

TEST(EnemyContact, APushedBackHornedWalkerShowsTheWalkStripOfItsReversedNumbering) {
    ContactWorld w(4);
    w.walker.x = 30;
    w.walker.facingRight = true;
    Character& blix = w.place(1, 34, 20, false);  // his left column is the body's right one
    blix.guarding = true;
    EXPECT_TRUE(touchCharacters(w.context, w.walker));
    // The mirror of the push to the right: 30 - 0.6 = 29.4.
    EXPECT_DOUBLE_EQ(w.walker.x, 29.4);
    EXPECT_FALSE(w.walker.facingRight);
    EXPECT_EQ(w.walker.animation, 1) << "kinds 4 to 7 number the left-facing strip second";
}

TEST(EnemyContact, MrBlixGuardingOutOfPositionIsHitLikeTheOthers) {
    ContactWorld w;
    // He covers columns 31 to 35, inside the body instead of against its left edge, so guarding
    // alone does not protect him.
    Character& blix = w.place(1, 31, 20, true);
    blix.guarding = true;
    EXPECT_FALSE(touchCharacters(w.context, w.walker));
    EXPECT_TRUE(blix.hurt);
    EXPECT_DOUBLE_EQ(w.walker.x, 30);
}

// Distance is measured between facing edges. On the right it runs from body column 34, so 63 gives
// 29 and is seen, while 64 gives 30 and is not. On the left it runs from her right edge, -2 + 3 =
// 1, to column 30, again 29.
TEST(EnemySight, SeesALivingCharacterAheadWithinThirtyColumnsAndThreeRows) {
    struct Case {
        const char* what;
        bool facingRight;
        int x;
        int feetRow;
        bool dead;
        int cooldown;
        bool seen;
    };
    // The Enemy's body is columns 30 .. 34, its feet on row 20; Zureva is 3 columns wide.
    const Case cases[] = {
        {"ahead on the right", true, 40, 20, false, 0, true},
        {"touching on the right is not ahead", true, 34, 20, false, 0, false},
        {"29 columns to the right", true, 63, 20, false, 0, true},
        {"30 columns to the right", true, 64, 20, false, 0, false},
        {"behind", false, 40, 20, false, 0, false},
        {"ahead on the left", false, 20, 20, false, 0, true},
        {"29 columns to the left", false, -2, 20, false, 0, true},
        {"3 rows higher", true, 40, 17, false, 0, true},
        {"4 rows lower", true, 40, 24, false, 0, false},
        {"dead", true, 40, 20, true, 0, false},
        {"while the cooldown runs", true, 40, 20, false, 1, false},
    };
    for (const Case& c : cases) {
        ContactWorld w;
        // Facing alone decides which side is ahead: the same column 40 is seen when facing right
        // and missed when facing left.
        w.walker.facingRight = c.facingRight;
        w.walker.sightCooldown = c.cooldown;
        Character& zureva = w.place(2, c.x, c.feetRow);
        zureva.dead = c.dead;
        EXPECT_EQ(seesCharacter(w.party, w.walker), c.seen) << c.what;
    }
}

}  // namespace
}  // namespace blixes
