#pragma once

#include "data/BackgroundFile.h"
#include "resources/stages/StageSource.h"

namespace blixes {

// The StagePicture painted from the source: a sky with hills and clouds behind, a dark cave wall where a roof
// covers the cells, and every terrain cell drawn so that a player sees what it does (stone that holds you up with
// grass where the sky meets it, palisades that stop you but cannot be stood on, ladders and their plank tops,
// water, spikes), then the source's decorations. The picture is the map's size, 10 pixels a cell.
BackgroundFile paintStageBackground(const StageSource& source);

}  // namespace blixes
