/*
 * Reads and writes a file made of one 32-bit word and an opaque tail. Both parts are kept so that
 * writeEntitiesFile can give back the bytes that parseEntitiesFile took.
 */
#include "data/EntitiesFile.h"

#include "data/ByteReader.h"
#include "data/ByteWriter.h"
#include "data/FileBytes.h"

namespace blixes {

Result<EntitiesFile> parseEntitiesFile(std::span<const unsigned char> bytes, std::string_view fileName) {
    ByteReader in(bytes, std::string(fileName));
    EntitiesFile file;
    file.unusedWord = in.readInt32("the first word");
    // Checked before the tail is taken, so a file of 3 bytes is refused.
    if (!in.ok()) return corruptFileError(DataFileKind::Definition, fileName, in.error());
    file.unread = in.readRest();
    return file;
}

Result<EntitiesFile> readEntitiesFile(const std::filesystem::path& path) {
    auto bytes = readFileBytes(path, DataFileKind::Definition);
    if (!bytes) return bytes.error();
    return parseEntitiesFile(*bytes, path.generic_string());
}

std::vector<unsigned char> writeEntitiesFile(const EntitiesFile& file) {
    ByteWriter out;
    out.putInt32(file.unusedWord);
    out.putBytes(file.unread);
    return out.take();
}

}  // namespace blixes
