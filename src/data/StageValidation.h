#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/DataError.h"
#include "data/SavedGameFile.h"
#include "data/StageFile.h"

namespace blixes {

// The checks of a stage file that its reader cannot make alone, so that nothing built from it ever writes or reads
// a cell outside the TileGrid (cols + 5 by rows + 5 cells):
// - a grid rectangle has no negative coordinate (one reaching past the right or bottom edge is cut off there);
// - every object has no negative coordinate or size, its far corner is not left of or above its near corner, and
//   every cell it covers or stamps lies in the grid: a Mover's columns x to x + width and rows y to
//   y + height - 1, a LadderObject's two rows above it, a Character's top-left cell;
// - a shuttle (Mover kind 2) and a lift (kind 3) stay in the grid over their whole travel, and so does a travelling
//   LadderObject (kind 1); a LadderObject of any kind but 0 and 1 is refused, as it would climb without bounds;
// - every Enemy's kind has an entry in the enemy list of enemyKindCount kinds.
// The Markers are not checked: only their number is ever used. Gives the first fault in file order, or none.
std::optional<std::string> validateStage(const StageFile& stage, int enemyKindCount);
// The same fault as the refusal of the stage file at path, after which the game shuts down.
std::optional<DataError> validateStage(const StageFile& stage, int enemyKindCount, std::string_view path);

// The same checks of a saved game, over its TileGrid of cols x rows cells, with a Mover's and an Enemy's bounds as
// the cells they are; its grid is stored whole, so there are no rectangles to check.
std::optional<std::string> validateSavedGame(const SavedGame& saved, int enemyKindCount);
std::optional<DataError> validateSavedGame(const SavedGame& saved, int enemyKindCount, std::string_view path);

}  // namespace blixes
