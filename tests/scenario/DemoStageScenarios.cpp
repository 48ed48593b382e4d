// The demo Stages as the game loads and plays them: Stage 1's object lists match the stage source, and the
// solutions' runs end by themselves with their records bounded.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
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

// The tick of a key script's last event.
int lastEventTick(const std::string& script) {
    std::istringstream lines(script);
    std::string line;
    int last = 0;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        int tick = 0;
        if (words >> tick) last = std::max(last, tick);
    }
    return last;
}

// Each demo Stage's README plays its solution with `blixes-tool sim --stage N --input .../solution.keys`, without
// --ticks: the run ends by itself, 200 ticks after the script's last key, or sooner when the game ends (after Stage
// 3 comes Stage 20, which the demo lacks).
TEST(DemoStageScenario, EachSolutionsRunEndsByItself) {
    struct Case {
        int stage;
        const char* gameEndsWith;  // the message the game ends on, if it ends first
    };
    const Case cases[] = {{1, nullptr},
                          {2, nullptr},
                          {3, "Missing The File res/Stage20/Stage20.bgd"},
                          {4, nullptr},
                          {5, nullptr}};
    for (const Case& c : cases) {
        SimFolder folder;
        const std::string keys = demoStageKeys(c.stage);
        auto r = folder.run({"--stage", std::to_string(c.stage)}, keys);
        ASSERT_EQ(r.exitCode, 0) << "Stage " << c.stage;
        if (c.gameEndsWith) {
            ASSERT_EQ(r.state["messageBoxes"].size(), 1u) << "Stage " << c.stage;
            EXPECT_EQ(r.state["messageBoxes"][0]["text"], c.gameEndsWith);
            EXPECT_LT(r.state["tick"], lastEventTick(keys) + 200) << "Stage " << c.stage;
        } else {
            EXPECT_TRUE(r.state["messageBoxes"].empty()) << "Stage " << c.stage << r.state["messageBoxes"].dump();
            EXPECT_EQ(r.state["tick"], lastEventTick(keys) + 200) << "Stage " << c.stage;
            EXPECT_NE(r.state["StageNumber"], c.stage) << "Stage " << c.stage << " was finished";
        }
    }
}

// Stage 2's run kept going 50,000 ticks past its end, the game playing on in Stage 3: every record of the run holds
// at most its latest 50,000 entries and counts the earlier ones it let go, so the run stays in the same memory.
TEST(DemoStageScenario, ARunFiftyThousandTicksPastItsEndKeepsEveryRecordBounded) {
    SimFolder folder;
    const std::string keys = demoStageKeys(2);
    const int end = lastEventTick(keys) + 200 + 50000;
    auto r = folder.run({"--stage", "2", "--ticks", std::to_string(end)}, keys);
    ASSERT_EQ(r.exitCode, 0);
    const auto& s = r.state;
    ASSERT_EQ(s["tick"], end);
    EXPECT_EQ(s["StageNumber"], 3);
    ASSERT_TRUE(s.contains("recordsDropped"));
    constexpr std::size_t Kept = 50000;
    for (const char* record : {"messageBoxes", "displayChanges", "started", "dialogsOpened", "sounds", "windowShows",
                               "fadeFrames", "platformCalls"}) {
        ASSERT_TRUE(s.contains(record) && s["recordsDropped"].contains(record)) << record;
        EXPECT_LE(s[record].size(), Kept) << record;
        EXPECT_EQ(s["recordsDropped"][record] > 0, s[record].size() == Kept) << record;
    }
    // The music steps every tick: the sound record let go of most of the run and kept its end.
    EXPECT_EQ(s["sounds"].size(), Kept);
    EXPECT_GT(s["recordsDropped"]["sounds"], 4 * 50000);
    EXPECT_GE(s["sounds"].back()["tick"], end - 1);
}

}  // namespace
}  // namespace blixes::test
