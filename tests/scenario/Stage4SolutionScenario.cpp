// The demo Stage 4 played through by its solution's keys (content/stages/Stage04/README.md): the goblin and the beetle
// fall to Zureva's stick, the dynamo starts the lift, the party rides past the rams, Mr Blix crosses the arcs to the
// buttons, Little Blix types the code and the three stand together in the exit.
#include <gtest/gtest.h>

#include "SimRun.h"

namespace blixes::test {
namespace {

std::string keysOf(const std::string& name) {
    return sourceText("content/stages/Stage04/" + name);
}

// The tick the last Character steps into the exit; the next one finishes the Stage.
constexpr int ExitTick = 855;
// The tick Little Blix lands on key 6, the code's last digit.
constexpr int CodeTick = 768;
// The tick the right-hand ram's head reaches Little Blix in the losing script.
constexpr int CrushTick = 350;

nlohmann::json stateAt(const std::string& keys, int tick) {
    SimFolder folder;
    auto r = folder.run({"--stage", "4", "--ticks", std::to_string(tick)}, keys);
    EXPECT_EQ(r.exitCode, 0) << r.stateText;
    EXPECT_TRUE(r.state["messageBoxes"].empty()) << r.state["messageBoxes"].dump();
    EXPECT_EQ(r.state["StageNumber"], 4);
    return r.state;
}

TEST(Stage4Solution, EveryPuzzleIsSolvedAndAllThreeStandInTheExit) {
    const auto s = stateAt(keysOf("solution.keys"), ExitTick);
    for (const auto& c : s["characters"]) {
        EXPECT_EQ(c["dead"], false) << "Character " << c["index"];
        EXPECT_EQ(c["energy"], 3) << "Character " << c["index"] << " was never hit";
        for (const auto& item : c["items"])
            EXPECT_TRUE(item.is_null()) << "the fuse stays in its socket";
    }
    EXPECT_EQ(s["enemies"][1]["dead"], true) << "the goblin by the lever";
    EXPECT_EQ(s["enemies"][0]["dead"], true) << "the beetle on the control floor";
    // The door of the lift room is gone, the doorway left wholly free.
    EXPECT_EQ(s["props"][3]["triggerValue"], -1);
    EXPECT_EQ(s["blocks"][0]["frame"], 99);
    EXPECT_EQ(s["blocks"][0]["height"], 0);
    // Zureva's work is over; the power board has given way and the lift runs for ever.
    EXPECT_EQ(s["props"][0]["triggerValue"], -1);
    EXPECT_EQ(s["machines"][2]["hidden"], true);
    EXPECT_EQ(s["machines"][1]["hidden"], true);
    EXPECT_EQ(s["movers"][0]["state"], 3);
    EXPECT_EQ(s["props"][2]["armed"], true) << "the dynamo disabled the hand lever";
    EXPECT_EQ(s["props"][2]["triggerValue"], 0) << "and it was never pulled";
    // Both buttons were pressed and released, ready to be pressed again; the keypad's sequences set them back to
    // frame 0. The shutter has rolled up and the exit is open.
    for (int button : {1, 4}) {
        EXPECT_EQ(s["props"][button]["armed"], false) << "Prop " << button;
        EXPECT_EQ(s["props"][button]["triggerValue"], -1) << "Prop " << button;
        EXPECT_EQ(s["props"][button]["frame"], 0) << "Prop " << button;
    }
    EXPECT_EQ(s["machines"][4]["hidden"], true);
    EXPECT_EQ(s["machines"][4]["frame"], 9);
    EXPECT_EQ(s["exit"]["closed"], false);
    // Mr Blix has left the arcs: they fill their whole area again.
    EXPECT_EQ(s["characters"][1]["shielding"], -1);
    EXPECT_EQ(s["machines"][3]["revealRect"],
              (nlohmann::json{{"left", 0}, {"top", 20}, {"right", 200}, {"bottom", 150}}));
    for (int note : {5, 6, 7, 8})
        EXPECT_EQ(s["props"][note]["read"], true) << "Prop " << note;
    EXPECT_EQ(s["ExitReached"], true);
    EXPECT_EQ(s["StageComplete"], false) << "the next tick finishes the Stage";
}

TEST(Stage4Solution, OneStepShortOfTheExitItIsNotReached) {
    EXPECT_EQ(stateAt(keysOf("solution.keys"), ExitTick - 1)["ExitReached"], false);
}

// The lift rises above the control floor and goes down again: whoever stepped into the doorway is left on the
// landing, while the lift goes on down.
TEST(Stage4Solution, TheLiftLeavesAllThreeOnTheLanding) {
    const auto s = stateAt(keysOf("solution.keys"), 440);
    for (const auto& c : s["characters"]) {
        EXPECT_EQ(c["onMover"], false) << "Character " << c["index"];
        EXPECT_EQ(c["cellY"].get<int>() + c["cellH"].get<int>(), 29) << "Character " << c["index"];
        EXPECT_GE(c["cellX"].get<int>() + c["cellW"].get<int>(), 67) << "Character " << c["index"];
    }
    EXPECT_EQ(s["movers"][0]["travelDirection"], 1) << "the lift is on its way down";
    EXPECT_GT(s["movers"][0]["y"].get<int>(), 30);
}

// The code is complete when Little Blix lands on key 6; 42 ticks later the shutter begins to roll up.
TEST(Stage4Solution, TheShutterRunsFortyTwoTicksAfterTheCode) {
    const std::string keys = keysOf("solution.keys");
    const auto landed = stateAt(keys, CodeTick);
    EXPECT_EQ(landed["characters"][0]["cellX"], 90) << "key 6 is columns 90 to 92";
    EXPECT_EQ(landed["machines"][0]["frame"], 6) << "the display shows the key she stands on";
    EXPECT_EQ(stateAt(keys, CodeTick + 41)["machines"][4]["running"], false);
    const auto shutter = stateAt(keys, CodeTick + 42);
    EXPECT_EQ(shutter["machines"][4]["running"], true);
    EXPECT_EQ(shutter["exit"]["closed"], true) << "it takes the shutter 10 ticks to open the exit";
}

// Little Blix stands at the lift's right edge when it starts: the right-hand ram's head crushes her as the lift
// carries her through its rows, while Mr Blix and Zureva, clear of it, ride on.
TEST(Stage4Solution, StandingInTheRamsWayLosesLittleBlix) {
    const std::string keys = keysOf("lose-littleblix.keys");
    EXPECT_EQ(stateAt(keys, CrushTick - 1)["characters"][0]["dead"], false);
    const auto s = stateAt(keys, CrushTick);
    EXPECT_EQ(s["characters"][0]["dead"], true);
    EXPECT_EQ(s["characters"][1]["dead"], false);
    EXPECT_EQ(s["characters"][2]["dead"], false);
    EXPECT_EQ(s["movers"][5]["frame"], 2) << "the ram's head has just come out into column 66";
    EXPECT_EQ(s["movers"][0]["state"], 3);
    EXPECT_EQ(s["ExitReached"], false);
}

}  // namespace
}  // namespace blixes::test
