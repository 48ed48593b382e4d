#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

#include "data/Picture.h"
#include "data/Result.h"

namespace blixes {

// One point of the frames file as stored: x and y take 32 bits each, of which the game uses only the low 16.
struct BorderPoint {
    std::int32_t storedX = 0;
    std::int32_t storedY = 0;
    std::uint32_t colour = 0;  // GDI colour value 0x00BBGGRR

    std::int16_t x() const { return static_cast<std::int16_t>(static_cast<std::uint32_t>(storedX) & 0xffff); }
    std::int16_t y() const { return static_cast<std::int16_t>(static_cast<std::uint32_t>(storedY) & 0xffff); }

    bool operator==(const BorderPoint&) const = default;
};

// The frames file, res/frames: the corner pieces of every dialog and text screen border. Frame 0 is the top-left
// corner, 1 the top-right, 2 the bottom-left, 3 the bottom-right, 4 is not used by the border.
struct BorderFrames {
    static constexpr int FrameCount = 5;
    static constexpr const char* FileName = "res/frames";

    std::array<std::vector<BorderPoint>, FrameCount> frames;
    // Whatever follows the fifth frame; the game does not read it.
    std::vector<unsigned char> unread;

    // The BorderPicture the FramePainter draws from: the same frames with 16-bit x and y.
    Picture toPicture() const;

    bool operator==(const BorderFrames&) const = default;
};

// The file has no header: five frame records, each a point count and that many 12-byte points.
// Refusals carry the "Missing The File " message, after which the game ends at once with exit code 1.
Result<BorderFrames> parseBorderFrames(std::span<const unsigned char> bytes, std::string_view fileName);
Result<BorderFrames> readBorderFrames(const std::filesystem::path& path = BorderFrames::FileName);
std::vector<unsigned char> writeBorderFrames(const BorderFrames& frames);

}  // namespace blixes
