// Headless runs of a small Stage 1 with one Enemy of each kind among the Characters.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "../support/SmallStage.h"
#include "SimRun.h"

namespace blixes::test {
namespace {

// The small Stage with an Enemy of every kind standing on its floor (row 50), each as large as the demo art is
// drawn for, spread along the Stage from the Characters on the left to the stomper on the right.
StageFile stageWithEveryKind() {
    StageFile f = smallStage();
    struct Placed {
        int kind, x, w, h, left, right;
    };
    const Placed placed[] = {
        {0, 20, 4, 5, 18, 40}, {1, 30, 3, 6, 28, 45}, {2, 40, 3, 6, 38, 55}, {3, 50, 3, 4, 50, 50},
        {4, 55, 5, 5, 55, 70}, {5, 60, 3, 3, 60, 75}, {6, 70, 3, 4, 70, 85}, {7, 85, 6, 8, 75, 98},
    };
    // Slot s holds the Enemy of kind s.
    for (const Placed& p : placed)
        f.enemies.push_back(EnemyRecord{p.x, 49 - p.h, p.x + p.w, 49, p.kind, p.left - p.x, p.right - p.x});
    return f;
}

void expectEveryEnemyInTheGrid(const nlohmann::json& s) {
    const int cols = s["TileGrid"]["cols"];
    const int rows = s["TileGrid"]["rows"];
    for (const auto& e : s["enemies"]) {
        const int left = static_cast<int>(e["x"].get<double>());
        const int top = static_cast<int>(e["y"].get<double>());
        const int kind = e["kind"];
        EXPECT_GE(left, 0) << "kind " << kind;
        EXPECT_GE(top, 0) << "kind " << kind;
        EXPECT_LT(left + e["width"].get<int>(), cols) << "kind " << kind;
        EXPECT_LT(top + e["height"].get<int>(), rows) << "kind " << kind;
    }
}

// Three thousand ticks (two and a half minutes) of every kind among the Characters: the program runs to the end
// of the script and every Enemy is still inside the TileGrid.
TEST(EnemyScenario, EveryKindPlaysThreeThousandTicksWithoutLeavingTheTileGrid) {
    SimFolder folder;
    writeSmallStage(folder.res(), stageWithEveryKind());
    auto r = folder.run({"--stage", "1", "--ticks", "3000"});
    ASSERT_EQ(r.exitCode, 0);
    const auto& s = r.state;
    EXPECT_TRUE(s["messageBoxes"].empty()) << s["messageBoxes"].dump();
    EXPECT_EQ(s["tick"], 3000) << "it ran to the end";
    ASSERT_EQ(s["enemies"].size(), 8u);
    for (int slot = 0; slot < 8; ++slot) {
        EXPECT_EQ(s["enemies"][slot]["kind"], slot);
        EXPECT_EQ(s["enemies"][slot]["slot"], slot);
        EXPECT_LE(s["enemies"][slot]["shotCount"].get<int>(), 10);
    }
    expectEveryEnemyInTheGrid(s);
}

// Needs the Enemies' step in the GameTick (until it is wired, every Enemy stays as it was set up): after 600 ticks
// each Enemy, the plant included, is in another state than after the first tick, and still inside the TileGrid.
TEST(EnemyScenario, EveryEnemyActsOnceItsStepRunsInTheGameTick) {
    SimFolder folder;
    writeSmallStage(folder.res(), stageWithEveryKind());
    auto first = folder.run({"--stage", "1", "--ticks", "1"});
    auto later = folder.run({"--stage", "1", "--ticks", "600"});
    ASSERT_EQ(first.exitCode, 0);
    ASSERT_EQ(later.exitCode, 0);
    ASSERT_EQ(first.state["enemies"].size(), 8u);
    ASSERT_EQ(later.state["enemies"].size(), 8u);
    for (int slot = 0; slot < 8; ++slot)
        EXPECT_TRUE(later.state["enemies"][slot] != first.state["enemies"][slot]) << "kind " << slot;
    expectEveryEnemyInTheGrid(later.state);
}

// Zureva, made current and turned to the right, throws his stick again and again while the Enemies come to the
// Characters: the ones it meets are defeated, and nobody leaves the TileGrid.
TEST(EnemyScenario, ZurevasThrowsDefeatTheEnemiesThatComeToHim) {
    SimFolder folder;
    writeSmallStage(folder.res(), stageWithEveryKind());
    std::string keys = "40 down Q\n41 up Q\n45 down Right\n46 up Right\n";
    for (int t = 60; t < 1500; t += 50)
        keys += std::to_string(t) + " down Space\n" + std::to_string(t + 1) + " up Space\n";
    auto r = folder.run({"--stage", "1", "--ticks", "1500"}, keys);
    ASSERT_EQ(r.exitCode, 0) << r.stateText;
    const auto& s = r.state;
    int defeated = 0;
    for (const auto& e : s["enemies"])
        if (e["dead"].get<bool>()) ++defeated;
    EXPECT_GE(defeated, 1) << s["enemies"].dump();
    expectEveryEnemyInTheGrid(s);
}

// Patrol ranges far outside the TileGrid, as a broken stage file may give them: the set-up puts the walker and the
// pacers (kinds 4 to 6) at the left end of their range, and they are kept inside the grid from then on, so that the
// first paint, which comes before any step, draws them inside it. Every Enemy stays inside.
TEST(EnemyScenario, PatrolRangesOutsideTheGridLeaveEveryEnemyInside) {
    struct Case {
        const char* name;
        std::int32_t leftOffset, rightOffset;
    };
    const Case cases[] = {
        {"range-far-left", std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::min() + 10},
        {"range-far-right", std::numeric_limits<std::int32_t>::max() - 10, std::numeric_limits<std::int32_t>::max()},
        {"range-over-everything", std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()},
    };
    for (const Case& c : cases) {
        StageFile f = stageWithEveryKind();
        for (EnemyRecord& e : f.enemies) {
            e.leftOffset = c.leftOffset;
            e.rightOffset = c.rightOffset;
        }
        SimFolder folder;
        writeSmallStage(folder.res(), f);
        for (int ticks : {1, 200}) {
            SCOPED_TRACE(std::string(c.name) + " after " + std::to_string(ticks) + " ticks");
            auto r = folder.run({"--stage", "1", "--ticks", std::to_string(ticks)});
            ASSERT_EQ(r.exitCode, 0);
            EXPECT_TRUE(r.state["messageBoxes"].empty()) << r.state["messageBoxes"].dump();
            ASSERT_EQ(r.state["enemies"].size(), 8u);
            expectEveryEnemyInTheGrid(r.state);
        }
    }
}

}  // namespace
}  // namespace blixes::test
