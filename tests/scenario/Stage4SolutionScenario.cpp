// The demo Stage 4 played through by its solution's keys (content/stages/Stage04/README.md): behind Mr Blix's guard
// Zureva's stick defeats the goblins and beetles on the way, the fuse from the turbine hall starts the dynamo and the
// lift, the party rides past the rams, Mr Blix crosses the arcs to the buttons, Little Blix types the code and the
// three stand together in the exit.
#include <gtest/gtest.h>

#include "SimRun.h"

namespace blixes::test {
namespace {

std::string keysOf(const std::string& name) {
    return sourceText("content/stages/Stage04/" + name);
}

// The tick the last Character steps into the exit; the next one finishes the Stage.
constexpr int ExitTick = 1136;
// The tick Little Blix lands on key 6, the code's last digit.
constexpr int CodeTick = 1049;
// The tick the right-hand ram's head reaches Little Blix in the losing script.
constexpr int CrushTick = 650;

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
    expectEveryoneAliveAndUnhurt(s);
    for (const auto& c : s["characters"]) {
        for (const auto& item : c["items"])
            EXPECT_TRUE(item.is_null()) << "the fuse stays in its socket";
    }
    EXPECT_EQ(s["enemies"][1]["dead"], true) << "the goblin by the lever";
    EXPECT_EQ(s["enemies"][4]["dead"], true) << "the goblin by the fuse";
    EXPECT_EQ(s["enemies"][3]["dead"], true) << "the beetle by the fuse";
    EXPECT_EQ(s["enemies"][0]["dead"], true) << "the beetle on the control floor";
    EXPECT_EQ(s["enemies"][2]["dead"], false) << "the goblin beyond the turbine hall's partition is left alone";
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

// Zureva brings the fuse up from the turbine hall.
TEST(Stage4Solution, ZurevaFetchesTheFuseFromTheTurbineHall) {
    const auto s = stateAt(keysOf("solution.keys"), 430);
    EXPECT_EQ(s["characters"][2]["items"][0], 0) << "Item 0 in Zureva's first slot";
    EXPECT_GT(s["characters"][2]["cellY"].get<int>() + s["characters"][2]["cellH"].get<int>(), 72)
        << "down in the hall";
    EXPECT_TRUE(s["characters"][1]["items"][0].is_null()) << "Mr Blix kept clear of it";
}

// The lift rises above the control floor and goes down again: whoever stepped into the doorway is left on the
// landing, while the lift goes on down.
TEST(Stage4Solution, TheLiftLeavesAllThreeOnTheLanding) {
    const auto s = stateAt(keysOf("solution.keys"), 721);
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
    // The ram's head, in its column for the frame, lies in one of her two rows that it sweeps.
    const auto& ram = s["movers"][5];
    const int head =
        ram["x"].get<int>() + ram["width"].get<int>() - static_cast<int>(ram["frame"].get<int>() * 0.7 + 3.0);
    const auto& lb = s["characters"][0];
    EXPECT_GE(head, lb["cellX"].get<int>());
    EXPECT_LE(head, lb["cellX"].get<int>() + lb["cellW"].get<int>());
    EXPECT_LE(lb["cellY"].get<int>(), ram["y"].get<int>() + 1);
    EXPECT_GE(lb["cellY"].get<int>() + lb["cellH"].get<int>(), ram["y"].get<int>());
    EXPECT_EQ(s["movers"][0]["state"], 3);
    EXPECT_EQ(s["ExitReached"], false);
}

// Pulled before the dynamo runs, the hand lever in the lift room takes the lift away: the shaft is left empty.
TEST(Stage4Solution, PullingTheHandLeverFirstTakesTheLiftAway) {
    // lose-hand-lever.keys: the solution as far as the open door and the goblin's fall, then Little Blix walks to
    // the lever and pulls it, in spite of the warnings.
    const auto s = stateAt(keysOf("lose-hand-lever.keys"), 230);
    EXPECT_EQ(s["characters"][0]["cellX"], 44) << "Little Blix stands at the lever";
    EXPECT_EQ(s["props"][2]["frame"], 0) << "the lever springs back";
    EXPECT_EQ(s["props"][2]["armed"], false) << "and can be pulled again";
    EXPECT_EQ(s["movers"][0]["state"], 0) << "the lift is gone";
    EXPECT_EQ(s["machines"][2]["hidden"], false) << "the dynamo was never powered";
}

}  // namespace
}  // namespace blixes::test
