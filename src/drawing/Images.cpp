/*
 * Copies decoded pixels row by row into a new Surface, stopping at the first row the pixels cannot
 * fill completely.
 */
#include "drawing/Images.h"

#include <algorithm>

namespace blixes {

Surface surfaceOf(int width, int height, std::span<const std::uint32_t> pixels) {
    Surface s(width, height);
    for (int y = 0; y < s.height() && static_cast<std::size_t>(y + 1) * s.width() <= pixels.size(); ++y)
        std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(y) * s.width(), s.width(), s.row(y));
    return s;
}

}  // namespace blixes
