#include "png/PngFile.h"

#include "png/CairoImage.h"

namespace blixes {

bool writePng(const std::filesystem::path& path, const Surface& surface) {
    cairo_surface_t* image = cairoImageOf(surface);
    bool ok = cairo_surface_status(image) == CAIRO_STATUS_SUCCESS &&
              cairo_surface_write_to_png(image, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(image);
    return ok;
}

}  // namespace blixes
