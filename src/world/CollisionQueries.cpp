/*
 * Answers what a Character's body can do next by reading the TileGrid cells around it: step aside,
 * fall, climb, rise, or be hurt by what it touches. Where the body's flags matter they are tested
 * first, then a row, column or block of cells is scanned for the codes that decide. Most queries
 * only read; shouldFall counts the fall in the body, and findLadder moves the body onto the ladder
 * or marks the current Character as blocked.
 */
#include "world/CollisionQueries.h"

namespace blixes {

namespace {

constexpr int LiftInMotion = 3;

bool isLadder(CellCode code) {
    return code == CellCode::Ladder || code == CellCode::LadderTop;
}

// The far column is part of the body: cellX 5 and cellW 2 cover columns 5, 6 and 7.
int rightColumn(const CharacterBody& body) {
    return body.cellX + body.cellW;
}
int bottomRow(const CharacterBody& body) {
    return body.cellY + body.cellH;
}

}  // namespace

bool canStepSideways(const TileGrid& grid, const CharacterBody& body, bool toRight) {
    const int column = toRight ? rightColumn(body) + 1 : body.cellX - 1;
    for (int row = body.cellY; row <= bottomRow(body); ++row) {
        const CellCode code = grid.cellOrSolid(row, column);
        if (code == CellCode::Solid || code == CellCode::Wall || code == CellCode::MoverTop) return false;
    }
    return true;
}

bool shouldFall(const TileGrid& grid, CharacterBody& body, const RiddenMover& mover) {
    // Death ends the hold on a ladder, so a dead climber goes on to the tests below.
    if (body.climbing && !body.dead) return false;
    if (body.index == LittleBlixIndex && body.rising) return false;
    if (body.surfing || body.steering || body.ridingSurf) return false;
    if (body.hurt && !body.recovering) return false;
    if (body.onMover && mover.state == LiftInMotion) return false;

    const int feet = bottomRow(body) + 1;
    for (int column = body.cellX; column <= rightColumn(body); ++column) {
        const CellCode code = grid.cellOrSolid(feet, column);
        // One supporting cell under any column is enough to stand. The false result leaves falling
        // and fallTicks as they were, so ending a fall is up to the caller.
        if (code == CellCode::Solid || code == CellCode::LadderTop || code == CellCode::MoverTop ||
            code == CellCode::MovingTop)
            return false;
    }

    const bool parachute = body.index == MrBlixIndex && body.headUp;
    body.falling = true;
    // Mr Blix with headUp falls with the count held at 0; any other hurt body falls with the count
    // it had.
    if (!body.hurt && !parachute) ++body.fallTicks;
    if (parachute) body.fallTicks = 0;
    return true;
}

bool touchesDeadly(const TileGrid& grid, const CharacterBody& body) {
    if (body.dead || body.climbing) return false;
    if (body.index == LittleBlixIndex && body.rising) return false;
    for (int column = body.cellX; column <= rightColumn(body); ++column)
        if (grid.cell(bottomRow(body), column) == CellCode::Deadly) return true;
    return false;
}

bool rowIsFree(const TileGrid& grid, const CharacterBody& body, RowDirection direction) {
    const bool down = direction == RowDirection::Down;
    const int row = down ? bottomRow(body) + 1 : body.cellY - 1;
    for (int column = body.cellX; column <= rightColumn(body); ++column) {
        const CellCode code = grid.cellOrSolid(row, column);
        if (code == CellCode::Solid || code == CellCode::MoverTop) return false;
        if (down && code == CellCode::MovingTop) return false;
    }
    return true;
}

bool findLadder(const TileGrid& grid, CharacterBody& body, LadderSearch mode, CharacterBody& current) {
    int top = body.cellY;
    int bottom = bottomRow(body);

    if (mode == LadderSearch::Down) {
        // Is there a ladder below the feet? A ladder cell anywhere in the row decides for it, even right of ground.
        bool ladderBelow = true;
        const int feet = bottomRow(body) + 1;
        for (int column = body.cellX; column <= rightColumn(body); ++column) {
            const CellCode code = grid.cellOrSolid(feet, column);
            if (isLadder(code)) {
                ladderBelow = true;
                break;
            }
            // A row with neither ground nor ladder leaves this true, and the search goes on.
            if (code == CellCode::Solid || code == CellCode::MovingTop) ladderBelow = false;
        }
        if (!ladderBelow) return false;
        // With cellY 10 and cellH 5 this scans rows 13..16, from three below the head row to the
        // one under the feet; the Up search takes 9..14.
        top = body.cellY + 3;
        bottom = bottomRow(body) + 1;
    } else {
        top = body.cellY - 1;
        bottom = bottomRow(body) - 1;
    }

    // cols() is one past the last column and so stands for no ladder found.
    int best = grid.cols();
    for (int row = top; row <= bottom; ++row) {
        for (int column = body.cellX; column <= rightColumn(body); ++column) {
            if (mode == LadderSearch::Up && current.climbing && grid.cellOrSolid(row, column) == CellCode::Solid) {
                // Nothing of body has changed yet, so a Solid cell ends the search even when a
                // ladder was seen in an earlier cell.
                current.climbBlocked = true;
                return false;
            }
            if (column < best && isLadder(grid.cell(row, column))) {
                int first = column;
                while (isLadder(grid.cell(row, first - 1)))
                    --first;
                best = first;
            }
        }
    }
    if (best == grid.cols()) return false;

    // Uses the old cellX, so it comes first: going from column 8 to 6 moves screenX by -20.
    body.screenX += (best - body.cellX) * 10;
    body.cellX = best;
    return true;
}

bool roomToRise(const TileGrid& grid, const CharacterBody& littleBlix) {
    if (littleBlix.hurt) return false;
    if (littleBlix.cellY < 0 || littleBlix.cellX < 0 || littleBlix.cellX >= grid.cols()) return false;
    for (int row = littleBlix.cellY; row <= bottomRow(littleBlix); ++row) {
        for (int column = littleBlix.cellX; column <= rightColumn(littleBlix); ++column) {
            const CellCode code = grid.cellOrSolid(row, column);
            if (code == CellCode::Solid || code == CellCode::Wall) return false;
        }
    }
    return true;
}

bool touchesWater(const TileGrid& grid, const CharacterBody& body) {
    // Any rising body is exempt here; in touchesDeadly only Little Blix is.
    if (body.dead || body.climbing || body.rising) return false;
    for (int column = body.cellX; column <= rightColumn(body); ++column)
        if (grid.cell(bottomRow(body), column) == CellCode::Water) return true;
    return false;
}

bool crushedUnderCeiling(const TileGrid& grid, const CharacterBody& body, const RiddenMover& mover) {
    if (body.moverIndex == -1 || mover.state != LiftInMotion || mover.travelDirection != -1) return false;
    for (int column = body.cellX; column < rightColumn(body); ++column) {
        // Reads the head row itself, not the one above, so the head must already be in the
        // blocking cell.
        const CellCode code = grid.cellOrSolid(body.cellY, column);
        if (code == CellCode::Solid || code == CellCode::MoverTop || code == CellCode::Deadly) return true;
    }
    return false;
}

}  // namespace blixes
