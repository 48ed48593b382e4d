#pragma once

#include "world/CharacterBody.h"
#include "world/TileGrid.h"

namespace blixes {

// The Characters' collision queries: every decision to stand, walk, climb, fall, drown or die is read from the
// TileGrid cells around a CellRect here. "The columns" means cellX .. cellX+cellW unless a query says otherwise;
// a scan succeeds at the first matching cell.
//
// Cells outside the grid: a query that asks whether something holds the Character back or up (a wall, a floor,
// a ceiling) reads them as Solid; a query that asks whether something is there (a ladder, Water, a Deadly cell)
// reads them as Empty. Query by query:
//   canStepSideways       the tested column: Solid (the edge is a wall)
//   shouldFall            the row under the feet: Solid (the edge is a floor)
//   touchesDeadly         the bottom row: Empty
//   rowIsFree             the row above the head or under the feet: Solid (the edge is a ceiling or a floor)
//   findLadder            ladder cells: Empty. The row under the feet of the downward pre-scan: Solid. The upward
//                         window, for the climbing Character's Solid test: Solid (the edge is a ceiling)
//   roomToRise            the whole CellRect: Solid
//   touchesWater          the bottom row: Empty
//   crushedUnderCeiling   the head row: Solid (the edge crushes like a ceiling)

// Which way findLadder looks: down from the feet (climbing down) or up past the head (climbing up).
enum class LadderSearch { Down = 2, Up = 3 };
// The row rowIsFree tests: the row above the head or the row under the feet.
enum class RowDirection { Up = -1, Down = 1 };

// Whether the Character can take one column sideways: false when the column beside it (right of its right column,
// or left of its left column) holds Solid, Wall or MoverTop in any of its rows.
bool canStepSideways(const TileGrid& grid, const CharacterBody& body, bool toRight);

// The per-tick fall test. False at once for a Character that is climbing (and alive), Little Blix rising, a
// Character surfing, steering, riding on the surfing Mr Blix, hurt and not yet recovering, or standing on a lift in
// motion (onMover, the Mover's state 3). Otherwise false when the row under the feet holds Solid, LadderTop,
// MoverTop or MovingTop. Else the Character falls: `falling` is set, `fallTicks` counts one more row unless it is
// hurt or is Mr Blix with his head up, and Mr Blix with his head up has `fallTicks` 0 (he can fall any distance).
bool shouldFall(const TileGrid& grid, CharacterBody& body, const RiddenMover& mover);

// A Deadly cell in the bottom row (not the row under the feet) kills; never a dead or climbing Character, nor
// Little Blix while she rises.
bool touchesDeadly(const TileGrid& grid, const CharacterBody& body);

// Whether the row above the head (Up) or under the feet (Down) is free over the columns: not when it holds Solid or
// MoverTop, nor MovingTop when looking down (a shuttle can be passed through upward).
bool rowIsFree(const TileGrid& grid, const CharacterBody& body, RowDirection direction);

// Finds a ladder overlapping the Character and puts the Character on its left edge: `cellX` becomes the ladder's
// leftmost column and `screenX` moves 10 pixels per column with it (the Camera does not move).
// Down first checks the row under the feet from left to right: a Ladder or LadderTop cell there means a ladder
// below; a Solid or MovingTop cell means none, unless a ladder cell further right follows; a row with neither
// means a ladder below. With no ladder below the answer is false. The window then is rows cellY+3 .. cellY+cellH+1.
// Up looks at rows cellY-1 .. cellY+cellH-1; there, a Solid cell met while the current Character is climbing sets
// that Character's `climbBlocked` and ends the search with false. `current` is the current Character and may be
// `body` itself.
// Without a ladder cell in the window the answer is false and nothing changes.
bool findLadder(const TileGrid& grid, CharacterBody& body, LadderSearch mode, CharacterBody& current);

// Whether Little Blix has room where her CellRect is now: false when she is hurt, when her cellX or cellY is
// negative or her cellX not below the grid's cols, or when any cell of her CellRect is Solid or Wall.
bool roomToRise(const TileGrid& grid, const CharacterBody& littleBlix);

// A Water cell in the bottom row; never for a dead, climbing or rising Character.
bool touchesWater(const TileGrid& grid, const CharacterBody& body);

// Whether a lift carrying the Character upward presses its head into the ceiling: only with a `moverIndex` whose
// Mover is in state 3 going up (-1). True when the head row holds Solid, MoverTop or Deadly over columns
// cellX .. cellX+cellW-1 (the rightmost column is not tested).
bool crushedUnderCeiling(const TileGrid& grid, const CharacterBody& body, const RiddenMover& mover);

}  // namespace blixes
