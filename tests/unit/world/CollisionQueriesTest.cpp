/*
 * Pins down the questions a character asks of the cell grid: whether it can step aside, falls,
 * touches a harmful cell, finds a ladder, has room to rise or is crushed by a lift. The tests
 * build a small grid, place a body with bodyAt and compare the answer. Two queries also write:
 * shouldFall keeps the fall state in the body, and findLadder moves the body to the ladder and can
 * set climbBlocked. The case tables therefore start each case with a new body or a copy. The last
 * tests ask the same questions at and beyond the grid's edges.
 */
#include <gtest/gtest.h>

#include <functional>

#include "GridMaps.h"
#include "world/CollisionQueries.h"

namespace blixes {
namespace {

using gridtest::codeOf;
using gridtest::gridOf;

// The tests that loop over the codes take them from here, so a code that is not listed is not
// checked by them.
constexpr CellCode AllCodes[] = {CellCode::Empty,     CellCode::Solid,    CellCode::Wall,   CellCode::Ladder,
                                 CellCode::LadderTop, CellCode::Target,   CellCode::Deadly, CellCode::Water,
                                 CellCode::MoverTop,  CellCode::MovingTop};

const char* nameOf(CellCode code) {
    static constexpr const char* Names[] = {"Empty",  "Solid",  "Wall",  "Ladder",   "LadderTop",
                                            "Target", "Deadly", "Water", "MoverTop", "MovingTop"};
    // The value of the code is the index, so the names have to stand in the order of the
    // enumerators' values. A code above 9 would read past the array.
    return Names[static_cast<int>(code)];
}

// A Character with the CellRect columns x .. x+w and rows y .. y+h.
CharacterBody bodyAt(int x, int y, int w, int h, int index = ZurevaIndex) {
    CharacterBody body;
    body.index = index;
    body.cellX = x;
    body.cellY = y;
    body.cellW = w;
    body.cellH = h;
    // The picture position does not follow from cellX here, so a query that moves the body has to
    // shift this value by the distance moved and cannot work it out again from the cell.
    body.screenX = 300;
    return body;
}

constexpr RiddenMover NoMover{};
// The first value tells how the Mover moves: in the cases below 3 is a lift in motion, 1 a resting
// Mover and 2 a shuttle. The second is the direction, -1 for up and 1 for down.
constexpr RiddenMover LiftGoingUp{3, -1};

// ---------------------------------------------------------------------------------------------------------------
// canStepSideways

TEST(CanStepSideways, OnlySolidWallAndMoverTopBlockTheColumnBeside) {
    // The Character covers columns 2..4 and rows 1..3; the tested columns are 5 (right) and 1 (left).
    for (CellCode code : AllCodes) {
        // Wall stops a step sideways although it does not hold a Character up, and LadderTop and
        // MovingTop do the reverse: they are floors that can be walked through from the side.
        const bool blocks = code == CellCode::Solid || code == CellCode::Wall || code == CellCode::MoverTop;
        for (bool toRight : {true, false}) {
            TileGrid grid(6, 8);
            // Row 2 is the middle one of the three rows, so a single blocking cell beside the body
            // is enough, wherever it is.
            grid.set(2, toRight ? 5 : 1, code);
            EXPECT_EQ(canStepSideways(grid, bodyAt(2, 1, 2, 2), toRight), !blocks)
                << nameOf(code) << (toRight ? " right" : " left");
        }
    }
}

TEST(CanStepSideways, ScansTheRowsOfTheCellRectOnly) {
    struct Case {
        const char* what;
        int row;
        int column;
        bool toRight;
        bool free;
    };
    // Rows 0 and 4 meet the body only at its corners. If row 4 counted, a Character walking on a
    // level floor would be stopped by the next floor cell. The Solid inside the CellRect shows
    // that cells the body already overlaps do not hold it back.
    const Case cases[] = {
        {"head row, right", 1, 5, true, false},      {"bottom row, right", 3, 5, true, false},
        {"above the head, right", 0, 5, true, true}, {"under the feet, right", 4, 5, true, true},
        {"head row, left", 1, 1, false, false},      {"bottom row, left", 3, 1, false, false},
        {"above the head, left", 0, 1, false, true}, {"under the feet, left", 4, 1, false, true},
        {"two columns away", 2, 6, true, true},      {"inside the CellRect", 2, 4, true, true},
    };
    for (const Case& c : cases) {
        TileGrid grid(6, 8);
        grid.set(c.row, c.column, CellCode::Solid);
        EXPECT_EQ(canStepSideways(grid, bodyAt(2, 1, 2, 2), c.toRight), c.free) << c.what;
    }
}

// ---------------------------------------------------------------------------------------------------------------
// shouldFall

TEST(ShouldFall, OnlySolidLadderTopMoverTopAndMovingTopAreFloors) {
    // A Character standing on Ladder cells falls through the ladder; on LadderTop it stands. A closed Block (Wall)
    // does not hold one up.
    for (CellCode code : AllCodes) {
        const bool floor = code == CellCode::Solid || code == CellCode::LadderTop || code == CellCode::MoverTop ||
                           code == CellCode::MovingTop;
        TileGrid grid(6, 6);
        // fillCells takes the column first, and both corners are included: (1, 4) to (3, 4) is row
        // 4, columns 1..3. This is the reverse of set, which takes the row first.
        grid.fillCells(1, 4, 3, 4, code);  // the row under the feet, over the columns
        CharacterBody body = bodyAt(1, 1, 2, 2);
        EXPECT_EQ(shouldFall(grid, body, NoMover), !floor) << nameOf(code);
        // The answer is also stored in the body. The call that finds no floor sets falling and
        // counts one tick, so fallTicks goes from 0 to 1; on a floor it stays 0.
        EXPECT_EQ(body.falling, !floor) << nameOf(code);
        EXPECT_EQ(body.fallTicks, floor ? 0 : 1) << nameOf(code);
    }
}

TEST(ShouldFall, OneFloorCellUnderEitherFootIsEnough) {
    struct Case {
        const char* what;
        int column;
        bool falls;
    };
    const Case cases[] = {
        {"under the left column", 1, false},
        {"under the right column", 3, false},
        {"left of the Character", 0, true},
        {"right of the Character", 4, true},
    };
    for (const Case& c : cases) {
        TileGrid grid(6, 6);
        // Row 4 is under the feet and the body covers columns 1..3. Columns 1 and 3 are thus its
        // outermost cells, while 0 and 4 are the first ones beside it.
        grid.set(4, c.column, CellCode::Solid);
        CharacterBody body = bodyAt(1, 1, 2, 2);
        EXPECT_EQ(shouldFall(grid, body, NoMover), c.falls) << c.what;
    }
}

TEST(ShouldFall, AnswersFalseWithoutLookingForTheseCharacters) {
    // Over thin air every one of them would fall; none does, and none has its fall counted.
    struct Case {
        const char* what;
        std::function<void(CharacterBody&)> set;
        RiddenMover mover;
        bool falls;
    };
    // Where an exemption has a further condition, a second case breaks it and the Character falls:
    // dead cancels climbing, recovering cancels hurt, and rising helps Little Blix alone.
    const Case cases[] = {
        {"climbing", [](CharacterBody& b) { b.climbing = true; }, NoMover, false},
        {"climbing but dead", [](CharacterBody& b) { b.climbing = b.dead = true; }, NoMover, true},
        {"Little Blix rising",
         [](CharacterBody& b) {
             b.index = LittleBlixIndex;
             b.rising = true;
         },
         NoMover, false},
        {"rising, but not Little Blix", [](CharacterBody& b) { b.rising = true; }, NoMover, true},
        {"surfing", [](CharacterBody& b) { b.surfing = true; }, NoMover, false},
        {"steering", [](CharacterBody& b) { b.steering = true; }, NoMover, false},
        {"riding on the surfing Mr Blix", [](CharacterBody& b) { b.ridingSurf = true; }, NoMover, false},
        {"hurt", [](CharacterBody& b) { b.hurt = true; }, NoMover, false},
        {"hurt and recovering", [](CharacterBody& b) { b.hurt = b.recovering = true; }, NoMover, true},
        {"on a lift in motion",
         [](CharacterBody& b) {
             // onMover is what puts the Character on the lift. With the same moverIndex and the
             // same moving lift but without onMover, the case further down falls.
             b.onMover = true;
             b.moverIndex = 2;
         },
         RiddenMover{3, 1}, false},
        {"on a resting Mover",
         [](CharacterBody& b) {
             // A resting Mover gives no exemption, so the grid decides as usual, and this one has
             // no floor cell under the feet.
             b.onMover = true;
             b.moverIndex = 2;
         },
         RiddenMover{1, 1}, true},
        {"a lift in motion at its moverIndex, but not on it", [](CharacterBody& b) { b.moverIndex = 2; },
         RiddenMover{3, 1}, true},
        {"dead", [](CharacterBody& b) { b.dead = true; }, NoMover, true},
    };
    for (const Case& c : cases) {
        // The grid is Empty and the row under the feet lies inside it, so neither a cell nor an
        // edge can hold the Character up. An answer of false comes from its state alone.
        TileGrid grid(6, 6);
        CharacterBody body = bodyAt(1, 1, 2, 2);
        c.set(body);
        EXPECT_EQ(shouldFall(grid, body, c.mover), c.falls) << c.what;
        EXPECT_EQ(body.falling, c.falls) << c.what;
        // A hurt Character that falls is not counted, so the hurt and recovering case keeps
        // fallTicks at 0 although falling is set.
        EXPECT_EQ(body.fallTicks, c.falls && !body.hurt ? 1 : 0) << c.what;
    }
}

TEST(ShouldFall, CountsTheRowsFallenExceptWhenHurtOrForMrBlixWithHisHeadUp) {
    struct Case {
        const char* what;
        int index;
        bool headUp;
        bool hurt;
        int fallTicks;
        int want;
    };
    // Head up sets the count back to 0, while hurt merely stops it: 25 becomes 0, but 4 stays 4.
    // With both, the reset wins and 9 becomes 0. Head up works for Mr Blix alone, so Zureva goes
    // from 3 to 4.
    const Case cases[] = {
        {"Zureva", ZurevaIndex, false, false, 7, 8},
        {"Little Blix", LittleBlixIndex, false, false, 0, 1},
        {"Mr Blix, head down", MrBlixIndex, false, false, 25, 26},
        {"Mr Blix with his head up falls any distance", MrBlixIndex, true, false, 25, 0},
        {"Mr Blix with his head up, hurt and recovering", MrBlixIndex, true, true, 9, 0},
        {"hurt and recovering", ZurevaIndex, false, true, 4, 4},
        {"head up means nothing for Zureva", ZurevaIndex, true, false, 3, 4},
    };
    for (const Case& c : cases) {
        TileGrid grid(6, 6);
        CharacterBody body = bodyAt(1, 1, 2, 2, c.index);
        body.headUp = c.headUp;
        // Hurt alone would answer false before anything is counted. Recovering is set with it so
        // that the Character does fall and the count can be checked.
        body.hurt = body.recovering = c.hurt;
        body.fallTicks = c.fallTicks;
        EXPECT_TRUE(shouldFall(grid, body, NoMover)) << c.what;
        EXPECT_TRUE(body.falling) << c.what;
        EXPECT_EQ(body.fallTicks, c.want) << c.what;
    }
}

// ---------------------------------------------------------------------------------------------------------------
// touchesDeadly and touchesWater

TEST(TouchesDeadlyAndWater, ReadTheBottomRowNotTheRowUnderTheFeet) {
    struct Case {
        const char* what;
        int row;
        int column;
        bool touches;
    };
    // The bottom row is 3 and the columns are 1..3. A harmful cell in row 1 or 2 overlaps the body
    // and still does not count, nor does one in row 4, which the Character would be standing on.
    const Case cases[] = {
        {"bottom row, left column", 3, 1, true}, {"bottom row, right column", 3, 3, true},
        {"row under the feet", 4, 2, false},     {"row above the bottom row", 2, 2, false},
        {"beside the bottom row", 3, 4, false},  {"head row", 1, 2, false},
    };
    for (const Case& c : cases) {
        TileGrid deadly(6, 6);
        deadly.set(c.row, c.column, CellCode::Deadly);
        EXPECT_EQ(touchesDeadly(deadly, bodyAt(1, 1, 2, 2)), c.touches) << "Deadly " << c.what;
        EXPECT_FALSE(touchesWater(deadly, bodyAt(1, 1, 2, 2))) << "Deadly is not Water: " << c.what;

        // The same cell is tried with the other code in a grid of its own, so that neither query
        // can pass by reacting to both codes.
        TileGrid water(6, 6);
        water.set(c.row, c.column, CellCode::Water);
        EXPECT_EQ(touchesWater(water, bodyAt(1, 1, 2, 2)), c.touches) << "Water " << c.what;
        EXPECT_FALSE(touchesDeadly(water, bodyAt(1, 1, 2, 2))) << "Water is not Deadly: " << c.what;
    }
}

TEST(TouchesDeadlyAndWater, SpareTheDeadTheClimbingAndTheRising) {
    struct Case {
        const char* what;
        std::function<void(CharacterBody&)> set;
        bool deadly;
        bool water;
    };
    // Hurt does not spare a Character here, although it keeps shouldFall from letting one fall.
    const Case cases[] = {
        {"an ordinary Character", [](CharacterBody&) {}, true, true},
        {"dead", [](CharacterBody& b) { b.dead = true; }, false, false},
        {"climbing", [](CharacterBody& b) { b.climbing = true; }, false, false},
        {"Little Blix rising",
         [](CharacterBody& b) {
             b.index = LittleBlixIndex;
             b.rising = true;
         },
         false, false},
        // Only Little Blix's rise spares her from a Deadly cell; Water spares anybody rising.
        {"rising, but not Little Blix", [](CharacterBody& b) { b.rising = true; }, true, false},
        {"falling", [](CharacterBody& b) { b.falling = true; }, true, true},
        {"hurt", [](CharacterBody& b) { b.hurt = true; }, true, true},
    };
    for (const Case& c : cases) {
        // In these maps x is Deadly and ~ is Water. The body covers columns 0..3 and rows 0..2, so
        // its whole bottom row lies on harmful cells and only its state can change the answer.
        TileGrid deadly = gridOf({"....", "....", "xxxx", "...."});
        TileGrid water = gridOf({"....", "....", "~~~~", "...."});
        CharacterBody body = bodyAt(0, 0, 3, 2);
        c.set(body);
        EXPECT_EQ(touchesDeadly(deadly, body), c.deadly) << c.what;
        EXPECT_EQ(touchesWater(water, body), c.water) << c.what;
    }
}

// ---------------------------------------------------------------------------------------------------------------
// rowIsFree

TEST(RowIsFree, SolidAndMoverTopBlockBothWaysMovingTopOnlyDownward) {
    // MovingTop holds a Character up and blocks climbing down, but a Character can climb or be carried up through
    // it. Wall blocks neither way.
    for (CellCode code : AllCodes) {
        const bool blocksUp = code == CellCode::Solid || code == CellCode::MoverTop;
        // LadderTop is a floor for shouldFall but free here; otherwise a Character standing on top
        // of a ladder could not climb down it.
        const bool blocksDown = blocksUp || code == CellCode::MovingTop;
        TileGrid above(6, 6);
        // Going up, the cell lies over the rightmost column, 3; going down, it lies under the
        // leftmost, 1. One blocking cell at either end of the row is enough.
        above.set(0, 3, code);
        EXPECT_EQ(rowIsFree(above, bodyAt(1, 1, 2, 2), RowDirection::Up), !blocksUp) << nameOf(code);
        TileGrid below(6, 6);
        below.set(4, 1, code);
        EXPECT_EQ(rowIsFree(below, bodyAt(1, 1, 2, 2), RowDirection::Down), !blocksDown) << nameOf(code);
    }
}

TEST(RowIsFree, TestsOnlyTheRowAboveTheHeadOrUnderTheFeetOverTheColumns) {
    struct Case {
        const char* what;
        int row;
        int column;
        RowDirection direction;
        bool free;
    };
    // The body covers columns 1..3 and rows 1..3, so the rows tested are 0 going up and 4 going
    // down. The Solid of each case lies just outside that row or beside those columns.
    const Case cases[] = {
        {"up: head row", 1, 2, RowDirection::Up, true},
        {"up: beside the row above", 0, 4, RowDirection::Up, true},
        {"down: bottom row", 3, 2, RowDirection::Down, true},
        {"down: beside the row under the feet", 4, 0, RowDirection::Down, true},
        {"down: two rows below", 5, 2, RowDirection::Down, true},
    };
    for (const Case& c : cases) {
        TileGrid grid(6, 6);
        grid.set(c.row, c.column, CellCode::Solid);
        EXPECT_EQ(rowIsFree(grid, bodyAt(1, 1, 2, 2), c.direction), c.free) << c.what;
    }
    // Two rows above the head is not tested.
    TileGrid grid(7, 6);
    // This body starts one row lower, with its head in row 2. The row tested is therefore 1, and
    // the Solid in row 0 is out of reach.
    grid.set(0, 2, CellCode::Solid);
    EXPECT_TRUE(rowIsFree(grid, bodyAt(1, 2, 2, 2), RowDirection::Up));
}

// ---------------------------------------------------------------------------------------------------------------
// findLadder

struct LadderCase {
    const char* what;
    // One string for each row, from the top. H is Ladder, T is LadderTop, # is Solid and m is
    // MovingTop.
    std::vector<std::string> map;
    LadderSearch mode;
    bool found;
    // If no ladder is found this has to be the starting column, 3, because a failed search must
    // not move the body.
    int cellX;  // afterwards
};

// Each map holds a Character of 2 columns by 4 rows at column 3, row 1 (columns 3..4, rows 1..4); the row under its
// feet is row 5.
void checkLadderCases(const std::vector<LadderCase>& cases) {
    for (const LadderCase& c : cases) {
        TileGrid grid = gridOf(c.map);
        CharacterBody body = bodyAt(3, 1, 1, 3);
        // The last argument is the current Character, whose climbing state decides whether Solid
        // blocks the climb. Here it is the searching body itself; a later test uses two different
        // ones.
        const bool found = findLadder(grid, body, c.mode, body);
        EXPECT_EQ(found, c.found) << c.what;
        EXPECT_EQ(body.cellX, c.cellX) << c.what;
        // The picture moves with the cells, 10 pixels for each column. A ladder that starts at
        // column 1 gives 300 + (1 - 3) * 10 = 280, and a failed search leaves 300.
        EXPECT_EQ(body.screenX, 300 + (c.cellX - 3) * 10) << c.what;
        // None of these bodies is climbing, so a Solid in the search window must not set the flag.
        EXPECT_FALSE(body.climbBlocked) << c.what;
    }
}

TEST(FindLadder, GoingDownFirstLooksForALadderUnderTheFeet) {
    // The search has two steps. First the row under the feet, row 5, must not be closed by Solid
    // or MovingTop. Then rows 4 and 5 are searched for a ladder over columns 3..4. With Solid
    // under both feet the ladder in row 4 is therefore not reached, while an Empty row 5 lets the
    // same kind of ladder count. A ladder in column 5 is beside the body and is not seen.
    checkLadderCases({
        // Solid under the left foot and Ladder under the right foot: the ladder cell further right wins.
        {"Solid left, Ladder right",
         {"......", "......", "......", "......", "......", "...#H.", "......"},
         LadderSearch::Down,
         true,
         4},
        {"Ladder left, Solid right",
         {"......", "......", "......", "......", "......", "...H#.", "......"},
         LadderSearch::Down,
         true,
         3},
        {"LadderTop under the feet",
         {"......", "......", "......", "......", "......", "..TTT.", "......"},
         LadderSearch::Down,
         true,
         2},
        {"Solid under both feet",
         {"......", "......", "......", "......", "....H.", "...##.", "......"},
         LadderSearch::Down,
         false,
         3},
        {"MovingTop under the feet blocks climbing down",
         {"......", "......", "......", "......", "....H.", "...m..", "......"},
         LadderSearch::Down,
         false,
         3},
        // A row with neither ladder nor floor says "ladder below"; the search window then decides.
        {"nothing under the feet, ladder beside the legs",
         {"......", "......", "......", "......", "...H..", "......", "......"},
         LadderSearch::Down,
         true,
         3},
        {"other floors do not stop the search",
         {"......", "......", "......", "......", "....H.", "...MW.", "......"},
         LadderSearch::Down,
         true,
         4},
        {"a ladder only beside the feet",
         {"......", "......", "......", "......", "......", ".....H", "......"},
         LadderSearch::Down,
         false,
         3},
    });
}

TEST(FindLadder, GoingDownSearchesFromTheFourthRowToTheRowUnderTheFeet) {
    // For this body the fourth row is row 1 + 3 = 4, which is also its bottom row, so the window
    // is rows 4 and 5. Ladders in rows 1 and 3 are too high and the one in row 6 is too low. The
    // last case has Solid beside the ladder inside the window, which does not matter in this
    // direction.
    checkLadderCases({
        {"ladder in the head row",
         {"......", "...H..", "......", "......", "......", "......", "......"},
         LadderSearch::Down,
         false,
         3},
        {"ladder in the third row",
         {"......", "......", "......", "...H..", "......", "......", "......"},
         LadderSearch::Down,
         false,
         3},
        {"ladder in the fourth row",
         {"......", "......", "......", "......", "...H..", "......", "......"},
         LadderSearch::Down,
         true,
         3},
        {"ladder two rows under the feet",
         {"......", "......", "......", "......", "......", "......", "...H.."},
         LadderSearch::Down,
         false,
         3},
        {"Solid in the window does not matter going down",
         {"......", "......", "......", "......", "...#H.", "......", "......"},
         LadderSearch::Down,
         true,
         4},
    });
}

TEST(FindLadder, GoingUpSearchesFromTheRowAboveTheHeadToTheRowAboveTheBottom) {
    // With the head in row 1 and the bottom row at 4, the window is rows 0..3. A ladder that
    // reaches no higher than the bottom row cannot be climbed up. Solid in the window is passed
    // over here because the body is not climbing yet.
    checkLadderCases({
        {"ladder above the head",
         {"....H.", "......", "......", "......", "......", "......", "......"},
         LadderSearch::Up,
         true,
         4},
        {"ladder in the row above the bottom",
         {"......", "......", "......", "...H..", "......", "......", "......"},
         LadderSearch::Up,
         true,
         3},
        {"ladder only in the bottom row",
         {"......", "......", "......", "......", "...H..", "......", "......"},
         LadderSearch::Up,
         false,
         3},
        {"LadderTop counts as ladder",
         {"......", "......", "...T..", "......", "......", "......", "......"},
         LadderSearch::Up,
         true,
         3},
        {"no ladder, only Solid, while not climbing",
         {"...##.", "......", "......", "......", "......", "......", "......"},
         LadderSearch::Up,
         false,
         3},
        {"Solid in the window is ignored while not climbing",
         {"...#..", "....H.", "......", "......", "......", "......", "......"},
         LadderSearch::Up,
         true,
         4},
    });
}

TEST(FindLadder, MovesTheCharacterToTheLeftmostColumnOfTheLadder) {
    // A ladder cell has to lie over columns 3..4 to be found, but from there the run is followed
    // left past the body, until a gap or column 0. Over all rows of the window the smallest start
    // wins: runs starting at 4 and 1 give 1 in either order. In the gap case the run of columns
    // 2..4 stops at 2, and the H in column 0 is not joined to it.
    checkLadderCases({
        {"run followed left beyond the Character",
         {"..........", "..........", "HHHH......", "..........", "..........", "..........", ".........."},
         LadderSearch::Up,
         true,
         0},
        {"a lower row whose ladder starts further left wins",
         {"......", "....H.", "......", ".HHH..", "......", "......", "......"},
         LadderSearch::Up,
         true,
         1},
        {"a lower row whose ladder starts further right does not",
         {"......", ".HHH..", "......", "....HH", "......", "......", "......"},
         LadderSearch::Up,
         true,
         1},
        {"the run ends at a gap",
         {"......", "H.HHH.", "......", "......", "......", "......", "......"},
         LadderSearch::Up,
         true,
         2},
        {"the run ends at column 0",
         {"......", "HHHH..", "......", "......", "......", "......", "......"},
         LadderSearch::Up,
         true,
         0},
        {"Ladder and LadderTop make one run",
         {"......", "..TH..", "......", "......", "......", "......", "......"},
         LadderSearch::Up,
         true,
         2},
    });
}

TEST(FindLadder, AThreeWideLadderUnderTheRightEdgeMovesTheCharacterAndItsPicture) {
    // Columns 3..5 of the Character (cellW 2); the ladder is columns 1..3.
    TileGrid grid = gridOf({"........", ".HHH....", ".HHH....", ".HHH....", ".HHH....", "........"});
    CharacterBody body = bodyAt(3, 1, 2, 3);
    // A start other than 300 shows that the shift is relative: two columns to the left give 120 -
    // 20 = 100.
    body.screenX = 120;
    EXPECT_TRUE(findLadder(grid, body, LadderSearch::Up, body));
    EXPECT_EQ(body.cellX, 1);
    EXPECT_EQ(body.screenX, 100);
    // Standing on it already: nothing moves.
    EXPECT_TRUE(findLadder(grid, body, LadderSearch::Up, body));
    // The body is already at the leftmost column, so the shift is 0. Without this, repeating the
    // search during a climb would make the picture drift away from its cells.
    EXPECT_EQ(body.cellX, 1);
    EXPECT_EQ(body.screenX, 100);
}

TEST(FindLadder, ClimbingUpIntoSolidBlocksTheCurrentCharacter) {
    // The Solid test runs in scan order: a ladder found in an earlier row does not save the climb.
    TileGrid grid = gridOf({"...H..", "....#.", "......", "......", "......", "......"});
    CharacterBody body = bodyAt(3, 1, 1, 3);
    // The climbing state turns the Solid test on. Without it the Solid in row 1 would be passed
    // over and the ladder in row 0 would be found.
    body.climbing = true;
    EXPECT_FALSE(findLadder(grid, body, LadderSearch::Up, body));
    EXPECT_TRUE(body.climbBlocked);
    // The call has failed, so the cell and the picture have to stay where they were.
    EXPECT_EQ(body.cellX, 3);
    EXPECT_EQ(body.screenX, 300);
}

TEST(FindLadder, TheBlockOnSolidIsDecidedByAndLandsOnTheCurrentCharacter) {
    TileGrid grid = gridOf({"...#..", "...H..", "......", "......", "......", "......"});
    struct Case {
        const char* what;
        bool currentClimbing;
        bool bodyClimbing;
        bool found;
    };
    const Case cases[] = {
        {"the current Character climbs", true, false, false},
        {"only the searching Character climbs", false, true, true},
    };
    for (const Case& c : cases) {
        CharacterBody body = bodyAt(3, 1, 1, 3, LittleBlixIndex);
        // This Character stands at (10, 10), outside the 6 by 6 map, so its position cannot affect
        // the search. What counts is its climbing flag, and climbBlocked is written to it and not
        // to the searching body.
        CharacterBody current = bodyAt(10, 10, 3, 8, ZurevaIndex);
        body.climbing = c.bodyClimbing;
        current.climbing = c.currentClimbing;
        EXPECT_EQ(findLadder(grid, body, LadderSearch::Up, current), c.found) << c.what;
        EXPECT_EQ(current.climbBlocked, !c.found) << c.what;
        EXPECT_FALSE(body.climbBlocked) << c.what;
    }
}

TEST(FindLadder, GoingDownNeverBlocksTheClimb) {
    // The Solid in row 4 lies inside the window for going down. The answer is false because there
    // is no ladder, but the flag stays clear, as the Solid test belongs to climbing up.
    TileGrid grid = gridOf({"......", "......", "......", "......", "...#..", "......", "......"});
    CharacterBody body = bodyAt(3, 1, 1, 3);
    body.climbing = true;
    EXPECT_FALSE(findLadder(grid, body, LadderSearch::Down, body));
    EXPECT_FALSE(body.climbBlocked);
}

// ---------------------------------------------------------------------------------------------------------------
// roomToRise

TEST(RoomToRise, SolidOrWallAnywhereInHerCellRectLeavesNoRoom) {
    for (CellCode code : AllCodes) {
        // MoverTop blocks rowIsFree but leaves room here, and so do the harmful cells: Solid and
        // Wall are the two codes that stop her.
        const bool blocks = code == CellCode::Solid || code == CellCode::Wall;
        // The body covers columns 1..3 and rows 1..8. The pairs are row and column: the four
        // corners of that rectangle and one cell inside it.
        for (auto [row, column] : {std::pair{1, 1}, {8, 3}, {1, 3}, {8, 1}, {4, 2}}) {
            TileGrid grid(12, 6);
            grid.set(row, column, code);
            EXPECT_EQ(roomToRise(grid, bodyAt(1, 1, 2, 7, LittleBlixIndex)), !blocks)
                << nameOf(code) << " at " << row << "," << column;
        }
    }
    // The body covers columns 1..3 and rows 1..2, which is exactly the hollow inside the Solid
    // border.
    TileGrid grid = gridOf({"#####", "#...#", "#...#", "#####"});
    EXPECT_TRUE(roomToRise(grid, bodyAt(1, 1, 2, 1, LittleBlixIndex)));  // the cells around her do not matter
}

TEST(RoomToRise, RefusesHurtOrOffTheGrid) {
    struct Case {
        const char* what;
        int x;
        int y;
        bool hurt;
        bool room;
    };
    // The grid has 12 rows and 8 columns, and she covers 3 columns and 8 rows. From y = 4 her
    // bottom row is 11, the last one; from y = 5 it would be 12. From x = 6 her right column would
    // be 8, one past the last. The whole body has to fit, not just its top-left cell.
    const Case cases[] = {
        {"free", 1, 1, false, true},
        {"hurt", 1, 1, true, false},
        {"at row 0", 1, 0, false, true},
        {"above the grid", 1, -1, false, false},
        {"left of the grid", -1, 1, false, false},
        {"at column 0", 0, 1, false, true},
        {"cellX at cols", 8, 1, false, false},
        {"reaching past the right edge", 6, 1, false, false},
        {"reaching past the bottom edge", 1, 5, false, false},
        {"reaching to the last row", 1, 4, false, true},
    };
    for (const Case& c : cases) {
        // With an Empty grid no cell can refuse her, so being hurt or leaving the grid is what
        // decides.
        TileGrid grid(12, 8);
        CharacterBody littleBlix = bodyAt(c.x, c.y, 2, 7, LittleBlixIndex);
        littleBlix.hurt = c.hurt;
        EXPECT_EQ(roomToRise(grid, littleBlix), c.room) << c.what;
    }
}

// ---------------------------------------------------------------------------------------------------------------
// crushedUnderCeiling

TEST(CrushedUnderCeiling, OnlyALiftGoingUpCrushes) {
    struct Case {
        const char* what;
        int moverIndex;
        RiddenMover mover;
        bool crushed;
    };
    const Case cases[] = {
        {"lift in motion going up", 0, LiftGoingUp, true},
        {"lift in motion going down", 0, RiddenMover{3, 1}, false},
        {"resting Mover", 0, RiddenMover{1, -1}, false},
        {"shuttle", 0, RiddenMover{2, -1}, false},
        {"no Mover", -1, LiftGoingUp, false},
    };
    for (const Case& c : cases) {
        // The Solid lies in row 1, the head row itself. A Character is crushed once the lift has
        // carried its head into the ceiling, not while the ceiling is still in the row above.
        TileGrid grid = gridOf({"......", ".####.", "......", "......", "......"});
        CharacterBody body = bodyAt(1, 1, 2, 2);
        // An index of -1 means that the Character has no Mover, so the lift passed in must not
        // count. Index 0 is a valid Mover.
        body.moverIndex = c.moverIndex;
        EXPECT_EQ(crushedUnderCeiling(grid, body, c.mover), c.crushed) << c.what;
    }
}

TEST(CrushedUnderCeiling, ReadsTheHeadRowWithoutItsRightmostColumn) {
    struct Case {
        const char* what;
        int row;
        int column;
        CellCode code;
        bool crushed;
    };
    // Of the columns 1..3 only 1 and 2 are read, which is why the Solid in column 3 does nothing.
    // Deadly crushes as Solid and MoverTop do, while Wall, MovingTop and LadderTop let the head
    // pass.
    const Case cases[] = {
        {"Solid over the left column", 1, 1, CellCode::Solid, true},
        {"Solid over the middle column", 1, 2, CellCode::Solid, true},
        {"Solid over the rightmost column is ignored", 1, 3, CellCode::Solid, false},
        {"MoverTop", 1, 2, CellCode::MoverTop, true},
        {"Deadly", 1, 1, CellCode::Deadly, true},
        {"Wall", 1, 1, CellCode::Wall, false},
        {"MovingTop", 1, 1, CellCode::MovingTop, false},
        {"LadderTop", 1, 1, CellCode::LadderTop, false},
        {"Solid in the row above the head", 0, 1, CellCode::Solid, false},
        {"Solid in the second row", 2, 1, CellCode::Solid, false},
    };
    for (const Case& c : cases) {
        TileGrid grid(5, 6);
        grid.set(c.row, c.column, c.code);
        CharacterBody body = bodyAt(1, 1, 2, 2);
        // Any index that names a Mover will do. With -1 the cases that expect a crush would fail.
        body.moverIndex = 4;
        EXPECT_EQ(crushedUnderCeiling(grid, body, LiftGoingUp), c.crushed) << c.what;
    }
}

// ---------------------------------------------------------------------------------------------------------------
// The grid's edges

// A Character wholly beyond one edge of the grid, every query asked. Floors, walls and ceilings read Solid there,
// everything else Empty. The grid is full of the code that would change the answer if a query read a cell inside
// the grid instead (a cell array read past a row's end lands in the next row).
TEST(GridEdges, BeyondEveryEdgeFloorsWallsAndCeilingsReadSolidTheRestEmpty) {
    struct Edge {
        const char* name;
        int x;
        int y;
    };
    // The grid is 12 columns by 14 rows; the Character is 3 columns by 4 rows, far enough out that even the column
    // or row beside it on the grid's side lies outside.
    const Edge edges[] = {
        {"above", 4, -5},
        {"left", -4, 5},
        {"right", 13, 5},
        {"below", 4, 15},
    };
    for (const Edge& e : edges) {
        CharacterBody body = bodyAt(e.x, e.y, 2, 3, LittleBlixIndex);

        TileGrid open(14, 12);  // everything inside is Empty: only an outside Solid can block
        EXPECT_FALSE(canStepSideways(open, body, true)) << e.name;
        EXPECT_FALSE(canStepSideways(open, body, false)) << e.name;
        EXPECT_FALSE(rowIsFree(open, body, RowDirection::Up)) << e.name;
        EXPECT_FALSE(rowIsFree(open, body, RowDirection::Down)) << e.name;
        EXPECT_FALSE(roomToRise(open, body)) << e.name;
        // A copy gets the Mover, because the queries further down need the body without one.
        CharacterBody onLift = body;
        onLift.moverIndex = 0;
        EXPECT_TRUE(crushedUnderCeiling(open, onLift, LiftGoingUp)) << e.name;
        // shouldFall writes to the body it is given, so it gets a copy. Since the outside reads as
        // a floor, a Character that has left the grid stops instead of falling on without end.
        CharacterBody faller = body;
        EXPECT_FALSE(shouldFall(open, faller, NoMover)) << e.name;
        EXPECT_FALSE(faller.falling) << e.name;

        TileGrid deadly(14, 12);
        // The columns come first here, 12 and then 14, while the constructor takes the 14 rows
        // first.
        deadly.fillCells(0, 0, 12, 14, CellCode::Deadly);
        EXPECT_FALSE(touchesDeadly(deadly, body)) << e.name;
        TileGrid water(14, 12);
        water.fillCells(0, 0, 12, 14, CellCode::Water);
        EXPECT_FALSE(touchesWater(water, body)) << e.name;

        TileGrid ladders(14, 12);
        ladders.fillCells(0, 0, 12, 14, CellCode::Ladder);
        for (LadderSearch mode : {LadderSearch::Up, LadderSearch::Down}) {
            // The climber is a new copy for each direction and is not climbing, so an outside
            // Solid cannot end the upward search. That search fails because no ladder cell is read
            // out there.
            CharacterBody climber = body;
            EXPECT_FALSE(findLadder(ladders, climber, mode, climber)) << e.name;
            EXPECT_EQ(climber.cellX, e.x) << e.name;
            EXPECT_EQ(climber.screenX, body.screenX) << e.name;
        }
    }
}

TEST(GridEdges, AtTheLeftAndRightEdgesTheColumnBesideIsAWall) {
    TileGrid grid(10, 8);
    // The column beside the body is -1, outside the grid. The step the other way is free, so it is
    // the edge that blocks and not the body's position as such.
    EXPECT_FALSE(canStepSideways(grid, bodyAt(0, 2, 2, 3), false));
    EXPECT_TRUE(canStepSideways(grid, bodyAt(0, 2, 2, 3), true));
    EXPECT_FALSE(canStepSideways(grid, bodyAt(5, 2, 2, 3), true));  // right column 7 = cols - 1
    EXPECT_TRUE(canStepSideways(grid, bodyAt(5, 2, 2, 3), false));
}

TEST(GridEdges, TheTopEdgeIsACeilingAndTheBottomEdgeAFloor) {
    // Head in row 0: nothing above but the edge.
    TileGrid grid(10, 8);
    // The row above the head is -1, which reads Solid.
    EXPECT_FALSE(rowIsFree(grid, bodyAt(2, 0, 2, 3), RowDirection::Up));
    CharacterBody climber = bodyAt(2, 0, 2, 3);
    climber.climbing = true;
    // The ladder fills columns 2..4 over all ten rows, so there is one right at the body. The
    // upward search starts in row -1, though, and for a climbing Character the Solid read there
    // ends it before the ladder counts.
    grid.fillCells(2, 0, 4, 9, CellCode::Ladder);
    EXPECT_FALSE(findLadder(grid, climber, LadderSearch::Up, climber));
    EXPECT_TRUE(climber.climbBlocked);

    // Bottom row at the last row: the edge is the floor, and there is no ladder below it.
    CharacterBody stander = bodyAt(2, 6, 2, 3);
    // The body's bottom row is 9 and the row under its feet is 10, outside the grid. The cells it
    // covers still hold Ladder, which is no floor, so it is the edge that holds it up.
    EXPECT_FALSE(shouldFall(grid, stander, NoMover));
    EXPECT_FALSE(rowIsFree(grid, stander, RowDirection::Down));
    // Row 9 holds a ladder and lies in the window, but row 10 reads Solid under all the feet and
    // stops the search at its first step.
    EXPECT_FALSE(findLadder(grid, stander, LadderSearch::Down, stander));
}

TEST(GridEdges, ACharacterHalfOverAnEdgeReadsNoCellOfTheNextRow) {
    // In the cell array a read past the right end of a row would land at the start of the next row, and a read
    // before the left end at the end of the previous row. The one Deadly or Water cell of each grid sits exactly
    // there.
    struct Case {
        const char* what;
        CellCode code;
        int row;
        int column;
        int x;  // the Character's columns x .. x+3, rows 0 .. 1
    };
    // With 8 columns, cell (row, column) has the index row * 8 + column. Over the right edge the
    // body reads columns 6..9 of row 1; column 8 would be 1 * 8 + 8 = 16, which is cell (2, 0),
    // and column 9 would be (2, 1). Over the left edge it reads columns -3..0; column -1 would be
    // 8 - 1 = 7, which is cell (0, 7), and column -2 would be (0, 6).
    const Case cases[] = {
        {"Deadly, over the right edge", CellCode::Deadly, 2, 0, 6},
        {"Water, over the right edge", CellCode::Water, 2, 1, 6},
        {"Deadly, over the left edge", CellCode::Deadly, 0, 7, -3},
        {"Water, over the left edge", CellCode::Water, 0, 6, -3},
    };
    for (const Case& c : cases) {
        TileGrid grid(4, 8);
        grid.set(c.row, c.column, c.code);
        const CharacterBody body = bodyAt(c.x, 0, 3, 1);
        EXPECT_FALSE(touchesDeadly(grid, body)) << c.what;
        EXPECT_FALSE(touchesWater(grid, body)) << c.what;
    }

    // Half over the left edge with Empty under the feet inside: the edge still holds the Character up.
    TileGrid open(8, 8);
    // The columns are -1..1, so one foot is outside, where the floor reads Solid, and one floor
    // cell is enough. Moved one column to the right, the same body has three Empty cells under it
    // and falls.
    CharacterBody overLeft = bodyAt(-1, 2, 2, 3);
    EXPECT_FALSE(shouldFall(open, overLeft, NoMover));
    CharacterBody inside = bodyAt(0, 2, 2, 3);
    EXPECT_TRUE(shouldFall(open, inside, NoMover));

    // A ladder run followed left stops at column 0, not at the previous row's end.
    TileGrid ladders = gridOf({"......HH", "HH......", "........", "........", "........", "........"});
    // The window for going up starts at row 1, where the ladder covers columns 0 and 1. Following
    // it left from column 1 has to stop at 0: one step more in the cell array would land on column
    // 7 of row 0, which is Ladder as well, and the run would go on to a negative column.
    CharacterBody climber = bodyAt(1, 2, 1, 3);
    EXPECT_TRUE(findLadder(ladders, climber, LadderSearch::Up, climber));
    EXPECT_EQ(climber.cellX, 0);
}

}  // namespace
}  // namespace blixes
