/*
 * Turns the three finished Character sheets into files through the ResWriter. Each sheet row adds
 * its file name to an entity definition and its picture to the Character's folder, and the
 * definition is written after the rows.
 */
#include "resources/characters/Characters.h"

#include <set>
#include <string>
#include <string_view>

#include "data/EntityDefinition.h"
#include "resources/characters/LittleBlix.h"
#include "resources/characters/MrBlix.h"
#include "resources/characters/Zureva.h"

namespace blixes {

namespace {

// The game's paths start with "res/"; the writer's root is that folder.
std::string insideRes(std::string_view path) {
    // A path without the prefix passes through whole.
    constexpr std::string_view Root = "res/";
    return std::string(path.substr(path.starts_with(Root) ? Root.size() : 0));
}

void writeSheet(const ResWriter& res, int index, const art::Sheet& sheet) {
    const std::string folder = insideRes(CharacterPictureFolders[static_cast<std::size_t>(index)]);
    EntityDefinition definition;
    std::set<std::string> written;
    for (const art::SheetRow& row : sheet) {
        definition.animationNames.push_back(row.file);
        // Rows may share a file. Each still gets its own entry in animationNames, which keeps the
        // row order, but the picture is written once.
        if (written.insert(row.file).second) res.writePicture(folder + row.file, row.picture);
    }
    res.write(insideRes(CharacterDefinitionPaths[static_cast<std::size_t>(index)]), writeEty(definition));
}

}  // namespace

void buildCharacters(const ResWriter& res) {
    // The index picks both the picture folder and the definition path, so it has to match those
    // arrays' order.
    writeSheet(res, 0, art::littleBlixSheet());
    writeSheet(res, 1, art::mrBlixSheet());
    writeSheet(res, 2, art::zurevaSheet());
}

}  // namespace blixes
