#pragma once

#include <cstdint>

#include "data/BackgroundFile.h"

namespace blixes {

// The most pixels a picture may cover: all the frames together of a .thd picture made into strips (every frame is
// as large as the points of all frames reach, and a stationary object keeps one bitmap per frame) or a .bmp
// background. That is what the largest StagePicture holds, more than the 800 x 600 screen or any Stage can show;
// without a bound, a few bytes of a broken file could ask for gigabytes.
inline constexpr std::int64_t MaxPicturePixels = MaxBackgroundPixels;

}  // namespace blixes
