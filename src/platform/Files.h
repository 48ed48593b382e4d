#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace blixes {

// Writes a file whole or not at all: the bytes go to a temporary file beside it, are
// flushed to the disk, and the temporary file then replaces the old one.
// Returns false (and leaves the old file as it was) when any step fails.
bool writeFileAtomically(const std::filesystem::path& path, std::span<const unsigned char> bytes);

// The folder that holds the running program.
std::filesystem::path executableFolder();

}  // namespace blixes
