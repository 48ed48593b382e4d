// Zureva's throw: the flight out and back, the walls that stop it, the Targets it triggers or passes and the
// Enemies it hurts.
#include <gtest/gtest.h>

#include <algorithm>

#include "AbilitiesFixture.h"

namespace blixes {
namespace {

using abilitiestest::AbilityWorld;
using abilitiestest::blankMap;

// Zureva (4 columns, 9 rows) throws from column 28, row 5: the object's column tests cover rows 5 .. 12.
constexpr int OriginX = 28;
constexpr int OriginY = 5;

// Holds one Zureva in an otherwise blank map, ready to throw, and counts ticks for the tests. The
// tests set up walls, Props and Enemies through w first, then call run(), or begin() and runFrom()
// when they need to look at the throw partway.
struct ThrowStage {
    // The map is 20 rows by 60 columns, so a throw from column 28 has room for its full reach both
    // ways. w has to be declared before z, because z is bound to what w.place returns and members
    // are initialized in order of declaration.
    AbilityWorld w{blankMap(20, 60)};
    Character& z;

    explicit ThrowStage(bool right = true, int stageNumber = 1) : z(w.place(ZurevaIndex, OriginX, OriginY)) {
        w.stage.number = stageNumber;
        z.facingRight = right;
        w.party.currentCharacter = ZurevaIndex;
    }
    // Returns nothing because ASSERT_TRUE can be used only in a void function; that keeps it out
    // of run(). A failure leaves begin() but does not stop the caller.
    void begin() {
        secondAction(w.context, ZurevaIndex);
        ASSERT_TRUE(z.throwing);
    }
    // Runs ticks until the throw is over; the tick it ended on, 0 when it is still out after maxTicks.
    int runFrom(int tick, int maxTicks = 60) {
        // tick is the number of the next tick to run and is taken on trust, not read from
        // throwTicks. runFrom(1, 29) runs ticks 1 to 29, and a following call has to start at 30
        // for its answer to be right. The default limit of 60 leaves room beyond the 48 ticks of a
        // free flight.
        for (; tick <= maxTicks; ++tick) {
            throwTick(w.context);
            if (!z.throwing) return tick;
        }
        return 0;
    }
    int run() {
        begin();
        return runFrom(1);
    }
    // Counts over the whole life of the stage, as nothing here clears w.effects between ticks.
    int effectCount(int effect) const {
        return static_cast<int>(std::count(w.effects.begin(), w.effects.end(), effect));
    }
};

TEST(ThrowTick, AFreeThrowFliesOutTo160PixelsAndBackAndEndsOnTick48) {
    struct Row {
        int tick;
        int dx;         // throwDx when thrown right; mirrored to the left
        int frame;      // throwFrame, the same both ways
        int resultDx;   // the throw result's x - throwOriginX when thrown right
        int resultDxL;  // and when thrown left
    };
    // On the way out throwDx is 7 * tick - 15, so tick 5 gives 20 and tick 25 gives 160. Tick 26
    // stays at 160 and the way back is 160 - 7 * (tick - 26), so tick 46 gives 20. throwFrame
    // counts up through 0 to 9 on the way out and down on the way back, where 0 is followed by 9.
    const Row rows[] = {
        {1, -8, -1, 0, 0},     {5, 20, -1, 0, 0},   {6, 27, 0, 0, -2},     {7, 34, 1, 5, -2},
        {15, 90, 9, 11, -8},   {16, 97, 0, 12, -9}, {25, 160, 9, 18, -15}, {26, 160, 0, 16, -16},
        {27, 153, 9, 15, -15}, {46, 20, 0, 2, -2},  {47, 13, 9, 1, -1},
    };
    for (bool right : {true, false}) {
        ThrowStage s(right);
        s.begin();
        int tick = 1;
        // tick is kept from row to row, so the rows must be in rising order of tick. A row is
        // checked just after its own tick has run, and the last row leaves 48 as the next one.
        for (const Row& r : rows) {
            for (; tick <= r.tick; ++tick)
                throwTick(s.w.context);
            const char* way = right ? "right" : "left";
            ASSERT_TRUE(s.z.throwing) << way << " tick " << r.tick;
            EXPECT_EQ(s.z.throwTicks, r.tick) << way;
            EXPECT_EQ(s.z.throwDx, right ? r.dx : -r.dx) << way << " tick " << r.tick;
            EXPECT_EQ(s.z.throwFrame, r.frame) << way << " tick " << r.tick;
            EXPECT_EQ(s.w.state.throwResult.code, ThrowResult::Flying) << way << " tick " << r.tick;
            // The first five ticks test no cell, so there is no result position to compare yet.
            if (r.tick >= 6) {
                EXPECT_EQ(s.w.state.throwResult.x - OriginX, right ? r.resultDx : r.resultDxL)
                    << way << " tick " << r.tick;
                EXPECT_EQ(s.w.state.throwResult.y, OriginY) << way;
            }
        }
        // The same step of 7 would bring throwDx down to 6 here; the throw ends instead and its
        // counters go back to their resting values. The result code stays Flying, since nothing
        // stopped the object.
        throwTick(s.w.context);  // tick 48
        EXPECT_FALSE(s.z.throwing);
        EXPECT_EQ(s.z.throwTicks, 0);
        EXPECT_EQ(s.z.frame, 0);
        EXPECT_EQ(s.z.throwFrame, -1);
        EXPECT_EQ(s.w.state.throwResult.code, ThrowResult::Flying);
        EXPECT_TRUE(s.w.effects.empty());
    }
}

TEST(ThrowTick, TheThrowKeepsTheDirectionAndOriginOfItsFirstTick) {
    ThrowStage s(true);
    s.begin();
    throwTick(s.w.context);
    // Turning and moving Zureva after the first tick must not bend the flight: direction and
    // origin are stored by then, and later ticks work from the stored values.
    s.z.facingRight = false;
    s.z.cellX += 2;
    s.z.cellY += 1;
    for (int tick = 2; tick <= 10; ++tick)
        throwTick(s.w.context);
    EXPECT_TRUE(s.z.throwRight);
    EXPECT_EQ(s.z.throwOriginX, OriginX);
    EXPECT_EQ(s.z.throwOriginY, OriginY);
    EXPECT_GT(s.z.throwDx, 0);
}

TEST(ThrowTick, TheObjectIsCaughtWhenZurevaReachesItOnTheWayBack) {
    struct Case {
        bool right;
        int columnsMoved;  // where Zureva stands on tick 30, from the origin
        bool caught;
    };
    // The pairs sit on either side of the catching distance. On tick 30 the object is 160 - 7 * 4
    // = 132 pixels out. Thrown right, it is caught with Zureva 15 columns along but not 14; thrown
    // left, at 13 but not 12, so the two sides are not mirror images.
    const Case cases[] = {{true, 15, true}, {true, 14, false}, {false, -13, true}, {false, -12, false}};
    for (const Case& c : cases) {
        ThrowStage s(c.right);
        s.begin();
        ASSERT_EQ(s.runFrom(1, 29), 0);
        // Moved between ticks 29 and 30, so that tick 30 is the first to see the new position. The
        // origin of the throw stays where it was.
        s.z.cellX = OriginX + c.columnsMoved;
        throwTick(s.w.context);
        EXPECT_EQ(s.z.throwing, !c.caught) << (c.right ? "right " : "left ") << c.columnsMoved;
        if (c.caught) {
            EXPECT_EQ(s.z.throwFrame, -1);
        }
    }
}

TEST(ThrowTick, SolidAndWallStopTheObjectWithinTheTestedRows) {
    struct Case {
        const char* what;
        bool right;
        int column;  // from the origin
        int row;     // from the origin
        CellCode code;
        int endTick;
        int resultColumn;  // from the origin, for a stop
    };
    // The first test, on tick 6, covers columns 2 to 6 when thrown right and -1 to -4 when thrown
    // left, and a hit there reports a fixed column, 2 or -4, wherever the wall is. Later ticks
    // report the column that was hit. Row 7 is the last one tested, and column 20 to the right or
    // 17 to the left is the farthest reached, on tick 25.
    const Case cases[] = {
        {"Wall at the near column of the first test", true, 2, 0, CellCode::Wall, 6, 2},
        {"Solid at the far column, last tested row", true, 6, 7, CellCode::Solid, 6, 2},
        {"Wall in Zureva's bottom row is not tested", true, 6, 8, CellCode::Wall, 48, 0},
        {"Wall just past the first test", true, 7, 0, CellCode::Wall, 7, 7},
        {"Water does not stop it", true, 4, 3, CellCode::Water, 48, 0},
        {"Deadly does not stop it", true, 9, 3, CellCode::Deadly, 48, 0},
        {"the farthest column out", true, 20, 4, CellCode::Wall, 25, 20},
        {"beyond its reach", true, 21, 4, CellCode::Wall, 48, 0},
        {"left: far column of the first test", false, -4, 0, CellCode::Wall, 6, -4},
        {"left: near column of the first test", false, -1, 5, CellCode::Solid, 6, -4},
        {"left: just past the first test", false, -5, 0, CellCode::Solid, 8, -5},
        {"left: the farthest column out", false, -17, 2, CellCode::Wall, 25, -17},
        {"left: beyond its reach", false, -18, 2, CellCode::Wall, 48, 0},
    };
    for (const Case& c : cases) {
        ThrowStage s(c.right);
        // grid.set takes the row before the column, the reverse of addProp and addEnemy, which
        // take x first.
        s.w.stage.grid.set(OriginY + c.row, OriginX + c.column, c.code);
        EXPECT_EQ(s.run(), c.endTick) << c.what;
        // An endTick of 48 marks a free flight, which has no stop to check; resultColumn is not
        // used for it.
        if (c.endTick == 48) continue;
        EXPECT_EQ(s.w.state.throwResult.code, ThrowResult::Stopped) << c.what;
        EXPECT_EQ(s.w.state.throwResult.x, OriginX + c.resultColumn) << c.what;
        EXPECT_EQ(s.w.state.throwResult.y, OriginY) << c.what;
        EXPECT_EQ(s.z.throwFrame, -1) << c.what;
    }
}

TEST(ThrowTick, AWallRightInFrontEndsTheThrowBeforeTheObjectShows) {
    ThrowStage s(true);
    // Column 4 lies inside the span of the first test, so the throw ends on tick 6, the tick on
    // which a free object would get its first frame.
    s.w.stage.grid.set(OriginY + 3, OriginX + 4, CellCode::Wall);
    s.begin();
    for (int tick = 1; tick <= 5; ++tick) {
        throwTick(s.w.context);
        EXPECT_EQ(s.z.throwFrame, -1);
    }
    throwTick(s.w.context);
    EXPECT_FALSE(s.z.throwing);
    EXPECT_EQ(s.z.throwFrame, -1);
}

// A Prop of 2 x 2 cells in the object's path, first reached on tick 11 at (OriginX + 10, OriginY + 2).
TEST(ThrowTick, ATargetEitherEndsTheThrowOrIsPassedThroughAndPutBackAfterwards) {
    // passed means the flight goes on through the Target. asked and switchSound are separate from
    // it: a note is passed without either, while a Prop that ends the throw by its script's answer
    // has had both.
    struct Case {
        const char* what;
        bool prop;
        bool note;
        bool visible;
        bool scriptReacts;
        bool passed;
        bool asked;  // handed to the Stage script's trigger step
        bool switchSound;
    };
    const Case cases[] = {
        {"a note", true, true, true, false, true, false, false},
        {"a note, whatever its script would say", true, true, true, true, true, false, false},
        {"a Prop its script lets be", true, false, true, false, true, true, true},
        {"a Prop its script reacts to", true, false, true, true, false, true, true},
        {"a hidden Prop", true, false, false, true, false, false, false},
        {"a Target cell of no Prop", false, false, true, false, false, false, false},
    };
    for (const Case& c : cases) {
        ThrowStage s(true);
        // Stays -1 when the Target cell belongs to no Prop; otherwise it is the Prop's index,
        // which the script step and pendingTarget are compared with.
        int p = -1;
        if (c.prop) {
            p = s.w.addProp(OriginX + 10, OriginY + 2, 1, 1, c.note);
            // Hiding the Prop leaves its Target cells in the grid, so the object still meets them.
            // With no visible Prop to answer for them, the throw ends there and the script is not
            // asked.
            s.w.stage.props[0].visible = c.visible;
        } else {
            s.w.stage.grid.set(OriginY + 2, OriginX + 10, CellCode::Target);
        }
        // Taken once the Target is in place, so that comparing with it later shows whether the
        // cells were given back.
        const std::vector<std::string> before = s.w.map();
        s.w.scriptReacts = [&](int) { return c.scriptReacts; };
        s.begin();
        ASSERT_EQ(s.runFrom(1, 10), 0) << c.what;
        throwTick(s.w.context);  // tick 11
        EXPECT_EQ(s.w.triggered, c.asked ? std::vector<int>{p} : std::vector<int>{}) << c.what;
        EXPECT_EQ(s.effectCount(AbilityEffects::PropUsed), c.switchSound ? 1 : 0) << c.what;
        // A throw that ends at the Target leaves the grid as it was and has nothing pending to put
        // back.
        if (!c.passed) {
            EXPECT_FALSE(s.z.throwing) << c.what;
            EXPECT_EQ(s.w.state.throwResult.code, ThrowResult::Finished) << c.what;
            EXPECT_EQ(s.w.state.pendingTarget, -1) << c.what;
            EXPECT_EQ(s.w.map(), before) << c.what;
            continue;
        }
        // Passing through takes back the trigger that finding the Prop had set, and empties its 2
        // x 2 cells for the rest of the flight. pendingTarget remembers which Prop is owed its
        // cells.
        const Prop& prop = s.w.stage.props[0];
        EXPECT_TRUE(s.z.throwing) << c.what;
        EXPECT_EQ(s.w.state.throwResult.code, ThrowResult::Flying) << c.what;
        EXPECT_EQ(s.w.state.pendingTarget, p) << c.what;
        EXPECT_FALSE(prop.armed) << c.what;
        EXPECT_EQ(prop.triggerValue, 0) << c.what;
        for (int row = OriginY + 2; row <= OriginY + 3; ++row)
            for (int column = OriginX + 10; column <= OriginX + 11; ++column)
                EXPECT_EQ(s.w.stage.grid.cell(row, column), CellCode::Empty) << c.what;
        // With the cells empty, the object meets no Target on the way back either, so the flight
        // lasts the full 48 ticks. The end of the throw restores the cells, and the script has
        // been asked no more than once.
        EXPECT_EQ(s.runFrom(12), 48) << c.what;
        EXPECT_EQ(s.w.map(), before) << c.what;
        EXPECT_EQ(s.w.state.pendingTarget, -1) << c.what;
        EXPECT_EQ(s.w.triggered.size(), c.asked ? 1u : 0u) << c.what;
    }
}

TEST(ThrowTick, APropTheScriptReactsToKeepsItsTriggerForTheScript) {
    ThrowStage s(true);
    s.w.addProp(OriginX + 10, OriginY + 2, 1, 1);
    s.w.scriptReacts = [](int) { return true; };
    EXPECT_EQ(s.run(), 11);
    // Unlike a Prop that is passed through, this one stays armed with its trigger value of 1 after
    // the throw has ended.
    EXPECT_TRUE(s.w.stage.props[0].armed);
    EXPECT_EQ(s.w.stage.props[0].triggerValue, 1);
}

TEST(ThrowTick, ASecondTargetPassedGivesTheFirstItsCellsBackAtOnce) {
    ThrowStage s(true);
    s.w.addProp(OriginX + 10, OriginY + 2, 1, 1, true);  // reached on tick 11
    s.w.addProp(OriginX + 14, OriginY + 4, 1, 1, true);  // reached on tick 16
    const std::vector<std::string> before = s.w.map();
    s.begin();
    // Stops right after the first Target has been passed, while it is still the pending one.
    ASSERT_EQ(s.runFrom(1, 11), 0);
    EXPECT_EQ(s.w.state.pendingTarget, 0);
    ASSERT_EQ(s.runFrom(12, 16), 0);
    EXPECT_EQ(s.w.state.pendingTarget, 1);
    // pendingTarget has room for one index, so the first Prop's cells must be restored before the
    // second takes its place; otherwise they would stay empty after the throw.
    EXPECT_EQ(s.w.stage.grid.cell(OriginY + 2, OriginX + 10), CellCode::Target);
    EXPECT_EQ(s.w.stage.grid.cell(OriginY + 4, OriginX + 14), CellCode::Empty);
    EXPECT_EQ(s.runFrom(17), 48);
    EXPECT_EQ(s.w.map(), before);
    EXPECT_EQ(s.w.state.pendingTarget, -1);
}

TEST(ThrowTick, AnEnemyIsHitAtTheTestedCellOrSixRowsBelowIt) {
    // The object reaches column OriginX + 12 on tick 16 on the way out.
    struct Case {
        const char* what;
        int top;  // the Enemy's rows, from the origin
        int bottom;
        bool dead;
        bool hittable;
        bool hit;
    };
    // Two cells of the column are tested, rows 0 and 6 from the origin, and not the rows between.
    // An Enemy over rows 1 to 5 is therefore missed, while one over -3 to 0 is hit by its lowest
    // row.
    const Case cases[] = {
        {"at the tested row", 0, 0, false, true, true}, {"from above down to the tested row", -3, 0, false, true, true},
        {"six rows below", 6, 6, false, true, true},    {"between the two cells", 1, 5, false, true, false},
        {"below both", 7, 9, false, true, false},       {"not hittable", 0, 6, false, false, false},
        {"already dead", 0, 6, true, true, false},
    };
    for (const Case& c : cases) {
        ThrowStage s(true);
        // The last two arguments are extents beyond the first cell, so 0 means a single column,
        // and bottom - top reaches the bottom row: from -3 to 0 is 3.
        const int e = s.w.addEnemy(OriginX + 12, OriginY + c.top, 0, c.bottom - c.top);
        Enemy& enemy = s.w.stage.enemies[static_cast<std::size_t>(e)];
        enemy.dead = c.dead;
        enemy.hittable = c.hittable;
        // On tick 16 throwDx is 97 and the tested column is 12 from the origin. A miss leaves the
        // flight at its full 48 ticks.
        EXPECT_EQ(s.run(), c.hit ? 16 : 48) << c.what;
        EXPECT_EQ(enemy.dead, c.hit || c.dead) << c.what;
        EXPECT_EQ(s.effectCount(AbilityEffects::EnemyHit), c.hit ? 1 : 0) << c.what;
    }
}

TEST(ThrowTick, TheObjectHitsOnTheWayBackToo) {
    ThrowStage s(true);
    s.begin();
    // The Enemy is added after the turn, since it would otherwise be hit on tick 16 on the way
    // out. On tick 31 throwDx is 160 - 7 * 5 = 125, which tests column 12.
    ASSERT_EQ(s.runFrom(1, 26), 0);
    s.w.addEnemy(OriginX + 12, OriginY, 0, 0);  // passed by on tick 31 on the way back
    EXPECT_EQ(s.runFrom(27), 31);
    EXPECT_TRUE(s.w.stage.enemies[0].dead);
}

TEST(ThrowTick, NoEnemyIsTestedDuringTheWindUp) {
    ThrowStage s(true);
    // A result left over from an earlier throw points at the Enemy; the first cell tested is tick 6's.
    s.w.state.throwResult = ThrowResult{ThrowResult::Flying, OriginX + 1, OriginY};
    // Two columns wide, so it covers both the leftover result at OriginX + 1 and the cell that
    // tick 6 tests at OriginX. It has to survive ticks 1 to 5 and die on tick 6.
    s.w.addEnemy(OriginX, OriginY, 1, 0);
    s.begin();
    ASSERT_EQ(s.runFrom(1, 5), 0);
    EXPECT_FALSE(s.w.stage.enemies[0].dead);
    throwTick(s.w.context);
    EXPECT_FALSE(s.z.throwing);
    EXPECT_TRUE(s.w.stage.enemies[0].dead);
}

TEST(ThrowTick, InStage13EnemiesTwoFourFiveAndEightEndTheThrowUnhurt) {
    // Stage 12 is the control: the same ten slots, with no Enemy spared.
    for (int stageNumber : {12, 13}) {
        for (int slot = 0; slot < 10; ++slot) {
            ThrowStage s(true, stageNumber);
            for (int e = 0; e < 10; ++e)
                s.w.addEnemy(0, 16, 0, 0);  // out of the way
            // The slot number decides who is spared, so ten Enemies are made first and one is then
            // moved into the path. The rest stay at column 0, row 16, away from the tested cells.
            s.w.stage.enemies[static_cast<std::size_t>(slot)].x = OriginX + 12;
            s.w.stage.enemies[static_cast<std::size_t>(slot)].y = OriginY;
            const bool spared = stageNumber == 13 && (slot == 2 || slot == 4 || slot == 5 || slot == 8);
            // The throw ends on the same tick whether or not the Enemy is spared; the difference
            // is in the death and the sound.
            EXPECT_EQ(s.run(), 16) << "Stage " << stageNumber << " Enemy " << slot;
            EXPECT_EQ(s.w.stage.enemies[static_cast<std::size_t>(slot)].dead, !spared)
                << "Stage " << stageNumber << " Enemy " << slot;
            EXPECT_EQ(s.effectCount(AbilityEffects::EnemyHit), spared ? 0 : 1)
                << "Stage " << stageNumber << " Enemy " << slot;
        }
    }
}

// The Enemies are tested in index order. In Stage 12 Enemy 2 is hurt and the test ends there. In
// Stage 13 Enemy 2 is spared, the test goes on to Enemy 3, hurts it and ends. Enemy 6 is not
// reached in either, and one hit sounds.
TEST(ThrowTick, ASparedEnemyLetsTheTestGoOnAndTheFirstHurtEndsIt) {
    // Enemies 2, 3 and 6 stand in the path; the others are out of the way.
    for (int stageNumber : {12, 13}) {
        ThrowStage s(true, stageNumber);
        for (int e = 0; e < 7; ++e) {
            const bool inPath = e == 2 || e == 3 || e == 6;
            s.w.addEnemy(inPath ? OriginX + 12 : 0, inPath ? OriginY : 16, 0, 0);
        }
        EXPECT_EQ(s.run(), 16);
        EXPECT_EQ(s.w.stage.enemies[2].dead, stageNumber != 13) << "Stage " << stageNumber;
        EXPECT_EQ(s.w.stage.enemies[3].dead, stageNumber == 13) << "Stage " << stageNumber;
        EXPECT_FALSE(s.w.stage.enemies[6].dead) << "Stage " << stageNumber;
        EXPECT_EQ(s.effectCount(AbilityEffects::EnemyHit), 1) << "Stage " << stageNumber;
    }
}

// propAtCell does more than look up: the Prop it finds is armed and given a trigger value of 1,
// and the others must stay untouched.
TEST(PropAtCell, TheFirstPropHoldingTheCellDecides) {
    AbilityWorld w(blankMap(10, 20));
    w.addProp(2, 2, 2, 1);        // columns 2..4, rows 2..3
    w.addProp(4, 3, 1, 1, true);  // a note over columns 4..5, rows 3..4
    w.addProp(10, 2, 1, 1);
    // Hidden, so cell (10, 2) has to answer -1 although the Prop covers it.
    w.stage.props[2].visible = false;
    struct Case {
        int x;
        int y;
        int answer;
    };
    // Extents include the last cell. (4, 3) lies in both Props 0 and 1 and goes to the lower
    // index; (4, 4) is below Prop 0 and goes to Prop 1; (6, 4) is one column past Prop 1.
    const Case cases[] = {{2, 2, 0}, {4, 3, 0}, {5, 3, 1}, {4, 4, 1}, {6, 4, -1}, {10, 2, -1}, {0, 0, -1}};
    for (const Case& c : cases) {
        // Sounds and triggers from the case before would otherwise be counted in this one.
        w.effects.clear();
        for (Prop& prop : w.stage.props) {
            prop.armed = false;
            prop.triggerValue = 0;
        }
        const int answer = propAtCell(w.context, c.x, c.y);
        EXPECT_EQ(answer, c.answer) << c.x << "," << c.y;
        for (int p = 0; p < 3; ++p) {
            const Prop& prop = w.stage.props[static_cast<std::size_t>(p)];
            EXPECT_EQ(prop.armed, p == answer) << c.x << "," << c.y << " Prop " << p;
            EXPECT_EQ(prop.triggerValue, p == answer ? 1 : 0) << c.x << "," << c.y << " Prop " << p;
        }
        // The switch sounds for a Prop that is not a note.
        EXPECT_EQ(w.effects, answer == 0 ? std::vector<int>{AbilityEffects::PropUsed} : std::vector<int>{})
            << c.x << "," << c.y;
    }
}

}  // namespace
}  // namespace blixes
