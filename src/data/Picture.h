#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "data/Result.h"

namespace blixes {

// One coloured point of a Picture frame, relative to the Picture's origin.
struct PicturePoint {
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::uint32_t colour = 0;  // GDI colour value 0x00BBGGRR

    bool operator==(const PicturePoint&) const = default;
};

struct PictureFrame {
    std::vector<PicturePoint> points;

    bool operator==(const PictureFrame&) const = default;
};

// A .thd picture in memory: frames of coloured points; points not listed are transparent. A copy is a deep copy;
// assigning an empty Picture releases one.
struct Picture {
    // The header words at offsets 0, 8 and 12, which the game skips; kept so that a file is written back as read.
    std::array<std::int32_t, 3> skippedHeader{};
    std::vector<PictureFrame> frames;
    // The two words after the last frame. A picture read for an animation of an .ety file has none: that reading
    // stops after the last frame.
    std::optional<std::array<std::int32_t, 2>> trailer = std::array<std::int32_t, 2>{};
    // Whatever the file holds after the part the game reads.
    std::vector<unsigned char> unread;

    int frameCount() const { return static_cast<int>(frames.size()); }
    bool empty() const { return frames.empty(); }

    bool operator==(const Picture&) const = default;
};

// The bounding rule shared by both kinds of strip, over every point of every frame of one
// picture: the size always reaches back to (0, 0) and has a margin of 5 right and below.
struct FrameSize {
    int width = 5;
    int height = 5;
    int originX = 0;
    int originY = 0;
};
FrameSize frameSizeOf(const Picture& picture);

// How far a .thd file is read: the fixed and stage pictures read the two trailing words, the animations of an
// .ety file stop after the last frame.
enum class ThdReading { WithTrailer, FramesOnly };

// Any picture the format can hold is read, its points reaching as far as 16 bits do; one cut short is refused with
// the fault under the "MissingFile" caption, after which the game shuts down.
Result<Picture> parseThd(std::span<const unsigned char> bytes, std::string_view fileName,
                         ThdReading reading = ThdReading::WithTrailer);
// A file that cannot be opened is refused with the "MissingFile" message.
Result<Picture> readThd(const std::filesystem::path& path, ThdReading reading = ThdReading::WithTrailer);
// The refusal, with the same message, of a picture whose frames together would cover more than MaxPicturePixels
// once made into strips, which keep a bitmap of the frame size for every frame. The animations and every picture
// of a Stage are held to it; the fixed pictures, drawn point by point, need no such bound.
std::optional<DataError> refuseOversizedStrips(const Picture& picture, std::string_view fileName);
std::vector<unsigned char> writeThd(const Picture& picture);

}  // namespace blixes
