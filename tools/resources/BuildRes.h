#pragma once

#include <filesystem>

namespace blixes {

// Builds the whole res/ tree from the content sources. Throws std::runtime_error naming
// the source and the fault.
void buildRes(const std::filesystem::path& source, const std::filesystem::path& out);

}  // namespace blixes
