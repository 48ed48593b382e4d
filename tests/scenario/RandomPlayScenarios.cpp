// Random play: each demo Stage played for 20,000 ticks of seeded random keys under the sanitizers. The run must
// keep the state's invariants and be deterministic (the same seed and script give the same dump). soak.sh runs the
// soak below with longer runs and more seeds.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "RandomPlay.h"
#include "SimRun.h"

namespace blixes::test {
namespace {

struct PlayedRun {
    int exitCode;
    nlohmann::json state;
    std::string stateText;
};

PlayedRun playRandomly(int stage, std::uint32_t seed, int ticks, const std::string& script) {
    SimFolder folder;
    const auto result = folder.run({"--stage", std::to_string(stage), "--ticks", std::to_string(ticks), "--seed",
                                    std::to_string(seed)},
                                   script);
    return {result.exitCode, result.state, result.stateText};
}

// Plays one seed twice; every fault is reported with the seed and the stage.
void expectSoundRandomPlay(int stage, std::uint32_t seed, int ticks) {
    const std::string script = randomKeyScript(seed, ticks);
    const PlayedRun first = playRandomly(stage, seed, ticks, script);
    ASSERT_EQ(first.exitCode, 0) << "Stage " << stage << ", seed " << seed;
    // The run played to its end (the random keys may also have quit the program through a menu).
    EXPECT_TRUE(first.state["tick"] == ticks || first.state["GameFinished"] == true ||
                first.state["StageNumber"].get<int>() == -1)
        << "Stage " << stage << ", seed " << seed << " stopped at tick " << first.state["tick"];
    for (const std::string& f : stateFaults(first.state)) ADD_FAILURE() << "Stage " << stage << ", seed " << seed << ": " << f;
    const PlayedRun second = playRandomly(stage, seed, ticks, script);
    EXPECT_EQ(first.stateText, second.stateText) << "Stage " << stage << ", seed " << seed << ": two runs differ";
}

class RandomPlay : public testing::TestWithParam<int> {};

TEST_P(RandomPlay, TwentyThousandTicksKeepTheInvariantsAndRunTheSameTwice) {
    expectSoundRandomPlay(GetParam(), 1000u + static_cast<std::uint32_t>(GetParam()), 20000);
}

INSTANTIATE_TEST_SUITE_P(DemoStages, RandomPlay, testing::Values(1, 2, 3, 4, 5, 10, 11, 12),
                         [](const testing::TestParamInfo<int>& info) { return "Stage" + std::to_string(info.param); });

// The invariant check itself catches what it is for.
TEST(RandomPlayChecks, AStateThatBreaksAnInvariantIsReported) {
    nlohmann::json state = {
        {"TileGrid", {{"cols", 50}, {"rows", 40}}},
        {"characters",
         {{{"index", 0}, {"cellX", 10}, {"cellY", 10}, {"cellW", 2}, {"cellH", 7}, {"energy", 3}, {"items", {1, nullptr}}},
          {{"index", 1}, {"cellX", 49}, {"cellY", 10}, {"cellW", 3}, {"cellH", 8}, {"energy", 5}, {"items", {1}}}}},
        {"enemies", {{{"x", -3.5}, {"y", 2.0}, {"width", 2}, {"height", 3}}}},
        {"sounds", nlohmann::json::array()},
    };
    for (std::size_t i = 0; i <= MaxRecordedEntries; ++i) state["sounds"].push_back(i);
    const auto faults = stateFaults(state);
    const std::vector<std::string> expected = {
        "Character 1 is outside the TileGrid at 49, 10", "Character 1 has energy 5", "Item 1 is held twice",
        "an Enemy is outside the TileGrid at -3.500000, 2.000000", "the list sounds holds 50001 entries"};
    EXPECT_EQ(faults, expected);
    EXPECT_NE(randomKeyScript(7, 500), randomKeyScript(8, 500));
    EXPECT_EQ(randomKeyScript(7, 500), randomKeyScript(7, 500));
}

// Longer runs by hand: BLIXES_SOAK_STAGE, BLIXES_SOAK_TICKS and BLIXES_SOAK_SEEDS ("first-last") set by soak.sh. A
// failing seed's script is left in BLIXES_SOAK_OUT (the working folder unless set) as soak-stageN-seedS.keys.
TEST(RandomPlaySoak, EverySeedKeepsTheInvariants) {
    const char* stageText = std::getenv("BLIXES_SOAK_STAGE");
    if (!stageText) GTEST_SKIP() << "run by soak.sh";
    const int stage = std::atoi(stageText);
    const int ticks = std::atoi(std::getenv("BLIXES_SOAK_TICKS") ? std::getenv("BLIXES_SOAK_TICKS") : "20000");
    const std::string seeds = std::getenv("BLIXES_SOAK_SEEDS") ? std::getenv("BLIXES_SOAK_SEEDS") : "1-1";
    const std::string out = std::getenv("BLIXES_SOAK_OUT") ? std::getenv("BLIXES_SOAK_OUT") : ".";
    const auto dash = seeds.find('-');
    const auto first = static_cast<std::uint32_t>(std::stoul(seeds.substr(0, dash)));
    const auto last = dash == std::string::npos ? first : static_cast<std::uint32_t>(std::stoul(seeds.substr(dash + 1)));
    for (std::uint32_t seed = first; seed <= last; ++seed) {
        const int failuresBefore = testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
        expectSoundRandomPlay(stage, seed, ticks);
        if (testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count() != failuresBefore) {
            const std::string file = out + "/soak-stage" + std::to_string(stage) + "-seed" + std::to_string(seed) + ".keys";
            std::ofstream(file) << randomKeyScript(seed, ticks);
            ADD_FAILURE() << "the failing script is in " << file;
        }
    }
}

}  // namespace
}  // namespace blixes::test
