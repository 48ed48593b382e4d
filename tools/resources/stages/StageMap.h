#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "data/StageFile.h"
#include "world/TileGrid.h"

namespace blixes {

// The ASCII map of a Stage's terrain, map.txt: one line per row from the top, one character per cell, every line
// as long as the first. The characters are those of cellCodeOf; the Stage is as many cells wide as a line and as
// high as there are lines.
struct StageMap {
    int cols = 0;
    int rows = 0;
    std::vector<CellCode> cells;  // row by row from the top

    CellCode at(int column, int row) const {
        if (column < 0 || row < 0 || column >= cols || row >= rows) return CellCode::Empty;
        return cells[static_cast<std::size_t>(row) * static_cast<std::size_t>(cols) + static_cast<std::size_t>(column)];
    }
    bool contains(int column, int row) const { return column >= 0 && row >= 0 && column < cols && row < rows; }
};

// The cell code a map character stands for, or none for a character the map does not use.
std::optional<CellCode> cellCodeOf(char c);
// The character that stands for a cell code.
char mapCharacterOf(CellCode code);

// Reads the text of map.txt; throws std::runtime_error naming the file, the line and the fault (an unknown
// character, a line of another length, no lines at all). A last line without its line break is read as well.
StageMap parseStageMap(std::string_view text, std::string_view fileName);

// The grid rectangles of the stage file that rebuild the map's terrain on an Empty TileGrid: each run of one
// code along a row, merged with the same run of the rows below it. They never overlap, and they are ordered by
// their top row, then their left column, so the same map always gives the same file.
std::vector<GridRectRecord> gridRectsOf(const StageMap& map);

}  // namespace blixes
