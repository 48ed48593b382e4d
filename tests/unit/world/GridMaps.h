/*
 * Turns grids into text rows and back, so that a test can write a grid as strings and compare a
 * whole one in a single expectation. gridOf reads characters through codeOf, mapOf writes cells
 * through glyphOf. The two switches have to stay inverse: a cell code added to one needs the same
 * glyph in the other, or a map no longer survives the round trip.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "world/TileGrid.h"

namespace blixes::gridtest {

// Grids drawn as text, one character a cell:
//   .  Empty    #  Solid     W  Wall       H  Ladder    T  LadderTop
//   o  Target   x  Deadly    ~  Water      M  MoverTop  m  MovingTop

inline char glyphOf(CellCode code) {
    switch (code) {
        case CellCode::Empty:
            return '.';
        case CellCode::Solid:
            return '#';
        case CellCode::Wall:
            return 'W';
        case CellCode::Ladder:
            return 'H';
        case CellCode::LadderTop:
            return 'T';
        case CellCode::Target:
            return 'o';
        case CellCode::Deadly:
            return 'x';
        case CellCode::Water:
            return '~';
        case CellCode::MoverTop:
            return 'M';
        case CellCode::MovingTop:
            return 'm';
    }
    // A code without a case shows as '?', which codeOf would read back as Empty.
    return '?';
}

inline CellCode codeOf(char glyph) {
    switch (glyph) {
        case '#':
            return CellCode::Solid;
        case 'W':
            return CellCode::Wall;
        case 'H':
            return CellCode::Ladder;
        case 'T':
            return CellCode::LadderTop;
        case 'o':
            return CellCode::Target;
        case 'x':
            return CellCode::Deadly;
        case '~':
            return CellCode::Water;
        case 'M':
            return CellCode::MoverTop;
        case 'm':
            return CellCode::MovingTop;
        // The dot for Empty lands here together with unlisted characters, so a mistyped glyph
        // gives an Empty cell and no error.
        default:
            return CellCode::Empty;
    }
}

inline TileGrid gridOf(const std::vector<std::string>& map) {
    const int rows = static_cast<int>(map.size());
    // The first row sets the width: a longer row is cut to it, and no row may be shorter. An empty
    // map gives a 0 x 0 grid without touching map[0].
    const int cols = rows == 0 ? 0 : static_cast<int>(map[0].size());
    TileGrid grid(rows, cols);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            grid.set(r, c, codeOf(map[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]));
    return grid;
}

inline std::vector<std::string> mapOf(const TileGrid& grid) {
    std::vector<std::string> map;
    for (int r = 0; r < grid.rows(); ++r) {
        std::string line;
        for (int c = 0; c < grid.cols(); ++c)
            line += glyphOf(grid.cell(r, c));
        map.push_back(line);
    }
    return map;
}

}  // namespace blixes::gridtest
