#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace blixes {

// What a TileGrid cell is made of. The Stage file's terrain uses Empty to Water; MoverTop and MovingTop come only
// from Movers. A cell may hold any 32-bit value a Stage file wrote; values without a name here mean nothing to
// any query.
enum class CellCode : std::int32_t {
    Empty = 0,
    Solid = 1,
    Wall = 2,
    Ladder = 3,
    LadderTop = 4,
    Target = 5,
    Deadly = 6,
    Water = 7,
    MoverTop = 8,
    MovingTop = 9,
};

// The collision grid of the loaded Stage: rows x cols cells of 10 x 10 StagePicture pixels, row 0 at the top,
// column 0 at the left. Cell (row r, column c) covers the pixels x = 10c .. 10c+9, y = 10r .. 10r+9.
//
// Nothing is ever read or written outside the grid. A read outside gives the code the reader asks for: cell()
// answers Empty, the reading for "is there a ladder, water, danger, target here"; cellOrSolid() answers Solid,
// the reading for floors, walls and ceilings, so that the grid's edge holds a Character in. A write outside is
// dropped.
class TileGrid {
public:
    // The margin by which a Stage's grid is larger than the size its Stage file gives, to the right and below.
    static constexpr int StageMargin = 5;

    TileGrid() = default;
    // rows x cols cells, all Empty. A negative size counts as 0.
    TileGrid(int rows, int cols);
    // The grid of a Stage whose file gives this size in cells (columns first, as the file stores them): StageMargin
    // more in each direction. The reader of the file bounds the sizes before it asks for a grid.
    static TileGrid forStageSize(int cols, int rows) { return TileGrid(rows + StageMargin, cols + StageMargin); }

    int rows() const { return rows_; }
    int cols() const { return cols_; }
    bool contains(int row, int column) const { return row >= 0 && row < rows_ && column >= 0 && column < cols_; }

    // The code at (row, column); Empty outside the grid.
    CellCode cell(int row, int column) const {
        return contains(row, column) ? cells_[indexOf(row, column)] : CellCode::Empty;
    }
    // The code at (row, column); Solid outside the grid.
    CellCode cellOrSolid(int row, int column) const {
        return contains(row, column) ? cells_[indexOf(row, column)] : CellCode::Solid;
    }
    // Writes one cell; a cell outside the grid is left alone.
    void set(int row, int column, CellCode code) {
        if (contains(row, column)) cells_[indexOf(row, column)] = code;
    }

    // Writes code into rows y0..y1 and columns x0..x1, both ends included, cut off at every edge of the grid. The
    // loader clears a grid with fillCells(0, 0, cols, rows, Empty) and then applies the Stage file's rectangles in
    // file order, so a later rectangle wins where two overlap.
    void fillCells(int x0, int y0, int x1, int y1, CellCode code);

    bool operator==(const TileGrid&) const = default;

private:
    std::size_t indexOf(int row, int column) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_) + static_cast<std::size_t>(column);
    }

    int rows_ = 0;
    int cols_ = 0;
    std::vector<CellCode> cells_;
};

}  // namespace blixes
