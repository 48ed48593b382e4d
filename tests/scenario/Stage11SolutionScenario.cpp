// The demo Stage 11 played through by its solution's keys (content/stages/Stage11/README.md): the three friends open
// the goblin fortress's six doors, let down its two drawbridges, drop through its two grates past the snapping
// plants and drive the gate lift down to the gate.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "SimRun.h"

namespace blixes::test {
namespace {

std::string stage11Keys(const std::string& name) {
    return sourceText("content/stages/Stage11/" + name);
}

// The tick Zureva, the last of the three, steps into the gate; the next one finishes the Stage.
constexpr int ExitTick = 1521;
// The gate lift's stops: its top station, the gate hall where it waits (the row where it stops when neither Climb
// key is held) and its bottom by the gate.
constexpr int LiftTop = 52;
constexpr int GateHall = 73;
constexpr int LiftBottom = 95;
// The tick Little Blix, the last aboard, first holds Down on the lift.
constexpr int LiftDriven = 1408;

SimFolder::Result playSolution(const SimFolder& folder, int ticks, int seed = 1) {
    return folder.run({"--stage", "11", "--ticks", std::to_string(ticks), "--seed", std::to_string(seed)},
                      stage11Keys("solution.keys"));
}

// A key held down from that tick for four ticks: long enough for the lift to leave the row where it stops.
std::string hold(int tick, const std::string& key) {
    return std::to_string(tick) + " down " + key + "\n" + std::to_string(tick + 4) + " up " + key + "\n";
}

// The solution's lines before that tick.
std::string solutionBefore(int tick) {
    std::string keys;
    std::istringstream solution(stage11Keys("solution.keys"));
    for (std::string line; std::getline(solution, line);) {
        if (!line.empty() && line[0] != '#' && std::stoi(line) >= tick) break;
        keys += line + "\n";
    }
    return keys;
}

TEST(Stage11Solution, EveryDoorIsOpenAndAllThreeStandInTheGate) {
    SimFolder folder;
    auto r = playSolution(folder, ExitTick);
    ASSERT_EQ(r.exitCode, 0) << r.stateText;
    const auto& s = r.state;
    ASSERT_TRUE(s["messageBoxes"].empty()) << s["messageBoxes"].dump();
    expectEveryoneAliveAndUnhurt(s);
    for (const auto& c : s["characters"]) EXPECT_EQ(c["energy"], 3) << "Character " << c["index"] << " was never hit";
    EXPECT_EQ(s["ExitReached"], true);
    EXPECT_EQ(s["StageComplete"], false) << "the next tick finishes the Stage";
    // The six door switches each opened the door of their own index.
    for (int door = 0; door <= 5; ++door) {
        EXPECT_EQ(s["props"][door]["triggerValue"], -1) << "Prop " << door;
        EXPECT_EQ(s["blocks"][door]["frame"], 99) << "Block " << door;
    }
    // The two drawbridges were let down and rest; the two grates were taken away.
    for (int bridge : {1, 2}) {
        EXPECT_EQ(s["props"][bridge + 5]["triggerValue"], -1) << "Prop " << bridge + 5;
        EXPECT_EQ(s["movers"][bridge]["state"], 1) << "Mover " << bridge;
    }
    for (int grate : {3, 4}) {
        EXPECT_EQ(s["props"][grate + 5]["triggerValue"], -1) << "Prop " << grate + 5;
        EXPECT_EQ(s["movers"][grate]["state"], 0) << "Mover " << grate;
    }
    // The gate lift rests at its bottom, by the gate; the two snapping plants are defeated, the barracks untouched.
    EXPECT_EQ(s["movers"][0]["state"], 1);
    EXPECT_EQ(s["movers"][0]["y"], LiftBottom);
    for (int slot = 0; slot < 10; ++slot)
        EXPECT_EQ(s["enemies"][slot]["dead"], slot == 4 || slot == 9) << "Enemy " << slot;
    for (int note = 10; note <= 13; ++note) EXPECT_EQ(s["props"][note]["read"], true) << "Prop " << note;
}

// Mr Blix drops into the guardroom first, pulls the lever of the plants' door and raises his guard facing it;
// Zureva's stick defeats the nearer plant from behind him and then, from his back, the farther one, and the plants'
// shots strike only the guard.
TEST(Stage11Solution, MrBlixsGuardCoversZurevaAgainstThePlants) {
    SimFolder folder;
    struct Moment {
        int tick;
        bool nearerDefeated, fartherDefeated;
    };
    for (const Moment& m : {Moment{432, false, false}, Moment{470, true, false}, Moment{512, true, true}}) {
        auto r = playSolution(folder, m.tick);
        ASSERT_EQ(r.exitCode, 0) << r.stateText;
        const auto& s = r.state;
        EXPECT_EQ(s["enemies"][4]["dead"], m.nearerDefeated) << "tick " << m.tick;
        EXPECT_EQ(s["enemies"][9]["dead"], m.fartherDefeated) << "tick " << m.tick;
        EXPECT_EQ(s["blocks"][1]["frame"], 99) << "tick " << m.tick << ": the plants' door is up";
        const auto& mrBlix = s["characters"][1];
        const auto& zureva = s["characters"][2];
        EXPECT_EQ(mrBlix["guarding"], true) << "tick " << m.tick;
        EXPECT_EQ(mrBlix["facingRight"], false) << "tick " << m.tick << ": the guard faces the plants";
        EXPECT_LE(mrBlix["cellX"].get<int>(), zureva["cellX"].get<int>()) << "tick " << m.tick;
        for (const auto& c : s["characters"])
            EXPECT_EQ(c["energy"], 3) << "tick " << m.tick << ", Character " << c["index"];
    }
}

// The gate lift waits at the gate hall until a rider drives it. Held Down for a moment it runs down past the hall
// to its bottom; held Up from the hall it runs up to its top station, and held Down from there it stops at the hall,
// because neither Climb key is held when it gets there. A tap too short to carry it off the hall's row leaves it
// there.
TEST(Stage11Solution, TheGateLiftStopsAtTheGateHallWhenNoClimbKeyIsHeld) {
    SimFolder folder;
    struct Ride {
        std::string keys;
        int tick;
        int row;
    };
    const Ride rides[] = {
        {"", LiftDriven - 1, GateHall},
        {press(LiftDriven, "Down"), LiftDriven + 80, GateHall},
        {hold(LiftDriven, "Down"), LiftDriven + 80, LiftBottom},
        {hold(LiftDriven, "Up"), LiftDriven + 70, LiftTop},
        {hold(LiftDriven, "Up") + hold(LiftDriven + 74, "Down"), LiftDriven + 160, GateHall},
    };
    for (const Ride& ride : rides) {
        auto r = folder.run({"--stage", "11", "--ticks", std::to_string(ride.tick)},
                            solutionBefore(LiftDriven) + ride.keys);
        ASSERT_EQ(r.exitCode, 0) << r.stateText;
        const auto& s = r.state;
        EXPECT_EQ(s["movers"][0]["state"], 1) << ride.keys << " comes to rest";
        EXPECT_EQ(s["movers"][0]["y"], ride.row) << ride.keys;
        for (const auto& c : s["characters"]) {
            EXPECT_EQ(c["onMover"], true) << ride.keys << ", Character " << c["index"] << " rides along";
            EXPECT_EQ(c["cellY"].get<int>() + c["cellH"].get<int>() + 1, ride.row)
                << ride.keys << ", Character " << c["index"] << " stands on the deck";
        }
    }
}

// The solution does not depend on the game's random state: whatever the clock reads at start-up, Zureva steps into
// the gate at the same tick with nobody hurt.
TEST(Stage11Solution, EverySeedReachesTheGateAtTheSameTick) {
    SimFolder folder;
    for (int seed : {0, 7, 42, 99}) {
        auto before = playSolution(folder, ExitTick - 1, seed);
        ASSERT_EQ(before.exitCode, 0) << before.stateText;
        EXPECT_EQ(before.state["ExitReached"], false) << "seed " << seed;
        auto r = playSolution(folder, ExitTick, seed);
        ASSERT_EQ(r.exitCode, 0) << r.stateText;
        EXPECT_EQ(r.state["ExitReached"], true) << "seed " << seed;
        expectEveryoneAliveAndUnhurt(r.state);
    }
}

// The plants spit on a beat that runs from the Stage's start, so a solution played later meets their shots at other
// moments. Played any number of ticks later, the solution reaches the gate that many ticks later, with nobody hurt:
// the plants' door holds their shots back until Mr Blix stands guard before it.
TEST(Stage11Solution, PlayedLaterItReachesTheGateAsManyTicksLater) {
    SimFolder folder;
    for (int later : {13, 25, 47}) {
        const std::string keys = shiftTicks(stage11Keys("solution.keys"), later);
        auto r = folder.run({"--stage", "11", "--ticks", std::to_string(ExitTick + later)}, keys);
        ASSERT_EQ(r.exitCode, 0) << r.stateText;
        EXPECT_EQ(r.state["ExitReached"], true) << later << " ticks later";
        expectEveryoneAliveAndUnhurt(r.state);
        for (const auto& c : r.state["characters"]) EXPECT_EQ(c["energy"], 3) << later << " ticks later";
    }
}

// In a whole game Stage 11 is started by Stage 1's Stage-complete dialog, not by its password: played from its O.K,
// the solution reaches the gate as many ticks after it as from a Stage started at once, with nobody hurt.
TEST(Stage11Solution, StartedByStageOnesDialogItReachesTheGateAsWell) {
    constexpr int Ok = 1570;
    SimFolder folder;
    const std::string keys = stage1SolutionKeys() + press(Ok, "Return") + shiftTicks(stage11Keys("solution.keys"), Ok);
    auto before = folder.run({"--stage", "1", "--ticks", std::to_string(Ok + ExitTick - 1)}, keys);
    ASSERT_EQ(before.exitCode, 0) << before.stateText;
    EXPECT_EQ(before.state["StageNumber"], 11);
    EXPECT_EQ(before.state["ExitReached"], false);
    auto r = folder.run({"--stage", "1", "--ticks", std::to_string(Ok + ExitTick)}, keys);
    ASSERT_EQ(r.exitCode, 0) << r.stateText;
    EXPECT_EQ(r.state["StageNumber"], 11);
    EXPECT_EQ(r.state["ExitReached"], true);
    expectEveryoneAliveAndUnhurt(r.state);
}

// The losing scripts: Little Blix walks into the acid moat before its bridge is down, and Zureva drops into the
// guardroom alone and opens the plants' door, where their shots strike him until he is lost. Each time the other two
// live on.
TEST(Stage11Solution, TheAcidAndThePlantsEachLoseAFriend) {
    struct Loss {
        const char* script;
        int ticks;
        int lost;
    };
    for (const Loss& loss : {Loss{"lose-moat.keys", 160, 0}, Loss{"lose-plants.keys", 700, 2}}) {
        SimFolder folder;
        auto r = folder.run({"--stage", "11", "--ticks", std::to_string(loss.ticks)}, stage11Keys(loss.script));
        ASSERT_EQ(r.exitCode, 0) << r.stateText;
        const auto& s = r.state;
        for (int c = 0; c < 3; ++c) EXPECT_EQ(s["characters"][c]["dead"], c == loss.lost) << loss.script << ", " << c;
        EXPECT_EQ(s["ExitReached"], false) << loss.script;
    }
}

}  // namespace
}  // namespace blixes::test
