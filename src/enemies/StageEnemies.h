#pragma once

#include <optional>
#include <span>
#include <vector>

#include "data/DataError.h"
#include "data/Result.h"
#include "data/StageFile.h"
#include "drawing/SpriteSheet.h"
#include "platform/Random.h"
#include "world/Enemy.h"

namespace blixes {

// Loads the SpriteSheet of an EnemyKind, with the pictures of the folder its .ety path names (enemyPictureFolder),
// unless its strips exist already. kinds is the enemy list's sheets, one per kind. A kind with no entry in the list
// is refused, as is a missing or broken definition or picture.
std::optional<DataError> ensureEnemyKindSheet(std::vector<SpriteSheet>& kinds, int kind);

// The Stage's Enemies, by slot: records are in index order, as the stage file reader gives them, so records[s] is
// the Enemy of slot s (the file's first record holds the highest slot). They are built in file order, highest slot
// first, each kind's sheet being loaded as the first Enemy of the kind is placed. The Enemies point into kinds,
// which must keep its size until they are released. On a refusal the sheets loaded here are released again.
Result<std::vector<Enemy>> placeEnemies(std::span<const EnemyRecord> records, int stageNumber,
                                        std::vector<SpriteSheet>& kinds, GameRandom& random);

// The Stage's unloading of its Enemies: in slot order, the sheet of each Enemy's kind is released if it is still
// loaded, so a sheet shared by several Enemies is released once and loaded again by the next Stage that needs it;
// then the list is emptied. Dead Enemies stay in their slots until this point.
void releaseEnemies(std::vector<Enemy>& enemies);

}  // namespace blixes
