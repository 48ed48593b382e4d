#pragma once

#include <functional>

#include "characters/Character.h"
#include "platform/Surface.h"
#include "world/CameraView.h"
#include "world/Stage.h"

namespace blixes {

// The StagePicture with every object and the three Characters drawn on it, which the camera slides over when
// control passes to another Character.
Surface composeStageSnapshot(Stage& stage, const Party& party, int currentCharacter,
                             const std::function<void(Surface& target, CameraView camera, const ClipRect& clip)>& drawEnemies);

}  // namespace blixes
