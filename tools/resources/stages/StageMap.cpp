/*
 * Converts a Stage's text map to cell codes and the cell codes to the rectangles stored in the
 * stage file. parseStageMap looks each character up in one table and fills a StageMap row by row,
 * refusing uneven lines, so that cells holds exactly cols times rows entries. gridRectsOf then
 * sweeps that map from the top and joins equal runs of neighbouring rows into rectangles.
 */
#include "resources/stages/StageMap.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace blixes {
namespace {

struct MapCharacter {
    char c;
    CellCode code;
};

// Each character and each code stands here once, so the two lookups undo each other. A second
// entry for a code would never be written back by mapCharacterOf, which takes the first match.
constexpr std::array<MapCharacter, 10> MapCharacters = {{
    {'.', CellCode::Empty},
    {'#', CellCode::Solid},
    {'|', CellCode::Wall},
    {'H', CellCode::Ladder},
    {'=', CellCode::LadderTop},
    {'T', CellCode::Target},
    {'^', CellCode::Deadly},
    {'~', CellCode::Water},
    {'M', CellCode::MoverTop},
    {'m', CellCode::MovingTop},
}};

std::string describe(char c) {
    // Spaces, control characters and bytes beyond ASCII are shown by number. The cast keeps those
    // beyond ASCII positive, so byte 0xC3 reads as 195 and not as -61.
    if (c >= 0x21 && c <= 0x7e) return std::string("'") + c + "'";
    return "byte " + std::to_string(static_cast<unsigned char>(c));
}

}  // namespace

std::optional<CellCode> cellCodeOf(char c) {
    for (const MapCharacter& m : MapCharacters)
        if (m.c == c) return m.code;
    return std::nullopt;
}

char mapCharacterOf(CellCode code) {
    for (const MapCharacter& m : MapCharacters)
        if (m.code == code) return m.c;
    return '?';
}

StageMap parseStageMap(std::string_view text, std::string_view fileName) {
    const std::string file(fileName);
    StageMap map;
    int line = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view row = text.substr(at, end - at);
        if (!row.empty() && row.back() == '\r') row.remove_suffix(1);
        // After a last line without a break this passes the end of the text and stops the loop. A
        // closing line break adds no row, but a blank line after it is a row of width 0 and is
        // refused.
        at = end + 1;
        ++line;
        const int width = static_cast<int>(row.size());
        if (line == 1) {
            if (width == 0) throw std::runtime_error(file + ": line 1 is empty; the map needs at least one cell");
            map.cols = width;
        } else if (width != map.cols) {
            throw std::runtime_error(file + ": line " + std::to_string(line) + " has " + std::to_string(width) +
                                     " cells, line 1 has " + std::to_string(map.cols));
        }
        for (int column = 0; column < width; ++column) {
            auto code = cellCodeOf(row[static_cast<std::size_t>(column)]);
            if (!code) {
                throw std::runtime_error(file + ": line " + std::to_string(line) + ", column " +
                                         std::to_string(column + 1) + ": " +
                                         describe(row[static_cast<std::size_t>(column)]) + " stands for no cell code");
            }
            map.cells.push_back(*code);
        }
        ++map.rows;
    }
    if (map.rows == 0) throw std::runtime_error(file + ": the map has no lines");
    return map;
}

std::vector<GridRectRecord> gridRectsOf(const StageMap& map) {
    std::vector<GridRectRecord> done;
    std::vector<GridRectRecord> open;  // rectangles that reach the previous row
    for (int row = 0; row < map.rows; ++row) {
        std::vector<GridRectRecord> next;
        for (int column = 0; column < map.cols;) {
            const CellCode code = map.at(column, row);
            int end = column;
            while (end + 1 < map.cols && map.at(end + 1, row) == code)
                ++end;
            if (code != CellCode::Empty) {
                // A run extends a rectangle only if both ends and the code agree. With "##." above
                // "##=", the Solid run grows to rows 0 to 1, while the LadderTop cell starts its
                // own rectangle.
                auto same = std::find_if(open.begin(), open.end(), [&](const GridRectRecord& r) {
                    return r.x1 == column && r.x2 == end && r.code == static_cast<std::int32_t>(code);
                });
                if (same != open.end()) {
                    GridRectRecord grown = *same;
                    grown.y2 = row;
                    open.erase(same);
                    next.push_back(grown);
                } else {
                    next.push_back(GridRectRecord{column, row, end, row, static_cast<std::int32_t>(code)});
                }
            }
            column = end + 1;
        }
        // Rectangles that grew were taken out of open, so those still in it ended on the previous
        // row.
        done.insert(done.end(), open.begin(), open.end());
        open = std::move(next);
    }
    done.insert(done.end(), open.begin(), open.end());
    // Rectangles are finished in order of their last row, so they must be sorted by their first.
    // No two share a top-left cell, which leaves no ties.
    std::sort(done.begin(), done.end(), [](const GridRectRecord& a, const GridRectRecord& b) {
        return a.y1 != b.y1 ? a.y1 < b.y1 : a.x1 < b.x1;
    });
    return done;
}

}  // namespace blixes
