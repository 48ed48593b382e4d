/*
 * Launches shots from an Enemy and advances them one tick at a time with moveShots, which moves
 * them, removes those that hit, meet a hard cell or leave the grid, and hurts Characters on the
 * way. Straight shots keep their start column in originX and collect the distance flown in dx, in
 * pixels, so the current column is originX plus dx / 10. Live shots fill the front of the
 * shooter's array up to shotCount, and a removal closes the gap. The last test checks the thrown
 * arc alone, through ballisticStep, with no world around it.
 */
#include <gtest/gtest.h>

#include "EnemyWorld.h"
#include "enemies/EnemyRules.h"
#include "enemies/ShotPaths.h"

namespace blixes {
namespace {

using enemytest::EnemyWorld;
using enemytest::floorGrid;

// A 3 x 4 thrower standing on row 30's floor far from everything; only its shots matter here.
struct ShotWorld : EnemyWorld {
    Enemy shooter;
    ShotWorld() : EnemyWorld(floorGrid(120, 40, 30)), shooter(enemy(1, 5, 20, 3, 4, 5, 5)) {}

    // A straight shot from column originX, dx pixels along, at height originY pixels.
    Projectile& fire(int originX, int dx, int originY, bool rightward) {
        // Takes the next free place in the shooter's array, so the first shot fired is shots[0];
        // there must be room, as the pointer is not checked.
        Projectile& shot = *shooter.launchShot();
        shot.originX = originX;
        shot.dx = dx;
        shot.originY = originY;
        shot.rightward = rightward;
        return shot;
    }
    // Only the shots move: the shooter and the Characters stay where the test put them, so tick
    // counts follow from the distances alone.
    void fly(int ticks = 1) {
        for (int t = 0; t < ticks; ++t)
            moveShots(context, shooter);
    }
};

TEST(EnemyShots, AStraightShotFliesTenPixelsATickAndHitsWhenItsBoxReachesACharacter) {
    // The shot from column 40 at dx 85 is at dx 95 after one tick: column 49, its box columns 49 and 50.
    struct Case {
        int zurevaX;
        int hitOnTick;
    };
    // The box is two columns wide and gains one column a tick. Zureva at 51 is reached on tick 2,
    // when dx is 105 and the box covers 50 and 51; at 55 on tick 6, when dx is 145 and it covers
    // 54 and 55.
    for (const Case c : {Case{50, 1}, Case{51, 2}, Case{55, 6}}) {
        ShotWorld w;
        w.fire(40, 85, 200, true);
        Character& zureva = w.place(2, c.zurevaX, 28);
        int tick = 0;
        // The cap of 20 ticks ends the loop when a shot misses, and the tick count then fails the
        // check.
        while (!zureva.hurt && tick < 20) {
            w.fly();
            ++tick;
        }
        EXPECT_EQ(tick, c.hitOnTick) << "Zureva at " << c.zurevaX;
        EXPECT_EQ(zureva.frame, 0);
        EXPECT_EQ(zureva.pendingSound, 0);
        EXPECT_EQ(w.shooter.shotCount, 0) << "the shot ends on the Character";
    }
}

TEST(EnemyShots, AShotFlyingLeftLosesTenPixelsATick) {
    ShotWorld w;
    w.fire(60, 0, 200, false);
    w.fly(3);
    ASSERT_EQ(w.shooter.shotCount, 1);
    EXPECT_EQ(w.shooter.shots[0].dx, -30);
}

TEST(EnemyShots, MrBlixGuardingBlocksOnlyTheShotThatMeetsTheSideHeFaces) {
    struct Case {
        const char* what;
        bool shotFliesRight;
        bool guarding;
        bool facingRight;
        bool hurt;
    };
    const Case cases[] = {
        {"from his left, facing it", true, true, false, false},
        {"from his left, facing away: it enters from behind", true, true, true, true},
        {"from his right, facing it", false, true, true, false},
        {"from his right, facing away", false, true, false, true},
        {"not guarding", true, false, false, true},
    };
    for (const Case& c : cases) {
        ShotWorld w;
        Character& blix = w.place(1, 50, 28, c.facingRight);  // columns 50 .. 54
        blix.guarding = c.guarding;
        // Both starts lie ten columns from him, 40 before his left column 50 and 64 after his
        // right column 54, so the 15 ticks below are enough from either side.
        w.fire(c.shotFliesRight ? 40 : 64, 0, 200, c.shotFliesRight);
        w.fly(15);
        EXPECT_EQ(blix.hurt, c.hurt) << c.what;
        EXPECT_EQ(w.shooter.shotCount, 0) << c.what << ": the shot ends either way";
    }
}

TEST(EnemyShots, ABlockedGlobMakesTheBeetleIgnoreSightingsForAWhile) {
    ShotWorld w;
    Enemy beetle = w.enemy(0, 20, 24, 4, 5, 10, 40);
    Character& blix = w.place(1, 50, 28, false);
    blix.guarding = true;
    Projectile& shot = *beetle.launchShot();
    shot.originX = 44;
    shot.originY = 250;
    shot.rightward = true;
    // One column a tick takes the glob from column 44 to 49 on the fifth tick, when its box first
    // touches his column 50. The cooldown is thus read in the tick of the block itself; while it
    // is above zero seesCharacter answers false.
    for (int t = 0; t < 5; ++t)
        moveShots(w.context, beetle);
    EXPECT_FALSE(blix.hurt);
    EXPECT_EQ(beetle.shotCount, 0);
    EXPECT_EQ(beetle.sightCooldown, 2);
}

TEST(EnemyShots, PassThroughCharactersThatCannotBeHurtNow) {
    struct Case {
        const char* what;
        void (*make)(Character&);
    };
    const Case cases[] = {
        {"blinking", [](Character& c) { c.blinkTicks = 3; }},
        {"dead", [](Character& c) { c.dead = true; }},
        {"already hurt", [](Character& c) { c.hurt = true; }},
        {"appearing", [](Character& c) { c.arriving = true; }},
    };
    for (const Case& c : cases) {
        ShotWorld w;
        Character& little = w.place(0, 50, 28);
        c.make(little);
        // Read after make, because in the "already hurt" case the flag is set before the shot
        // flies.
        const bool wasHurt = little.hurt;
        w.fire(45, 0, 200, true);
        w.fly(8);  // through her columns 50 to 52 and on
        EXPECT_EQ(w.shooter.shotCount, 1) << c.what;
        EXPECT_EQ(little.hurt, wasHurt) << c.what;
        EXPECT_EQ(little.pendingSound, -1) << c.what;
    }
}

TEST(EnemyShots, AreStoppedByHardCellsOneRowUpAndOneColumnBehindTheirBox) {
    // The shot flies right at row 20 (its box rows 20 and 21) toward column 60.
    struct Case {
        const char* what;
        char glyph;
        int row;
        bool stops;
    };
    const Case cases[] = {
        {"Solid above the box", '#', 19, true},
        {"Wall in the box's top row", 'W', 20, true},
        {"Deadly", 'x', 20, true},
        {"MoverTop", 'M', 20, true},
        {"MovingTop", 'm', 20, true},
        {"Solid in the box's bottom row is not looked at", '#', 21, false},
        {"Ladder", 'H', 20, false},
        {"LadderTop", 'T', 20, false},
        {"Water", '~', 20, false},
        {"Target", 'o', 20, false},
    };
    for (const Case& c : cases) {
        ShotWorld w;
        w.grid.set(c.row, 60, gridtest::codeOf(c.glyph));
        w.fire(40, 0, 200, true);
        int furthest = 0;
        // Forty ticks bring an unstopped shot from column 40 to column 80, well inside the 120
        // columns, so leaving the grid cannot be mistaken for being stopped.
        for (int t = 0; t < 40 && w.shooter.shotCount == 1; ++t) {
            w.fly();
            // Noted only while the shot is alive, so it ends as the last column the shot occupied
            // before its removal.
            if (w.shooter.shotCount == 1) furthest = w.shooter.shots[0].dx / 10 + 40;
        }
        if (c.stops) {
            EXPECT_EQ(w.shooter.shotCount, 0) << c.what;
            EXPECT_LT(furthest, 60) << c.what << ": removed as its box's left column reaches the cell";
        } else {
            EXPECT_GT(furthest, 61) << c.what;
        }
    }
}

TEST(EnemyShots, AreRemovedOnceTheyLeaveTheTileGrid) {
    ShotWorld w;
    // Ten ticks would carry this shot to column 125 of a 120-column grid and the next one to
    // column -7, so both edges are crossed.
    w.fire(115, 0, 200, true);
    w.fire(3, 0, 200, false);
    w.fly(10);
    EXPECT_EQ(w.shooter.shotCount, 0);
}

TEST(EnemyShots, ARemovedShotsPlaceIsTakenByTheNextWhichStillMovesThatTick) {
    ShotWorld w;
    Character& zureva = w.place(2, 50, 28);
    // One tick takes dx from 90 to 100, which is column 50, where Zureva stands, so this shot is
    // removed while the second still waits for its move.
    w.fire(40, 90, 200, true);  // hits on the first tick
    w.fire(20, 0, 200, true);
    w.fly();
    EXPECT_TRUE(zureva.hurt);
    ASSERT_EQ(w.shooter.shotCount, 1);
    EXPECT_EQ(w.shooter.shots[0].originX, 20);
    // The second shot has slid into place 0 and must still be moved in the same pass; a loop that
    // went on to the next index after a removal would leave its dx at 0.
    EXPECT_EQ(w.shooter.shots[0].dx, 10);
}

TEST(EnemyShots, LeaveEachKindFromItsOwnPoint) {
    struct Case {
        int kind;
        int width;
        bool facingRight;
        int dx;
        int originY;
    };
    // Each Enemy stands at (30, 12).
    const Case cases[] = {
        {0, 4, true, 41, 144}, {0, 4, false, -19, 144}, {1, 3, true, 31, 154}, {2, 3, false, -19, 154},
        {3, 3, true, 40, 120}, {3, 3, false, 0, 120},   {4, 5, true, 80, 160}, {4, 5, false, -50, 160},
    };
    for (const Case& c : cases) {
        EnemyWorld w(floorGrid(80, 30, 20));
        Enemy e = w.enemy(c.kind, 30, 12, c.width, 4, 30, 30);
        // The fraction is dropped from originX and does not show up in dx either: kind 0 facing
        // right starts at pixel 30 x 10 + 41 = 341, facing left at 300 - 19 = 281.
        e.x = 30.7;
        e.facingRight = c.facingRight;
        launchStraightShot(e);
        ASSERT_EQ(e.shotCount, 1);
        const Projectile& shot = e.shots[0];
        EXPECT_EQ(shot.dx, c.dx) << "kind " << c.kind;
        EXPECT_EQ(shot.dy, 0);
        EXPECT_EQ(shot.originY, c.originY) << "kind " << c.kind;
        EXPECT_EQ(shot.originX, 30) << "kind " << c.kind << ": the body's column";
        EXPECT_EQ(shot.rightward, c.facingRight);
    }
}

TEST(EnemyShots, AnEleventhShotIsDropped) {
    EnemyWorld w(floorGrid(80, 30, 20));
    Enemy e = w.enemy(1, 30, 12, 3, 4, 30, 30);
    // One launch more than there are places: the extra one must leave the count alone and write
    // nothing past the array.
    for (int i = 0; i < Enemy::MaxShots + 1; ++i)
        launchStraightShot(e);
    EXPECT_EQ(e.shotCount, Enemy::MaxShots);
}

TEST(BallisticStep, ThrowsTheShotAlongItsAngleUnderGravityRoundedToPixels) {
    // angle 0.5, speed 50, time step 0.2: after one tick cos 0.5 x 10 = 8.78 and sin 0.5 x 10 - 4.9 x 0.04 = 4.60;
    // after five (time 1) 43.88 and 23.97 - 4.9 = 19.07.
    struct Case {
        bool rightward;
        int ticks;
        int dx;
        int dy;
    };
    // Upward is negative dy, as pixel rows grow downward, so a rise of 4.60 rounds to -5 and one
    // of 19.07 to -19. Flying left flips only the sign of dx.
    for (const Case c : {Case{true, 1, 9, -5}, Case{false, 1, -9, -5}, Case{true, 5, 44, -19}}) {
        Projectile shot;
        shot.angle = 0.5;
        shot.speed = 50;
        shot.timeStep = 0.2;
        shot.rightward = c.rightward;
        // The offsets come from the total time, not from adding up rounded steps: five steps of 9
        // would give 45, but the expected dx is 44.
        for (int t = 0; t < c.ticks; ++t)
            ballisticStep(shot);
        EXPECT_EQ(shot.dx, c.dx);
        EXPECT_EQ(shot.dy, c.dy);
        // A tolerance is needed because 0.2 has no exact binary form and the time is built up by
        // repeated addition.
        EXPECT_NEAR(shot.time, 0.2 * c.ticks, 1e-9);
    }
}

}  // namespace
}  // namespace blixes
