#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "data/Bitmap.h"
#include "data/Picture.h"

namespace blixes {

// Writes the files of the res/ tree. Every path is relative to the tree's root; a path that
// is absolute or climbs out of the root with ".." is refused. Each file is written whole or not at all.
class ResWriter {
public:
    explicit ResWriter(std::filesystem::path root);

    const std::filesystem::path& root() const { return root_; }
    // The place of a relative path inside the root; throws std::runtime_error for one outside it.
    std::filesystem::path inside(const std::filesystem::path& relative) const;

    void write(const std::filesystem::path& relative, std::span<const unsigned char> bytes) const;
    void writeText(const std::filesystem::path& relative, const std::string& text) const;
    void writePicture(const std::filesystem::path& relative, const Picture& picture) const;
    void writeBitmap(const std::filesystem::path& relative, const Bitmap& bitmap) const;

private:
    std::filesystem::path root_;
};

}  // namespace blixes
