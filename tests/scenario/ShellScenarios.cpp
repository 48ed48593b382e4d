// Headless runs of the real program through its start-up, splash, focus changes and shut-down.
#include <gtest/gtest.h>

#include <filesystem>

#include "SimRun.h"
#include "data/Settings.h"

namespace blixes::test {
namespace {

std::vector<unsigned char> settingsBytes(const Settings& s) { return s.toBytes(); }

// A plain run: start-up in order, the intro player started with its argument list and
// waited for, the window shown, the first focus switching to the game's mode, the timer running.
TEST(ShellScenario, StartUpShowsTheWindowAndRunsTheTimer) {
    SimFolder folder;
    auto r = folder.run({"--ticks", "10"});
    ASSERT_EQ(r.exitCode, 0);
    const auto& s = r.state;
    EXPECT_EQ(s["tick"], 10);
    EXPECT_EQ(s["timerPeriod"], 50);
    EXPECT_EQ(s["StageNumber"], -1);
    EXPECT_EQ(s["ScreenOwned"], true);
    EXPECT_EQ(s["IntroVideoRunning"], false);
    EXPECT_EQ(s["cursorVisible"], false);
    EXPECT_TRUE(s["messageBoxes"].empty());

    ASSERT_EQ(s["started"].size(), 1u);
    const auto& started = s["started"][0];
    EXPECT_TRUE(started["program"].get<std::string>().ends_with("/vantor"));
    EXPECT_EQ(started["args"], nlohmann::json({"child", "ixpnena", "jtppvji"}));
    EXPECT_EQ(started["tick"], 0);

    // Shown once, then the first focus switches to 800 x 600 at the Settings' depth and rate,
    // and the shut-down restores the desktop with the full-screen flag.
    ASSERT_EQ(s["windowShows"].size(), 2u);  // by the entry, and by the first focus
    ASSERT_EQ(s["displayChanges"].size(), 2u);
    const auto& game = s["displayChanges"][0];
    EXPECT_EQ(game["flags"], 0x40000000 | 0x10);
    EXPECT_EQ(game["mode"]["pelsWidth"], 800);
    EXPECT_EQ(game["mode"]["pelsHeight"], 600);
    EXPECT_EQ(game["mode"]["bitsPerPel"], s["Settings"]["ColourDepth"]);
    EXPECT_EQ(game["mode"]["displayFrequency"], s["Settings"]["RefreshRate"]);
    EXPECT_EQ(game["mode"]["fields"], 0x5C0000);
    const auto& desktop = s["displayChanges"][1];
    EXPECT_EQ(desktop["flags"], 4);
    EXPECT_EQ(desktop["mode"], s["DesktopMode"]);
    // The order of start-up as the machine saw it, the sounds opened before the video runs.
    const std::vector<std::string> calls = s["platformCalls"];
    std::vector<std::string> startUp;
    int soundsOpened = 0;
    for (const std::string& call : calls) {
        if (call.rfind("openSoundClip ", 0) == 0) {
            EXPECT_EQ(startUp.size(), 3u) << "the sounds open after the display records, before the video";
            ++soundsOpened;
            continue;
        }
        if (startUp.size() < 7) startUp.push_back(call);
    }
    EXPECT_EQ(soundsOpened, 3 + 1 + 6 + 3 * (7 + 4) + 7) << "tunes, guitar, effects, voices and fail voices";
    EXPECT_EQ(startUp, (std::vector<std::string>{"showCursor false", "currentDisplayMode", "currentDisplayMode",
                                                 "runProgramAndWait vantor", "setTimer 0 50", "showWindow maximized",
                                                 "changeDisplayMode record 1073741840"}));
    EXPECT_EQ(s["PasswordTable"][0]["name"], "QUBAN");
    EXPECT_EQ(s["PasswordTable"][12]["stage"], 13);
}

TEST(ShellScenario, MissingSettingsFileEndsTheProgramAndLeavesZeros) {
    SimFolder folder;
    std::filesystem::remove(folder.res() / "keys.vnt");
    auto r = folder.run({});
    ASSERT_EQ(r.exitCode, 0);
    const auto& s = r.state;
    ASSERT_EQ(s["messageBoxes"].size(), 1u);
    EXPECT_EQ(s["messageBoxes"][0]["text"], "Missing The File res/keys.vnt");
    EXPECT_EQ(s["messageBoxes"][0]["caption"], "");
    EXPECT_EQ(s["messageBoxes"][0]["icon"], "error");
    // Nothing after the settings step ran: no timer, no video player, no tick.
    EXPECT_EQ(s["tick"], 0);
    EXPECT_EQ(s["timerPeriod"], 0);
    EXPECT_TRUE(s["started"].empty());
    EXPECT_EQ(folder.readFile("res/keys.vnt"), std::vector<unsigned char>(48, 0));
    // The shut-down restored the desktop with no record: none had been made.
    ASSERT_EQ(s["displayChanges"].size(), 1u);
    EXPECT_EQ(s["displayChanges"][0]["record"], "none");
}

TEST(ShellScenario, SettingsAreWrittenBackUnchanged) {
    SimFolder folder;
    Settings odd;
    odd.keyBindings = {65, 68, 87, 83, 17, 32, 69, 81};
    odd.refreshRate = 75;
    odd.colourDepth = 16;
    odd.musicVolume = 123;  // off the volume cycle: kept as it is
    odd.effectsVolume = 0;
    folder.writeFile("res/keys.vnt", settingsBytes(odd));
    auto r = folder.run({"--ticks", "3"});
    ASSERT_EQ(r.exitCode, 0);
    EXPECT_EQ(folder.readFile("res/keys.vnt"), settingsBytes(odd));
    EXPECT_EQ(r.state["Settings"]["MusicOn"], true);
    EXPECT_EQ(r.state["Settings"]["EffectsOn"], false);
    EXPECT_EQ(r.state["GameMode"]["bitsPerPel"], 16);
    EXPECT_EQ(r.state["GameMode"]["displayFrequency"], 75);
}

// A settings write killed half-way left its temporary file beside res/keys.vnt: the game reads res/keys.vnt, not the
// leftover, and its shut-down's write of the Settings removes the leftover.
TEST(ShellScenario, ALeftoverOfAKilledSettingsWriteIsNeverReadAndTheNextWriteRemovesIt) {
    SimFolder folder;
    const auto settings = folder.readFile("res/keys.vnt");
    Settings other = Settings::fromBytes(settings);
    other.musicVolume = 123;
    other.refreshRate = 75;
    folder.writeFile("res/keys.vnt.Ab3dE9.tmp", settingsBytes(other));
    auto r = folder.run({"--ticks", "3"});
    ASSERT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.state["Settings"]["MusicVolume"], 650);
    EXPECT_EQ(r.state["Settings"]["RefreshRate"], Settings::fromBytes(settings).refreshRate);
    EXPECT_EQ(folder.readFile("res/keys.vnt"), settings);
    EXPECT_FALSE(std::filesystem::exists(folder.res() / "keys.vnt.Ab3dE9.tmp"));
}

TEST(ShellScenario, ShortSettingsFileLeavesTheRestAtZero) {
    SimFolder folder;
    // Eight keys and a refresh rate, then two stray bytes of the colour depth.
    std::vector<unsigned char> bytes;
    for (int key : {37, 39, 38, 40, 17, 32, 87, 81, 85}) {
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<unsigned char>((key >> (8 * i)) & 0xff));
    }
    bytes.push_back(32);
    bytes.push_back(0);
    folder.writeFile("res/keys.vnt", bytes);
    auto r = folder.run({"--ticks", "2"});
    ASSERT_EQ(r.exitCode, 0);
    const auto& st = r.state["Settings"];
    EXPECT_EQ(st["RefreshRate"], 85);
    EXPECT_EQ(st["ColourDepth"], 0);
    EXPECT_EQ(st["MusicVolume"], 0);
    EXPECT_EQ(st["MusicOn"], false);
    // Written back whole: 48 bytes.
    auto written = folder.readFile("res/keys.vnt");
    ASSERT_EQ(written.size(), 48u);
    EXPECT_EQ(std::vector<unsigned char>(written.begin(), written.begin() + 36),
              std::vector<unsigned char>(bytes.begin(), bytes.begin() + 36));
    EXPECT_EQ(std::vector<unsigned char>(written.begin() + 36, written.end()), std::vector<unsigned char>(12, 0));
}

// Losing the focus stops the timer, restores the desktop and minimises; regaining it
// switches back, shows the window and restarts the timer, and the ticks go on.
TEST(ShellScenario, FocusLossAndGain) {
    SimFolder folder;
    auto r = folder.run({"--ticks", "12"}, "5 focus out\n8 focus in\n");
    ASSERT_EQ(r.exitCode, 0);
    const auto& s = r.state;
    EXPECT_EQ(s["tick"], 12);
    ASSERT_EQ(s["displayChanges"].size(), 4u);
    EXPECT_EQ(s["displayChanges"][0]["flags"], 0x40000010);  // first focus: game mode
    EXPECT_EQ(s["displayChanges"][1]["flags"], 0);           // focus lost: desktop
    EXPECT_EQ(s["displayChanges"][1]["mode"], s["DesktopMode"]);
    EXPECT_EQ(s["displayChanges"][1]["tick"], 4);
    EXPECT_EQ(s["displayChanges"][2]["flags"], 0x40000010);  // focus back: game mode
    EXPECT_EQ(s["displayChanges"][2]["mode"], s["GameMode"]);
    EXPECT_EQ(s["displayChanges"][3]["flags"], 4);           // shut-down
    // Shown by the entry and again by the first focus; then minimised and shown again.
    ASSERT_EQ(s["windowShows"].size(), 4u);
    EXPECT_EQ(s["windowShows"][2]["state"], "minimized");
    EXPECT_EQ(s["windowShows"][3]["state"], "maximized");
    EXPECT_EQ(s["timerPeriod"], 50);
}

TEST(ShellScenario, SplashEndsAtTick70OrTwoTicksAfterAKey) {
    SimFolder folder;
    auto plain = folder.run({"--ticks", "69"});
    EXPECT_EQ(plain.state["SplashShowing"], true);
    auto ended = folder.run({"--ticks", "70"});
    EXPECT_EQ(ended.state["SplashShowing"], false);
    // The key comes before tick 10: tick 10 counts 69, tick 11 ends the splash.
    auto keyed = folder.run({"--ticks", "10"}, "10 down Space\n10 up Space\n");
    EXPECT_EQ(keyed.state["SplashShowing"], true);
    EXPECT_EQ(keyed.state["SplashTicks"], 69);
    auto keyedEnd = folder.run({"--ticks", "11"}, "10 down Space\n10 up Space\n");
    EXPECT_EQ(keyedEnd.state["SplashShowing"], false);
}

TEST(ShellScenario, SameSeedAndInputGiveTheSameState) {
    SimFolder folder;
    const std::string script = "3 down Return\n4 up Return\n20 focus out\n21 focus in\n";
    auto a = folder.run({"--ticks", "40", "--seed", "1234"}, script);
    auto b = folder.run({"--ticks", "40", "--seed", "1234"}, script);
    ASSERT_EQ(a.exitCode, 0);
    EXPECT_EQ(a.stateText, b.stateText);
    auto c = folder.run({"--ticks", "40", "--seed", "1235"}, script);
    EXPECT_NE(a.state["RandomSeed"], c.state["RandomSeed"]);
}

// Without --ticks, a run that plays a key script ends through the normal shut-down (the Settings are written) 200
// ticks after the script's last event; --ticks sets another end, before or after that one.
TEST(ShellScenario, AScriptedRunEnds200TicksAfterItsLastEventUnlessTicksSetsAnotherEnd) {
    struct Case {
        const char* what;
        std::vector<std::string> arguments;
        int endTick;
    };
    const Case cases[] = {
        {"no --ticks", {}, 231},
        {"--ticks before the script's end", {"--ticks", "100"}, 100},
        {"--ticks after it", {"--ticks", "300"}, 300},
    };
    const std::string script = "# Shift pressed and let go in the main menu\n30 down Shift\n31 up Shift\n# done\n";
    for (const Case& c : cases) {
        SimFolder folder;
        const auto before = std::filesystem::last_write_time(folder.res() / "keys.vnt");
        auto r = folder.run(c.arguments, script);
        ASSERT_EQ(r.exitCode, 0) << c.what;
        EXPECT_EQ(r.state["tick"], c.endTick) << c.what;
        EXPECT_NE(std::filesystem::last_write_time(folder.res() / "keys.vnt"), before) << c.what;
    }
}

TEST(ShellScenario, BadInputScriptIsRefusedWithItsLine) {
    SimFolder folder;
    auto r = folder.run({"--ticks", "5"}, "1 down Left\n2 press Left\n");
    EXPECT_NE(r.exitCode, 0);
    EXPECT_TRUE(r.state.is_null());
}

}  // namespace
}  // namespace blixes::test
