// The demo Stage 5 played through by its solution's keys (content/stages/Stage05/README.md): the three friends ride
// the mine's lifts, pass the fire-damp, stand on the three plates, drop the ore buckets on the plants, type the two
// codes that bring the exit cage down onto the hall's floor and stand in it together.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>

#include "SimRun.h"

namespace blixes::test {
namespace {

std::string stage5Keys(const std::string& name) {
    return sourceText("content/stages/Stage05/" + name);
}

// The tick Mr Blix, the last of the three, steps into the cage; the next one finishes the Stage.
constexpr int ExitTick = 2117;
// The exit's top row at load, after the code 2, 5, 1, 6 has lowered it seven rows, and after 3, 7, 9, 5 has raised
// it three rows onto the hall's floor (row 114).
constexpr int ExitTopAtLoad = 98;
constexpr int ExitTopLowered = ExitTopAtLoad + 7;
constexpr int ExitTopInPlace = ExitTopLowered - 3;
// A tick between the two codes.
constexpr int BetweenTheCodes = 1957;

SimFolder::Result playSolution(const SimFolder& folder, int ticks) {
    return folder.run({"--stage", "5", "--ticks", std::to_string(ticks)}, stage5Keys("solution.keys"));
}

TEST(Stage5Solution, EveryPuzzleIsSolvedAndAllThreeStandInTheCage) {
    SimFolder folder;
    auto r = playSolution(folder, ExitTick);
    ASSERT_EQ(r.exitCode, 0) << r.stateText;
    const auto& s = r.state;
    ASSERT_TRUE(s["messageBoxes"].empty()) << s["messageBoxes"].dump();
    expectEveryoneAliveAndUnhurt(s);
    for (const auto& c : s["characters"]) {
        for (const auto& slot : c["items"])
            EXPECT_TRUE(slot.is_null()) << "every token went into a socket";
    }
    EXPECT_EQ(s["ExitReached"], true);
    EXPECT_EQ(s["StageComplete"], false) << "the next tick finishes the Stage";
}

TEST(Stage5Solution, TheSocketsStartedBothCabinsAndDroppedEveryBucket) {
    SimFolder folder;
    auto r = playSolution(folder, ExitTick);
    ASSERT_EQ(r.exitCode, 0) << r.stateText;
    const auto& s = r.state;
    // Zureva's three sockets are released after every job, ready for the next token.
    for (int socket : {0, 1, 4}) {
        EXPECT_EQ(s["props"][socket]["armed"], false) << "Prop " << socket;
        EXPECT_EQ(s["props"][socket]["triggerValue"], -1) << "Prop " << socket;
    }
    // The winches swapped their idle pictures for the starting ones, which ran and set both cabins going for good.
    for (int machine : {2, 3, 4, 5})
        EXPECT_EQ(s["machines"][machine]["hidden"], true) << "Machine " << machine;
    EXPECT_EQ(s["movers"][0]["state"], 3) << "the pit's cabin bounces in its shaft";
    EXPECT_EQ(s["movers"][1]["state"], 3) << "the hall's cabin bounces in its shaft";
    // The four buckets fell and vanished; the three plants under them are defeated.
    for (int bucket : {6, 7, 8, 9}) {
        EXPECT_EQ(s["machines"][bucket]["running"], true) << "Machine " << bucket;
        EXPECT_EQ(s["machines"][bucket]["hidden"], true) << "Machine " << bucket;
    }
    // Zureva's stick defeated the beetle by the tokens and the two goblins of the lower gallery; the goblins behind
    // the top gallery's fence were left alone.
    for (int slot = 0; slot < 8; ++slot) {
        const bool defeated = slot == 1 || (slot >= 2 && slot <= 6);
        EXPECT_EQ(s["enemies"][slot]["dead"], defeated) << "Enemy " << slot;
    }
}

// The lower gallery's goblins throw at whoever they see: Mr Blix walks in first with his guard raised and takes
// their shots on it, and Zureva's stick defeats them from behind him, the nearer one first. Nobody is hit.
TEST(Stage5Solution, MrBlixsGuardCoversZurevaAgainstTheGoblins) {
    SimFolder folder;
    struct Moment {
        int tick;
        bool nearerDefeated, fartherDefeated;
    };
    for (const Moment& m : {Moment{1169, false, false}, Moment{1204, true, false}, Moment{1263, true, true}}) {
        auto r = playSolution(folder, m.tick);
        ASSERT_EQ(r.exitCode, 0) << r.stateText;
        const auto& s = r.state;
        EXPECT_EQ(s["enemies"][2]["dead"], m.nearerDefeated) << "tick " << m.tick;
        EXPECT_EQ(s["enemies"][3]["dead"], m.fartherDefeated) << "tick " << m.tick;
        const auto& mrBlix = s["characters"][1];
        const auto& zureva = s["characters"][2];
        EXPECT_EQ(mrBlix["guarding"], true) << "tick " << m.tick;
        EXPECT_EQ(mrBlix["facingRight"], false) << "tick " << m.tick << ": the guard faces the goblins";
        EXPECT_LT(mrBlix["cellX"].get<int>(), zureva["cellX"].get<int>()) << "tick " << m.tick;
        for (const auto& c : s["characters"]) {
            EXPECT_EQ(c["energy"], 3) << "tick " << m.tick << ", Character " << c["index"];
            EXPECT_EQ(c["hurt"], false) << "tick " << m.tick << ", Character " << c["index"];
        }
    }
}

// Zureva alone in the lower gallery (he reads the goblins' note on his way to the hole), without Mr Blix's guard in
// front of him, is hit by the goblins' shots.
TEST(Stage5Solution, WithoutTheGuardTheGoblinsHitZureva) {
    SimFolder folder;
    std::string keys;
    std::istringstream solution(stage5Keys("solution.keys"));
    for (std::string line; std::getline(solution, line);) {
        if (!line.empty() && line[0] != '#' && std::stoi(line) >= 1030) break;
        keys += line + "\n";
    }
    keys += "1030 down Right\n1041 down Return\n1042 up Return\n1069 up Right\n1071 down Left\n1105 up Left\n";
    auto r = folder.run({"--stage", "5", "--ticks", "1180"}, keys);
    ASSERT_EQ(r.exitCode, 0) << r.stateText;
    const auto& zureva = r.state["characters"][2];
    EXPECT_FALSE(zureva["energy"] == 3 && zureva["hurt"] == false) << "Zureva walked into the goblins unhurt";
}

TEST(Stage5Solution, TheLeverThePlatesAndTheKeypadDidTheirWork) {
    SimFolder folder;
    auto r = playSolution(folder, ExitTick);
    ASSERT_EQ(r.exitCode, 0) << r.stateText;
    const auto& s = r.state;
    // Mr Blix's lever beyond the vents opened the tunnel's door.
    EXPECT_EQ(s["props"][3]["triggerValue"], -1);
    EXPECT_EQ(s["blocks"][0]["frame"], 99);
    // The plates' target was hit by the stick and stays shown; the hatch ladder is down and climbable.
    EXPECT_EQ(s["props"][2]["visible"], true);
    EXPECT_EQ(s["props"][2]["armed"], true);
    EXPECT_EQ(s["props"][2]["triggerValue"], -1);
    EXPECT_EQ(s["ladders"][1]["hidden"], false);
    EXPECT_EQ(s["ladders"][1]["kind"], 0);
    // The codes moved the exit onto the floor: the cage's lamps are lit and the keypad's unlock button is retired.
    EXPECT_EQ(s["exit"]["top"], ExitTopInPlace);
    EXPECT_EQ(s["exit"]["bottom"], ExitTopInPlace + 11);
    EXPECT_EQ(s["exit"]["closed"], false);
    EXPECT_EQ(s["machines"][11]["hidden"], false);
    EXPECT_EQ(s["machines"][11]["frame"], 16);
    EXPECT_EQ(s["props"][7]["visible"], false);
    EXPECT_EQ(s["props"][7]["triggerValue"], -1);
    // The gold and blue buttons spelled the two codes out and were released.
    for (int button : {5, 6}) {
        EXPECT_EQ(s["props"][button]["triggerValue"], -1) << "Prop " << button;
        EXPECT_EQ(s["props"][button]["armed"], false) << "Prop " << button;
    }
    // The five notes were all read on the way.
    for (int note : {8, 9, 10, 11, 12})
        EXPECT_EQ(s["props"][note]["read"], true) << "Prop " << note;
}

// One tick short of the cage the Stage is not finished.
TEST(Stage5Solution, OneStepShortOfTheCageTheExitIsNotReached) {
    SimFolder folder;
    auto r = playSolution(folder, ExitTick - 1);
    ASSERT_EQ(r.exitCode, 0) << r.stateText;
    EXPECT_EQ(r.state["ExitReached"], false);
}

// Before the codes the cage hangs above the floor; the first code sinks it three rows too far, where the keypad stays
// in use: neither place holds the three standing on the hall's floor.
TEST(Stage5Solution, OneCodeAloneLeavesTheCageOutOfPlace) {
    SimFolder folder;
    for (const auto& [tick, top] : {std::pair{1750, ExitTopAtLoad}, std::pair{BetweenTheCodes, ExitTopLowered}}) {
        auto r = playSolution(folder, tick);
        ASSERT_EQ(r.exitCode, 0) << r.stateText;
        const auto& s = r.state;
        EXPECT_EQ(s["exit"]["top"], top) << "tick " << tick;
        EXPECT_EQ(s["machines"][11]["hidden"], true) << "tick " << tick;
        EXPECT_EQ(s["props"][7]["visible"], true) << "tick " << tick << ": the keypad is not retired";
        EXPECT_EQ(s["ExitReached"], false) << "tick " << tick;
    }
}

// Mr Blix walks into the fire-damp without raising his head: he burns, the others live and control passes on.
TEST(Stage5Solution, WalkingIntoTheVentsWithHisHeadDownLosesMrBlix) {
    SimFolder folder;
    auto r = folder.run({"--stage", "5", "--ticks", "450"}, stage5Keys("lose-mr-blix.keys"));
    ASSERT_EQ(r.exitCode, 0) << r.stateText;
    const auto& s = r.state;
    EXPECT_EQ(s["characters"][1]["dead"], true);
    EXPECT_EQ(s["characters"][0]["dead"], false);
    EXPECT_EQ(s["characters"][2]["dead"], false);
    EXPECT_EQ(s["CurrentCharacter"], 2) << "from Mr Blix on to Zureva";
    EXPECT_EQ(s["props"][3]["triggerValue"], 0) << "the lever beyond the vents was never reached";
    EXPECT_EQ(s["blocks"][0]["frame"], 0) << "the tunnel's door stays shut";
}

// Started before the buckets have fallen, the hall cabin takes everyone down to a hall whose plants still sit on the
// keypad and before the cage, and nobody can go back up to the sockets that drop the buckets: the dead end that the
// goblins' note and the sign by the cabin warn of.
TEST(Stage5Solution, StartingTheHallCabinFirstLeavesThePlantsInTheHall) {
    SimFolder folder;
    auto r = folder.run({"--stage", "5", "--ticks", "1700"}, stage5Keys("lose-cabin-first.keys"));
    ASSERT_EQ(r.exitCode, 0) << r.stateText;
    const auto& s = r.state;
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(s["characters"][c]["dead"], false) << "Character " << c;
        EXPECT_GT(s["characters"][c]["cellY"], 100) << "down in the hall, Character " << c;
    }
    for (int plant : {4, 5, 6}) EXPECT_EQ(s["enemies"][plant]["dead"], false) << "Enemy " << plant;
    for (int bucket : {6, 7, 8, 9}) EXPECT_EQ(s["machines"][bucket]["running"], false) << "Machine " << bucket;
    EXPECT_EQ(s["characters"][2]["items"][0], 0) << "the red and violet tokens are still in his bag";
    EXPECT_EQ(s["characters"][2]["items"][1], 1);
}

// The hall cabin goes on going up and down once started; a friend left behind who walks into its shaft while it is
// away falls 34 rows and is lost.
TEST(Stage5Solution, WalkingIntoTheEmptyCabinShaftLosesLittleBlix) {
    SimFolder folder;
    auto r = folder.run({"--stage", "5", "--ticks", "1800"}, stage5Keys("lose-little-blix-shaft.keys"));
    ASSERT_EQ(r.exitCode, 0) << r.stateText;
    const auto& s = r.state;
    EXPECT_EQ(s["characters"][0]["dead"], true);
    EXPECT_EQ(s["characters"][1]["dead"], false);
    EXPECT_EQ(s["characters"][2]["dead"], false);
    EXPECT_EQ(s["movers"][1]["state"], 3) << "the cabin still travels";
}

}  // namespace
}  // namespace blixes::test
