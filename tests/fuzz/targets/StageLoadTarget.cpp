// The loader end to end: a stage file, with the demo Stage's pictures, loaded into the game in process and played
// for a few ticks on the headless backend.
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>

#include "../FuzzTarget.h"
#include "ReaderTargets.h"
#include "data/BackgroundFile.h"
#include "data/EnemyList.h"
#include "data/EntitiesFile.h"
#include "data/EntityDefinition.h"
#include "data/StageFolder.h"
#include "game/Game.h"
#include "game/PlayStep.h"
#include "game/StageLoader.h"
#include "platform/headless/HeadlessPlatform.h"

namespace blixes::fuzz {
namespace {

namespace fs = std::filesystem;

constexpr int DemoStageCount = 5;
constexpr int PlayedTicks = 8;
constexpr int SmallPictureWidth = 400;
constexpr int SmallPictureHeight = 300;

// A copy of the demo res/ in a folder of its own, the game's working folder, with the Characters and the enemy
// kinds loaded once as at start-up.
class LoadFixture {
public:
    LoadFixture() {
        const std::string demo = demoResFolder();
        if (demo.empty()) throw FuzzFinding("BLIXES_FUZZ_RES does not name the demo res/ folder");
        root_ = fs::temp_directory_path() / ("blixes-fuzz-load-" + std::to_string(std::random_device{}()));
        fs::remove_all(root_);
        fs::create_directories(root_);
        fs::copy(demo, root_ / "res", fs::copy_options::recursive);
        const InFolder inRoot(root_);
        platform_ = std::make_unique<HeadlessPlatform>(HeadlessOptions{});
        game_ = std::make_unique<Game>(*platform_);
        platform_->createMainWindow("fuzz", 800, 600, [](const Message&) -> std::int64_t { return 0; });
        game_->backBuffer = Surface(800 + 200, 600 + 200);
        game_->shell.splashShowing = false;
        fuzzCheck(readEntitiesFile().ok(), "the demo Entities.vnt is refused");
        for (int i = 0; i < CharacterCount; ++i) {
            SpriteSheet& sheet = game_->characterSheets[static_cast<std::size_t>(i)];
            sheet.etyPath = CharacterDefinitionPaths[static_cast<std::size_t>(i)];
            fuzzCheck(!ensureSpriteSheet(sheet, CharacterPictureFolders[static_cast<std::size_t>(i)]),
                      "a demo Character is refused");
            game_->party[i] = Character(i);
            game_->party[i].sprites = &sheet;
        }
        auto list = readEnemyList();
        fuzzCheck(list.ok(), "the demo enemy list is refused");
        for (int kind = 0; kind < list->kindCount(); ++kind)
            game_->enemyKinds.push_back(SpriteSheet{list->etyPath(kind), {}, false});
        for (int n = 1; n <= DemoStageCount; ++n) {
            // A small StagePicture: the background file has a target of its own, and reading the demo's large
            // ones would take most of each run.
            write(backgroundFilePath(n), writeBackgroundFile(BackgroundFile{
                                             SmallPictureWidth, SmallPictureHeight,
                                             std::vector<std::uint32_t>(SmallPictureWidth * SmallPictureHeight,
                                                                        0x406080)}));
            std::ifstream in(stageFilePath(n), std::ios::binary);
            originals_.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    }
    ~LoadFixture() {
        game_.reset();
        platform_.reset();
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }

    void run(std::span<const unsigned char> input) {
        if (input.empty()) return;
        const InFolder inRoot(root_);
        const int n = 1 + input[0] % DemoStageCount;
        const std::string path = stageFilePath(n);
        write(path, input.subspan(1));
        const auto boxesShown = [this] {
            const auto& boxes = platform_->record().messageBoxes;
            return static_cast<std::int64_t>(boxes.size()) + boxes.dropped();
        };
        const std::int64_t boxesBefore = boxesShown();
        const bool loaded = loadStage(*game_, n);
        if (loaded) {
            fuzzCheck(boxesShown() == boxesBefore, "a Stage that loaded showed a refusal");
            for (int t = 0; t < PlayedTicks; ++t) worldStep(*game_);
        } else {
            fuzzCheck(boxesShown() > boxesBefore, "a Stage was refused without a message");
            fuzzCheck(!game_->stage, "a refused Stage stays loaded");
        }
        unloadStage(*game_);
        const std::string& original = originals_[static_cast<std::size_t>(n - 1)];
        write(path, std::span(reinterpret_cast<const unsigned char*>(original.data()), original.size()));
    }

private:
    static void write(const std::string& path, std::span<const unsigned char> bytes) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        fuzzCheck(static_cast<bool>(out), "the fuzz folder cannot be written");
    }

    // The game reads res/ from its working folder; the fuzzer's own folders are relative to the one it started in.
    struct InFolder {
        explicit InFolder(const fs::path& folder) : previous(fs::current_path()) { fs::current_path(folder); }
        ~InFolder() {
            std::error_code ignored;
            fs::current_path(previous, ignored);
        }
        fs::path previous;
    };

    fs::path root_;
    std::unique_ptr<HeadlessPlatform> platform_;
    std::unique_ptr<Game> game_;
    std::vector<std::string> originals_;
};

}  // namespace

void fuzzStageLoad(std::span<const unsigned char> input) {
    static LoadFixture fixture;
    fixture.run(input);
}

}  // namespace blixes::fuzz
