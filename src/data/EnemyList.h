#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/Result.h"

namespace blixes {

// res/enemies/Enemies.emy: the enemy kinds in kind order, each named by the path of its .ety file relative to
// res/enemies/.
struct EnemyList {
    static constexpr const char* FileName = "res/enemies/Enemies.emy";
    static constexpr const char* Folder = "res/enemies/";

    std::vector<std::string> kindNames;
    // Whatever follows the last name; the game does not read it.
    std::vector<unsigned char> unread;

    int kindCount() const { return static_cast<int>(kindNames.size()); }
    // The path of a kind's .ety file, as its SpriteSheet keeps it.
    std::string etyPath(int kind) const { return Folder + kindNames.at(static_cast<std::size_t>(kind)); }

    bool operator==(const EnemyList&) const = default;
};

// A missing file is refused with "missing Enemies List, should be in res/enemies/Enemies.emy"; a broken one with
// its fault. Either way the game shuts down: it cannot place enemies without the list.
Result<EnemyList> parseEnemyList(std::span<const unsigned char> bytes, std::string_view fileName);
Result<EnemyList> readEnemyList(const std::filesystem::path& path = EnemyList::FileName);
std::vector<unsigned char> writeEnemyList(const EnemyList& list);

}  // namespace blixes
