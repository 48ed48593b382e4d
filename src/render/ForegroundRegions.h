#pragma once

#include "characters/Character.h"
#include "platform/Surface.h"
#include "world/CameraView.h"
#include "world/Stage.h"

namespace blixes {

// Copies the scenery of the Stage's foreground regions back over the Characters that walk behind it.
void coverForegroundRegions(Surface& backBuffer, const Stage& stage, const Party& party, CameraView camera);

}  // namespace blixes
