#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>

namespace blixes {

// Any data file of the game as JSON, chosen by its name: .thd, .bmp, "frames", .ety,
// Enemies.emy, Entities.vnt, keys.vnt, a Stage's stage file (any other .vnt) and saved game (.sav),
// and the length-prefixed text files. Throws
// std::runtime_error naming the file and the fault when it cannot be read.
nlohmann::ordered_json inspectFile(const std::filesystem::path& path, bool withPoints);

}  // namespace blixes
