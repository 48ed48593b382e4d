#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

#include "data/Result.h"

namespace blixes {

// res/Entities.vnt: it must be there when the game starts, which reads its first 4 bytes and uses nothing of them.
struct EntitiesFile {
    static constexpr const char* FileName = "res/Entities.vnt";

    std::int32_t unusedWord = 0;
    // Whatever follows the first word; the game does not read it.
    std::vector<unsigned char> unread;

    bool operator==(const EntitiesFile&) const = default;
};

// A file shorter than the one word is refused. Refusals carry the "Missing The File " message, after which the game
// shuts down.
Result<EntitiesFile> parseEntitiesFile(std::span<const unsigned char> bytes, std::string_view fileName);
Result<EntitiesFile> readEntitiesFile(const std::filesystem::path& path = EntitiesFile::FileName);
std::vector<unsigned char> writeEntitiesFile(const EntitiesFile& file);

}  // namespace blixes
