// Headless runs that start a Stage at once with --stage, as its password would.
#include <gtest/gtest.h>

#include <filesystem>

#include "../support/SmallStage.h"
#include "data/StageFile.h"
#include "SimRun.h"

namespace blixes::test {
namespace {

TEST(StageScenario, StageOneLoadsAndItsListsReachTheStateDump) {
    SimFolder folder;
    writeSmallStage(folder.res(), smallStage());
    auto r = folder.run({"--stage", "1", "--ticks", "1"});
    ASSERT_EQ(r.exitCode, 0);
    const auto& s = r.state;
    EXPECT_TRUE(s["messageBoxes"].empty()) << s["messageBoxes"].dump();
    EXPECT_EQ(s["StageNumber"], 1);
    EXPECT_EQ(s["SplashShowing"], false);
    EXPECT_EQ(s["TypedPassword"], "QUBAN");
    // The stage file says 100 columns and 60 rows; the loaded grid is five larger each way, hence
    // 105 and 65.
    EXPECT_EQ(s["TileGrid"]["cols"], 105);
    EXPECT_EQ(s["TileGrid"]["rows"], 65);
    EXPECT_EQ(s["props"].size(), 2u);
    EXPECT_EQ(s["props"][1]["note"], true);
    // The first mover is written at row 45 with 2 as the next value after its size, and 45 + 2
    // gives 47.
    EXPECT_EQ(s["movers"][0]["low"], 47);
    EXPECT_EQ(s["machines"][5]["hidden"], true);
    EXPECT_EQ(s["exit"]["closed"], false);
    // The stage file puts this Character at column 8; the state holds 9, so the two are not
    // interchangeable.
    EXPECT_EQ(s["characters"][1]["cellX"], 9);
    EXPECT_EQ(s["characters"][1]["cellW"], 4);
    EXPECT_EQ(s["Camera"]["x"], s["characters"][0]["cameraX"]);
    EXPECT_TRUE(s["enemies"].empty());
}

TEST(StageScenario, AStageThatIsNotThereShowsItsMissingFile) {
    SimFolder folder;
    // Removing a folder that does not exist is no error, so the file is missing whatever SimFolder
    // put there.
    std::filesystem::remove_all(folder.res() / "Stage07");
    auto r = folder.run({"--stage", "7", "--ticks", "3"});
    // A failed load still exits with 0; only the message box reveals it.
    ASSERT_EQ(r.exitCode, 0);
    ASSERT_EQ(r.state["messageBoxes"].size(), 1u);
    EXPECT_EQ(r.state["messageBoxes"][0]["text"], "Missing The File res/Stage07/Stage07.bgd");
    EXPECT_EQ(r.state["tick"], 0);  // the program closed at once
}

// A stage file may name its pictures with any bytes, which the game reads as its code page (1252). A refusal naming
// such a file reaches the state dump in UTF-8, like every text of the game there.
TEST(StageScenario, ARefusalNamingAFileInTheGamesCodePageReachesTheDumpAsUtf8) {
    SimFolder folder;
    auto file = readStageFile(folder.res() / "Stage01/Stage01.vnt");
    ASSERT_TRUE(file);
    ASSERT_FALSE(file->props.empty());
    file->props[0].name = "caf\xe9.thd";
    folder.writeFile("res/Stage01/Stage01.vnt", writeStageFile(*file));
    auto r = folder.run({"--stage", "1", "--ticks", "3"});
    ASSERT_EQ(r.exitCode, 0);
    ASSERT_FALSE(r.state.is_null()) << "the dump was written";
    ASSERT_EQ(r.state["messageBoxes"].size(), 1u);
    EXPECT_EQ(r.state["messageBoxes"][0]["text"], "res/Stage01/café.thd");
    EXPECT_EQ(r.state["messageBoxes"][0]["caption"], "MissingFile");
}

}  // namespace
}  // namespace blixes::test
