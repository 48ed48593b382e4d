#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "data/BackgroundFile.h"
#include "data/Picture.h"
#include "data/StageFile.h"
#include "resources/ResWriter.h"
#include "resources/stages/StageSource.h"

namespace blixes {

// Everything a Stage's folder res/StageNN/ holds, built from its source.
struct BuiltStage {
    int number = 0;
    StageFile stage;
    BackgroundFile background;
    std::map<std::string, Picture> pictures;  // by file name
};

// Paints the background, draws every picture and checks the stage file as the game will check it (every object
// inside the TileGrid, every enemy kind in the enemy list); throws std::runtime_error naming the source folder and
// the fault.
BuiltStage buildStage(const StageSource& source);
// Writes res/StageNN/StageNN.bgd, StageNN.vnt and the pictures.
void writeBuiltStage(const BuiltStage& built, const ResWriter& res);

// Builds every folder content/stages/StageNN/, in name order. Files beside them (the README) are left alone; a
// folder of any other name is refused. A content folder without stages/ builds none.
void buildStages(const std::filesystem::path& content, const ResWriter& res);

}  // namespace blixes
