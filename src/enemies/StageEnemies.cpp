/*
 * Builds a stage's enemies from their records and manages the sprite sheets they share. Placement
 * loads a kind's sheet when it is first needed and gives each Enemy a pointer into kinds; release
 * goes back through those pointers. The loaded flag on the sheet is the only record of use, as no
 * users are counted.
 */
#include "enemies/StageEnemies.h"

#include <string>

#include "data/EnemyList.h"
#include "data/EntityDefinition.h"

namespace blixes {

std::optional<DataError> ensureEnemyKindSheet(std::vector<SpriteSheet>& kinds, int kind) {
    if (kind < 0 || static_cast<std::size_t>(kind) >= kinds.size()) {
        return corruptFileError(DataFileKind::EnemyList, EnemyList::FileName,
                                std::string(EnemyList::FileName) + ": an Enemy is of kind " + std::to_string(kind) +
                                    ", but the list has " + std::to_string(kinds.size()) + " kinds");
    }
    SpriteSheet& sheet = kinds[static_cast<std::size_t>(kind)];
    if (sheet.loaded) return std::nullopt;
    auto folder = enemyPictureFolder(sheet.etyPath);
    if (!folder) return folder.error();
    return ensureSpriteSheet(sheet, *folder);
}

Result<std::vector<Enemy>> placeEnemies(std::span<const EnemyRecord> records, int stageNumber,
                                        std::vector<SpriteSheet>& kinds, GameRandom& random) {
    // Remembers which sheets were there before, so that a refusal leaves those loaded.
    std::vector<bool> loadedBefore;
    loadedBefore.reserve(kinds.size());
    for (const SpriteSheet& sheet : kinds)
        loadedBefore.push_back(sheet.loaded);

    std::vector<Enemy> enemies(records.size());
    // The test comes before the decrement: three records give slots 2, 1 and 0, and an empty span
    // gives none, without the unsigned index wrapping in the body.
    for (std::size_t slot = records.size(); slot-- > 0;) {
        const EnemyRecord& record = records[slot];
        if (auto refused = ensureEnemyKindSheet(kinds, record.kind)) {
            for (std::size_t k = 0; k < kinds.size(); ++k)
                if (!loadedBefore[k]) kinds[k].release();
            return *refused;
        }
        enemies[slot] =
            Enemy(record, stageNumber, static_cast<int>(slot), &kinds[static_cast<std::size_t>(record.kind)], random);
    }
    return enemies;
}

void releaseEnemies(std::vector<Enemy>& enemies) {
    for (Enemy& enemy : enemies)
        if (enemy.sheet != nullptr && enemy.sheet->loaded) enemy.sheet->release();
    enemies.clear();
}

}  // namespace blixes
