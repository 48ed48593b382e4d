/*
 * Checks the cell grid that the stamping code writes to: its size, its row-then-column indexing,
 * how reads and writes outside it behave, and how rectangles are filled. Single cells are
 * addressed as row, column, but fillCells takes x before y and includes both corners. Reads
 * outside give Empty from cell and Solid from cellOrSolid, while writes outside are dropped.
 */
#include <gtest/gtest.h>

#include <climits>

#include "GridMaps.h"
#include "world/TileGrid.h"

namespace blixes {
namespace {

using gridtest::gridOf;
using gridtest::mapOf;

TEST(TileGrid, CodesKeepTheirStageFileValues) {
    // The codes are stored in the Stage files and the saved game as these numbers.
    EXPECT_EQ(static_cast<int>(CellCode::Empty), 0);
    // Renumbering a code would make existing files load as different cells, so each number is
    // pinned on its own.
    EXPECT_EQ(static_cast<int>(CellCode::Solid), 1);
    EXPECT_EQ(static_cast<int>(CellCode::Wall), 2);
    EXPECT_EQ(static_cast<int>(CellCode::Ladder), 3);
    EXPECT_EQ(static_cast<int>(CellCode::LadderTop), 4);
    EXPECT_EQ(static_cast<int>(CellCode::Target), 5);
    EXPECT_EQ(static_cast<int>(CellCode::Deadly), 6);
    EXPECT_EQ(static_cast<int>(CellCode::Water), 7);
    EXPECT_EQ(static_cast<int>(CellCode::MoverTop), 8);
    EXPECT_EQ(static_cast<int>(CellCode::MovingTop), 9);
}

TEST(TileGrid, AStageGridHasAMarginOfFiveRightAndBelowAllEmpty) {
    TileGrid grid = TileGrid::forStageSize(80, 60);
    // The size is given as columns, then rows: 80 + 5 and 60 + 5. The constructor takes them the
    // other way round, rows first.
    EXPECT_EQ(grid.cols(), 85);
    EXPECT_EQ(grid.rows(), 65);
    for (int r = 0; r < grid.rows(); ++r) {
        for (int c = 0; c < grid.cols(); ++c)
            ASSERT_EQ(grid.cell(r, c), CellCode::Empty) << r << "," << c;
    }
}

TEST(TileGrid, CellsAreIndexedByRowThenColumn) {
    TileGrid grid(3, 5);
    grid.set(1, 4, CellCode::Water);
    EXPECT_EQ(mapOf(grid), (std::vector<std::string>{".....", "....~", "....."}));
    EXPECT_EQ(grid.cell(1, 4), CellCode::Water);
    // Row 4 does not exist in a grid of three rows, so this reads Empty. Had the two indices been
    // swapped, it would find the Water.
    EXPECT_EQ(grid.cell(4, 1), CellCode::Empty);
}

TEST(TileGrid, ANegativeSizeGivesAnEmptyGrid) {
    // A negative row count becomes 0 while the column count stays 4, so a grid can have columns
    // and still contain no cell.
    TileGrid grid(-3, 4);
    EXPECT_EQ(grid.rows(), 0);
    EXPECT_EQ(grid.cols(), 4);
    EXPECT_FALSE(grid.contains(0, 0));
    grid.fillCells(0, 0, 10, 10, CellCode::Solid);  // nothing to write, nothing written
    EXPECT_EQ(grid.cellOrSolid(0, 0), CellCode::Solid);
}

TEST(TileGrid, OutsideReadsEmptyOrSolidAsAskedAtAllFourEdges) {
    // A grid full of Water: a read that strayed into a neighbouring row would see Water.
    TileGrid grid(4, 6);
    // The far corner is column 5, row 3, the last cell of the grid, so every cell becomes Water.
    grid.fillCells(0, 0, 5, 3, CellCode::Water);
    struct Case {
        const char* edge;
        int row;
        int column;
    };
    // Two of these would hit a real cell if row and column were turned into an offset unchecked:
    // (2, 6) gives 2 * 6 + 6 = 18, which is cell (3, 0), and (2, -1) gives 11, which is (1, 5).
    // The extremes would overflow in that sum, so the check has to come first.
    const Case cases[] = {
        {"above", -1, 2},       {"left", 2, -1},       {"right", 2, 6},        {"below", 4, 2},
        {"above left", -1, -1}, {"below right", 4, 6}, {"far away", -50, 900}, {"extremes", INT_MIN, INT_MAX},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(grid.contains(c.row, c.column)) << c.edge;
        EXPECT_EQ(grid.cell(c.row, c.column), CellCode::Empty) << c.edge;
        EXPECT_EQ(grid.cellOrSolid(c.row, c.column), CellCode::Solid) << c.edge;
    }
    EXPECT_EQ(grid.cellOrSolid(3, 5), CellCode::Water);  // the last cell inside reads as it is
    EXPECT_EQ(grid.cell(0, 0), CellCode::Water);
}

TEST(TileGrid, AWriteOutsideIsDropped) {
    TileGrid grid(3, 3);
    const TileGrid before = grid;
    // Spelling out the first pair fixes the element type for the braces after it. (0, 3) and (1,
    // 3) matter most: as plain offsets 3 and 6 they would be the first cells of the next rows.
    for (auto [row, column] : {std::pair{-1, 0}, {0, -1}, {3, 0}, {0, 3}, {1, 3}, {3, 1}})
        grid.set(row, column, CellCode::Solid);
    EXPECT_EQ(grid, before);
}

TEST(TileGrid, FillCellsIncludesTheFarRowAndColumn) {
    TileGrid grid(5, 7);
    grid.fillCells(1, 2, 4, 3, CellCode::Solid);
    EXPECT_EQ(mapOf(grid), (std::vector<std::string>{
                               ".......",
                               ".......",
                               ".####..",
                               ".####..",
                               ".......",
                           }));
}

TEST(TileGrid, FillCellsIsCutOffAtEveryEdge) {
    struct Case {
        const char* what;
        // Both corners are inclusive, and a far corner lying before the near one fills nothing.
        int x0, y0, x1, y1;
        std::vector<std::string> want;
    };
    // The corners must be cut to the grid before the loops start. Counting up to and including
    // INT_MAX would never end properly, since the counter overflows.
    const Case cases[] = {
        {"past the right edge", 3, 1, 40, 1, {".....", "...##", ".....", "....."}},
        {"past the bottom edge", 1, 2, 1, 99, {".....", ".....", ".#...", ".#..."}},
        {"past the bottom right corner", 4, 3, 5, 4, {".....", ".....", ".....", "....#"}},
        {"above the top", 0, -3, 0, 0, {"#....", ".....", ".....", "....."}},
        {"left of the left edge", -2, 1, 1, 1, {".....", "##...", ".....", "....."}},
        {"the loader's clear, one past each edge", 0, 0, 5, 4, {"#####", "#####", "#####", "#####"}},
        {"wholly right of the grid", 5, 0, 9, 3, {".....", ".....", ".....", "....."}},
        {"wholly below the grid", 0, 4, 4, 8, {".....", ".....", ".....", "....."}},
        {"far corner before near corner", 3, 2, 1, 1, {".....", ".....", ".....", "....."}},
        {"the extremes of int", INT_MIN, INT_MIN, INT_MAX, INT_MAX, {"#####", "#####", "#####", "#####"}},
    };
    for (const Case& c : cases) {
        TileGrid grid(4, 5);
        grid.fillCells(c.x0, c.y0, c.x1, c.y1, CellCode::Solid);
        EXPECT_EQ(mapOf(grid), c.want) << c.what;
    }
}

TEST(TileGrid, TheLoadersClearThenRectanglesInFileOrderLaterOnTop) {
    TileGrid grid = gridOf({"#####", "#~~~#", "#####"});
    // The far corner is passed as cols and rows, one past the last cell each way, and relies on
    // fillCells cutting it off.
    grid.fillCells(0, 0, grid.cols(), grid.rows(), CellCode::Empty);
    EXPECT_EQ(mapOf(grid), (std::vector<std::string>{".....", ".....", "....."}));
    // Row 2 shows the order: Solid fills columns 0 to 4, Water replaces 1 to 3, and Ladder
    // replaces 2, which leaves #~H~#.
    grid.fillCells(0, 2, 4, 2, CellCode::Solid);
    grid.fillCells(1, 1, 3, 2, CellCode::Water);
    grid.fillCells(2, 0, 2, 2, CellCode::Ladder);
    EXPECT_EQ(mapOf(grid), (std::vector<std::string>{"..H..", ".~H~.", "#~H~#"}));
}

TEST(TileGrid, KeepsCodesWithoutAName) {
    // A Stage file may hold any number in a cell; it is kept as it is and matches no named code.
    TileGrid grid(1, 1);
    // The cast skips any check against the named codes, and neither set nor cell may turn the
    // number into Empty.
    grid.set(0, 0, static_cast<CellCode>(42));
    EXPECT_EQ(static_cast<int>(grid.cell(0, 0)), 42);
}

}  // namespace
}  // namespace blixes
