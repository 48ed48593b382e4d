// The demo Stage 12 played through by its solution's keys (content/stages/Stage12/README.md): Zureva's stick starts
// the barge over the thorn gap, the three cross it one at a time, Little Blix reaches the gold seed from Mr Blix's
// head, the unseen token saves the game at the silver socket, the red seed comes from behind the door over the
// thorns and the blue seed from the top of the endless lifts, the last seed opens the way to the driven lift, and
// the three pass the rams to the gate.
#include <gtest/gtest.h>

#include <filesystem>

#include "SimRun.h"

namespace blixes::test {
namespace {

std::string keysOf(const std::string& name) {
    return sourceText("content/stages/Stage12/" + name);
}

// The tick the last Character steps into the gate; the next one finishes the Stage.
constexpr int ExitTick = 2209;
// The tick the silver socket saves the game.
constexpr int SaveTick = 622;
// The tick the resting barge, set going under Little Blix in the losing script, has let her fall into the thorns.
constexpr int BargeLossTick = 116;
// The tick the second ram stamps down on Mr Blix in the losing script.
constexpr int RamLossTick = 1986;

struct Run {
    nlohmann::json state;
    bool saved = false;  // res/Stage12/Stage12.sav was written
};

Run runTo(const std::string& keys, int tick, int seed = 0) {
    SimFolder folder;
    auto r = folder.run({"--stage", "12", "--ticks", std::to_string(tick), "--seed", std::to_string(seed)}, keys);
    EXPECT_EQ(r.exitCode, 0) << r.stateText;
    EXPECT_TRUE(r.state["messageBoxes"].empty()) << r.state["messageBoxes"].dump();
    EXPECT_EQ(r.state["StageNumber"], 12);
    return {r.state, std::filesystem::exists(folder.res() / "Stage12" / "Stage12.sav")};
}

nlohmann::json stateAt(const std::string& keys, int tick) { return runTo(keys, tick).state; }

int bottomRow(const nlohmann::json& c) { return c["cellY"].get<int>() + c["cellH"].get<int>(); }

TEST(Stage12Solution, EveryPuzzleIsSolvedAndAllThreeStandInTheGate) {
    const auto s = stateAt(keysOf("solution.keys"), ExitTick);
    expectEveryoneAliveAndUnhurt(s);
    for (const auto& c : s["characters"])
        for (const auto& item : c["items"])
            EXPECT_TRUE(item.is_null()) << "every seed and the token are in their sockets";
    // The barge still crosses the gap; the lever stays thrown.
    EXPECT_EQ(s["movers"][1]["state"], 2);
    EXPECT_EQ(s["props"][3]["triggerValue"], -1);
    EXPECT_EQ(s["props"][3]["frame"], 1);
    // The three seed sockets are filled and gone, and both doors are up.
    for (int socket : {0, 1, 2}) {
        EXPECT_EQ(s["props"][socket]["visible"], false) << "Prop " << socket;
        EXPECT_EQ(s["props"][socket]["triggerValue"], -1) << "Prop " << socket;
    }
    EXPECT_EQ(s["blocks"][0]["frame"], 99);
    EXPECT_EQ(s["blocks"][1]["frame"], 99);
    // The lift rests at the bottom of its shaft, at its lower bound.
    EXPECT_EQ(s["movers"][0]["state"], 1);
    EXPECT_EQ(s["movers"][0]["y"], 134);
    EXPECT_EQ(s["CheckpointFlag"], true);
    EXPECT_EQ(s["ExitReached"], true);
    EXPECT_EQ(s["StageComplete"], false) << "the next tick finishes the Stage";
}

TEST(Stage12Solution, OneStepShortOfTheGateItIsNotReached) {
    EXPECT_EQ(stateAt(keysOf("solution.keys"), ExitTick - 1)["ExitReached"], false);
}

// Nothing in Stage 12 draws on the game's random state: every seed finishes it at the same tick.
TEST(Stage12Solution, EverySeedFinishesAtTheSameTick) {
    for (int seed : {1, 42, 99}) {
        const auto before = runTo(keysOf("solution.keys"), ExitTick - 1, seed).state;
        EXPECT_EQ(before["ExitReached"], false) << "seed " << seed;
        const auto at = runTo(keysOf("solution.keys"), ExitTick, seed).state;
        EXPECT_EQ(at["ExitReached"], true) << "seed " << seed;
        expectEveryoneAliveAndUnhurt(at);
    }
}

// The barge carries one at a time over the thorn gap: by tick 440 all three stand on the far hall's floor (row 41).
TEST(Stage12Solution, TheBargeTakesAllThreeOverTheThornGap) {
    const auto s = stateAt(keysOf("solution.keys"), 440);
    for (const auto& c : s["characters"]) {
        EXPECT_EQ(c["dead"], false) << "Character " << c["index"];
        EXPECT_EQ(bottomRow(c), 40) << "Character " << c["index"];
        EXPECT_GE(c["cellX"].get<int>(), 71) << "Character " << c["index"] << " is past the gap";
        EXPECT_EQ(c["onMover"], false) << "Character " << c["index"];
    }
}

// From Mr Blix's raised head Little Blix reaches the shelf and its gold seed; Mr Blix has found the unseen token on
// his way. At the silver socket he hands it in and the game is saved, with Little Blix holding the seed.
TEST(Stage12Solution, TheTokenSavesTheGameAfterTheShelf) {
    const auto shelf = stateAt(keysOf("solution.keys"), 560);
    EXPECT_EQ(shelf["characters"][0]["items"][0], 1) << "the gold seed";
    EXPECT_EQ(bottomRow(shelf["characters"][0]), 25) << "Little Blix stands on the shelf";
    EXPECT_EQ(shelf["characters"][1]["items"][0], 3) << "Mr Blix picked up the unseen token";
    EXPECT_EQ(shelf["characters"][1]["headUp"], true);

    const auto before = runTo(keysOf("solution.keys"), SaveTick - 1);
    EXPECT_EQ(before.state["CheckpointFlag"], false);
    EXPECT_FALSE(before.saved);
    const auto after = runTo(keysOf("solution.keys"), SaveTick);
    EXPECT_EQ(after.state["CheckpointFlag"], true);
    EXPECT_TRUE(after.saved);
    const auto& s = after.state;
    EXPECT_EQ(s["props"][6]["triggerValue"], -1);
    EXPECT_EQ(s["props"][6]["frame"], 1);
    EXPECT_TRUE(s["characters"][1]["items"][0].is_null()) << "the token is in the socket";
    EXPECT_EQ(s["characters"][0]["items"][0], 1) << "Little Blix keeps the gold seed";
}

// Zureva's stick opens the door beyond the thorns; Little Blix leaps them both ways and brings the red seed back.
TEST(Stage12Solution, LittleBlixBringsTheRedSeedOverTheThorns) {
    const auto s = stateAt(keysOf("solution.keys"), 1166);
    EXPECT_EQ(s["blocks"][1]["frame"], 99) << "the door is up";
    EXPECT_EQ(s["props"][4]["frame"], 1);
    EXPECT_EQ(s["props"][1]["visible"], false) << "the gold seed is planted";
    const auto& lb = s["characters"][0];
    EXPECT_EQ(lb["items"][0], 0) << "the red seed";
    EXPECT_GE(lb["cellX"].get<int>(), 58) << "back east of the thorn bed";
    EXPECT_EQ(lb["dead"], false);
}

// Mr Blix takes the blue seed from the ledge at the top of the endless lifts and floats down from it, 30 rows.
TEST(Stage12Solution, MrBlixFloatsDownFromTheEndlessLiftsWithTheBlueSeed) {
    const auto top = stateAt(keysOf("solution.keys"), 1470);
    EXPECT_EQ(top["characters"][1]["items"][0], 2);
    EXPECT_EQ(bottomRow(top["characters"][1]), 57) << "on the ledge";
    const auto down = stateAt(keysOf("solution.keys"), 1545);
    const auto& mr = down["characters"][1];
    EXPECT_EQ(mr["dead"], false);
    EXPECT_EQ(bottomRow(mr), 87) << "on the greenhouse floor";
    EXPECT_EQ(mr["items"][0], 2);
}

// The last seed opens Block 0; all three ride the driven lift down, and it stops at its lower bound.
TEST(Stage12Solution, AllThreeRideTheDrivenLiftDown) {
    const auto aboard = stateAt(keysOf("solution.keys"), 1802);
    EXPECT_EQ(aboard["blocks"][0]["frame"], 99);
    for (int socket : {0, 1, 2}) EXPECT_EQ(aboard["props"][socket]["visible"], false) << "Prop " << socket;
    for (const auto& c : aboard["characters"]) {
        EXPECT_EQ(c["onMover"], true) << "Character " << c["index"];
        EXPECT_EQ(c["moverIndex"], 0) << "Character " << c["index"];
    }
    EXPECT_EQ(aboard["movers"][0]["y"], 88) << "at its top bound";
    const auto down = stateAt(keysOf("solution.keys"), 1905);
    EXPECT_EQ(down["movers"][0]["state"], 1);
    EXPECT_EQ(down["movers"][0]["y"], 134);
    for (const auto& c : down["characters"]) EXPECT_EQ(bottomRow(c), 133) << "Character " << c["index"];
}

// Standing on the resting barge when the lever is struck: as it sets off it lets go of Little Blix, who drops into
// the thorns.
TEST(Stage12Solution, StandingOnTheRestingBargeLosesLittleBlix) {
    const std::string keys = keysOf("lose-barge.keys");
    EXPECT_EQ(stateAt(keys, BargeLossTick - 1)["characters"][0]["dead"], false);
    const auto s = stateAt(keys, BargeLossTick);
    EXPECT_EQ(s["characters"][0]["dead"], true);
    EXPECT_EQ(bottomRow(s["characters"][0]), 57) << "on the thorns";
    EXPECT_EQ(s["movers"][1]["state"], 2) << "the barge sails on";
    EXPECT_EQ(s["characters"][1]["dead"], false);
    EXPECT_EQ(s["characters"][2]["dead"], false);
}

// Mr Blix, the tallest, walking on under both rams without waiting between them: the second stamps down on him.
TEST(Stage12Solution, PassingBothRamsAtOnceLosesMrBlix) {
    const std::string keys = keysOf("lose-ram.keys");
    EXPECT_EQ(stateAt(keys, RamLossTick - 1)["characters"][1]["dead"], false);
    const auto s = stateAt(keys, RamLossTick);
    const auto& mr = s["characters"][1];
    EXPECT_EQ(mr["dead"], true);
    // He stands under the second ram (Machine 1, columns 135 to 137), which reaches down into his rows.
    EXPECT_LE(mr["cellX"].get<int>(), 137);
    EXPECT_GE(mr["cellX"].get<int>() + mr["cellW"].get<int>(), 135);
    EXPECT_LE(s["machines"][1]["frame"].get<int>(), 4);
    EXPECT_EQ(s["characters"][0]["dead"], false);
    EXPECT_EQ(s["characters"][2]["dead"], false);
}

}  // namespace
}  // namespace blixes::test
