#pragma once

#include "data/BackgroundFile.h"
#include "resources/stages/StageSource.h"

namespace blixes {

// The StagePicture painted from the source in the world its look names (resources/stages/StageLooks.h): a sky
// with hills and clouds where the world has one, a calm light open space under roofs and below the ground, and
// every terrain cell drawn so that a player sees what it does (rock that holds you up, darker and busier than the
// space, with a bright edge along its floors; walls that stop you but cannot be stood on; ladders and their plank
// tops; water; deadly ground at least a foot tall in the world's danger colour), then the source's decorations.
// The picture is the map's size, 10 pixels a cell.
BackgroundFile paintStageBackground(const StageSource& source);

}  // namespace blixes
