#include "world/TileGrid.h"

#include <algorithm>

namespace blixes {

TileGrid::TileGrid(int rows, int cols)
    : rows_(std::max(rows, 0)),
      cols_(std::max(cols, 0)),
      cells_(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(cols_), CellCode::Empty) {}

void TileGrid::fillCells(int x0, int y0, int x1, int y1, CellCode code) {
    // The far edges are inclusive; a rectangle reaching past the margin is cut off there, and one reaching above
    // or left of the grid is cut off at row 0 and column 0.
    const int top = std::max(y0, 0);
    const int bottom = std::min(y1, rows_ - 1);
    const int left = std::max(x0, 0);
    const int right = std::min(x1, cols_ - 1);
    for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right; ++column)
            cells_[indexOf(row, column)] = code;
    }
}

}  // namespace blixes
