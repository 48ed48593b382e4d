/*
 * Exercises the kind 7 enemy, whose stomp strip shakes the Camera, throws Characters up and
 * strikes ahead, and which can go underground and rise elsewhere. The tests share StomperWorld;
 * some let the strip play up to a frame, others set the frame and counters directly to reach one
 * moment in a single step. Expectations read the Enemy, the Characters and the Camera that the
 * step changes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "EnemyWorld.h"
#include "GeneratorSeeds.h"

namespace blixes {
namespace {

using enemytest::EnemyWorld;
using enemytest::floorGrid;

// A 6 x 8 stomper with its feet on row 20, at column 30 of its range 20 .. 60, in view of a Camera at (0, 0).
struct StomperWorld : EnemyWorld {
    StomperWorld() : EnemyWorld(floorGrid(140, 30, 21)) {}
    Enemy stomper() {
        // Built at column 20 and moved afterwards, so the patrol bounds stay 20 .. 60 while the
        // body starts inside them.
        Enemy e = enemy(7, 20, 12, 6, 8, 20, 60);
        e.x = 30;
        e.cyclesBeforeChoice = 100;  // stomps on unless a test says otherwise
        return e;
    }
    // Steps until the stomp strip shows `frame` after a frame change.
    void stompTo(Enemy& e, int frame) {
        // subTicks is 0 on the tick the frame changes, so effects tied to that change have
        // happened exactly once. After 100 ticks it gives up, and the caller's expectations fail
        // instead of the test hanging.
        for (int t = 0; t < 100 && !(e.frame == frame && e.subTicks == 0); ++t)
            step(e);
    }
};

TEST(Stomper, ShakesTheCameraOnFrames11To13AndPutsItBack) {
    StomperWorld w;
    w.camera = {200, 100};
    Enemy e = w.stomper();
    w.stompTo(e, 11);
    // The shifts are (-3, -5), then (+5, +8), then (-2, -3). They add up to zero, so each must be
    // applied once for the Camera to return.
    EXPECT_EQ(w.camera, (CameraView{197, 95}));
    w.stompTo(e, 12);
    EXPECT_EQ(w.camera, (CameraView{202, 103}));
    w.stompTo(e, 13);
    EXPECT_EQ(w.camera, (CameraView{200, 100}));
}

TEST(Stomper, ThrowsUpEveryCharacterOnItsFeetRowWhenTheFootLandsHoweverFarAway) {
    StomperWorld w;
    Enemy e = w.stomper();
    Character& little = w.place(0, 120, 20);
    little.screenY = 130;
    Character& zureva = w.place(2, 100, 19);
    // Stopping at frame 10 first shows that the throw belongs to frame 11. It lifts her five rows,
    // from 13 to 8, and her screen position follows at ten per row.
    w.stompTo(e, 10);
    EXPECT_EQ(little.cellY, 13);
    w.stompTo(e, 11);
    EXPECT_EQ(little.cellY, 8);
    EXPECT_EQ(little.screenY, 80);
    EXPECT_EQ(zureva.cellY, 11) << "on another row";
    EXPECT_FALSE(little.hurt);
}

TEST(Stomper, StrikesAheadAsFarAsItsStompFrameReaches) {
    struct Case {
        int frame;
        int reach;
    };
    // Frame 9 facing right reaches 4 cells past column 36: Little Blix at column 40 is hurt, at 41
    // she is not. Reach 0 still hurts on contact with the body.
    const Case cases[] = {{8, 0}, {9, 4}, {10, 6}, {11, 6}, {12, 7}, {13, 6}, {14, 3}, {15, 1}, {0, 0}};
    for (bool right : {true, false}) {
        for (const Case& c : cases) {
            for (int beyond : {0, 1}) {
                // A new world for each combination, so that a hurt flag from one cannot carry over
                // to the next.
                StomperWorld w;
                Enemy e = w.stomper();
                e.facingRight = right;
                e.frame = c.frame;
                e.subTicks = 0;  // the frame stays for this tick
                // Little Blix (3 columns) with her near column reach + beyond cells past the body.
                const int x = right ? 36 + c.reach + beyond : 30 - c.reach - beyond - 2;
                Character& little = w.place(0, x, 20);
                w.step(e);
                EXPECT_EQ(little.hurt, beyond == 0)
                    << "frame " << c.frame << (right ? " right" : " left") << ", " << beyond << " beyond";
            }
        }
    }
}

// Both Characters overlap the body. Unlike the pacers, the stomper is not held off by a guard, and
// the machine does not save Little Blix's energy.
TEST(Stomper, StrikesThroughMrBlixsGuardAndEndsLittleBlixInHerMachine) {
    StomperWorld w;
    Enemy e = w.stomper();
    Character& blix = w.place(1, 32, 20, true);
    blix.guarding = true;
    Character& little = w.place(0, 33, 20);
    little.inMachine = true;
    w.step(e);
    EXPECT_TRUE(blix.hurt);
    EXPECT_EQ(little.energy, 0);
    EXPECT_TRUE(little.hudDirty);
}

TEST(Stomper, AfterItsCyclesTurnsOnARandomDrawAbove07AndGoesUnderOtherwise) {
    struct Case {
        int value;
        bool turns;
    };
    // The two middle values sit on either side of the threshold: 22936 / 32767 is just under 0.7
    // and 22937 / 32767 just over it.
    for (const Case c : {Case{0, false}, Case{22936, false}, Case{22937, true}, Case{32767, true}}) {
        StomperWorld w;
        Enemy e = w.stomper();
        // One cycle of two is done and the strip is on its last frame, so the next step wraps to
        // frame 0, completes the second cycle and makes the choice.
        e.cyclesBeforeChoice = 2;
        e.cycleTicks = 1;
        e.frame = 15;
        e.subTicks = 1;
        // Set after the stomper is built, because building one draws from the generator too.
        w.random = enemytest::generatorGiving(c.value);
        w.step(e);
        ASSERT_EQ(e.frame, 0);
        EXPECT_EQ(e.facingRight, !c.turns) << c.value;
        EXPECT_EQ(e.attacking, c.turns) << c.value;
        EXPECT_EQ(e.hiding, !c.turns) << c.value;
        if (c.turns) {
            EXPECT_EQ(e.cycleTicks, 0);
            EXPECT_GE(e.cyclesBeforeChoice, 1);
            EXPECT_LE(e.cyclesBeforeChoice, 3);
            EXPECT_EQ(e.animation, 1);
        }
    }
}

TEST(Stomper, ABlowSendsItUnderAndItRisesSomewhereElseInItsRange) {
    StomperWorld w;
    Enemy e = w.stomper();
    // Lets the stomp get under way, so the blow interrupts it.
    w.step(e, 7);
    e.hurt();
    std::vector<int> phases;  // 1 hiding, 2 sinking, 3 underground, 4 rising, 5 hiding backward, 6 stomping
    int undergroundTicks = 0;
    // The Enemy may still be marked as attacking when the loop starts, so that flag ends the loop
    // only after the first tick.
    for (int t = 0; t < 300 && !(e.attacking && t > 0); ++t) {
        w.step(e);
        // Order matters: hiding backward sets both hiding and rising, so it has to be tested
        // before either flag alone.
        const int phase = e.attacking            ? 6
                          : e.hiding && e.rising ? 5
                          : e.hiding             ? 1
                          : e.sinking            ? 2
                          : e.resting            ? 3
                          : e.rising             ? 4
                                                 : 0;
        // Repeated ticks of a phase are recorded once, which leaves just the order of the phases
        // to compare.
        if (phases.empty() || phases.back() != phase) phases.push_back(phase);
        if (phase == 3) ++undergroundTicks;
        if (phase == 1) {
            EXPECT_TRUE(e.animation == 0 || e.animation == 4) << "the stomp strip gives way to the hide strip";
        }
        if (phase == 2) {
            EXPECT_EQ(e.animation, 2) << "the sink strip";
        }
        if (phase == 4) {
            EXPECT_EQ(e.animation, 6 + (e.facingRight ? 0 : 1)) << "the rise strip";
            EXPECT_GE(e.x, 20);
            // The rise keeps 5 columns clear of the right bound: 60 - 5 = 55.
            EXPECT_LE(e.x, 55);
        }
    }
    EXPECT_EQ(phases, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(undergroundTicks, 20);
    EXPECT_EQ(e.frame, 0);
    EXPECT_EQ(e.animation, e.facingRight ? 0 : 1);
}

// A patrol range at the very bottom of an int, as a broken stage file may give it: the stomper rises at its grid's
// left edge, the room it keeps from the range's right end taken without overflow.
TEST(Stomper, RisesInsideTheGridFromARangeFarLeftOfIt) {
    StomperWorld w;
    const std::int32_t farLeft = std::numeric_limits<std::int32_t>::min();
    // The offsets are added to column 2, so both bounds are the lowest int plus 2. Taking 5 more
    // from the right bound would no longer fit in an int.
    Enemy e(EnemyRecord{2, 12, 8, 20, 7, farLeft, farLeft}, 1, 0, &w.sheet, w.random);
    e.cyclesBeforeChoice = 100;
    e.hurt();
    bool rose = false;
    for (int t = 0; t < 300 && !rose; ++t) {
        w.step(e);
        // Stops at the first tick of the rise proper, before the hide strip plays backward.
        rose = e.rising && !e.hiding;
    }
    ASSERT_TRUE(rose);
    EXPECT_EQ(e.x, 0.0);
    EXPECT_EQ(e.y, 12.0);
}

TEST(Stomper, ItsThirdBlowDefeatsItAndThenItDoesNothing) {
    StomperWorld w;
    Enemy e = w.stomper();
    e.hurt();
    e.hurt();
    EXPECT_FALSE(e.dead);
    e.hurt();
    ASSERT_TRUE(e.dead);
    Character& little = w.place(0, 120, 20);
    // Comparing the whole Enemy also catches a counter or frame that goes on running after defeat.
    // Little Blix on its feet row and the Camera would show a stomp that still lands.
    const Enemy before = e;
    w.step(e, 40);
    EXPECT_EQ(e, before);
    EXPECT_EQ(little.cellY, 13);
    EXPECT_EQ(w.camera, (CameraView{0, 0}));
}

TEST(Stomper, SleepsUntilACharacterIsNearItsRowsOrItsBoxIsOnTheScreen) {
    struct Case {
        const char* what;
        CameraView camera;
        int feetRow;
        int column;
        bool acts;
    };
    // A Camera at 1000 leaves the body, at about 300 .. 360 on the screen scale, out of view. The
    // row cases then bracket the waking band: feet rows 20 and 24 wake it, 19 and 25 do not.
    const Case cases[] = {
        {"on screen", {0, 0}, -1000, 1000, true},
        {"off screen, nobody near", {1000, 0}, -1000, 1000, false},
        {"off screen, a Character on its feet row", {1000, 0}, 20, 50, true},
        {"off screen, a Character 4 rows below", {1000, 0}, 24, 50, true},
        {"off screen, a Character 5 rows below", {1000, 0}, 25, 50, false},
        {"off screen, a Character a row above", {1000, 0}, 19, 50, false},
        {"off screen, a Character on its row at column 110", {1000, 0}, 20, 110, false},
    };
    for (const Case& c : cases) {
        StomperWorld w;
        // The floor is lowered to row 39 so that Characters with their feet on rows 24 and 25 are
        // not inside Solid cells.
        w.grid = floorGrid(140, 40, 39);
        w.camera = c.camera;
        Enemy e = w.stomper();
        if (c.feetRow > -1000) w.place(2, c.column, c.feetRow);
        w.step(e, 4);
        // A stomper that is asleep does not advance its strip, so leaving frame 0 within four
        // ticks is the sign that it acted.
        EXPECT_EQ(e.frame != 0, c.acts) << c.what;
    }
}

}  // namespace
}  // namespace blixes
