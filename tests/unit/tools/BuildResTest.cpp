/*
 * Runs buildRes on the real content and on a broken one. The first test builds twice into sibling
 * folders and compares the trees through filesUnder, which loads each into a map. The second
 * expects a std::runtime_error that names the bad file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "../../support/TempFolder.h"
#include "resources/BuildRes.h"

namespace blixes {
namespace {

namespace fs = std::filesystem;

// Keys are relative to root with forward slashes, so a/res/Help and b/res/Help both become "Help"
// and can be matched.
std::map<std::string, std::string> filesUnder(const fs::path& root) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        files[fs::relative(entry.path(), root).generic_string()] =
            std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return files;
}

// The whole res/ tree from the real content, built twice: the same files with the same bytes,
// and no temporary file left behind.
TEST(BuildRes, TwoBuildsOfTheWholeTreeAreIdentical) {
    test::TempFolder folder("build-res");
    const fs::path content = fs::path(BLIXES_SOURCE_DIR) / "content";
    buildRes(content, folder.path("a/res"));
    buildRes(content, folder.path("b/res"));
    const auto a = filesUnder(folder.path("a/res"));
    const auto b = filesUnder(folder.path("b/res"));
    // Two empty trees would compare equal.
    ASSERT_FALSE(a.empty());
    // The loop looks up only a's names, so equal sizes are needed to rule out an extra file in b.
    ASSERT_EQ(a.size(), b.size());
    for (const auto& [name, bytes] : a) {
        EXPECT_FALSE(name.ends_with(".tmp")) << name;
        auto other = b.find(name);
        ASSERT_NE(other, b.end()) << name;
        EXPECT_TRUE(bytes == other->second) << name << " differs between two builds";
    }
    // Directories never enter the map, so "frames", "Help" and "credits" must be regular files.
    for (const char* launch : {"keys.vnt", "Entities.vnt", "frames", "enemies/Enemies.emy", "start2.bmp",
                               "introScreen.bmp", "intro.avi", "logo 2.avi", "Help", "credits"})
        EXPECT_TRUE(a.count(launch)) << launch;
}

TEST(BuildRes, ABrokenSourceStopsTheBuildWithItsName) {
    test::TempFolder folder("build-res-bad");
    fs::create_directories(folder.path("content"));
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // buildRes runs.
    std::ofstream(folder.path("content/settings.json")) << "{ \"keyBindings\": { \"walkLeft\": \"Nope\" } }";
    try {
        buildRes(folder.path("content"), folder.path("res"));
        FAIL() << "the build went on";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("settings.json"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace blixes
