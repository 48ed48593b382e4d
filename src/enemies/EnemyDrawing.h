#pragma once

#include <optional>

#include "drawing/Blitter.h"
#include "platform/Surface.h"
#include "world/CameraView.h"
#include "world/Enemy.h"

namespace blixes {

// Draws the Enemy and its shots through the camera with the masked strips of its sheet, each picture only when
// its test rectangle has a corner in clip (everything, without one). A defeated Enemy's death animation advances
// by one step per call, whatever the target: the frame's draw into the BackBuffer (ViewRect) and every stage
// snapshot (camera (0, 0), the Stage's PictureRect) alike. It shows for the kind's number of calls, after which
// the body is no longer drawn. A strip or frame the sheet lacks draws nothing.
void drawEnemy(Surface& target, Enemy& e, CameraView camera, const std::optional<ClipRect>& clip);

}  // namespace blixes
