#include "png/PngFile.h"

#include <cairo.h>

#include <cstring>

namespace blixes {

bool writePng(const std::filesystem::path& path, const Surface& surface) {
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, surface.width(), surface.height());
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) return false;
    cairo_surface_flush(image);
    unsigned char* data = cairo_image_surface_get_data(image);
    int stride = cairo_image_surface_get_stride(image);
    for (int y = 0; y < surface.height(); ++y)
        std::memcpy(data + static_cast<std::ptrdiff_t>(y) * stride, surface.row(y),
                    static_cast<std::size_t>(surface.width()) * sizeof(Pixel));
    cairo_surface_mark_dirty(image);
    bool ok = cairo_surface_write_to_png(image, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(image);
    return ok;
}

}  // namespace blixes
