#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

#include "data/Result.h"

namespace blixes {

// A decoded .bmp background: rows from the top, each pixel 0x00RRGGBB.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    std::uint32_t pixelAt(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
    }

    bool operator==(const Bitmap&) const = default;
};

// Accepts a file only when it begins with "BM", its size field at offset 2 is its real size, and it has at least one
// pixel and at most MaxPicturePixels (so that no side is longer than that either). The information header at offset
// 14 is the old core header (size 12, 16-bit width and height) or a later one (32-bit width, the height's sign
// telling bottom-up or top-down). Uncompressed 1, 4, 8, 16, 24 and 32 bits per pixel are decoded, and 16 and 32 with
// bit-field masks. Every refusal carries the "Cannot load DIB file" message, captioned with the file's short name,
// after which the game goes on without the picture.
Result<Bitmap> parseBmp(std::span<const unsigned char> bytes, std::string_view fileName);
Result<Bitmap> readBmp(const std::filesystem::path& path);
// An uncompressed 24-bit bottom-up bitmap with the 40-byte information header.
std::vector<unsigned char> writeBmp(const Bitmap& bitmap);

}  // namespace blixes
