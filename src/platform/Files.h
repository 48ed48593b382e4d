#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace blixes {

// Writes a file whole or not at all: the bytes go to a temporary file of this write's own beside it
// ("<name>.XXXXXX.tmp", XXXXXX drawn for the write), are flushed to the disk, and the temporary file then
// replaces the old one, so that writers at the same time each put a whole file in place. The temporary files
// that killed writes of the same file left behind (no writer holds them) are removed first; nothing reads them.
// Returns false (and leaves the old file as it was) when any step fails.
bool writeFileAtomically(const std::filesystem::path& path, std::span<const unsigned char> bytes);

// The folder that holds the running program.
std::filesystem::path executableFolder();

}  // namespace blixes
