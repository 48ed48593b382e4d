#include "resources/enemies/Enemies.h"

#include <array>
#include <stdexcept>
#include <string>

#include "data/EnemyList.h"
#include "data/EntitiesFile.h"
#include "data/EntityDefinition.h"
#include "resources/enemies/EnemyKinds.h"

namespace blixes {
namespace {

// Kind by kind: beetle guard, green goblin, purple goblin, snapping plant, horned walker, roller, seed lobber,
// stomper.
constexpr std::array<EnemyBodySize, EnemyKindCount> BodySizes = {{
    {4, 5},  // 50 x 60
    {3, 6},  // 40 x 70
    {3, 6},  // 40 x 70
    {3, 4},  // 40 x 50
    {5, 5},  // 60 x 60
    {3, 3},  // 40 x 40
    {3, 4},  // 40 x 50
    {6, 8},  // 70 x 90
}};

const GoblinTribe GreenTribe{{0.47, 0.72, 0.30}, {0.62, 0.40, 0.24}, {0.78, 0.28, 0.26}, {0.62, 0.58, 0.54}, false};
const GoblinTribe PurpleTribe{{0.64, 0.46, 0.72}, {0.20, 0.52, 0.56}, {0.96, 0.62, 0.20}, {0.44, 0.80, 0.36}, true};

std::vector<EnemyStrip> drawKind(int kind) {
    const EnemyBodySize size = enemyBodySize(kind);
    switch (kind) {
        case 0:
            return drawBeetleGuard(size);
        case 1:
            return drawGoblin(size, GreenTribe);
        case 2:
            return drawGoblin(size, PurpleTribe);
        case 3:
            return drawSnapPlant(size);
        case 4:
            return drawHornedWalker(size);
        case 5:
            return drawRoller(size);
        case 6:
            return drawSeedLobber(size);
        case 7:
            return drawStomper(size);
    }
    throw std::logic_error("no enemy kind " + std::to_string(kind));
}

}  // namespace

EnemyBodySize enemyBodySize(int kind) {
    return BodySizes.at(static_cast<std::size_t>(kind));
}

void buildEnemies(const ResWriter& res) {
    EnemyList list;
    for (int kind = 0; kind < EnemyKindCount; ++kind) {
        // The digit before the last "/" names the picture folder, so each kind keeps to its own enemyK folder.
        const std::string folder = "enemy" + std::to_string(kind);
        const std::string ety = folder + "/" + folder + ".ety";
        list.kindNames.push_back(ety);
        EntityDefinition definition;
        for (EnemyStrip& strip : drawKind(kind)) {
            res.writePicture("enemies/" + folder + "/" + strip.fileName, strip.picture);
            definition.animationNames.push_back(strip.fileName);
        }
        res.write("enemies/" + ety, writeEty(definition));
    }
    res.write("enemies/Enemies.emy", writeEnemyList(list));
    res.write("Entities.vnt", writeEntitiesFile(EntitiesFile{}));
}

}  // namespace blixes
