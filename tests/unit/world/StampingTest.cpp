/*
 * Stamps props, blocks, movers, ladders and machines onto small grids, then compares the whole
 * grid with a character map, so a cell written in the wrong place shows up as surely as one left
 * out. In the maps a dot is an empty cell, a tilde is Water, and capital and small M tell MoverTop
 * from MovingTop. The shapes differ in which edge rows they include, and most cases pin exactly
 * that. The last test pushes each shape over the grid's edges.
 */
#include <gtest/gtest.h>

#include "GridMaps.h"
#include "world/Stamping.h"

namespace blixes {
namespace {

using gridtest::gridOf;
using gridtest::mapOf;
using Map = std::vector<std::string>;

TEST(Stamping, PropsAndBlocksIncludeTheFarRowAndColumn) {
    // A Prop of width 3 at column 10 covers columns 10 to 13.
    TileGrid grid(4, 16);
    // The arguments are column, row, width, height and code. Height 1 at row 1 fills rows 1 and 2,
    // because the far row counts just as the far column does.
    stampObjectCells(grid, 10, 1, 3, 1, CellCode::Target);
    EXPECT_EQ(mapOf(grid), (Map{
                               "................",
                               "..........oooo..",
                               "..........oooo..",
                               "................",
                           }));
    // A Block opens by clearing exactly what it wrote.
    stampObjectCells(grid, 10, 1, 3, 1, CellCode::Empty);
    // Comparing with a fresh grid catches any cell that the clearing missed.
    EXPECT_EQ(grid, TileGrid(4, 16));
}

TEST(Stamping, AMoverCoversOneRowFewerThanItsHeight) {
    // A Mover of height 4 at row 20 covers rows 20 to 23, not 24, and columns x to x + width.
    TileGrid grid(26, 8);
    // Width 3 from column 2 gives four cells, columns 2 to 5. The grid has 26 rows, so a fifth row
    // written at 24 would still lie inside it and fail the check.
    stampMoverCells(grid, 2, 20, 3, 4, 1, CellCode::MoverTop);
    for (int row = 0; row < grid.rows(); ++row) {
        const std::string want = row >= 20 && row <= 23 ? "..MMMM.." : "........";
        EXPECT_EQ(mapOf(grid)[static_cast<std::size_t>(row)], want) << "row " << row;
    }
}

TEST(Stamping, AMoverWritesMovingTopWhileItShuttlesIsTimedOrTurnsAsABelt) {
    struct Case {
        int state;
        CellCode code;
        char want;
    };
    // States 2, 4, 8 and 9 turn MoverTop into MovingTop, and the other states listed keep it. The
    // last two rows use moving states with other codes, which must come through unchanged.
    const Case cases[] = {
        {1, CellCode::MoverTop, 'M'}, {2, CellCode::MoverTop, 'm'},  {3, CellCode::MoverTop, 'M'},
        {4, CellCode::MoverTop, 'm'}, {7, CellCode::MoverTop, 'M'},  {8, CellCode::MoverTop, 'm'},
        {9, CellCode::MoverTop, 'm'}, {10, CellCode::MoverTop, 'M'}, {0, CellCode::MoverTop, 'M'},
        {2, CellCode::Empty, '.'},    {9, CellCode::Solid, '#'},  // only MoverTop turns into MovingTop
    };
    for (const Case& c : cases) {
        // The background is Water, so that writing Empty leaves a visible mark. Width 1 covers two
        // columns while height 1 covers just row 0, so row 1 must stay Water.
        TileGrid grid = gridOf({"~~~~", "~~~~"});
        stampMoverCells(grid, 0, 0, 1, 1, c.state, c.code);
        const std::string row0 = std::string(2, c.want) + "~~";
        EXPECT_EQ(mapOf(grid), (Map{row0, "~~~~"})) << "state " << c.state;
        EXPECT_EQ(moverStateIsMoving(c.state), c.state == 2 || c.state == 4 || c.state == 8 || c.state == 9);
    }
}

TEST(Stamping, ALadderReachesOneRowAboveItsBodyAndIsToppedByLadderTop) {
    TileGrid grid(9, 6);
    // With y = 3 and height 4 the Ladder cells run from row 2 to row 7, and the LadderTop lies on
    // row 1. Width 2 from column 1 covers columns 1 to 3.
    stampLadderCells(grid, 1, 3, 2, 4);
    EXPECT_EQ(mapOf(grid), (Map{
                               "......",
                               ".TTT..",  // y - 2
                               ".HHH..",  // y - 1
                               ".HHH..",  // y .. y + height
                               ".HHH..",
                               ".HHH..",
                               ".HHH..",
                               ".HHH..",
                               "......",
                           }));
}

TEST(Stamping, UnstampingAFixedLadderLeavesTwoSolidRowsAboveItATravellingOneLeavesThemEmpty) {
    struct Case {
        int kind;
        char above;
    };
    for (const Case c : {Case{0, '#'}, Case{1, '.'}, Case{2, '#'}}) {
        TileGrid grid = gridOf({"~~~~~", "~~~~~", "~~~~~", "~~~~~", "~~~~~", "~~~~~", "~~~~~"});
        stampLadderCells(grid, 1, 2, 2, 3);
        // Unstamping is not the reverse of stamping: it never brings back the Water that was
        // there. With y = 2 and height 3 it empties rows 2 to 5, then fills rows 0 and 1, which
        // held the LadderTop and the first Ladder row, by kind: Solid for 0 and 2, Empty for 1.
        unstampLadderCells(grid, 1, 2, 2, 3, c.kind);
        const std::string above = "~" + std::string(3, c.above) + "~";
        EXPECT_EQ(mapOf(grid), (Map{above, above, "~...~", "~...~", "~...~", "~...~", "~~~~~"})) << "kind " << c.kind;
    }
}

TEST(Stamping, AMachineCoversItsPixelSizeDividedByTenPlusTheFarRowAndColumn) {
    // 35 x 20 pixels: columns x .. x + 3, rows y .. y + 2.
    TileGrid grid(5, 7);
    // 35 divided by ten drops the remainder and gives 3, so the columns are 2 to 5; 20 gives 2, so
    // the rows are 1 to 3.
    stampMachineCells(grid, 2, 1, 35, 20, CellCode::Wall);
    EXPECT_EQ(mapOf(grid), (Map{
                               ".......",
                               "..WWWW.",
                               "..WWWW.",
                               "..WWWW.",
                               ".......",
                           }));
}

TEST(Stamping, EveryShapeIsCutOffAtTheGridsEdges) {
    // Each object pushed over an edge writes what lies inside and nothing else: a write outside would land in the
    // neighbouring row of the cell array, or beyond it.
    struct Case {
        const char* what;
        // A plain function pointer is enough because none of the lambdas captures anything.
        void (*stamp)(TileGrid&);
        Map want;
    };
    // All cases run on 4 rows by 5 columns. The Block at column -2, row -3 with width 3 and height
    // 4 would span columns -2 to 1 and rows -3 to 1, so just the two by two corner is left.
    const Case cases[] = {
        {"Prop past the bottom right",
         [](TileGrid& g) { stampObjectCells(g, 3, 2, 4, 4, CellCode::Target); },
         {".....", ".....", "...oo", "...oo"}},
        {"Block left of and above the grid",
         [](TileGrid& g) { stampObjectCells(g, -2, -3, 3, 4, CellCode::Wall); },
         {"WW...", "WW...", ".....", "....."}},
        {"Mover past the right edge",
         [](TileGrid& g) { stampMoverCells(g, 3, 1, 5, 2, 2, CellCode::MoverTop); },
         {".....", "...mm", "...mm", "....."}},
        {"Mover past the bottom edge",
         [](TileGrid& g) { stampMoverCells(g, 0, 3, 1, 3, 1, CellCode::MoverTop); },
         {".....", ".....", ".....", "MM..."}},
        {"ladder at the top row: the rows above are dropped",
         [](TileGrid& g) { stampLadderCells(g, 1, 0, 0, 1); },
         {".H...", ".H...", ".....", "....."}},
        {"ladder at row 1: only its LadderTop is dropped",
         [](TileGrid& g) { stampLadderCells(g, 4, 1, 3, 0); },
         {"....H", "....H", ".....", "....."}},
        {"fixed ladder cleared at the top",
         [](TileGrid& g) { unstampLadderCells(g, 0, 1, 0, 5, 0); },
         {"#....", ".....", ".....", "....."}},
        {"Machine past the bottom right",
         [](TileGrid& g) { stampMachineCells(g, 4, 3, 90, 90, CellCode::Wall); },
         {".....", ".....", ".....", "....W"}},
    };
    for (const Case& c : cases) {
        TileGrid grid(4, 5);
        c.stamp(grid);
        EXPECT_EQ(mapOf(grid), c.want) << c.what;
    }
}

}  // namespace
}  // namespace blixes
