#pragma once

#include <cairo.h>

#include "platform/Surface.h"

namespace blixes {

// A cairo RGB24 image holding a copy of the surface's pixels (the caller destroys it), and the
// way back: an image of the same size copied into a surface.
cairo_surface_t* cairoImageOf(const Surface& surface);
void copyCairoImage(cairo_surface_t* image, Surface& target);

}  // namespace blixes
