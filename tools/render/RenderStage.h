#pragma once

#include <filesystem>

#include "platform/Surface.h"

namespace blixes {

struct RenderStageOptions {
    std::filesystem::path res;  // the res/ folder
    int stage = 1;
    bool grid = false;     // colour every TileGrid cell by its code
    bool indices = false;  // frame every object's cells and write its list and index
};

// The whole Stage as one picture, read with the game's readers from res/StageNN/: the background with every
// object drawn at its place with frame 0 in the order the game draws them (the exit, ladders, Props, Blocks,
// Machines, Movers, Items, Enemies, the three Characters), hidden and inactive objects included. The grid is the
// TileGrid as the loader builds it from the file, before the per-Stage tables: the terrain, then every object's
// stamp. Throws std::runtime_error with the refusal of a file that cannot be read.
Surface renderStage(const RenderStageOptions& options);

}  // namespace blixes
