// The demo Stage 12 restarted from the Quit dialog, before and after its checkpoint (content/stages/Stage12/
// restart-before.keys and restart-after.keys): before it the Stage starts over from Stage12.vnt; after it, play
// resumes from Stage12.sav as it stood at the save, with the seeds used since back in place, and either way the
// rest of the solution finishes the Stage.
#include <gtest/gtest.h>

#include <filesystem>

#include "SimRun.h"

namespace blixes::test {
namespace {

std::string keysOf(const std::string& name) {
    return sourceText("content/stages/Stage12/" + name);
}

// The restarts happen in these ticks (the Enter on Restart comes one tick before).
constexpr int RestartBeforeTick = 441;
constexpr int RestartAfterTick = 1269;
// The tick of the solution at which the silver socket saves the game.
constexpr int SaveTick = 622;
// The ticks the last Character steps into the gate in each script.
constexpr int ExitBeforeTick = 2649;  // the solution's 2209, played 440 ticks later
constexpr int ExitAfterTick = 2865;

struct Run {
    int exitCode = 0;
    nlohmann::json state;
    bool saved = false;
};

Run runTo(const std::string& keys, int tick) {
    SimFolder folder;
    auto r = folder.run({"--stage", "12", "--ticks", std::to_string(tick)}, keys);
    EXPECT_EQ(r.exitCode, 0) << r.stateText;
    EXPECT_TRUE(r.state["messageBoxes"].empty()) << r.state["messageBoxes"].dump();
    return {r.exitCode, r.state, std::filesystem::exists(folder.res() / "Stage12" / "Stage12.sav")};
}

nlohmann::json placesOf(const nlohmann::json& state) {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& c : state["characters"]) out.push_back({c["cellX"], c["cellY"], c["dead"], c["items"]});
    return out;
}

// Whether the Item of that index lies in the Stage, on the list of Items not picked up.
bool lying(const nlohmann::json& state, int index) {
    const int count = state["ItemCount"];
    for (int i = 0; i < count; ++i)
        if (state["items"][i]["index"] == index) return true;
    return false;
}

// Restarted with all three across the thorn gap but before the checkpoint, the Stage starts over from its stage
// file: everyone back on the terrace, the barge resting at its edge, no saved game.
TEST(Stage12Checkpoint, ARestartBeforeTheCheckpointStartsTheStageOver) {
    const std::string keys = keysOf("restart-before.keys");
    const auto start = runTo(keysOf("solution.keys"), 1);
    const auto before = runTo(keys, RestartBeforeTick - 1);
    ASSERT_NE(placesOf(before.state), placesOf(start.state)) << "the party had crossed the gap";

    const auto r = runTo(keys, RestartBeforeTick);
    const auto& s = r.state;
    EXPECT_EQ(s["dialogsOpened"].size(), 1u);
    EXPECT_EQ(s["CheckpointFlag"], false);
    EXPECT_FALSE(r.saved);
    EXPECT_EQ(placesOf(s), placesOf(start.state));
    EXPECT_EQ(s["movers"][1]["state"], 1) << "the barge rests again";
    EXPECT_EQ(s["movers"][1]["x"], 45);
    EXPECT_EQ(s["props"][3]["frame"], 0) << "its lever is back";
    EXPECT_EQ(s["StageStartTicks"], 100) << "no second appearance";
}

TEST(Stage12Checkpoint, AfterARestartBeforeTheCheckpointTheSolutionFinishesTheStage) {
    const std::string keys = keysOf("restart-before.keys");
    EXPECT_EQ(runTo(keys, ExitBeforeTick - 1).state["ExitReached"], false);
    const auto s = runTo(keys, ExitBeforeTick).state;
    EXPECT_EQ(s["StageNumber"], 12);
    expectEveryoneAliveAndUnhurt(s);
    EXPECT_EQ(s["ExitReached"], true);
    EXPECT_EQ(s["CheckpointFlag"], true) << "the checkpoint was passed again";
}

// Restarted after the checkpoint, with the gold and red seeds planted since the save and the door beyond the thorns
// opened, play resumes as it stood at the save: the three where they stood, Little Blix holding the gold seed
// again, both sockets empty and waiting, the red seed lying behind its closed door, and the token still used.
TEST(Stage12Checkpoint, ARestartAfterTheCheckpointResumesAtTheSave) {
    const std::string keys = keysOf("restart-after.keys");
    const auto atSave = runTo(keysOf("solution.keys"), SaveTick).state;
    const auto before = runTo(keys, RestartAfterTick - 1).state;
    ASSERT_EQ(before["props"][0]["visible"], false) << "the red seed was planted after the save";
    ASSERT_EQ(before["props"][1]["visible"], false) << "and so was the gold one";
    ASSERT_EQ(before["blocks"][1]["frame"], 99) << "the door beyond the thorns was opened after the save";

    const auto r = runTo(keys, RestartAfterTick);
    const auto& s = r.state;
    EXPECT_EQ(s["dialogsOpened"].size(), 1u);
    EXPECT_TRUE(r.saved);
    EXPECT_EQ(s["CheckpointFlag"], true);
    EXPECT_EQ(placesOf(s), placesOf(atSave));
    EXPECT_EQ(s["characters"][0]["items"][0], 1) << "Little Blix holds the gold seed again";
    for (int socket : {0, 1}) {
        EXPECT_EQ(s["props"][socket]["visible"], true) << "Prop " << socket;
        EXPECT_EQ(s["props"][socket]["armed"], false) << "Prop " << socket;
    }
    EXPECT_EQ(s["blocks"][1]["frame"], 0) << "the door beyond the thorns is closed again";
    EXPECT_EQ(s["props"][4]["frame"], 0) << "and its lever is back";
    EXPECT_TRUE(lying(s, 0)) << "the red seed lies behind it";
    EXPECT_TRUE(lying(s, 2)) << "the blue seed still lies on the ledge";
    EXPECT_FALSE(lying(s, 3)) << "the token stays in its socket";
    EXPECT_EQ(s["props"][6]["triggerValue"], -1) << "the silver socket stays used";
    // The barge comes to rest where it was, as at every start of the Stage (nobody needs it past the checkpoint),
    // and the lift, saved at rest, keeps its travel to be driven down.
    EXPECT_EQ(s["movers"][1]["state"], 1);
    EXPECT_EQ(s["movers"][1]["x"], atSave["movers"][1]["x"]);
    EXPECT_EQ(s["movers"][0]["state"], 1);
    EXPECT_EQ(s["movers"][0]["low"], 88);
    EXPECT_EQ(s["movers"][0]["high"], 135);
    EXPECT_EQ(s["StageStartTicks"], 100);
}

TEST(Stage12Checkpoint, AfterARestartAfterTheCheckpointTheRestOfTheSolutionFinishesTheStage) {
    const std::string keys = keysOf("restart-after.keys");
    EXPECT_EQ(runTo(keys, ExitAfterTick - 1).state["ExitReached"], false);
    const auto s = runTo(keys, ExitAfterTick).state;
    EXPECT_EQ(s["StageNumber"], 12);
    expectEveryoneAliveAndUnhurt(s);
    EXPECT_EQ(s["ExitReached"], true);
    EXPECT_EQ(s["blocks"][0]["frame"], 99);
    EXPECT_EQ(s["movers"][0]["y"], 134) << "the lift was driven down";
}

}  // namespace
}  // namespace blixes::test
