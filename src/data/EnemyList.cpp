/*
 * Converts the enemy list between its bytes and an EnemyList: a count, that many length-prefixed
 * names, then whatever is left. readEnemyList loads the file and hands it to parseEnemyList, and
 * writeEnemyList emits the parts in the same order, so the tail survives a round trip.
 */
#include "data/EnemyList.h"

#include "data/ByteReader.h"
#include "data/ByteWriter.h"
#include "data/EntityDefinition.h"
#include "data/FileBytes.h"

namespace blixes {

namespace {

// An empty name still takes its 32-bit length, so each counted name needs at least this much.
constexpr std::size_t MinNameSize = 4;

}  // namespace

Result<EnemyList> parseEnemyList(std::span<const unsigned char> bytes, std::string_view fileName) {
    ByteReader in(bytes, std::string(fileName));
    EnemyList list;
    list.kindNames.resize(in.readCount("the kind count", MinNameSize));
    for (std::size_t i = 0; i < list.kindNames.size() && in.ok(); ++i)
        list.kindNames[i] = in.readName("the name of kind " + std::to_string(i), MaxDefinitionNameLength);
    if (!in.ok()) return corruptFileError(DataFileKind::EnemyList, fileName, in.error());
    list.unread = in.readRest();
    return list;
}

Result<EnemyList> readEnemyList(const std::filesystem::path& path) {
    auto bytes = readFileBytes(path, DataFileKind::EnemyList);
    if (!bytes) return bytes.error();
    return parseEnemyList(*bytes, path.generic_string());
}

std::vector<unsigned char> writeEnemyList(const EnemyList& list) {
    ByteWriter out;
    out.putCount(list.kindNames.size());
    for (const std::string& name : list.kindNames) out.putName(name);
    out.putBytes(list.unread);
    return out.take();
}

}  // namespace blixes
