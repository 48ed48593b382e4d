/*
 * Turns a definition file into a list of picture names and back, derives an enemy's picture folder
 * from the path of its definition, and loads the named pictures. Parsing gives names only;
 * readAnimations joins them to a folder that the caller must already have. Reading and loading
 * stop at the first error and return it in place of a partial result.
 */
#include "data/EntityDefinition.h"

#include "data/ByteReader.h"
#include "data/ByteWriter.h"
#include "data/FileBytes.h"

namespace blixes {

namespace {

constexpr std::size_t MinNameSize = 4;  // an empty name is its length alone

}  // namespace

Result<EntityDefinition> parseEty(std::span<const unsigned char> bytes, std::string_view fileName) {
    ByteReader in(bytes, std::string(fileName));
    EntityDefinition definition;
    // Every name takes at least its 4-byte length, so 20 bytes after the count allow at most 5
    // names. This bounds the resize before any name is read.
    definition.animationNames.resize(in.readCount("the animation count", MinNameSize));
    for (std::size_t i = 0; i < definition.animationNames.size() && in.ok(); ++i)
        definition.animationNames[i] = in.readName("the name of animation " + std::to_string(i), MaxDefinitionNameLength);
    if (!in.ok()) return corruptFileError(DataFileKind::Definition, fileName, in.error());
    definition.unread = in.readRest();
    return definition;
}

Result<EntityDefinition> readEty(const std::filesystem::path& path) {
    auto bytes = readFileBytes(path, DataFileKind::Definition);
    if (!bytes) return bytes.error();
    return parseEty(*bytes, path.generic_string());
}

std::vector<unsigned char> writeEty(const EntityDefinition& definition) {
    ByteWriter out;
    out.putCount(definition.animationNames.size());
    for (const std::string& name : definition.animationNames) out.putName(name);
    out.putBytes(definition.unread);
    return out.take();
}

Result<std::string> enemyPictureFolder(std::string_view etyPath) {
    std::size_t slash = etyPath.rfind('/');
    // A slash at index 0 is refused too, because no character stands before it to be the digit.
    if (slash == std::string_view::npos || slash == 0)
        return corruptFileError(DataFileKind::Definition, etyPath,
                                std::string(etyPath) + ": an enemy definition must lie in a folder named enemy" +
                                    " and a digit, but the path has no folder");
    char digit = etyPath[slash - 1];
    if (digit < '0' || digit > '9')
        return corruptFileError(DataFileKind::Definition, etyPath,
                                std::string(etyPath) + ": the character before the last \"/\" is '" + digit +
                                    "', not the digit that names the enemy picture folder");
    // Only that one character is used: "res/enemies/enemy3/x.ety" gives "res/enemies/enemy3/", but
    // a folder ending in "enemy12" gives "res/enemies/enemy2/".
    return "res/enemies/enemy" + std::string(1, digit) + "/";
}

Result<std::vector<Picture>> readAnimations(const EntityDefinition& definition, std::string_view folder) {
    std::vector<Picture> pictures;
    pictures.reserve(definition.animationNames.size());
    for (const std::string& name : definition.animationNames) {
        // The name is appended as it stands, so the folder must end with "/".
        const std::string path = std::string(folder) + name;
        auto picture = readThd(path, ThdReading::FramesOnly);
        // One failed picture refuses the whole set. Skipping it would shift the later pictures,
        // whose position is their animation number.
        if (!picture) return picture.error();
        if (auto refused = refuseOversizedStrips(*picture, path)) return *refused;
        pictures.push_back(std::move(*picture));
    }
    return pictures;
}

}  // namespace blixes
