// The demo Stage 1 as the game loads it: its object lists match the stage source.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "SimRun.h"

namespace blixes::test {
namespace {

nlohmann::json stageSource() {
    std::ifstream in(std::string(BLIXES_SOURCE_DIR) + "/content/stages/Stage01/objects.json");
    return nlohmann::json::parse(in);
}

TEST(DemoStageScenario, StageOneListsMatchTheirSource) {
    SimFolder folder;
    auto r = folder.run({"--stage", "1", "--ticks", "1"});
    ASSERT_EQ(r.exitCode, 0);
    const auto& s = r.state;
    ASSERT_TRUE(s["messageBoxes"].empty()) << s["messageBoxes"].dump();
    ASSERT_EQ(s["StageNumber"], 1);
    const auto source = stageSource();
    // Each listed object stands at its index with its near corner where the source puts it.
    for (const char* list : {"props", "blocks", "machines", "items"}) {
        if (!source.contains(list)) continue;
        ASSERT_EQ(s[list].size(), source[list].size()) << list;
        for (const auto& object : source[list]) {
            const auto& loaded = s[list][object["index"].get<std::size_t>()];
            EXPECT_EQ(loaded["x"], object["rect"][0]) << list << " " << object["index"];
            EXPECT_EQ(loaded["y"], object["rect"][1]) << list << " " << object["index"];
        }
    }
    ASSERT_EQ(s["movers"].size(), source["movers"].size());
    for (const auto& mover : source["movers"]) {
        const auto& loaded = s["movers"][mover["index"].get<std::size_t>()];
        EXPECT_EQ(loaded["x"], mover["at"][0]) << "mover " << mover["index"];
        EXPECT_EQ(loaded["kind"], mover["kind"]) << "mover " << mover["index"];
    }
    EXPECT_EQ(s["exit"]["left"], source["exit"]["rect"][0]);
    EXPECT_EQ(s["exit"]["top"], source["exit"]["rect"][1]);
    EXPECT_EQ(s["characters"][0]["cellX"], source["characters"]["Little Blix"][0]);
    // The source gives where each Character stands once placed (Mr Blix's one-cell shift included).
    EXPECT_EQ(s["characters"][1]["cellX"], source["characters"]["Mr Blix"][0]);
    EXPECT_EQ(s["characters"][1]["cellY"], source["characters"]["Mr Blix"][1]);
    // The Stage 1 tables: Machine 5 hidden, Mover 2 drawn point by point, the exit open.
    EXPECT_EQ(s["machines"][5]["hidden"], true);
    EXPECT_EQ(s["movers"][2]["strip"], false);
    EXPECT_EQ(s["exit"]["closed"], false);
}

}  // namespace
}  // namespace blixes::test
