#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "resources/interface/Ink.h"
#include "resources/stages/StageMap.h"

namespace blixes::art {

// A set of map cells, such as every Solid cell, to be painted as one shape.
class CellMask {
public:
    CellMask(int cols, int rows) : cols_(cols), rows_(rows), on_(static_cast<std::size_t>(cols) * rows, false) {}
    // The cells of the map that pass the test.
    static CellMask of(const StageMap& map, const std::function<bool(CellCode)>& test);

    int cols() const { return cols_; }
    int rows() const { return rows_; }
    bool at(int column, int row) const {
        if (column < 0 || row < 0 || column >= cols_ || row >= rows_) return false;
        return on_[static_cast<std::size_t>(row) * cols_ + column];
    }
    void set(int column, int row, bool value) {
        if (column < 0 || row < 0 || column >= cols_ || row >= rows_) return;
        on_[static_cast<std::size_t>(row) * cols_ + column] = value;
    }
    bool empty() const;

private:
    int cols_;
    int rows_;
    std::vector<bool> on_;
};

// The outlines of the mask's shapes in pixels (a cell is 10 pixels): closed loops through the cell corners where
// the outline turns, clockwise around the cells of a shape and counter-clockwise around its holes, so that a
// winding fill paints exactly the cells. Shapes that touch only at a corner stay apart.
std::vector<std::vector<Point>> outlinesOf(const CellMask& mask);

// Adds the loops to the path with their corners rounded by at most radius pixels.
void roundedOutlinePath(cairo_t* cr, const std::vector<std::vector<Point>>& loops, double radius);

// The mask's cells as rectangles in cells: runs along each row merged with the same runs below them.
struct CellRect {
    int x1, y1, x2, y2;  // inclusive
};
std::vector<CellRect> rectsOf(const CellMask& mask);

// A repeatable value in [0, 1) for a few integers, so that the same map always paints the same picture.
double hash01(std::int64_t a, std::int64_t b = 0, std::int64_t salt = 0);

}  // namespace blixes::art
