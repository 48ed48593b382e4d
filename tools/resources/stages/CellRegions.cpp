/*
 * Turns sets of map cells into shapes that can be painted. A CellMask picks the cells; outlinesOf
 * traces their borders into closed pixel loops, which roundedOutlinePath adds to a cairo path,
 * while rectsOf gives the same cells as rectangles. hash01 stands apart and supplies repeatable
 * variation for the painting.
 */
#include "resources/stages/CellRegions.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace blixes::art {

// The mask has the size of the map, so both share the same column and row numbers.
CellMask CellMask::of(const StageMap& map, const std::function<bool(CellCode)>& test) {
    CellMask mask(map.cols, map.rows);
    for (int row = 0; row < map.rows; ++row) {
        for (int column = 0; column < map.cols; ++column)
            mask.set(column, row, test(map.at(column, row)));
    }
    return mask;
}

// Also true for a mask without any cells.
bool CellMask::empty() const {
    return std::none_of(on_.begin(), on_.end(), [](bool b) { return b; });
}

namespace {

// Corners are counted in cells, not pixels. The ordering lets them serve as keys in the multimap
// of edges.
struct Corner {
    int x, y;
    bool operator<(const Corner& o) const { return y != o.y ? y < o.y : x < o.x; }
    bool operator==(const Corner& o) const = default;
};

// One side of one cell, so the direction is a single step along one axis.
struct Edge {
    Corner from, to;
    bool used = false;
    int dx() const { return to.x - from.x; }
    int dy() const { return to.y - from.y; }
};

}  // namespace

// Collects the border edges, chains them end to start into loops, then drops the corners in
// straight runs. A lone cell at 0, 0 gives four edges and the loop (0,0), (10,0), (10,10), (0,10).
// Cells on the rim of the map get an outer edge too, because the mask reads as false outside its
// bounds.
std::vector<std::vector<Point>> outlinesOf(const CellMask& mask) {
    // Every side of a cell that borders a cell outside the mask, directed so that the cell lies on its right
    // (screen coordinates, y downwards): the top from left to right, the right side downwards, and so on.
    std::vector<Edge> edges;
    for (int r = 0; r < mask.rows(); ++r) {
        for (int c = 0; c < mask.cols(); ++c) {
            if (!mask.at(c, r)) continue;
            if (!mask.at(c, r - 1)) edges.push_back(Edge{{c, r}, {c + 1, r}});
            if (!mask.at(c + 1, r)) edges.push_back(Edge{{c + 1, r}, {c + 1, r + 1}});
            if (!mask.at(c, r + 1)) edges.push_back(Edge{{c + 1, r + 1}, {c, r + 1}});
            if (!mask.at(c - 1, r)) edges.push_back(Edge{{c, r + 1}, {c, r}});
        }
    }
    // A multimap, since two edges start at a corner where cells touch only diagonally.
    std::multimap<Corner, std::size_t> starting;
    for (std::size_t i = 0; i < edges.size(); ++i)
        starting.emplace(edges[i].from, i);

    std::vector<std::vector<Point>> loops;
    for (std::size_t first = 0; first < edges.size(); ++first) {
        if (edges[first].used) continue;
        std::vector<Corner> corners;
        std::size_t at = first;
        while (!edges[at].used) {
            Edge& e = edges[at];
            e.used = true;
            corners.push_back(e.from);
            // Where two shapes meet at a corner, turning right keeps each shape's outline its own.
            std::size_t best = edges.size();
            int bestRank = 3;
            auto [lo, hi] = starting.equal_range(e.to);
            for (auto it = lo; it != hi; ++it) {
                const Edge& n = edges[it->second];
                // The loop's first edge stays eligible although it is used, so that the walk can
                // recognise that it has come round.
                if (n.used && it->second != first) continue;
                // Right turn 0, straight on 1, anything else 2; the lowest rank wins. With cells
                // at 0, 0 and 1, 1, the walk comes down to corner 1, 1 and turns right along the
                // first cell's bottom instead of crossing to the second cell.
                int rank = (n.dx() == -e.dy() && n.dy() == e.dx()) ? 0 : (n.dx() == e.dx() && n.dy() == e.dy()) ? 1 : 2;
                if (rank < bestRank) {
                    bestRank = rank;
                    best = it->second;
                }
            }
            if (best == edges.size() || best == first) break;
            at = best;
        }
        // Keep only the corners where the outline turns.
        std::vector<Point> loop;
        const std::size_t n = corners.size();
        for (std::size_t i = 0; i < n; ++i) {
            const Corner& p = corners[(i + n - 1) % n];
            const Corner& c = corners[i];
            const Corner& q = corners[(i + 1) % n];
            // The cross product of the steps in and out is zero when both lie on one line.
            // Neighbours wrap round, so the corner where the walk began is tested as well.
            bool straight = (c.x - p.x) * (q.y - c.y) == (c.y - p.y) * (q.x - c.x);
            if (!straight) loop.push_back(Point{c.x * 10.0, c.y * 10.0});
        }
        // A closed outline of horizontal and vertical sides has at least four corners.
        if (loop.size() >= 4) loops.push_back(std::move(loop));
    }
    return loops;
}

// Neighbouring points of a loop must differ, because along divides by their distance.
void roundedOutlinePath(cairo_t* cr, const std::vector<std::vector<Point>>& loops, double radius) {
    for (const auto& loop : loops) {
        const std::size_t n = loop.size();
        auto along = [](Point from, Point to, double d) {
            double len = std::hypot(to.x - from.x, to.y - from.y);
            return Point{from.x + (to.x - from.x) / len * d, from.y + (to.y - from.y) / len * d};
        };
        cairo_new_sub_path(cr);
        for (std::size_t i = 0; i < n; ++i) {
            Point p = loop[(i + n - 1) % n], c = loop[i], q = loop[(i + 1) % n];
            // Limiting the radius to half of each side stops the curves at its two ends from
            // overlapping: on a 10 pixel side, a radius of 8 becomes 5.
            double r1 = std::min(radius, std::hypot(c.x - p.x, c.y - p.y) / 2);
            double r2 = std::min(radius, std::hypot(q.x - c.x, q.y - c.y) / 2);
            Point a = along(c, p, r1), b = along(c, q, r2);
            if (i == 0) {
                cairo_move_to(cr, a.x, a.y);
            } else {
                cairo_line_to(cr, a.x, a.y);
            }
            // A quarter curve through the corner's neighbourhood.
            cairo_curve_to(cr, a.x + (c.x - a.x) * 0.55, a.y + (c.y - a.y) * 0.55, b.x + (c.x - b.x) * 0.55,
                           b.y + (c.y - b.y) * 0.55, b.x, b.y);
        }
        // Closing also draws the straight side from the last curve back to the first.
        cairo_close_path(cr);
    }
}

// Copies the mask into a temporary map, with Solid standing for any cell that is set, so that
// gridRectsOf can do the merging.
std::vector<CellRect> rectsOf(const CellMask& mask) {
    StageMap map;
    map.cols = mask.cols();
    map.rows = mask.rows();
    map.cells.resize(static_cast<std::size_t>(map.cols) * map.rows, CellCode::Empty);
    for (int r = 0; r < map.rows; ++r) {
        for (int c = 0; c < map.cols; ++c)
            if (mask.at(c, r)) map.cells[static_cast<std::size_t>(r) * map.cols + c] = CellCode::Solid;
    }
    std::vector<CellRect> rects;
    for (const GridRectRecord& g : gridRectsOf(map))
        rects.push_back(CellRect{g.x1, g.y1, g.x2, g.y2});
    return rects;
}

// Each argument has its own multiplier, so swapping a and b normally changes the result. All zeros
// give exactly 0.
double hash01(std::int64_t a, std::int64_t b, std::int64_t salt) {
    std::uint64_t z = static_cast<std::uint64_t>(a) * 0x9E3779B97F4A7C15ull ^
                      static_cast<std::uint64_t>(b) * 0xC2B2AE3D27D4EB4Full ^
                      static_cast<std::uint64_t>(salt) * 0x165667B19E3779F9ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The top 53 bits fit a double exactly, which keeps the result below 1.
    return static_cast<double>(z >> 11) / static_cast<double>(1ull << 53);
}

}  // namespace blixes::art
