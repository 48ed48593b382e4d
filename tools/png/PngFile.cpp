/*
 * Writes and reads PNG files through cairo images, which are destroyed on every path, since cairo
 * hands back an object even on failure.
 */
#include "png/PngFile.h"

#include "png/CairoImage.h"

namespace blixes {

bool writePng(const std::filesystem::path& path, const Surface& surface) {
    cairo_surface_t* image = cairoImageOf(surface);
    // The image is checked first, so a failed one is never written.
    bool ok = cairo_surface_status(image) == CAIRO_STATUS_SUCCESS &&
              cairo_surface_write_to_png(image, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(image);
    return ok;
}

std::optional<Surface> readPng(const std::filesystem::path& path) {
    cairo_surface_t* image = cairo_image_surface_create_from_png(path.c_str());
    std::optional<Surface> result;
    if (cairo_surface_status(image) == CAIRO_STATUS_SUCCESS) {
        // The surface takes the image's size, as the copy loops over the surface's dimensions.
        result.emplace(cairo_image_surface_get_width(image), cairo_image_surface_get_height(image));
        copyCairoImage(image, *result);
    }
    cairo_surface_destroy(image);
    return result;
}

}  // namespace blixes
