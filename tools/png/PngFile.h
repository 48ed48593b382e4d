#pragma once

#include <filesystem>
#include <optional>

#include "platform/Surface.h"

namespace blixes {

// Writes a surface as a PNG picture; false when the file could not be written.
bool writePng(const std::filesystem::path& path, const Surface& surface);
// Reads a PNG picture into a surface; nothing when the file cannot be read as one.
std::optional<Surface> readPng(const std::filesystem::path& path);

}  // namespace blixes
