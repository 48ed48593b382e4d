/*
 * Copies a bitmap row by row into a new surface of its size; row y starts at pixel y * width.
 */
#include "render/Images.h"

#include <algorithm>

namespace blixes {

Surface surfaceOf(const Bitmap& bitmap) {
    Surface s(bitmap.width, bitmap.height);
    for (int y = 0; y < bitmap.height; ++y)
        std::copy_n(bitmap.pixels.begin() + static_cast<std::ptrdiff_t>(y) * bitmap.width, bitmap.width, s.row(y));
    return s;
}

}  // namespace blixes
