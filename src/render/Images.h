#pragma once

#include "data/Bitmap.h"
#include "platform/Surface.h"

namespace blixes {

// A decoded background as a drawing surface.
Surface surfaceOf(const Bitmap& bitmap);

}  // namespace blixes
