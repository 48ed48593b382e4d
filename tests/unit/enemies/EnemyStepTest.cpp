/*
 * Drives Enemies through enemyStep in a small EnemyWorld and looks only at where they end up. One
 * test follows seven kinds for 3000 ticks each over a short floor with gaps around it; the other
 * shows that a kind without a behaviour is left untouched.
 */
#include <gtest/gtest.h>

#include "EnemyWorld.h"

namespace blixes {
namespace {

using enemytest::EnemyWorld;
using enemytest::floorGrid;

TEST(EnemyStep, NoKindLeavesTheTileGridWhateverItsRangeSays) {
    struct Case {
        const char* what;
        int kind;
        // left and right are columns of the grid; EnemyWorld::enemy turns them into offsets from
        // x.
        int x, y, left, right;
        int mode;
    };
    // A 60 x 30 grid with a floor on row 25 from column 5 to 54: open to both sides and below.
    const Case cases[] = {
        {"a beetle without a mode walks off its floor", 0, 40, 15, 30, 45, Enemy::NoMode},
        {"a beetle charging past the grid's edge", 0, 50, 15, 0, 200, 0},
        {"a goblin whose range ends beyond the grid", 1, 40, 15, 30, 300, Enemy::NoMode},
        {"a goblin walking left past the grid's edge", 2, 10, 15, -100, 20, 1},
        {"a horned walker with a reversed range", 4, 30, 15, 50, 10, Enemy::NoMode},
        {"a roller ranging past the grid", 5, 40, 15, 40, 200, Enemy::NoMode},
        {"a lobber ranging from the left of the grid", 6, 10, 15, -50, 20, Enemy::NoMode},
        {"a stomper rising anywhere in a range far outside", 7, 20, 12, -500, 500, Enemy::NoMode},
    };
    for (const Case& c : cases) {
        // floorGrid lays its floor on row 29, which the loop then clears, so falling past row 25
        // meets nothing solid before the grid ends.
        TileGrid tiles = floorGrid(60, 30, 29);
        for (int col = 0; col < 60; ++col) {
            tiles.set(29, col, CellCode::Empty);
            if (col >= 5 && col < 55) tiles.set(25, col, CellCode::Solid);
        }
        EnemyWorld w(std::move(tiles));
        Enemy e = w.enemy(c.kind, c.x, c.y, 4, 5, c.left, c.right, c.mode);
        for (int t = 0; t < 3000; ++t) {
            w.step(e);
            // A blow in mid-stomp sends the stomper underground, which is what makes it rise
            // elsewhere in its range.
            if (c.kind == 7 && t % 200 == 0 && e.attacking) e.hurt();
            const CellBounds box = e.box();
            // The box includes its right column and bottom row, so these must stay below 60 and
            // 30.
            ASSERT_GE(box.left, 0) << c.what << ", tick " << t;
            ASSERT_GE(box.top, 0) << c.what << ", tick " << t;
            ASSERT_LT(box.right, 60) << c.what << ", tick " << t;
            ASSERT_LT(box.bottom, 30) << c.what << ", tick " << t;
        }
    }
}

TEST(EnemyStep, AKindOutsideTheListDoesNothing) {
    EnemyWorld w(floorGrid(60, 30, 21));
    Enemy e = w.enemy(8, 10, 16, 3, 4, 0, 50);
    e.x = 100;  // not even kept in the grid
    const Enemy before = e;
    w.step(e, 10);
    EXPECT_EQ(e, before);
}

}  // namespace
}  // namespace blixes
