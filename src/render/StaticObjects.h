#pragma once

#include "world/Stage.h"

namespace blixes {

// Paints the Stage's immovable objects into the StagePicture once, so that a frame need not draw them: the open
// StageExit, the fixed LadderObjects and each Stage's still Props and Machines.
void paintStaticObjects(Stage& stage);

}  // namespace blixes
