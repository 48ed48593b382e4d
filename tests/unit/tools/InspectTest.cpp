// blixes-tool inspect on a Stage's two files of records: its stage file and its saved game.
#include <gtest/gtest.h>

#include <stdexcept>

#include "../data/SavedGameTestFiles.h"
#include "../data/StageTestFiles.h"
#include "inspect/Inspect.h"

namespace blixes {
namespace {

// The expected numbers below are the ones everySavedSectionBytes writes, so a change to that
// helper has to be matched here.
TEST(Inspect, ShowsASavedGameWithItsGridRowByRowAndEveryRecord) {
    datatest::TempFolder folder;
    const auto path = folder.write("res/Stage12/Stage12.sav", datatest::everySavedSectionBytes().all());
    const auto j = inspectFile(path, false);
    EXPECT_EQ(j["format"], "saved game");
    // The grid is a list of rows, indexed [row][column]: 35 rows of 45, so [30][44] is the last
    // column of row 30.
    ASSERT_EQ(j["cells"].size(), 35u);
    EXPECT_EQ(j["cells"][0].size(), 45u);
    EXPECT_EQ(j["cells"][30][44], 1);
    EXPECT_EQ(j["props"][0]["kind"], 19);
    EXPECT_FALSE(j["props"][0].contains("name")) << "the names are not used";
    // Checking a second record also shows that the first was read at its full length.
    EXPECT_EQ(j["blocks"][1]["frame"], 99);
    EXPECT_EQ(j["movers"][0]["state"], 2);
    EXPECT_EQ(j["movers"][0]["low"], 7);
    EXPECT_EQ(j["movers"][0]["high"], 14);
    EXPECT_FALSE(j["movers"][1].contains("low")) << "state 5 stores no bounds";
    EXPECT_EQ(j["markerCount"], 2);
    EXPECT_EQ(j["characters"][1]["dead"], 1);
    EXPECT_EQ(j["enemies"][1]["leftBound"], 8);
    EXPECT_EQ(j["machines"][0]["last"], 10);
    // Negative values must keep their sign: a 32-bit -2 read as unsigned would show as 4294967294.
    EXPECT_EQ(j["ladders"][1]["low"], -2);
    EXPECT_EQ(j["itemCount"], 4);

    // A saved game cut short in its cells.
    const auto cut = folder.write("res/Stage12/cut.sav", datatest::Bytes().i32(4).i32(3).i32(0));
    EXPECT_THROW(inspectFile(cut, false), std::runtime_error);
}

// The call is the same as for a saved game, so inspectFile itself has to tell the two formats
// apart.
TEST(Inspect, ShowsAStageFileWithEveryRecord) {
    datatest::TempFolder folder;
    const auto path = folder.write("res/Stage01/Stage01.vnt", datatest::everySectionBytes().all());
    const auto j = inspectFile(path, false);
    EXPECT_EQ(j["format"], "stage file");
    EXPECT_EQ(j["cols"], 40);
    EXPECT_EQ(j["gridRects"][1]["code"], 7);
    // Here a prop does show its name, unlike in a saved game.
    EXPECT_EQ(j["props"][1]["name"], "prop1.thd");
    EXPECT_EQ(j["movers"][0]["low"], -3);
    EXPECT_EQ(j["markerPicture"], "marker.thd");
    EXPECT_EQ(j["enemies"][1]["leftOffset"], -4);
    EXPECT_EQ(j["ladders"][1]["high"], 10);
    EXPECT_EQ(j["items"][0]["name"], "item0.thd");
}

}  // namespace
}  // namespace blixes
