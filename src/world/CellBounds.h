#pragma once

namespace blixes {

// A rectangle of TileGrid cells, all four bounds included: columns left .. right, rows top .. bottom.
struct CellBounds {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool contains(int column, int row) const {
        return left <= column && column <= right && top <= row && row <= bottom;
    }
    bool operator==(const CellBounds&) const = default;
};

}  // namespace blixes
