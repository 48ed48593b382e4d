#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "data/StageFile.h"
#include "resources/stages/StageMap.h"
#include "resources/stages/StageStyles.h"

namespace blixes {

// A painting of the background at a cell: the decoration stands on the top edge of that cell.
struct Decoration {
    std::string style;
    int column = 0;
    int row = 0;
    nlohmann::json options = nlohmann::json::object();
};

// A Stage's source folder content/stages/StageNN/, read and checked: map.txt gives the terrain, objects.json
// every object with its list index, its rectangle in cells and its picture. The records are those of the stage
// file the builder writes, every list in index order; the pictures are the ones the objects name, each once.
struct StageSource {
    int number = 0;
    std::filesystem::path folder;
    StageMap map;
    StageFile stage;
    std::vector<PictureOrder> pictures;  // in the order they are first named
    std::vector<Decoration> decor;
    std::string look = "valley";  // the world its background is painted as (resources/stages/StageLooks.h)
};

// The smallest Stage the Camera can move over: the view is 800 x 500 pixels and the Camera keeps 10 pixels
// from the picture's top and left edges.
inline constexpr int MinStageCols = 82;
inline constexpr int MinStageRows = 51;

// Reads map.txt and objects.json of the folder. A fault is thrown as std::runtime_error naming the file and what
// is wrong: JSON that does not parse, a field of the wrong type or with no meaning, a list index missing or given
// twice, a rectangle reaching outside the map (or whose far corner lies before its near one), travel bounds that
// leave the map, an unknown picture style or one meant for another list, a picture name shared by objects that
// would draw it differently, an unknown look or a decoration that does not belong to it, an object that the Stage's rules name but the source lacks, or a picture with fewer
// frames than those rules draw.
StageSource readStageSource(const std::filesystem::path& folder, int stageNumber);
// The same from the two texts; the folder only names the files in the messages.
StageSource parseStageSource(std::string_view mapText, std::string_view objectsText,
                             const std::filesystem::path& folder, int stageNumber);

// The Stage number of a source folder named "StageNN", or -1 for any other name.
int stageNumberOfFolder(const std::string& folderName);

}  // namespace blixes
