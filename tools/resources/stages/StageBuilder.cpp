/*
 * Turns Stage source folders into the files the game loads. buildStages checks the folder names,
 * then takes one folder at a time through readStageSource, buildStage and writeBuiltStage.
 * buildStage works in memory and never touches the ResWriter, so a Stage that fails there is not
 * written even in part. Stages finished earlier in the run stay written when a later one throws.
 */
#include "resources/stages/StageBuilder.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "data/StageFolder.h"
#include "data/StageValidation.h"
#include "resources/enemies/Enemies.h"
#include "resources/interface/Ink.h"
#include "resources/stages/StageArt.h"
#include "resources/stages/StageBackground.h"

namespace blixes {
namespace {

// The StageFolder inside the res/ tree: "res/Stage05/" without its "res/".
std::filesystem::path folderInRes(int stageNumber) {
    std::string folder = stageFolder(stageNumber);
    return std::filesystem::path(folder.substr(folder.find('/') + 1));
}

}  // namespace

BuiltStage buildStage(const StageSource& source) {
    BuiltStage built;
    built.number = source.number;
    built.stage = source.stage;
    // The check comes before any painting, so a refused Stage costs no drawing.
    if (auto fault = validateStage(built.stage, EnemyKindCount))
        throw std::runtime_error(source.folder.string() + ": the stage file would be refused: " + *fault);
    built.background = paintStageBackground(source);
    for (const PictureOrder& order : source.pictures) {
        Picture picture = drawStagePicture(order);
        // The source reader compared order.frames() with the frames the Stage's rules draw, so
        // that check holds only if the drawn picture has exactly as many.
        if (picture.frameCount() != order.frames()) {
            throw std::runtime_error(source.folder.string() + ": picture \"" + order.name + "\" came out with " +
                                     std::to_string(picture.frameCount()) + " frames instead of " +
                                     std::to_string(order.frames()));
        }
        built.pictures.emplace(order.name, std::move(picture));
    }
    // The notes' lettering leaves fonts in cairo's and fontconfig's caches.
    art::releaseFontCaches();
    return built;
}

void writeBuiltStage(const BuiltStage& built, const ResWriter& res) {
    const std::filesystem::path folder = folderInRes(built.number);
    res.write(folder / backgroundFileName(built.number), writeBackgroundFile(built.background));
    res.write(folder / stageFileName(built.number), writeStageFile(built.stage));
    for (const auto& [name, picture] : built.pictures)
        res.writePicture(folder / name, picture);
}

void buildStages(const std::filesystem::path& content, const ResWriter& res) {
    const std::filesystem::path stages = content / "stages";
    if (!std::filesystem::is_directory(stages)) return;
    std::vector<std::filesystem::path> folders;
    for (const auto& entry : std::filesystem::directory_iterator(stages)) {
        if (!entry.is_directory()) continue;
        // Names are checked for the whole directory before the first Stage is built, so a misnamed
        // folder stops the run with nothing written.
        if (stageNumberOfFolder(entry.path().filename().string()) < 0)
            throw std::runtime_error(entry.path().string() + ": a Stage's source folder is named StageNN");
        folders.push_back(entry.path());
    }
    // directory_iterator promises no order. With two digits in each name, name order is also
    // number order: Stage02 comes before Stage10.
    std::sort(folders.begin(), folders.end());
    for (const auto& folder : folders) {
        const StageSource source = readStageSource(folder, stageNumberOfFolder(folder.filename().string()));
        writeBuiltStage(buildStage(source), res);
    }
}

}  // namespace blixes
