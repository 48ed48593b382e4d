// The demo Stage 3, the Clockwork Tower, played through by its solution's keys (content/stages/Stage03/README.md):
// the switches, both teleport pads, the scale and its door held by Mr Blix, the crank lift and the eight cogs handed
// in at the altar, until the gate has risen and the three Characters stand in the exit.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "SimRun.h"

namespace blixes::test {
namespace {

std::string stage3Keys(const std::string& name) {
    return sourceText("content/stages/Stage03/" + name);
}

// The tick the gate has risen with all three in the archway; the next one finishes the Stage.
constexpr int ExitTick = 1776;

SimFolder::Result playStage3(const SimFolder& folder, int ticks, const std::string& script) {
    return folder.run({"--stage", "3", "--ticks", std::to_string(ticks)}, script);
}

SimFolder::Result playStage3(const SimFolder& folder, int ticks) {
    return playStage3(folder, ticks, stage3Keys("solution.keys"));
}

// The solution's key lines before the tick (its comments kept).
std::string solutionBefore(int tick) {
    std::istringstream in(stage3Keys("solution.keys"));
    std::string kept, line;
    while (std::getline(in, line)) {
        if (!line.empty() && line[0] != '#' && std::stoi(line) >= tick) break;
        kept += line + "\n";
    }
    return kept;
}

TEST(Stage3Solution, AllEightCogsAreInAndAllThreeStandInTheExit) {
    SimFolder folder;
    auto r = playStage3(folder, ExitTick);
    ASSERT_EQ(r.exitCode, 0) << r.stateText;
    const auto& s = r.state;
    ASSERT_TRUE(s["messageBoxes"].empty()) << s["messageBoxes"].dump();
    expectEveryoneAliveAndUnhurt(s);
    EXPECT_EQ(s["enemies"][0]["dead"], true) << "Zureva's stick stopped the roller";
    // The switches over the gear pit were both hit: the upper pad is there, the vault ladder is switched on.
    for (int sw : {2, 6}) {
        EXPECT_EQ(s["props"][sw]["triggerValue"], -1) << "Prop " << sw;
        EXPECT_EQ(s["props"][sw]["frame"], 1) << "Prop " << sw;
    }
    EXPECT_EQ(s["props"][0]["visible"], true);
    EXPECT_EQ(s["machines"][0]["hidden"], false);
    EXPECT_EQ(s["ladders"][7]["hidden"], false);
    EXPECT_EQ(s["ladders"][7]["kind"], 0);
    // The lower pad carried Little Blix once and is gone.
    EXPECT_EQ(s["props"][1]["visible"], false);
    EXPECT_EQ(s["machines"][1]["hidden"], true);
    // The altar took the cogs: its lamps gave way to the gate, which has risen and opened the exit.
    EXPECT_EQ(s["props"][5]["visible"], false);
    for (int lamp = 2; lamp <= 9; ++lamp)
        EXPECT_EQ(s["machines"][lamp]["hidden"], true) << "Machine " << lamp;
    EXPECT_EQ(s["machines"][10]["hidden"], true);
    EXPECT_EQ(s["machines"][10]["frame"], 28);
    EXPECT_EQ(s["exit"]["closed"], false);
    for (int c : {0, 1})
        for (const auto& slot : s["characters"][c]["items"])
            EXPECT_TRUE(slot.is_null()) << "Character " << c;
    EXPECT_EQ(s["characters"][2]["items"][0], 0) << "Zureva keeps the down handle";
    // The scale is at rest and its door shut again behind Mr Blix.
    EXPECT_EQ(s["blocks"][0]["frame"], 0);
    EXPECT_EQ(s["blocks"][0]["height"], 10);
    EXPECT_EQ(s["props"][8]["armed"], false);
    for (int pan : {0, 1}) {
        EXPECT_EQ(s["movers"][pan]["y"], 50) << "Mover " << pan;
        EXPECT_EQ(s["movers"][pan]["height"], 1) << "Mover " << pan;
    }
    // The crank brought the lift down to the lower landing and left it resting there.
    EXPECT_EQ(s["movers"][5]["y"], 100);
    EXPECT_EQ(s["movers"][5]["state"], 1);
    EXPECT_EQ(s["props"][3]["armed"], false);
    for (int note : {9, 10, 11})
        EXPECT_EQ(s["props"][note]["read"], true) << "Prop " << note;
    EXPECT_EQ(s["ExitReached"], true);
    EXPECT_EQ(s["StageComplete"], false) << "the next tick finishes the Stage";
}

TEST(Stage3Solution, OneTickShortTheExitIsNotReached) {
    SimFolder folder;
    auto r = playStage3(folder, ExitTick - 1);
    ASSERT_EQ(r.exitCode, 0) << r.stateText;
    EXPECT_EQ(r.state["ExitReached"], false);
    EXPECT_EQ(r.state["exit"]["closed"], true) << "the gate is still rising";
}

// Zureva, first into the top gallery, stops the roller that paces it before the others arrive.
TEST(Stage3Solution, ZurevasStickStopsTheGallerysRoller) {
    SimFolder folder;
    auto before = playStage3(folder, 478);
    ASSERT_EQ(before.exitCode, 0) << before.stateText;
    EXPECT_EQ(before.state["enemies"][0]["dead"], false);
    auto after = playStage3(folder, 500);
    ASSERT_EQ(after.exitCode, 0) << after.stateText;
    EXPECT_EQ(after.state["enemies"][0]["dead"], true);
    EXPECT_EQ(after.state["characters"][2]["cellY"], 4) << "Zureva is in the top gallery";
    EXPECT_EQ(after.state["characters"][2]["energy"], 3);
}

// Back from the vault, Little Blix has handed in its three cogs: only their lamps are lit.
TEST(Stage3Solution, TheVaultsCogsLightTheFirstThreeLamps) {
    SimFolder folder;
    auto r = playStage3(folder, 396);
    ASSERT_EQ(r.exitCode, 0) << r.stateText;
    const auto& s = r.state;
    for (int lamp = 2; lamp <= 9; ++lamp)
        EXPECT_EQ(s["machines"][lamp]["frame"], lamp <= 4 ? 1 : 0) << "Machine " << lamp;
    EXPECT_EQ(s["machines"][10]["hidden"], true);
    EXPECT_EQ(s["exit"]["closed"], true);
}

// Zureva on pan A and Little Blix alone on pan B: the pan has risen two rows with her and the door is opening.
TEST(Stage3Solution, TheBalancedScaleLiftsItsRiderAndOpensTheDoor) {
    SimFolder folder;
    auto r = playStage3(folder, 1204);
    ASSERT_EQ(r.exitCode, 0) << r.stateText;
    const auto& s = r.state;
    EXPECT_EQ(s["movers"][1]["y"], 48);
    EXPECT_EQ(s["movers"][1]["height"], 3);
    EXPECT_EQ(s["characters"][0]["cellY"], 40) << "two rows above the hall's floor";
    EXPECT_EQ(s["characters"][2]["moverIndex"], 0);
    EXPECT_EQ(s["props"][8]["armed"], true);
    EXPECT_GT(s["blocks"][0]["frame"], 0) << "the door is on its way up";
}

// Little Blix is in the cog room with both its cogs while Mr Blix, head up, holds the door a row above his head.
TEST(Stage3Solution, MrBlixHoldsTheClosingDoorWhileLittleBlixIsInside) {
    SimFolder folder;
    auto r = playStage3(folder, 1342);
    ASSERT_EQ(r.exitCode, 0) << r.stateText;
    const auto& s = r.state;
    const auto& mrBlix = s["characters"][1];
    EXPECT_EQ(mrBlix["dead"], false);
    EXPECT_EQ(mrBlix["headUp"], true);
    EXPECT_EQ(s["props"][8]["triggerValue"], 1000) << "the door waits on his head";
    EXPECT_EQ(s["blocks"][0]["frame"], 1);
    EXPECT_LT(s["characters"][0]["cellX"].get<int>() + 2, 67) << "Little Blix is inside the room";
    EXPECT_EQ(s["characters"][0]["items"][2], 8);
    EXPECT_EQ(s["characters"][0]["items"][3], 9);
}

// Played until Little Blix is in the cog room, then Mr Blix lowers his head in the doorway: the door crushes him,
// closes and shuts Little Blix in.
TEST(Stage3Solution, LoweringTheHeadInTheDoorwayLosesMrBlix) {
    SimFolder folder;
    const std::string keys = solutionBefore(1318) + "1318 up Left\n" + press(1320, "W") + press(1324, "Control");
    auto r = playStage3(folder, 1372, keys);
    ASSERT_EQ(r.exitCode, 0) << r.stateText;
    const auto& s = r.state;
    EXPECT_EQ(s["characters"][1]["dead"], true);
    EXPECT_EQ(s["characters"][0]["dead"], false);
    EXPECT_EQ(s["characters"][2]["dead"], false);
    EXPECT_NE(s["CurrentCharacter"], 1) << "control passed on";
    EXPECT_EQ(s["blocks"][0]["frame"], 0);
    EXPECT_EQ(s["blocks"][0]["height"], 10);
    EXPECT_LT(s["characters"][0]["cellX"].get<int>() + 2, 67) << "Little Blix is shut in";
    EXPECT_EQ(s["ExitReached"], false);
}

// The solution with the hand-over's key lines (ticks first .. last) left out, the later ones as many ticks sooner
// as the world waited in the item view.
std::string solutionWithout(int first, int last) {
    std::istringstream in(stage3Keys("solution.keys"));
    std::string kept, line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        const int tick = std::stoi(line);
        if (tick >= first && tick <= last) continue;
        const std::string rest = line.substr(line.find(' '));
        kept += std::to_string(tick > last ? tick - (last - first + 1) : tick) + rest + "\n";
    }
    return kept;
}

// The down handle lies on the high shelf, where only Little Blix can go: she picks it up with the shelf's cog and,
// on pan B beside Zureva, hands it to him in the item view. Without it his crank does nothing and the lift stays up.
TEST(Stage3Solution, LittleBlixHandsZurevaTheDownHandleFromTheShelf) {
    SimFolder folder;
    auto holding = [](const nlohmann::json& character, int item) {
        for (const auto& slot : character["items"])
            if (slot == item) return true;
        return false;
    };
    auto before = playStage3(folder, 1204);
    ASSERT_EQ(before.exitCode, 0) << before.stateText;
    EXPECT_TRUE(holding(before.state["characters"][0], 0)) << "Little Blix found the handle on the shelf";
    EXPECT_FALSE(holding(before.state["characters"][2], 0));
    auto after = playStage3(folder, 1219);
    ASSERT_EQ(after.exitCode, 0) << after.stateText;
    EXPECT_FALSE(holding(after.state["characters"][0], 0));
    EXPECT_EQ(after.state["characters"][2]["items"][0], 0) << "Zureva has it";
    EXPECT_EQ(after.state["characters"][2]["selectedSlot"], 0) << "chosen in his bag";
    EXPECT_EQ(after.state["movers"][1]["y"], 48) << "the scale waited while the item view was open";

    auto without = playStage3(folder, ExitTick, solutionWithout(1205, 1218));
    ASSERT_EQ(without.exitCode, 0) << without.stateText;
    EXPECT_EQ(without.state["movers"][5]["y"], 50) << "the lift is still up at the great hall";
    EXPECT_EQ(without.state["ExitReached"], false);
}

// Zureva takes the lower pad before he has hit the switches: it carries him into the vault once and is gone, and
// with nobody left to throw at the farther switch the vault's ladder stays capped: the dead end the tower's note
// warns of.
TEST(Stage3Solution, ZurevaTakingTheLowerPadFirstIsShutInTheVault) {
    SimFolder folder;
    auto r = playStage3(folder, 200, stage3Keys("lose-zureva-vault.keys"));
    ASSERT_EQ(r.exitCode, 0) << r.stateText;
    const auto& s = r.state;
    EXPECT_GT(s["characters"][2]["cellY"], 120) << "down in the vault";
    EXPECT_EQ(s["characters"][2]["dead"], false);
    EXPECT_EQ(s["props"][1]["visible"], false) << "the lower pad is gone";
    EXPECT_EQ(s["props"][6]["triggerValue"], 0) << "the farther switch was never hit";
    EXPECT_EQ(s["ladders"][7]["hidden"], true) << "the vault's ladder stays capped";
}

// Little Blix walks off the middle hall's edge into the gear pit: the spikes kill her and control passes on.
TEST(Stage3Solution, TheGearPitLosesLittleBlix) {
    SimFolder folder;
    auto r = playStage3(folder, 120, stage3Keys("lose-little-blix.keys"));
    ASSERT_EQ(r.exitCode, 0) << r.stateText;
    const auto& s = r.state;
    EXPECT_EQ(s["characters"][0]["dead"], true);
    EXPECT_GT(s["characters"][0]["cellY"], 100) << "down in the pit";
    EXPECT_EQ(s["characters"][1]["dead"], false);
    EXPECT_EQ(s["characters"][2]["dead"], false);
    EXPECT_EQ(s["CurrentCharacter"], 1) << "from Little Blix on to Mr Blix";
}

}  // namespace
}  // namespace blixes::test
