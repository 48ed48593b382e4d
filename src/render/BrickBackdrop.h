#pragma once

#include "data/Picture.h"
#include "platform/Surface.h"

namespace blixes {

// The 800 x 600 backdrop of the text screens: frame 0 of the brick picture tiled from (5, 0) in steps of 256 across
// and 193 down (rows above 500 only), with a black strip down the right edge.
Surface paintBrickBackdrop(const Picture& bricks);

}  // namespace blixes
