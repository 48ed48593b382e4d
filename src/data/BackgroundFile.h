#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

#include "data/Result.h"

namespace blixes {

// A Stage's background file, StageNN.bgd: the whole StagePicture. Rows from the top, each pixel 0x00RRGGBB.
struct BackgroundFile {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    std::uint32_t pixelAt(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
    }

    bool operator==(const BackgroundFile&) const = default;
};

// The most pixels a background may have (8192 x 8192).
inline constexpr std::int64_t MaxBackgroundPixels = std::int64_t{1} << 26;

// The file is the width and the height (signed 32-bit), then width x height pixels of three bytes, red, green and
// blue, and nothing after them. A file whose size is not width x height x 3 + 8, a width or height of 0 or less, or
// more than MaxBackgroundPixels is refused; refusals carry the "Missing The File " message for a file that cannot
// be opened, the fault otherwise, and the game shuts down.
Result<BackgroundFile> parseBackgroundFile(std::span<const unsigned char> bytes, std::string_view fileName);
Result<BackgroundFile> readBackgroundFile(const std::filesystem::path& path);
std::vector<unsigned char> writeBackgroundFile(const BackgroundFile& background);

}  // namespace blixes
