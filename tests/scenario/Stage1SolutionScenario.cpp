// The demo Stage 1 played through by its solution's keys (content/stages/Stage01/README.md): every puzzle is solved
// and the three Characters stand together in the exit.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "SimRun.h"

namespace blixes::test {
namespace {

std::string keysOf(const std::string& name) { return sourceText("content/stages/Stage01/" + name); }

// The tick the last Character steps into the arch; the next one finishes the Stage.
constexpr int ExitTick = 1521;

TEST(Stage1Solution, EveryPuzzleIsSolvedAndAllThreeStandInTheExit) {
    SimFolder folder;
    auto r = folder.run({"--stage", "1", "--ticks", std::to_string(ExitTick)}, stage1SolutionKeys());
    ASSERT_EQ(r.exitCode, 0) << r.stateText;
    const auto& s = r.state;
    ASSERT_TRUE(s["messageBoxes"].empty()) << s["messageBoxes"].dump();
    expectEveryoneAliveAndUnhurt(s);
    EXPECT_EQ(s["enemies"][0]["dead"], true) << "Zureva's stick defeated the roller";
    // The levers: the barricade, the gate, the pit's bridge, the chasm's bridge, the exit chamber's door.
    for (int lever : {0, 1, 2, 3, 4}) EXPECT_EQ(s["props"][lever]["triggerValue"], -1) << "Prop " << lever;
    EXPECT_EQ(s["blocks"][0]["frame"], 99);
    EXPECT_EQ(s["blocks"][1]["frame"], 99);
    EXPECT_EQ(s["movers"][1]["state"], 0) << "the barricade is gone";
    EXPECT_EQ(s["movers"][0]["state"], 1) << "the pit's bridge lies";
    EXPECT_EQ(s["movers"][3]["state"], 1) << "the chasm's bridge lies";
    EXPECT_EQ(s["machines"][6]["hidden"], true) << "the beacon is out";
    // The notes were all read on the way.
    for (int note : {5, 6, 7}) EXPECT_EQ(s["props"][note]["read"], true) << "Prop " << note;
    EXPECT_EQ(s["ExitReached"], true);
    EXPECT_EQ(s["StageComplete"], false) << "the next tick finishes the Stage";
}

// One tick short of the arch the Stage is not finished.
TEST(Stage1Solution, OneStepShortOfTheArchTheExitIsNotReached) {
    SimFolder folder;
    auto r = folder.run({"--stage", "1", "--ticks", std::to_string(ExitTick - 1)}, stage1SolutionKeys());
    ASSERT_EQ(r.exitCode, 0) << r.stateText;
    EXPECT_EQ(r.state["ExitReached"], false);
}

// Zureva walks past the pit's edge before the bridge lies: the spikes kill him and control passes on at once.
TEST(Stage1Solution, WalkingIntoTheSpikePitLosesZureva) {
    SimFolder folder;
    auto r = folder.run({"--stage", "1", "--ticks", "500"}, keysOf("lose-zureva.keys"));
    ASSERT_EQ(r.exitCode, 0) << r.stateText;
    const auto& s = r.state;
    EXPECT_EQ(s["characters"][2]["dead"], true);
    EXPECT_EQ(s["characters"][0]["dead"], false);
    EXPECT_EQ(s["characters"][1]["dead"], false);
    EXPECT_EQ(s["CurrentCharacter"], 0) << "from Zureva on to Little Blix";
    EXPECT_EQ(s["movers"][0]["state"], 0) << "the bridge was never laid";
    EXPECT_EQ(s["ExitReached"], false);
}

}  // namespace
}  // namespace blixes::test
