// The demo Stage 10 played through by its solution's keys (content/stages/Stage10/README.md): Zureva's stick builds
// the bridge over the molten iron, the three pass the presses when they rise, the stick through the loft's grille
// frees the gold casting, Little Blix climbs Mr Blix's head to the store door's switch, the three castings fill
// their moulds and bring back the ladder, and the cage lift, driven by Mr Blix, takes the three to the exit.
#include <gtest/gtest.h>

#include "SimRun.h"

namespace blixes::test {
namespace {

std::string keysOf(const std::string& name) {
    return sourceText("content/stages/Stage10/" + name);
}

// The tick the last Character steps into the exit; the next one finishes the Stage.
constexpr int ExitTick = 1667;

nlohmann::json stateAt(const std::string& keys, int tick, int seed = 1) {
    SimFolder folder;
    auto r = folder.run({"--stage", "10", "--ticks", std::to_string(tick), "--seed", std::to_string(seed)}, keys);
    EXPECT_EQ(r.exitCode, 0) << r.stateText;
    EXPECT_TRUE(r.state["messageBoxes"].empty()) << r.state["messageBoxes"].dump();
    EXPECT_EQ(r.state["StageNumber"], 10);
    return r.state;
}

TEST(Stage10Solution, EveryPuzzleIsSolvedAndAllThreeStandInTheExit) {
    const auto s = stateAt(keysOf("solution.keys"), ExitTick);
    expectEveryoneAliveAndUnhurt(s);
    // The bridge is whole: every plate came.
    for (int plate = 2; plate <= 14; ++plate)
        EXPECT_EQ(s["movers"][plate]["state"], 1) << "Mover " << plate;
    EXPECT_EQ(s["props"][0]["triggerValue"], -1) << "the bridge switch finished";
    // The grille is gone and the store door is up.
    EXPECT_EQ(s["movers"][1]["state"], 0);
    EXPECT_EQ(s["blocks"][0]["frame"], 99);
    // The three moulds took their castings and hid; nobody holds an item; the ladder to the landing is back.
    for (int socket : {3, 4, 5}) {
        EXPECT_EQ(s["props"][socket]["visible"], false) << "Prop " << socket;
        EXPECT_EQ(s["props"][socket]["triggerValue"], -1) << "Prop " << socket;
    }
    for (const auto& c : s["characters"])
        for (const auto& item : c["items"])
            EXPECT_TRUE(item.is_null()) << "Character " << c["index"];
    EXPECT_EQ(s["ladders"][3]["hidden"], false);
    // The cage stopped at its top bound, the exit's floor.
    EXPECT_EQ(s["movers"][0]["y"], 30);
    EXPECT_EQ(s["movers"][0]["state"], 1);
    for (int note : {6, 7, 8, 9, 10})
        EXPECT_EQ(s["props"][note]["read"], true) << "Prop " << note;
    EXPECT_EQ(s["ExitReached"], true);
    EXPECT_EQ(s["StageComplete"], false) << "the next tick finishes the Stage";
}

TEST(Stage10Solution, OneStepShortOfTheExitItIsNotReached) {
    EXPECT_EQ(stateAt(keysOf("solution.keys"), ExitTick - 1)["ExitReached"], false);
}

// The solution does not lean on the game's random numbers (they only flicker the furnaces): with other seeds it
// reaches the exit at the same tick.
TEST(Stage10Solution, EverySeedReachesTheExitAtTheSameTick) {
    for (int seed : {0, 42, 99}) {
        const auto s = stateAt(keysOf("solution.keys"), ExitTick, seed);
        EXPECT_EQ(s["ExitReached"], true) << "seed " << seed;
        expectEveryoneAliveAndUnhurt(s);
    }
}

// Started from the main menu with its password instead of at once, the Stage plays the same: the solution, played
// as many ticks later as the loading dialog opened, reaches the exit as many ticks after it.
TEST(Stage10Solution, StartedFromTheMenuWithItsPasswordItReachesTheExitAsLate) {
    constexpr int MenuTick = 75;  // the splash has washed out; the menu takes keys
    KeyScript menu(MenuTick);
    menu.press("Down").press("Return").type("BLEMUX").press("Return");
    SimFolder folder;
    const auto loading = folder.run({"--ticks", std::to_string(menu.tick() + 5)}, menu.text());
    ASSERT_EQ(loading.exitCode, 0) << loading.stateText;
    ASSERT_EQ(loading.state["dialogsOpened"].size(), 1u) << loading.state["dialogsOpened"].dump();
    const int load = loading.state["dialogsOpened"][0]["tick"];
    const std::string keys = menu.text() + shiftTicks(keysOf("solution.keys"), load);
    const auto before = folder.run({"--ticks", std::to_string(load + ExitTick - 1)}, keys);
    EXPECT_EQ(before.state["StageNumber"], 10);
    EXPECT_EQ(before.state["ExitReached"], false);
    const auto s = folder.run({"--ticks", std::to_string(load + ExitTick)}, keys);
    EXPECT_EQ(s.state["StageNumber"], 10);
    EXPECT_EQ(s.state["ExitReached"], true);
    expectEveryoneAliveAndUnhurt(s.state);
}

// Before anybody drives it the cage waits at the middle landing, the row its stop holds; the three board it there.
TEST(Stage10Solution, TheThreeBoardTheCageAtTheMiddleLanding) {
    const auto s = stateAt(keysOf("solution.keys"), 1470);
    EXPECT_EQ(s["movers"][0]["y"], 73);
    EXPECT_EQ(s["movers"][0]["state"], 1);
    for (const auto& c : s["characters"]) {
        EXPECT_EQ(c["onMover"], true) << "Character " << c["index"];
        EXPECT_EQ(c["moverIndex"], 0) << "Character " << c["index"];
    }
}

// The gold casting lies behind the loft's grille: Zureva's stick, thrown through the bars, pulls the lever behind
// them and the grille goes; he takes the casting.
TEST(Stage10Solution, ZurevasStickThroughTheGrilleFreesTheGoldCasting) {
    const auto s = stateAt(keysOf("solution.keys"), 612);
    EXPECT_EQ(s["movers"][1]["state"], 0);
    EXPECT_EQ(s["characters"][2]["items"][0], 2) << "Item 2 in Zureva's first slot";
    EXPECT_EQ(s["blocks"][0]["frame"], 0) << "the store door is still shut";
}

// Little Blix, up on the ledge from Mr Blix's raised head, pulls the store door's switch.
TEST(Stage10Solution, LittleBlixReachesTheDoorSwitchFromMrBlixsHead) {
    const auto s = stateAt(keysOf("solution.keys"), 1030);
    EXPECT_EQ(s["characters"][1]["headUp"], true);
    EXPECT_EQ(s["characters"][0]["cellY"].get<int>() + s["characters"][0]["cellH"].get<int>(), 41)
        << "she stands on the ledge";
    EXPECT_GT(s["props"][1]["triggerValue"].get<int>(), 0) << "the switch is running";
    EXPECT_EQ(stateAt(keysOf("solution.keys"), 1060)["blocks"][0]["frame"], 99) << "the store door is up";
}

// The losing scripts: walking off the floor before the bridge is built, and walking under the presses without
// waiting for them to rise.
TEST(Stage10Solution, TheMoltenChannelAndThePressesKill) {
    const std::string molten = keysOf("lose-molten.keys");
    EXPECT_EQ(stateAt(molten, 47)["characters"][0]["dead"], false);
    EXPECT_EQ(stateAt(molten, 48)["characters"][0]["dead"], true);
    const std::string piston = keysOf("lose-piston.keys");
    EXPECT_EQ(stateAt(piston, 298)["characters"][0]["dead"], false);
    const auto s = stateAt(piston, 299);
    EXPECT_EQ(s["characters"][0]["dead"], true);
    const auto& lb = s["characters"][0];
    const auto& press = s["machines"][3];
    EXPECT_LE(lb["cellX"].get<int>(), press["x"].get<int>());
    EXPECT_GE(lb["cellX"].get<int>() + lb["cellW"].get<int>(), press["x"].get<int>()) << "under the last press";
}

}  // namespace
}  // namespace blixes::test
