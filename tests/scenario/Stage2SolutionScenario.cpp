// The demo Stage 2 played through by its solution's keys (content/stages/Stage02/README.md): Zureva slides down the
// ice chute and raises the bridge, the three plates and the ghost plates answer the Characters standing on them in
// the right order, the goblins' shards are outrun or shielded, and the three stand together in the exit.
#include <gtest/gtest.h>

#include <sstream>

#include "SimRun.h"

namespace blixes::test {
namespace {

std::string keysOf(const std::string& name) {
    return sourceText("content/stages/Stage02/" + name);
}
std::string solutionKeys() {
    return keysOf("solution.keys");
}

// The lines of a key script up to and including tick `last`, for a run that leaves the solution there.
std::string keysUpTo(const std::string& script, int last) {
    std::istringstream in(script);
    std::string out, line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        int tick = 0;
        if (words >> tick && tick <= last) out += line + "\n";
    }
    return out;
}

SimFolder::Result runStage2(const SimFolder& folder, int ticks, const std::string& script) {
    return folder.run({"--stage", "2", "--ticks", std::to_string(ticks)}, script);
}

constexpr int LittleBlix = 0, MrBlix = 1, Zureva = 2;
constexpr int Resting = 1, Gone = 0;
constexpr int BasinGoblin = 4, CavernGoblin = 5;

// The tick the last Character steps into the arch; the next one finishes the Stage.
constexpr int ExitTick = 1354;

TEST(Stage2Solution, EveryPuzzleIsSolvedAndAllThreeStandInTheExit) {
    SimFolder folder;
    auto r = runStage2(folder, ExitTick, solutionKeys());
    ASSERT_EQ(r.exitCode, 0) << r.stateText;
    const auto& s = r.state;
    ASSERT_TRUE(s["messageBoxes"].empty()) << s["messageBoxes"].dump();
    expectEveryoneAliveAndUnhurt(s);
    // The switches: the lid, the two gates, the room's door with its plate, the lift train.
    for (int sw : {0, 1, 2, 3})
        EXPECT_EQ(s["props"][sw]["triggerValue"], -1) << "Prop " << sw;
    for (int gate : {0, 1, 2})
        EXPECT_EQ(s["blocks"][gate]["frame"], 99) << "Block " << gate;
    for (int plank = 6; plank <= 12; ++plank)
        EXPECT_EQ(s["movers"][plank]["state"], Resting) << "bridge Mover " << plank;
    for (int plate : {0, 1, 2})
        EXPECT_EQ(s["movers"][plate]["state"], Resting) << "plate " << plate << " is back";
    for (int ghost : {3, 4, 5})
        EXPECT_EQ(s["movers"][ghost]["state"], Gone) << "ghost plate " << ghost << " melted";
    EXPECT_EQ(s["movers"][13]["state"], Gone) << "the hatch's lid is gone";
    EXPECT_EQ(s["ladders"][0]["hidden"], true) << "the secret ladder was never seen";
    for (int note : {4, 5, 6, 7, 8})
        EXPECT_EQ(s["props"][note]["read"], true) << "Prop " << note;
    EXPECT_EQ(s["enemies"][3]["dead"], true) << "Zureva's stick defeated the roller on the Far Ledge";
    EXPECT_EQ(s["enemies"][CavernGoblin]["dead"], true) << "and the goblin guarding the exit";
    EXPECT_EQ(s["enemies"][BasinGoblin]["dead"], false) << "Zureva climbed away from the basin's goblin";
    for (int den : {0, 1, 2, 6, 7})
        EXPECT_EQ(s["enemies"][den]["dead"], false) << "Enemy " << den;
    EXPECT_EQ(s["ExitReached"], true);
    EXPECT_EQ(s["StageComplete"], false) << "the next tick finishes the Stage";
}

// One tick short of the arch the Stage is not finished.
TEST(Stage2Solution, OneStepShortOfTheArchTheExitIsNotReached) {
    SimFolder folder;
    auto r = runStage2(folder, ExitTick - 1, solutionKeys());
    ASSERT_EQ(r.exitCode, 0) << r.stateText;
    EXPECT_EQ(r.state["ExitReached"], false);
}

// The steps of the solution, each seen at the tick it has just happened.
struct Checkpoint {
    int tick;
    const char* what;
    void (*check)(const nlohmann::json& s);
};

const Checkpoint Checkpoints[] = {
    {150, "Zureva slides down the chute, a column every second tick",
     [](const nlohmann::json& s) {
         const auto& z = s["characters"][Zureva];
         EXPECT_EQ(z["sliding"], true);
         EXPECT_EQ(z["fallTicks"], 0) << "a slide is no fall";
         EXPECT_EQ(z["cellX"], 52);
         EXPECT_EQ(z["cellY"], 46);
     }},
    {231, "he has flown off its end and landed in the basin unhurt",
     [](const nlohmann::json& s) {
         const auto& z = s["characters"][Zureva];
         EXPECT_EQ(z["sliding"], false);
         EXPECT_EQ(z["falling"], false);
         EXPECT_EQ(z["dead"], false);
         EXPECT_EQ(z["cellX"], 83);
         EXPECT_EQ(z["cellY"], 66);
     }},
    {300, "the basin's goblin answers the throw with its shards, but Zureva is up the ladder above their flight",
     [](const nlohmann::json& s) {
         const auto& goblin = s["enemies"][BasinGoblin];
         EXPECT_EQ(goblin["mode"], 1);
         EXPECT_EQ(goblin["facingRight"], false);
         EXPECT_GE(goblin["shotCount"], 1);
         const auto& z = s["characters"][Zureva];
         EXPECT_EQ(z["climbing"], true);
         EXPECT_LT(z["cellY"].get<int>() + z["cellH"].get<int>(), goblin["y"].get<double>() + 3) << "above the shards";
         EXPECT_EQ(z["hurt"], false);
     }},
    {330, "the thrown stick started the lift train: the bridge is laid, the plates not yet",
     [](const nlohmann::json& s) {
         EXPECT_EQ(s["props"][3]["frame"], 1);
         for (int plank = 6; plank <= 12; ++plank)
             EXPECT_EQ(s["movers"][plank]["state"], Resting) << plank;
         for (int plate : {0, 1, 2})
             EXPECT_EQ(s["movers"][plate]["state"], Gone) << plate;
     }},
    {360, "from the top of the ladder Zureva's stick defeated the roller on the Far Ledge",
     [](const nlohmann::json& s) {
         EXPECT_EQ(s["enemies"][3]["dead"], true);
         EXPECT_EQ(s["characters"][Zureva]["energy"], 3);
         EXPECT_EQ(s["characters"][Zureva]["cellY"], 24);
     }},
    {720, "held for eleven ticks, the middle plate gave way under Little Blix before its switch was used",
     [](const nlohmann::json& s) {
         EXPECT_EQ(s["movers"][1]["state"], Gone);
         EXPECT_EQ(s["movers"][0]["state"], Resting);
         EXPECT_EQ(s["movers"][2]["state"], Resting);
         EXPECT_EQ(s["props"][2]["armed"], false);
         EXPECT_EQ(s["characters"][LittleBlix]["cellY"], 41) << "she fell into the room";
         EXPECT_EQ(s["characters"][LittleBlix]["dead"], false);
     }},
    {735, "the room's switch brought the plate back and opened its door",
     [](const nlohmann::json& s) {
         EXPECT_EQ(s["movers"][1]["state"], Resting);
         EXPECT_EQ(s["blocks"][1]["frame"], 99);
         EXPECT_EQ(s["blocks"][0]["frame"], 0);
         EXPECT_EQ(s["blocks"][2]["frame"], 0);
     }},
    {790, "the corridor's switch shattered both gates at once",
     [](const nlohmann::json& s) {
         EXPECT_EQ(s["blocks"][0]["frame"], 99);
         EXPECT_EQ(s["blocks"][2]["frame"], 99);
     }},
    {990, "Zureva, Mr Blix and Little Blix held the ghost plates 3, 4 and 5: the middle one melted",
     [](const nlohmann::json& s) {
         EXPECT_EQ(s["movers"][4]["state"], Gone);
         EXPECT_EQ(s["movers"][3]["state"], Resting);
         EXPECT_EQ(s["movers"][5]["state"], Resting);
         const auto& mr = s["characters"][MrBlix];
         EXPECT_EQ(mr["falling"], true);
         EXPECT_EQ(mr["headUp"], true);
         EXPECT_EQ(mr["fallTicks"], 0) << "with his head up he floats";
     }},
    {1120, "Mr Blix landed in the exit cavern and, guarding, took the lid off the hatch",
     [](const nlohmann::json& s) {
         const auto& mr = s["characters"][MrBlix];
         EXPECT_EQ(mr["cellY"], 75);
         EXPECT_EQ(mr["dead"], false);
         EXPECT_EQ(mr["guarding"], true);
         EXPECT_EQ(mr["facingRight"], false);
         EXPECT_EQ(s["movers"][13]["state"], Gone);
         EXPECT_EQ(s["props"][0]["triggerValue"], -1);
     }},
    {1172, "the goblin's shard thrown from the end of its range shatters on Mr Blix's guard",
     [](const nlohmann::json& s) {
         const auto& goblin = s["enemies"][CavernGoblin];
         EXPECT_EQ(goblin["mode"], 1);
         EXPECT_EQ(goblin["facingRight"], true);
         EXPECT_EQ(goblin["shotCount"], 0);
         const auto& mr = s["characters"][MrBlix];
         EXPECT_EQ(mr["cellX"], 173);
         EXPECT_EQ(mr["guarding"], true);
         EXPECT_EQ(mr["hurt"], false);
     }},
    {1226, "Zureva, down the hatch behind Mr Blix, defeated the goblin with his stick",
     [](const nlohmann::json& s) {
         EXPECT_EQ(s["enemies"][CavernGoblin]["dead"], true);
         EXPECT_EQ(s["characters"][Zureva]["throwing"], false) << "the throw ends on the goblin";
         EXPECT_EQ(s["characters"][Zureva]["cellY"], 76);
         for (const auto& c : s["characters"])
             EXPECT_EQ(c["hurt"], false) << "Character " << c["index"];
     }},
};

TEST(Stage2Solution, EachStepHappensInTurn) {
    SimFolder folder;
    for (const Checkpoint& point : Checkpoints) {
        SCOPED_TRACE(point.what);
        auto r = runStage2(folder, point.tick, solutionKeys());
        ASSERT_EQ(r.exitCode, 0) << r.stateText;
        point.check(r.state);
    }
}

// Little Blix walking off the Summit after Zureva has no ice under her: she falls onto the spikes of the chasm.
TEST(Stage2Solution, LittleBlixFallsIntoTheChasm) {
    SimFolder folder;
    auto r = runStage2(folder, 160, keysOf("lose-little-blix.keys"));
    ASSERT_EQ(r.exitCode, 0) << r.stateText;
    const auto& s = r.state;
    EXPECT_EQ(s["characters"][LittleBlix]["dead"], true);
    EXPECT_EQ(s["characters"][MrBlix]["dead"], false);
    EXPECT_EQ(s["characters"][Zureva]["dead"], false);
    EXPECT_EQ(s["characters"][LittleBlix]["sliding"], false);
    EXPECT_EQ(s["CurrentCharacter"], MrBlix) << "from Little Blix on to Mr Blix";
}

// The ghost plates in the wrong order, Little Blix on 4, Mr Blix on 5, Zureva on 3: all three melt and drop the
// party into the shafts.
TEST(Stage2Solution, TheWrongOrderOnTheGhostPlatesDropsEveryone) {
    std::string script = keysUpTo(solutionKeys(), 820);
    script += "822 down Right\n849 up Right\n";  // Little Blix onto the middle plate
    script += press(851, "W") + "854 down Right\n" + press(866, "Return") + "930 up Right\n";  // Mr Blix to the last
    script += press(932, "W") + "935 down Right\n989 up Right\n";                              // Zureva to the first
    SimFolder folder;
    auto held = runStage2(folder, 990, script);
    ASSERT_EQ(held.exitCode, 0) << held.stateText;
    EXPECT_EQ(held.state["characters"][LittleBlix]["moverIndex"], 4);
    EXPECT_EQ(held.state["characters"][MrBlix]["moverIndex"], 5);
    EXPECT_EQ(held.state["characters"][Zureva]["moverIndex"], 3);

    auto r = runStage2(folder, 1130, script);
    ASSERT_EQ(r.exitCode, 0) << r.stateText;
    const auto& s = r.state;
    for (int ghost : {3, 4, 5})
        EXPECT_EQ(s["movers"][ghost]["state"], Gone) << "ghost plate " << ghost;
    for (const auto& c : s["characters"])
        EXPECT_EQ(c["dead"], true) << "Character " << c["index"];
    EXPECT_EQ(s["movers"][13]["state"], Resting) << "nobody reached the lid's switch";
}

// Zureva lingering at the crevasse after his throw: the basin's goblin sees him, each of its passes costs him a
// heart, and the third one his life.
TEST(Stage2Solution, ZurevaLingeringInTheBasinIsLostToTheGoblin) {
    SimFolder folder;
    const std::string script = keysOf("lose-zureva.keys");
    ASSERT_EQ(keysUpTo(script, 1000), keysUpTo(solutionKeys(), 251)) << "the solution's keys up to the throw";
    auto hit = runStage2(folder, 330, script);
    ASSERT_EQ(hit.exitCode, 0) << hit.stateText;
    EXPECT_EQ(hit.state["characters"][Zureva]["cellX"], 92);
    EXPECT_EQ(hit.state["characters"][Zureva]["energy"], 2);

    auto lost = runStage2(folder, 665, script);
    ASSERT_EQ(lost.exitCode, 0) << lost.stateText;
    const auto& s = lost.state;
    EXPECT_EQ(s["characters"][Zureva]["dead"], true);
    EXPECT_EQ(s["characters"][Zureva]["energy"], 0);
    EXPECT_EQ(s["characters"][LittleBlix]["dead"], false);
    EXPECT_EQ(s["characters"][MrBlix]["dead"], false);
    EXPECT_EQ(s["enemies"][BasinGoblin]["dead"], false);
    EXPECT_EQ(s["props"][3]["triggerValue"], -1) << "the bridge was raised before";
}

// Mr Blix walking to the lid's switch without raising his guard: the cavern's goblin's shard hits him.
TEST(Stage2Solution, MrBlixUnguardedInTheCavernIsHitByTheGoblin) {
    std::string script = keysUpTo(solutionKeys(), 1096) + "1101 down Left\n" + press(1103, "Return") + "1108 up Left\n";
    script += press(1109, "Space");
    SimFolder folder;
    auto r = runStage2(folder, 1150, script);
    ASSERT_EQ(r.exitCode, 0) << r.stateText;
    const auto& mr = r.state["characters"][MrBlix];
    EXPECT_EQ(mr["guarding"], false);
    EXPECT_EQ(mr["energy"], 2);
    EXPECT_EQ(r.state["movers"][13]["state"], Gone) << "the switch still worked";
}

// Zureva, landed at the foot of the chute, climbs the ladder nobody can see straight up to the Far Ledge.
TEST(Stage2Solution, TheHiddenLadderClimbsUpFromTheBasin) {
    std::string script = keysUpTo(solutionKeys(), 82) + "232 down Up\n";
    SimFolder folder;
    auto r = runStage2(folder, 290, script);
    ASSERT_EQ(r.exitCode, 0) << r.stateText;
    const auto& z = r.state["characters"][Zureva];
    EXPECT_EQ(z["cellX"], 82) << "taken to the ladder's column";
    EXPECT_EQ(z["cellY"], 24) << "standing on the Far Ledge";
    EXPECT_EQ(z["climbing"], false);
    EXPECT_EQ(r.state["ladders"][0]["hidden"], true);
}

}  // namespace
}  // namespace blixes::test
