#pragma once

#include "world/TileGrid.h"

namespace blixes {

// How each stage object writes its code over its cells while it exists and clears them when it moves or vanishes.
// The objects' x, y are their top-left cell; their width and height are sizes in cells (a Machine's in pixels).
// Every helper writes with inclusive loops and is cut off at the grid's edges: nothing lands outside the grid.

// A Prop (Target or Empty) or a Block (Wall or Empty): rows y .. y+height and columns x .. x+width, the far row and
// column included, so a Prop of width 3 at column 10 covers columns 10 to 13.
void stampObjectCells(TileGrid& grid, int x, int y, int width, int height, CellCode code);

// Whether a Mover in this state writes MovingTop instead of MoverTop: the shuttling, timed and belt states.
bool moverStateIsMoving(int state);

// A Mover: rows y .. y+height-1 (one row fewer than the other objects) and columns x .. x+width. MoverTop becomes
// MovingTop while the Mover's state is 2, 4, 8 or 9; any other code is written as given.
void stampMoverCells(TileGrid& grid, int x, int y, int width, int height, int state, CellCode code);

// A LadderObject: Ladder over its body, rows y .. y+height, and over the row above it, y-1; LadderTop in row y-2,
// two rows above its top. Columns x .. x+width throughout.
void stampLadderCells(TileGrid& grid, int x, int y, int width, int height);

// A LadderObject clearing its cells: Empty over its body; in the two rows above it Solid, closing the floor it
// stood in, unless it is a travelling ladder (kind 1), whose rows above become Empty.
void unstampLadderCells(TileGrid& grid, int x, int y, int width, int height, int kind);

// A Machine of Stages 10 and 12 (Wall or Empty): rows y .. y + pixelHeight div 10 and columns
// x .. x + pixelWidth div 10.
void stampMachineCells(TileGrid& grid, int x, int y, int pixelWidth, int pixelHeight, CellCode code);

}  // namespace blixes
