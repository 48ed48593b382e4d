// Mr Blix surfing with Little Blix on a small hand-made Stage 1: the ride ends when he dies or leaves the Water.
#include <gtest/gtest.h>

#include "../support/SmallStage.h"
#include "SimRun.h"

namespace blixes::test {
namespace {

constexpr int Solid = 1;
constexpr int Deadly = 6;
constexpr int Water = 7;
constexpr int StageLostTemplate = 145;

// A pool on a floor (row 50), its surface row 45 from column 30 to 59, open to the air at both ends (no bank), and
// a Deadly cell on the surface at column 58. Mr Blix floats in the pool at columns 42..46 (his bottom row on the
// surface); Little Blix falls into it beside him, three rows above, and rides; Zureva drowns in it at once.
StageFile poolStage() {
    StageFile f = smallStage();
    f.gridRects = {{0, 50, 99, 52, Solid}, {30, 45, 59, 49, Water}, {58, 45, 58, 45, Deadly}};
    f.props.clear();
    f.blocks.clear();
    f.movers.clear();
    f.items.clear();
    // The file's Mr Blix is one cell up and left of where he is put.
    f.characters = {{{"a", 45, 35, 0, 0, 0}, {"b", 41, 35, 0, 0, 0}, {"c", 34, 37, 0, 0, 0}}};
    return f;
}

// Checks that the ride has begun: Little Blix rides on the surfing Mr Blix, who has control; Zureva has drowned.
void expectRiding(const nlohmann::json& s) {
    const auto& little = s["characters"][0];
    const auto& mr = s["characters"][1];
    EXPECT_EQ(s["CurrentCharacter"], 1);
    EXPECT_EQ(mr["surfing"], true);
    EXPECT_EQ(mr["ridingSurf"], true);
    EXPECT_EQ(little["ridingSurf"], true);
    EXPECT_EQ(little["dead"], false);
    EXPECT_EQ(s["characters"][2]["drowned"], true);
}

std::vector<int> templatesOpened(const nlohmann::json& state) {
    std::vector<int> out;
    for (const auto& d : state["dialogsOpened"])
        out.push_back(d["template"]);
    return out;
}

TEST(SurfScenario, LittleBlixFallingBesideTheSurfingMrBlixRidesAndHandsHimControl) {
    SimFolder folder;
    writeSmallStage(folder.res(), poolStage());
    auto r = folder.run({"--stage", "1", "--ticks", "40"});
    ASSERT_EQ(r.exitCode, 0) << r.stateText;
    EXPECT_TRUE(r.state["messageBoxes"].empty()) << r.state["messageBoxes"].dump();
    expectRiding(r.state);
}

// Mr Blix carrying Little Blix walks onto the Deadly cell with Zureva already dead. Nobody alive can take control
// (she cannot while she rides); she drowns with no one to carry her, and the Stage is lost. The run is bounded in
// time: a switch that never ends would hold up the tick forever.
TEST(SurfScenario, MrBlixDyingUnderARidingLittleBlixWithZurevaDeadLosesTheStage) {
    SimFolder folder;
    writeSmallStage(folder.res(), poolStage());
    // His right column reaches the Deadly column after twelve steps to the right; hers, two columns short of his,
    // never does. The key is held on after he has died.
    const std::string keys = "40 down Right\n70 up Right\n";
    auto r = folder.run({"--stage", "1", "--ticks", "120"}, keys, 60);
    ASSERT_EQ(r.exitCode, 0) << "the run did not end: " << r.stateText;
    const auto& s = r.state;
    const auto& little = s["characters"][0];
    const auto& mr = s["characters"][1];
    EXPECT_EQ(mr["dead"], true);
    EXPECT_EQ(mr["cellX"].get<int>() + mr["cellW"].get<int>(), 58);
    EXPECT_EQ(mr["ridingSurf"], false);
    EXPECT_EQ(little["dead"], true);
    EXPECT_EQ(little["drowned"], true);
    EXPECT_EQ(little["ridingSurf"], false) << "her ride ended with her carrier";
    EXPECT_EQ(templatesOpened(s), std::vector<int>{StageLostTemplate});
}

// Mr Blix carrying Little Blix walks left off the end of the Water, where there is no bank: he stops surfing and
// falls to the floor, her ride ends and she falls too, and Change Right can then make her current.
TEST(SurfScenario, MrBlixWalkingOffTheWaterWithoutABankFallsAndLittleBlixsRideEnds) {
    SimFolder folder;
    writeSmallStage(folder.res(), poolStage());
    // Seventeen steps take his right column (46) past the pool's left end (30); he walks on in the air.
    const std::string keys = "40 down Left\n60 up Left\n";
    auto walked = folder.run({"--stage", "1", "--ticks", "75"}, keys);
    ASSERT_EQ(walked.exitCode, 0) << walked.stateText;
    const auto& little = walked.state["characters"][0];
    const auto& mr = walked.state["characters"][1];
    EXPECT_LT(mr["cellX"].get<int>() + mr["cellW"].get<int>(), 30) << "off the Water";
    for (const auto& c : {little, mr}) {
        SCOPED_TRACE(c["index"].get<int>());
        EXPECT_EQ(c["surfing"], false);
        EXPECT_EQ(c["ridingSurf"], false);
        EXPECT_EQ(c["dead"], false);
        EXPECT_EQ(c["falling"], false);
        EXPECT_EQ(c["cellY"].get<int>() + c["cellH"].get<int>(), 49) << "on the floor";
    }

    auto switched = folder.run({"--stage", "1", "--ticks", "80"}, keys + press(75, "W"));
    ASSERT_EQ(switched.exitCode, 0) << switched.stateText;
    EXPECT_EQ(switched.state["CurrentCharacter"], 0) << "over dead Zureva to Little Blix";
}

}  // namespace
}  // namespace blixes::test
