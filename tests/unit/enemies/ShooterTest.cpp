/*
 * Checks the plant of kind 3, which stays in place, fires a seed every 48 ticks while in view, and
 * hurts a Character that touches it. The 48th tick only starts the firing strip; the seed follows
 * with that strip's frame 1, so tests that wait for a seed run some ticks longer.
 */
#include <gtest/gtest.h>

#include "EnemyWorld.h"

namespace blixes {
namespace {

using enemytest::EnemyWorld;
using enemytest::floorGrid;

// A 3 x 4 snapping plant; the grid is tall enough to put it below the view.
struct PlantWorld : EnemyWorld {
    PlantWorld() : EnemyWorld(floorGrid(120, 80, 79)) {}
    Enemy plant(int x = 30, int y = 16) { return enemy(3, x, y, 3, 4, x, x); }
};

// Shots launched over the ticks, counted as they appear.
int launches(PlantWorld& w, Enemy& e, int ticks) {
    int n = 0;
    for (int t = 0; t < ticks; ++t) {
        const int before = e.shotCount;
        w.step(e);
        n += e.shotCount > before ? 1 : 0;
    }
    return n;
}

TEST(Shooter, SpitsOneSeedEvery48TicksWhileInTheView) {
    PlantWorld w;
    Enemy e = w.plant();
    EXPECT_EQ(launches(w, e, 47), 0);
    // These calls cover ticks 1 to 191. Firing starts on ticks 48, 96 and 144, and the fourth
    // start, on tick 192, falls just outside.
    EXPECT_EQ(launches(w, e, 48 * 3), 3);
    EXPECT_DOUBLE_EQ(e.x, 30) << "it never moves";
}

TEST(Shooter, FiresOnlyWhileItsBoxTouchesThePlayViewNotTheInterfaceBar) {
    struct Case {
        const char* what;
        CameraView camera;
        bool fires;
    };
    // The plant's box is at (300, 160), 30 x 40 pixels.
    const Case cases[] = {
        {"in the middle", {0, 0}, true},
        {"its top on the view's last row", {0, -340}, true},
        {"just below the 500-pixel line", {0, -341}, false},
        {"its right edge on the view's left edge", {330, 0}, true},
        {"left of the view", {331, 0}, false},
    };
    for (const Case& c : cases) {
        PlantWorld w;
        w.camera = c.camera;
        Enemy e = w.plant();
        EXPECT_EQ(launches(w, e, 60) > 0, c.fires) << c.what;
    }
}

TEST(Shooter, PlaysItsIdleStripAtHalfSpeedAndFiresWithTheFiringStrip) {
    PlantWorld w;
    Enemy e = w.plant();
    w.step(e, 2);
    EXPECT_EQ(e.frame, 1);
    // Twelve ticks at two per frame are six frames, so the strip has just wrapped.
    w.step(e, 10);
    EXPECT_EQ(e.frame, 0) << "the idle strip has 6 frames";
    w.step(e, 36);  // the 48th tick
    EXPECT_TRUE(e.attacking);
    EXPECT_EQ(e.animation, 2);
    EXPECT_EQ(e.frame, 0);
    while (e.frame == 0)
        w.step(e);
    EXPECT_EQ(e.frame, 1);
    EXPECT_EQ(e.shotCount, 1) << "the seed leaves with frame 1";
    EXPECT_EQ(e.shots[0].dx, 0) << "facing left: from its own column";
    w.step(e, 10);
    EXPECT_TRUE(e.resting);
    EXPECT_EQ(e.animation, 0);
}

TEST(Shooter, DoesNothingWhileNotHittableButItsSeedsFlyOn) {
    PlantWorld w;
    Enemy e = w.plant();
    w.step(e, 48 + 10);
    ASSERT_EQ(e.shotCount, 1);
    e.hittable = false;
    Character& little = w.place(0, 31, 20);
    const int dx = e.shots[0].dx;
    const int frame = e.frame;
    EXPECT_EQ(launches(w, e, 100), 0);
    EXPECT_EQ(e.frame, frame);
    EXPECT_FALSE(little.hurt) << "no body contact";
    // The seed may have ended its flight within the 100 ticks; if it is still there, it must have
    // moved left.
    EXPECT_TRUE(e.shotCount == 0 || e.shots[0].dx < dx);
}

TEST(Shooter, HitsACharacterStandingInIt) {
    PlantWorld w;
    Enemy e = w.plant();
    Character& zureva = w.place(2, 31, 20);
    w.step(e);
    EXPECT_TRUE(zureva.hurt);
}

}  // namespace
}  // namespace blixes
