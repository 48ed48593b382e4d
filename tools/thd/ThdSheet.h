#pragma once

#include <filesystem>

#include "data/Picture.h"

namespace blixes {

// A picture's frames side by side as one PNG sheet. Each cell has a 4-pixel ruler band on
// its top and left (dark grey), with the origin marked in red on both rulers; the frame's
// points are opaque pixels and everything else is fully transparent. The same layout reads back.
void writeThdSheet(const Picture& picture, const std::filesystem::path& png);
// Reads a sheet in that layout back into a picture (points row by row); throws
// std::runtime_error naming the file and the fault.
Picture readThdSheet(const std::filesystem::path& png);

}  // namespace blixes
