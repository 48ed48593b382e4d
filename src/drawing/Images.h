#pragma once

#include <cstdint>
#include <span>

#include "data/BackgroundFile.h"
#include "data/Bitmap.h"
#include "platform/Surface.h"

namespace blixes {

// Decoded pixels (0x00RRGGBB, rows from the top) as a drawing surface.
Surface surfaceOf(int width, int height, std::span<const std::uint32_t> pixels);
inline Surface surfaceOf(const Bitmap& bitmap) { return surfaceOf(bitmap.width, bitmap.height, bitmap.pixels); }
inline Surface surfaceOf(const BackgroundFile& background) {
    return surfaceOf(background.width, background.height, background.pixels);
}

}  // namespace blixes
