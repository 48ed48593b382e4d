#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/Picture.h"
#include "data/Result.h"

namespace blixes {

// The longest name in a definition file or the enemy list, so that the longest picture folder and a name fit in a
// path of 260 bytes with its terminator.
inline constexpr std::size_t MaxDefinitionNameLength = 238;

// An .ety definition file: the picture file of each animation of a Character or an enemy kind, in animation order
// (the position in the list is the animation number). The pictures lie in the entity's folder.
struct EntityDefinition {
    std::vector<std::string> animationNames;
    // Whatever follows the last name; the game does not read it.
    std::vector<unsigned char> unread;

    bool operator==(const EntityDefinition&) const = default;
};

// Refusals carry the "Missing The File " message, after which the game shuts down.
Result<EntityDefinition> parseEty(std::span<const unsigned char> bytes, std::string_view fileName);
Result<EntityDefinition> readEty(const std::filesystem::path& path);
std::vector<unsigned char> writeEty(const EntityDefinition& definition);

// The Characters by index: 0 Little Blix, 1 Mr Blix, 2 Zureva.
inline constexpr int CharacterCount = 3;
inline constexpr std::array<const char*, CharacterCount> CharacterDefinitionPaths = {
    "res/characters/baby/Little Blix.ety", "res/characters/red/Mr Blix.ety", "res/characters/brown/Zureva.ety"};
// A Character's pictures come from the folder of its index, wherever its .ety file lies.
inline constexpr std::array<const char*, CharacterCount> CharacterPictureFolders = {
    "res/characters/baby/", "res/characters/red/", "res/characters/brown/"};

// The folder of an enemy kind's pictures: "res/enemies/enemy" + D + "/", where D is the character just before the
// last "/" of the kind's .ety path. Refused (as a broken definition, shutting the game down) when that character is
// not a digit or the path has no "/" at all.
Result<std::string> enemyPictureFolder(std::string_view etyPath);

// The animations of a definition, each read from folder + name up to its last frame. A picture that cannot be
// opened is refused with the "MissingFile" message.
Result<std::vector<Picture>> readAnimations(const EntityDefinition& definition, std::string_view folder);

}  // namespace blixes
