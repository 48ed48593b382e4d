#pragma once

#include <cstdint>

namespace blixes {

// A pixel as the surfaces store it: 0x00RRGGBB.
using Pixel = std::uint32_t;

// A colour as the game's files and code give it: 0x00BBGGRR (red in the low byte).
struct Colour {
    std::uint32_t bgr = 0;

    static constexpr Colour rgb(int r, int g, int b) {
        return Colour{static_cast<std::uint32_t>((r & 0xff) | ((g & 0xff) << 8) | ((b & 0xff) << 16))};
    }
    constexpr int red() const { return static_cast<int>(bgr & 0xff); }
    constexpr int green() const { return static_cast<int>((bgr >> 8) & 0xff); }
    constexpr int blue() const { return static_cast<int>((bgr >> 16) & 0xff); }
    constexpr Pixel pixel() const {
        return (static_cast<Pixel>(red()) << 16) | (static_cast<Pixel>(green()) << 8) | static_cast<Pixel>(blue());
    }
    static constexpr Colour fromPixel(Pixel p) {
        return rgb(static_cast<int>((p >> 16) & 0xff), static_cast<int>((p >> 8) & 0xff), static_cast<int>(p & 0xff));
    }
    bool operator==(const Colour&) const = default;
};

}  // namespace blixes
