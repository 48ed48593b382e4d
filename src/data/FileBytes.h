#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "data/DataError.h"
#include "data/Result.h"

namespace blixes {

// The largest file any reader takes: every format counts its sizes in 32 bits.
inline constexpr std::uintmax_t MaxDataFileSize = 0xffffffffu;

// The whole file, or its refusal as a file of the given kind: missing when it cannot be opened,
// corrupt when it is larger than MaxDataFileSize or cannot be read to its end.
Result<std::vector<unsigned char>> readFileBytes(const std::filesystem::path& path, DataFileKind kind);

}  // namespace blixes
