#pragma once

#include <cstdint>

namespace blixes {

// A display-settings record: the fields of the screen mode the game reads and changes.
struct DisplayMode {
    // Which fields a mode change applies.
    static constexpr std::uint32_t BitsPerPelField = 0x00040000;
    static constexpr std::uint32_t PelsWidthField = 0x00080000;
    static constexpr std::uint32_t PelsHeightField = 0x00100000;
    static constexpr std::uint32_t DisplayFrequencyField = 0x00400000;

    int bitsPerPel = 32;
    int pelsWidth = 0;
    int pelsHeight = 0;
    int displayFrequency = 60;
    std::uint32_t fields = 0;

    bool operator==(const DisplayMode&) const = default;
};

// Flags of a display change.
namespace display_change {
inline constexpr int Fullscreen = 0x00000004;
inline constexpr int SetPrimary = 0x00000010;
inline constexpr int Reset = 0x40000000;
}  // namespace display_change

}  // namespace blixes
