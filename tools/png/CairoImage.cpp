/*
 * Copies pixels between a Surface and a cairo image row by row, because cairo may pad its rows and
 * its stride can exceed the width.
 */
#include "png/CairoImage.h"

#include <cstring>

namespace blixes {

cairo_surface_t* cairoImageOf(const Surface& surface) {
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, surface.width(), surface.height());
    // The failed image is still returned, so the caller has to check its status and destroy it
    // either way.
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) return image;
    cairo_surface_flush(image);
    unsigned char* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    for (int y = 0; y < surface.height(); ++y)
        std::memcpy(data + static_cast<std::ptrdiff_t>(y) * stride, surface.row(y),
                    static_cast<std::size_t>(surface.width()) * sizeof(Pixel));
    // Cairo must be told that its pixels were changed directly.
    cairo_surface_mark_dirty(image);
    return image;
}

void copyCairoImage(cairo_surface_t* image, Surface& target) {
    cairo_surface_flush(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    for (int y = 0; y < target.height(); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        // The mask drops the top byte, which is unused or alpha in cairo's 32-bit formats.
        for (int x = 0; x < target.width(); ++x) target.row(y)[x] = row[x] & 0xffffff;
    }
}

}  // namespace blixes
