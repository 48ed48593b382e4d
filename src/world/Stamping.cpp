/*
 * Turns an object's position, size and state into inclusive cell rectangles for
 * TileGrid::fillCells; earlier codes are not kept, so clearing writes a chosen code instead of
 * restoring what lay there.
 */
#include "world/Stamping.h"

namespace blixes {

namespace {

constexpr int TravellingLadder = 1;

}  // namespace

void stampObjectCells(TileGrid& grid, int x, int y, int width, int height, CellCode code) {
    grid.fillCells(x, y, x + width, y + height, code);
}

bool moverStateIsMoving(int state) {
    return state == 2 || state == 4 || state == 8 || state == 9;
}

void stampMoverCells(TileGrid& grid, int x, int y, int width, int height, int state, CellCode code) {
    if (code == CellCode::MoverTop && moverStateIsMoving(state)) code = CellCode::MovingTop;
    grid.fillCells(x, y, x + width, y + height - 1, code);
}

// A ladder at y 10 with height 5 gets LadderTop in row 8 and Ladder in rows 9 to 15.
void stampLadderCells(TileGrid& grid, int x, int y, int width, int height) {
    grid.fillCells(x, y, x + width, y + height, CellCode::Ladder);
    grid.fillCells(x, y - 1, x + width, y - 1, CellCode::Ladder);
    grid.fillCells(x, y - 2, x + width, y - 2, CellCode::LadderTop);
}

void unstampLadderCells(TileGrid& grid, int x, int y, int width, int height, int kind) {
    const CellCode above = kind == TravellingLadder ? CellCode::Empty : CellCode::Solid;
    grid.fillCells(x, y, x + width, y + height, CellCode::Empty);
    grid.fillCells(x, y - 2, x + width, y - 1, above);
}

// The divisions round down: a width of 95 pixels gives 9, so columns x to x + 9 are written.
void stampMachineCells(TileGrid& grid, int x, int y, int pixelWidth, int pixelHeight, CellCode code) {
    grid.fillCells(x, y, x + pixelWidth / 10, y + pixelHeight / 10, code);
}

}  // namespace blixes
