#pragma once

#include <filesystem>

#include "platform/Surface.h"

namespace blixes {

// Writes a surface as a PNG picture; false when the file could not be written.
bool writePng(const std::filesystem::path& path, const Surface& surface);

}  // namespace blixes
