// Headless runs from the splash through the main menu: its highlight, its password box, the Stage each password
// starts, and a whole demo game started from "new game".
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "SimRun.h"

namespace blixes::test {
namespace {

// The splash has washed out by tick 70; the menu takes keys from then on.
constexpr int MenuTick = 75;

// How long a run that starts a Stage from the menu may take: the loading dialog loads at once.
constexpr int StartTicks = 130;

std::vector<int> templatesOpened(const nlohmann::json& state) {
    std::vector<int> out;
    for (const auto& d : state["dialogsOpened"])
        out.push_back(d["template"]);
    return out;
}

std::vector<std::string> programsStarted(const nlohmann::json& state) {
    std::vector<std::string> out;
    for (const auto& s : state["started"])
        out.push_back(std::filesystem::path(s["program"].get<std::string>()).filename().string());
    return out;
}

KeyScript atTheMenu() {
    return KeyScript(MenuTick);
}

// Down to the password item and Enter: the box opens for letters.
KeyScript intoThePasswordBox() {
    return atTheMenu().press("Down").press("Return");
}

// Whether the demo res/ holds the Stage: the build makes it from its source folder content/stages/StageNN/.
bool demoStage(int stage) {
    char folder[32];
    std::snprintf(folder, sizeof folder, "content/stages/Stage%02d", stage);
    return std::filesystem::is_directory(std::filesystem::path(BLIXES_SOURCE_DIR) / folder);
}

std::string missingStageFile(int stage) {
    char path[64];
    std::snprintf(path, sizeof path, "res/Stage%02d/Stage%02d.bgd", stage, stage);
    return std::string("Missing The File ") + path;
}

// Up and Down move the highlight over the four items and wrap at both ends; an arrow closes the password box.
TEST(MenuPlayScenario, ArrowsWrapOverTheFourItems) {
    struct Case {
        std::vector<std::string> keys;
        int selection;
    };
    const Case cases[] = {
        {{"Up"}, 3},
        {{"Down", "Down", "Down", "Down"}, 0},
        {{"Down", "Down", "Down", "Down", "Down", "Up", "Up"}, 3},
        {{"Down", "Return", "Down"}, 2},  // the box opened and closed again
    };
    SimFolder folder;
    for (const Case& c : cases) {
        KeyScript keys = atTheMenu();
        std::string names;
        for (const auto& key : c.keys) {
            keys.press(key);
            names += key + " ";
        }
        auto r = folder.run({"--ticks", std::to_string(keys.tick() + 2)}, keys.text());
        ASSERT_EQ(r.exitCode, 0) << names << r.stateText;
        EXPECT_EQ(r.state["MenuSelection"], c.selection) << names;
        EXPECT_EQ(r.state["PasswordEntry"], false) << names;
        EXPECT_EQ(r.state["MenuKeyArmed"], true) << names;
        EXPECT_EQ(r.state["StageNumber"], -1) << names;
        EXPECT_TRUE(r.state["dialogsOpened"].empty()) << names;
    }
}

// An arrow held down (the keyboard repeating its key-down) moves the highlight once; after its release the next
// press moves it again.
TEST(MenuPlayScenario, AHeldArrowActsOnceUntilReleased) {
    SimFolder folder;
    const std::string held = "75 down Down\n77 down Down\n79 down Down\n81 down Down\n";
    auto holding = folder.run({"--ticks", "84"}, held);
    ASSERT_EQ(holding.exitCode, 0) << holding.stateText;
    EXPECT_EQ(holding.state["MenuSelection"], 1);
    EXPECT_EQ(holding.state["MenuKeyArmed"], false) << "no release seen since the press";

    // Another key while the arrow is still held is not taken either.
    auto other = folder.run({"--ticks", "86"}, held + "83 down Up\n84 up Up\n85 down Up\n");
    EXPECT_EQ(other.state["MenuSelection"], 0) << "only the second Up, after a release, acts";

    auto released = folder.run({"--ticks", "90"}, held + "83 up Down\n85 down Down\n86 up Down\n");
    ASSERT_EQ(released.exitCode, 0) << released.stateText;
    EXPECT_EQ(released.state["MenuSelection"], 2);
    EXPECT_EQ(released.state["MenuKeyArmed"], true);
}

// The password box takes at most seven letters; Backspace takes the last one off and does nothing on an empty box.
TEST(MenuPlayScenario, ThePasswordBoxKeepsSevenLetters) {
    struct Case {
        std::vector<std::string> keys;
        const char* typed;
    };
    const Case cases[] = {
        {{"A", "B", "C", "D", "E", "F", "G", "H"}, "ABCDEFG"},
        {{"A", "B", "C", "D", "E", "F", "G", "H", "Back"}, "ABCDEF"},
        {{"Back", "Back"}, ""},
        {{"Q", "Back", "Back", "Z"}, "Z"},
        {{"Space", "5", "Escape", "M"}, "M"},  // other keys than letters are not typed
    };
    SimFolder folder;
    for (const Case& c : cases) {
        KeyScript keys = intoThePasswordBox();
        std::string names;
        for (const auto& key : c.keys) {
            keys.press(key, 2);
            names += key + " ";
        }
        auto r = folder.run({"--ticks", std::to_string(keys.tick() + 2)}, keys.text());
        ASSERT_EQ(r.exitCode, 0) << names << r.stateText;
        EXPECT_EQ(r.state["TypedPassword"], c.typed) << names;
        EXPECT_EQ(r.state["PasswordEntry"], true) << names;
        EXPECT_EQ(r.state["MenuSelection"], 1) << names;
        EXPECT_EQ(r.state["StageNumber"], -1) << names;
    }
}

// Every way of starting the first entry from the menu loads Stage 1 through the loading dialog; only an accepted
// or empty password plays the stage video. A password that is in no entry shows the first entry's password.
TEST(MenuPlayScenario, TheFirstEntryStartsWithTheVideoUnlessThePasswordWasRejected) {
    struct Case {
        const char* name;
        KeyScript keys;
        bool video;
    };
    const Case cases[] = {
        {"new game", atTheMenu().press("Return"), true},
        {"an empty password box", intoThePasswordBox().press("Return"), true},
        // A password typed, then Up to "new game": the typed one is dropped.
        {"new game after TAKNEW", intoThePasswordBox().type("TAKNEW").press("Up").press("Return"), true},
        {"an unknown password", intoThePasswordBox().type("BLIX").press("Return"), false},
        {"QUBAN after a correction", intoThePasswordBox().type("QUBAX").press("Back").press("N").press("Return"), true},
        {"a password with a letter more", intoThePasswordBox().type("TAKNEWS").press("Return"), false},
    };
    SimFolder folder;
    for (const Case& c : cases) {
        auto r = folder.run({"--ticks", std::to_string(c.keys.tick() + 30)}, c.keys.text());
        ASSERT_EQ(r.exitCode, 0) << c.name << "\n" << r.stateText;
        const auto& s = r.state;
        EXPECT_TRUE(s["messageBoxes"].empty()) << c.name << s["messageBoxes"].dump();
        EXPECT_EQ(s["StageNumber"], 1) << c.name;
        EXPECT_EQ(s["PasswordIndex"], 0) << c.name;
        EXPECT_EQ(s["TypedPassword"], "QUBAN") << c.name << ": the loading dialog shows the first entry's password";
        EXPECT_EQ(s["PasswordRejected"], false) << c.name << ": the loading dialog has used it up";
        EXPECT_EQ(s["StageVideoRunning"], false) << c.name;
        EXPECT_EQ(templatesOpened(s), std::vector<int>{151}) << c.name;
        const std::vector<std::string> expected =
            c.video ? std::vector<std::string>{"vantor", "vantor2"} : std::vector<std::string>{"vantor"};
        EXPECT_EQ(programsStarted(s), expected) << c.name;
        EXPECT_EQ(s["ScreenOwned"], true) << c.name;
        EXPECT_EQ(s["GamePaused"], false) << c.name;
    }
}

// Each password of the table starts its own Stage at its entry. A Stage the demo res/ does not hold ends the
// program at its loading with the message naming its missing file.

TEST(MenuPlayScenario, EachPasswordStartsItsStage) {
    SimFolder folder;
    const auto table = folder.run({"--ticks", "1"}).state["PasswordTable"];
    ASSERT_EQ(table.size(), 13u);
    for (std::size_t i = 0; i < table.size(); ++i) {
        const std::string name = table[i]["name"];
        const int stage = table[i]["stage"];
        KeyScript keys = intoThePasswordBox().type(name).press("Return");
        auto r = folder.run({"--ticks", std::to_string(keys.tick() + 20)}, keys.text());
        ASSERT_EQ(r.exitCode, 0) << name << "\n" << r.stateText;
        const auto& s = r.state;
        EXPECT_EQ(s["StageNumber"], stage) << name;
        EXPECT_EQ(s["PasswordIndex"], i) << name;
        EXPECT_EQ(s["TypedPassword"], name) << name;
        EXPECT_EQ(templatesOpened(s), std::vector<int>{151}) << name;
        if (demoStage(stage)) {
            EXPECT_TRUE(s["messageBoxes"].empty()) << name << s["messageBoxes"].dump();
            EXPECT_EQ(s["ScreenOwned"], true) << name << ": the Stage is played";
            // Only Stage 1 begins with the logo video.
            const std::vector<std::string> videos =
                stage == 1 ? std::vector<std::string>{"vantor", "vantor2"} : std::vector<std::string>{"vantor"};
            EXPECT_EQ(programsStarted(s), videos) << name;
            continue;
        }
        ASSERT_EQ(s["messageBoxes"].size(), 1u) << name << s["messageBoxes"].dump();
        EXPECT_EQ(s["messageBoxes"][0]["text"], missingStageFile(stage)) << name;
        EXPECT_EQ(s["messageBoxes"][0]["icon"], "error") << name;
        EXPECT_LT(s["tick"], keys.tick() + 20) << name << ": the program ended at the message";
        EXPECT_EQ(programsStarted(s), std::vector<std::string>{"vantor"}) << name;
    }
}

// A whole demo game from the menu: "new game" loads Stage 1 and plays its video, the Characters appear over the
// same 27 ticks as in a Stage started at once, and the Stage 1 solution, played that much later, reaches the exit
// at the same tick after the load. Each Stage-complete dialog then loads the next entry's Stage, whose Characters
// appear while it waits, and its O.K starts the play: every demo Stage in the password table's order is finished by
// its own solution, played from the O.K, as many ticks after it as when the Stage is started at once, whatever the
// game's random state has become. The first entry the demo res/ lacks ends the game with its missing file.
TEST(MenuPlayScenario, AWholeGameFromNewGameThroughEveryDemoStageInTurn) {
    SimFolder folder;
    const KeyScript newGame = atTheMenu().press("Return");
    auto started = folder.run({"--ticks", std::to_string(MenuTick + 10)}, newGame.text());
    ASSERT_EQ(started.exitCode, 0) << started.stateText;
    ASSERT_EQ(templatesOpened(started.state), std::vector<int>{151});
    const int load = started.state["dialogsOpened"][0]["tick"];
    EXPECT_EQ(load, MenuTick - 1) << "the Enter came just before the GameTick after it";

    auto appearing = folder.run({"--ticks", std::to_string(load + 26)}, newGame.text());
    EXPECT_EQ(appearing.state["StageStartTicks"], 26);
    auto appeared = folder.run({"--ticks", std::to_string(load + 27)}, newGame.text());
    EXPECT_EQ(appeared.state["StageStartTicks"], 100) << "the appearance has ended";
    auto atOnce = folder.run({"--stage", "1", "--ticks", "27"});
    EXPECT_EQ(atOnce.state["StageStartTicks"], 100) << "as in a Stage started at once";
    for (const auto& c : appeared.state["characters"])
        EXPECT_EQ(c["visible"], true);
    const auto table = started.state["PasswordTable"];

    // Each Stage's solution started at once finishes it at a tick of its own; the whole game plays each one from
    // the O.K that starts its Stage (Stage 1's from its load), 40 ticks after the previous Stage-complete dialog
    // opened, and each Stage-complete dialog opens as many ticks after that start.
    std::string keys = newGame.text();
    std::vector<int> played, exits;
    int stageStart = load;
    std::size_t entry = 0;
    for (; entry < table.size() && demoStage(table[entry]["stage"]); ++entry) {
        const int stage = table[entry]["stage"];
        auto alone = folder.run({"--stage", std::to_string(stage), "--ticks", "4000"}, demoStageKeys(stage));
        ASSERT_EQ(alone.exitCode, 0) << "Stage " << stage << alone.stateText;
        ASSERT_FALSE(alone.state["dialogsOpened"].empty()) << "the solution finishes Stage " << stage;
        const int exitTick = stageStart + alone.state["dialogsOpened"][0]["tick"].get<int>();
        keys += shiftTicks(demoStageKeys(stage), stageStart);
        played.push_back(stage);
        exits.push_back(exitTick);
        stageStart = exitTick + 40;
        if (entry + 1 < table.size() && demoStage(table[entry + 1]["stage"])) keys += press(stageStart, "Return");
    }
    EXPECT_EQ(played, (std::vector<int>{1, 11, 10, 12}));
    ASSERT_LT(entry, table.size());
    const int missing = table[entry]["stage"];
    EXPECT_EQ(missing, 8) << "the game stops at Stage 8's missing files";

    auto r = folder.run({"--ticks", std::to_string(exits.back() + 60)}, keys);
    ASSERT_EQ(r.exitCode, 0) << r.stateText;
    const auto& s = r.state;
    // The loading dialog of "new game", then one Stage-complete dialog a Stage, each at its Stage's exit tick.
    ASSERT_EQ(templatesOpened(s), std::vector<int>(played.size() + 1, 151));
    for (std::size_t i = 0; i < played.size(); ++i)
        EXPECT_EQ(s["dialogsOpened"][i + 1]["tick"], exits[i]) << "Stage " << played[i] << " is finished in turn";
    EXPECT_EQ(s["PasswordIndex"], entry);
    EXPECT_EQ(s["TypedPassword"], table[entry]["name"]);
    EXPECT_EQ(s["StageNumber"], missing);
    ASSERT_EQ(s["messageBoxes"].size(), 1u) << s["messageBoxes"].dump();
    EXPECT_EQ(s["messageBoxes"][0]["text"], missingStageFile(missing));
    EXPECT_EQ(s["tick"], exits.back()) << "the program ended at the message";
}

// The script helper moves every event and leaves comments alone.
TEST(MenuPlayScenario, ShiftTicksMovesEveryEvent) {
    EXPECT_EQ(shiftTicks("# a comment\n30 down Left\n\n  41 up Return # Enter\n", 74),
              "# a comment\n104 down Left\n\n  115 up Return # Enter\n");
}

}  // namespace
}  // namespace blixes::test
