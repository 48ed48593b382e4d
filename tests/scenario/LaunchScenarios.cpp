// Headless runs of the launch with the demo res/: the pictures, sheets, border and enemy list
// load in their places, and the splash fades in, holds and washes out.
#include <gtest/gtest.h>

#include <filesystem>

#include "SimRun.h"

namespace blixes::test {
namespace {

TEST(LaunchScenario, DemoResStartsWithoutAMessageAndReachesTheMenuPhase) {
    SimFolder folder;
    auto r = folder.run({"--ticks", "80"});
    ASSERT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.state["messageBoxes"].empty()) << r.state["messageBoxes"].dump();
    EXPECT_EQ(r.state["SplashShowing"], false);
    EXPECT_EQ(r.state["StageNumber"], -1);
    EXPECT_EQ(r.state["tick"], 80);
}

// The splash fades in from black over 11 steps on its first paint, holds until tick 70, then
// washes out over 15 steps; the main menu then fades in over 11 steps of its own.
TEST(LaunchScenario, SplashFadesInHoldsAndWashesOut) {
    SimFolder folder;
    auto r = folder.run({"--ticks", "75"});
    ASSERT_EQ(r.exitCode, 0);
    const auto& fades = r.state["fadeFrames"];
    ASSERT_EQ(fades.size(), 37u);
    const double first = fades[0]["meanBrightness"];
    const double full = fades[10]["meanBrightness"];
    EXPECT_LT(first, 3.0);  // near black
    EXPECT_GT(full, 40.0);  // the picture itself
    for (int i = 1; i < 11; ++i) EXPECT_GE(fades[i]["meanBrightness"].get<double>(), fades[i - 1]["meanBrightness"].get<double>());
    for (int i = 0; i < 11; ++i) EXPECT_EQ(fades[i]["tick"], 0);
    for (int i = 11; i < 26; ++i) EXPECT_EQ(fades[i]["tick"], 70);  // inside the 70th tick
    EXPECT_NE(fades[25]["meanBrightness"].get<double>(), full);
    EXPECT_LT(fades[26]["meanBrightness"].get<double>(), 3.0) << "the menu's fade begins near black";
    EXPECT_EQ(r.state["SplashShowing"], false);
}

TEST(LaunchScenario, AKeyEndsTheSplashTwoTicksLater) {
    SimFolder folder;
    auto r = folder.run({"--ticks", "30"}, "20 down Return\n21 up Return\n");
    ASSERT_EQ(r.exitCode, 0);
    const auto& fades = r.state["fadeFrames"];
    ASSERT_EQ(fades.size(), 37u);
    EXPECT_EQ(fades[11]["tick"], 21);  // the washout runs in tick 21
    EXPECT_EQ(r.state["SplashShowing"], false);
}

// A missing file at launch: each gets its own message and outcome.
TEST(LaunchScenario, MissingFilesAtLaunch) {
    struct Case {
        const char* file;
        const char* text;
        const char* caption;
        bool goesOn;          // the game still runs its ticks
        bool settingsWritten; // the shut-down ran
        const char* icon;     // the kind of box: the pictures' refusals show none
    };
    const Case cases[] = {
        {"res/Letters.thd", "res/Letters.thd", "MissingFile", false, true, "none"},
        {"res/menu/play.thd", "res/menu/play.thd", "MissingFile", false, true, "none"},
        {"res/start2.bmp", "Cannot load DIB file", "start2.bmp", true, true, "none"},
        {"res/introScreen.bmp", "Cannot load DIB file", "introScreen.bmp", true, true, "none"},
        {"res/Entities.vnt", "Missing The File res/Entities.vnt", "", false, true, "error"},
        {"res/characters/red/Mr Blix.ety", "Missing The File res/characters/red/Mr Blix.ety", "", false, true, "error"},
        {"res/enemies/Enemies.emy", "missing Enemies List, should be in res/enemies/Enemies.emy", "", false, true,
         "none"},
        {"res/frames", "Missing The File res/frames", "", false, false, "error"},
    };
    for (const Case& c : cases) {
        SimFolder folder;
        std::filesystem::remove(folder.root() / c.file);
        std::filesystem::remove(folder.res() / "keys.vnt.tmp");
        auto before = std::filesystem::last_write_time(folder.res() / "keys.vnt");
        auto r = folder.run({"--ticks", "5"});
        ASSERT_FALSE(r.state.is_null()) << c.file;
        ASSERT_EQ(r.state["messageBoxes"].size(), 1u) << c.file;
        EXPECT_EQ(r.state["messageBoxes"][0]["text"], c.text) << c.file;
        EXPECT_EQ(r.state["messageBoxes"][0]["caption"], c.caption) << c.file;
        EXPECT_EQ(r.state["messageBoxes"][0]["icon"], c.icon) << c.file;
        EXPECT_EQ(r.state["tick"], c.goesOn ? 5 : 0) << c.file;
        EXPECT_EQ(std::filesystem::last_write_time(folder.res() / "keys.vnt") != before, c.settingsWritten) << c.file;
    }
}

}  // namespace
}  // namespace blixes::test
