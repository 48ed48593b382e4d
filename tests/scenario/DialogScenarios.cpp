// The in-game dialogs, played headless in the demo Stage 1: the Quit dialog, the Options menu and its dialogs,
// the function-key switches, Define Keys, and the Stage-complete dialog at the end of the Stage 1 solution.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "SimRun.h"

namespace blixes::test {
namespace {

std::vector<int> templatesOpened(const nlohmann::json& state) {
    std::vector<int> out;
    for (const auto& d : state["dialogsOpened"])
        out.push_back(d["template"]);
    return out;
}


nlohmann::json charactersOf(const nlohmann::json& state) {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& c : state["characters"])
        out.push_back({c["cellX"], c["cellY"], c["dead"], c["visible"]});
    return out;
}

// Escape released during play opens the Quit dialog with Cancel selected; Enter on Cancel resumes play exactly
// as it was: the same Characters, Camera and Stage as a run left alone.
TEST(DialogScenario, EscapeOpensQuitAndCancelResumes) {
    SimFolder folder;
    auto alone = folder.run({"--stage", "1", "--ticks", "80"});
    auto r = folder.run({"--stage", "1", "--ticks", "80"}, press(50, "Escape") + press(60, "Return"));
    ASSERT_EQ(r.exitCode, 0) << r.stateText;
    EXPECT_EQ(templatesOpened(r.state), std::vector<int>{144});
    EXPECT_EQ(r.state["dialogsOpened"][0]["tick"], 52);
    EXPECT_EQ(r.state["StageNumber"], 1);
    EXPECT_EQ(r.state["ScreenOwned"], true);
    EXPECT_EQ(r.state["dialogRequests"]["QuitRequest"], false);
    EXPECT_EQ(r.state["dialogLatches"]["QuitLatch"], false);
    EXPECT_EQ(charactersOf(r.state), charactersOf(alone.state));
    EXPECT_EQ(r.state["Camera"], alone.state["Camera"]);
    EXPECT_EQ(r.state["TileGrid"], alone.state["TileGrid"]);
    // Play went on after the dialog: a later Escape opens it again.
    auto again =
        folder.run({"--stage", "1", "--ticks", "100"}, press(50, "Escape") + press(60, "Return") + press(80, "Escape"));
    EXPECT_EQ(templatesOpened(again.state), (std::vector<int>{144, 144}));
}

// Quit (one to the left of Cancel) unloads the Stage and returns to the main menu.
TEST(DialogScenario, QuitReturnsToTheMainMenu) {
    SimFolder folder;
    auto r =
        folder.run({"--stage", "1", "--ticks", "80"}, press(50, "Escape") + press(55, "Left") + press(60, "Return"));
    ASSERT_EQ(r.exitCode, 0) << r.stateText;
    EXPECT_EQ(templatesOpened(r.state), std::vector<int>{144});
    EXPECT_EQ(r.state["StageNumber"], -1);
    EXPECT_EQ(r.state["MenuKeyArmed"], true);
    EXPECT_EQ(r.state["ScreenOwned"], true);
}

// Quit while Little Blix holds three cogs of Stage 3 (its solution's keys up to the vault ladder's top): the Stage's
// Items are gone with it, and so are the Characters' hold on them, so every item slot is empty at the main menu.
TEST(DialogScenario, QuitEmptiesTheItemSlotsOfEveryCharacter) {
    std::istringstream solution(sourceText("content/stages/Stage03/solution.keys"));
    std::string keys, line;
    while (std::getline(solution, line))
        if (!line.empty() && line[0] != '#' && std::stoi(line) < 337) keys += line + "\n";
    SimFolder folder;
    auto holding = folder.run({"--stage", "3", "--ticks", "340"}, keys);
    ASSERT_EQ(holding.exitCode, 0) << holding.stateText;
    ASSERT_FALSE(holding.state["characters"][0]["items"][2].is_null()) << "Little Blix holds the third cog";

    auto r = folder.run({"--stage", "3", "--ticks", "360"},
                        keys + press(340, "Escape") + press(345, "Left") + press(350, "Return"));
    ASSERT_EQ(r.exitCode, 0) << r.stateText;
    EXPECT_EQ(r.state["StageNumber"], -1);
    for (const auto& c : r.state["characters"])
        for (const auto& slot : c["items"])
            EXPECT_TRUE(slot.is_null()) << "Character " << c["index"];
}

// Restart (two to the right of Quit, one from Cancel) after walking away puts the Characters back where the stage
// file puts them, without their appearance.
TEST(DialogScenario, RestartPutsTheCharactersBack) {
    SimFolder folder;
    auto start = folder.run({"--stage", "1", "--ticks", "40"});
    const std::string walk = "40 down Right\n80 up Right\n";
    auto walked = folder.run({"--stage", "1", "--ticks", "85"}, walk);
    ASSERT_NE(walked.state["characters"][0]["cellX"], start.state["characters"][0]["cellX"]) << "the walk moved";
    auto r = folder.run({"--stage", "1", "--ticks", "100"},
                        walk + press(85, "Escape") + press(90, "Right") + press(95, "Return"));
    ASSERT_EQ(r.exitCode, 0) << r.stateText;
    EXPECT_EQ(templatesOpened(r.state), std::vector<int>{144});
    EXPECT_EQ(r.state["StageNumber"], 1);
    EXPECT_EQ(charactersOf(r.state), charactersOf(start.state));
    EXPECT_EQ(r.state["Camera"], start.state["Camera"]);
    EXPECT_EQ(r.state["StageStartTicks"], 100);
    EXPECT_EQ(r.state["TileGrid"], start.state["TileGrid"]);
}

// The Options menu opens each of its dialogs: Sound Settings, Define Keys, Refresh Rate and (wrapping upwards
// past Back) Colour Quality. Enter in Refresh Rate and Colour Quality switches the display mode at once.
TEST(DialogScenario, OptionsMenuReachesItsDialogs) {
    SimFolder folder;
    std::string keys;
    keys += press(50, "F3") + press(55, "Down") + press(60, "Return") + press(65, "Escape");  // Sound
    keys += press(70, "F3") + press(75, "Down") + press(78, "Down") + press(81, "Return") + press(85, "Escape");
    keys += press(90, "F3");
    for (int i = 0; i < 3; ++i)
        keys += press(93 + 3 * i, "Down");
    keys += press(105, "Return") + press(108, "Down") + press(111, "Return") + press(115, "Escape");  // 72 Hz
    keys += press(120, "F3") + press(123, "Up") + press(126, "Up") + press(129, "Return");            // Colour
    keys += press(133, "Down") + press(136, "Return") + press(140, "Escape");                         // 16 bit
    auto r = folder.run({"--stage", "1", "--ticks", "150"}, keys);
    ASSERT_EQ(r.exitCode, 0) << r.stateText;
    EXPECT_EQ(templatesOpened(r.state), (std::vector<int>{146, 152, 146, 147, 146, 150, 146, 154}));
    EXPECT_EQ(r.state["Settings"]["RefreshRate"], 72);
    EXPECT_EQ(r.state["Settings"]["ColourDepth"], 16);
    EXPECT_EQ(r.state["GameMode"]["displayFrequency"], 72);
    EXPECT_EQ(r.state["GameMode"]["bitsPerPel"], 16);
    EXPECT_EQ(r.state["StageNumber"], 1);
}

// F2..F7 released inside a dialog close it and open the dialog they name; the dialog's own key does nothing.
TEST(DialogScenario, FunctionKeysSwitchFromDialogToDialog) {
    SimFolder folder;
    std::string keys = press(50, "F3") + press(55, "F3") + press(60, "F4") + press(65, "F3") + press(70, "F6") +
                       press(75, "F7") + press(80, "F5") + press(85, "Escape");
    auto r = folder.run({"--stage", "1", "--ticks", "100"}, keys);
    ASSERT_EQ(r.exitCode, 0) << r.stateText;
    EXPECT_EQ(templatesOpened(r.state), (std::vector<int>{146, 152, 146, 150, 154, 147}));
    EXPECT_EQ(r.state["ScreenOwned"], true);
    for (const auto& [name, latched] : r.state["dialogLatches"].items())
        EXPECT_EQ(latched, false) << name;
    for (const auto& [name, raised] : r.state["dialogRequests"].items())
        EXPECT_EQ(raised, false) << name;
}

// Define Keys takes a free key for a row, and refuses one another row has until a free one is pressed; Escape
// while a row is edited leaves its old key.
TEST(DialogScenario, DefineKeysCapturesAFreeKeyAndRefusesAUsedOne) {
    SimFolder folder;
    std::string keys = press(50, "F5");
    keys += press(55, "Return") + press(58, "Z");                                       // Left Walk: Z
    keys += press(61, "Down") + press(64, "Return") + press(67, "W") + press(70, "X");  // W is taken
    keys += press(73, "Down") + press(76, "Return") + press(79, "Escape");              // Climb Up kept
    auto r = folder.run({"--stage", "1", "--ticks", "90"}, keys);
    ASSERT_EQ(r.exitCode, 0) << r.stateText;
    EXPECT_EQ(templatesOpened(r.state), std::vector<int>{147});
    EXPECT_EQ(r.state["Settings"]["KeyBindings"], (std::vector<int>{'Z', 'X', 38, 40, 17, 32, 'W', 'Q'}));
}

// The Stage 1 solution reaches the exit at tick 1522: the Stage-complete dialog opens, shows the next entry's
// password and loads its Stage. Without a Stage 11 in res/, its loading ends the program the usual way.
TEST(DialogScenario, StageOneSolutionOpensStageCompleteAndLoadsTheNextEntry) {
    SimFolder folder;
    folder.removeStage(11);
    auto r = folder.run({"--stage", "1", "--ticks", "1600"}, stage1SolutionKeys());
    ASSERT_EQ(r.exitCode, 0) << r.stateText;
    ASSERT_EQ(templatesOpened(r.state), std::vector<int>{151});
    EXPECT_EQ(r.state["dialogsOpened"][0]["tick"], 1522);
    EXPECT_EQ(r.state["PasswordIndex"], 1);
    EXPECT_EQ(r.state["TypedPassword"], "TAKNEW");
    EXPECT_EQ(r.state["StageNumber"], 11);
    ASSERT_EQ(r.state["messageBoxes"].size(), 1u);
    EXPECT_EQ(r.state["messageBoxes"][0]["text"], "Missing The File res/Stage11/Stage11.bgd");
}

// With a Stage 11 in res/ (Stage 1's files under its name) the next Stage is loaded while the dialog waits, and
// O.K starts it.
TEST(DialogScenario, StageOneSolutionGoesOnToTheNextStageOnOk) {
    SimFolder folder;
    folder.copyStage1AsStage11();
    auto waiting = folder.run({"--stage", "1", "--ticks", "1560"}, stage1SolutionKeys());
    ASSERT_EQ(waiting.exitCode, 0) << waiting.stateText;
    EXPECT_TRUE(waiting.state["messageBoxes"].empty()) << waiting.state["messageBoxes"].dump();
    EXPECT_EQ(waiting.state["dialogLatches"]["StageCompleteLatch"], true) << "waits for O.K";
    EXPECT_EQ(waiting.state["StageNumber"], 11);
    EXPECT_EQ(waiting.state["StageComplete"], true);

    auto r = folder.run({"--stage", "1", "--ticks", "1600"}, stage1SolutionKeys() + press(1570, "Return"));
    ASSERT_EQ(r.exitCode, 0) << r.stateText;
    EXPECT_EQ(templatesOpened(r.state), std::vector<int>{151});
    EXPECT_EQ(r.state["dialogLatches"]["StageCompleteLatch"], false);
    EXPECT_EQ(r.state["StageNumber"], 11);
    EXPECT_EQ(r.state["PasswordIndex"], 1);
    EXPECT_EQ(r.state["StageComplete"], false);
    EXPECT_EQ(r.state["ScreenOwned"], true);
    EXPECT_EQ(r.state["StageStartTicks"], 100) << "the new Stage's Characters have appeared";
}

}  // namespace
}  // namespace blixes::test
