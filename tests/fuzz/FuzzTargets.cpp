/*
 * Registers the fuzz targets by name and gathers their seed inputs from a demo res/ folder.
 * seedInputs walks the folder and keeps the files whose relative path fits one of the target's
 * patterns. The folder for the loader's pictures is held apart from this, as an override with an
 * environment variable behind it.
 */
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "FuzzTarget.h"
#include "targets/ReaderTargets.h"

namespace blixes::fuzz {
namespace {

namespace fs = std::filesystem;

// '*' matches any run of characters within one name.
bool matches(std::string_view pattern, std::string_view name) {
    if (pattern.empty()) return name.empty();
    // The star either ends here or takes one more character and stays, but it cannot take a '/'.
    // So "*.thd" fits "a.thd" and not "menu/a.thd".
    if (pattern.front() == '*')
        return matches(pattern.substr(1), name) || (!name.empty() && name.front() != '/' && matches(pattern, name.substr(1)));
    return !name.empty() && pattern.front() == name.front() && matches(pattern.substr(1), name.substr(1));
}

// A file that cannot be opened gives an empty vector, not an error.
std::vector<unsigned char> fileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

// Built once and never changed, so the pointers findFuzzTarget returns stay valid. Names also
// serve as GoogleTest parameter names and seed folder names: keep them unique, with only letters,
// digits and underscores.
const std::vector<FuzzTarget>& fuzzTargets() {
    static const std::vector<FuzzTarget> targets = {
        {"thd", fuzzThd, {"*.thd", "Stage*/*.thd", "menu/*.thd"}},
        {"animation_thd", fuzzAnimationThd, {"characters/*/*.thd", "enemies/*/*.thd"}},
        {"bmp", fuzzBmp, {"*.bmp", "menu/*.bmp"}},
        {"frames", fuzzBorderFrames, {"frames"}},
        {"background", fuzzBackground, {"Stage*/*.bgd"}},
        {"stage_file", fuzzStageFile, {"Stage*/Stage*.vnt"}},
        // The demo holds no saved game: its seeds are kept under tests/fuzz/seeds/saved_game/.
        {"saved_game", fuzzSavedGame, {}},
        {"entities", fuzzEntities, {"Entities.vnt"}},
        {"ety", fuzzEty, {"characters/*/*.ety", "enemies/*/*.ety", "enemies/*.ety"}},
        {"enemy_list", fuzzEnemyList, {"enemies/Enemies.emy"}},
        {"settings", fuzzSettings, {"keys.vnt"}},
        {"player_profile", fuzzPlayerProfile, {}},
        {"text_pages", fuzzTextPages, {"Help", "hebrewHelp", "credits", "HebrewCredits"}},
        {"stage_load", fuzzStageLoad, {"Stage*/Stage*.vnt"}, true},
    };
    return targets;
}

namespace {
std::string& demoResOverride() {
    static std::string folder;
    return folder;
}
}  // namespace

// An empty folder counts as unset and brings the environment variable back into use.
void setDemoResFolder(std::string folder) { demoResOverride() = std::move(folder); }

std::string demoResFolder() {
    if (!demoResOverride().empty()) return demoResOverride();
    const char* folder = std::getenv("BLIXES_FUZZ_RES");
    // A std::string must not be built from the null that getenv returns for an unset variable.
    return folder ? folder : "";
}

const FuzzTarget* findFuzzTarget(std::string_view name) {
    for (const FuzzTarget& t : fuzzTargets())
        if (name == t.name) return &t;
    return nullptr;
}

std::vector<std::pair<std::string, std::vector<unsigned char>>> seedInputs(const FuzzTarget& target,
                                                                           const std::string& resFolder) {
    std::vector<std::pair<std::string, std::vector<unsigned char>>> seeds;
    std::error_code error;
    // A missing folder sets the error and yields no seeds; an error midway ends the walk with the
    // seeds found so far.
    for (auto it = fs::recursive_directory_iterator(resFolder, error); !error && it != fs::end(it);
         it.increment(error)) {
        if (!it->is_regular_file()) continue;
        // The generic form has '/' on every platform, as the patterns do.
        const std::string relative = fs::relative(it->path(), resFolder).generic_string();
        // A target without patterns takes no file at all.
        if (std::none_of(target.seeds.begin(), target.seeds.end(),
                         [&](const std::string& p) { return matches(p, relative); }))
            continue;
        std::vector<unsigned char> bytes = fileBytes(it->path());
        if (target.stageNumberFirst) {
            // "StageNN/..." gives the number of the Stage it is loaded as.
            const int n = std::stoi(relative.substr(5, 2));
            // The first byte is the number less one: "Stage07/Stage07.vnt" gives 6. Without digits
            // after "Stage", stoi throws.
            bytes.insert(bytes.begin(), static_cast<unsigned char>(n - 1));
        }
        seeds.emplace_back(relative, std::move(bytes));
    }
    // Directory order is unspecified; sorting makes the result repeatable.
    std::sort(seeds.begin(), seeds.end());
    return seeds;
}

}  // namespace blixes::fuzz
