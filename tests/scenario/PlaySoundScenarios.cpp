// What the game plays while it is played: the real program headless, its sound calls checked in the state dump.
#include <gtest/gtest.h>

#include <filesystem>

#include "SimRun.h"

namespace blixes::test {
namespace {


// The ticks at which a clip whose file name ends so was told to play.
std::vector<int> playsOf(const nlohmann::json& state, const std::string& file) {
    std::vector<int> ticks;
    for (const auto& s : state["sounds"]) {
        const std::string clip = s["clip"];
        if (s["operation"] == "play" && clip.size() >= file.size() &&
            clip.compare(clip.size() - file.size(), file.size(), file) == 0)
            ticks.push_back(s["tick"]);
    }
    return ticks;
}

// Stage 1 plays the second stage track; once it is finished the menu tune plays over the Stage-complete dialog,
// and the next Stage (Stage 1's files under Stage 11's name) plays the first track.
TEST(PlaySoundScenario, TheStageTracksAlternateFromStageToStage) {
    SimFolder folder;
    folder.copyStage1AsStage11();
    auto r = folder.run({"--stage", "1", "--ticks", "1600"}, stage1SolutionKeys() + press(1570, "Return"));
    ASSERT_EQ(r.exitCode, 0) << r.stateText;
    ASSERT_EQ(r.state["StageNumber"], 11);
    const auto second = playsOf(r.state, "stageSound2.mp3");
    const auto first = playsOf(r.state, "stageSound1.mp3");
    const auto menu = playsOf(r.state, "menuSound.mp3");
    ASSERT_FALSE(second.empty());
    EXPECT_EQ(second.front(), 0) << "Stage 1 begins with the second track";
    for (int t : second) EXPECT_LT(t, 1522);
    ASSERT_FALSE(menu.empty()) << "the menu tune plays while the Stage-complete dialog waits";
    EXPECT_GE(menu.front(), 1522);
    ASSERT_FALSE(first.empty());
    EXPECT_GE(first.front(), 1570) << "the next Stage, after O.K, plays the first track";
}

TEST(PlaySoundScenario, LosingTheFocusStopsTheTuneAndRegainingItPlaysItOn) {
    SimFolder folder;
    auto r = folder.run({"--stage", "1", "--ticks", "60"}, "20 focus out\n40 focus in\n");
    ASSERT_EQ(r.exitCode, 0) << r.stateText;
    // The track's calls in order: it plays, the focus loss stops it, the focus's return plays it on.
    std::string story;
    for (const auto& s : r.state["sounds"])
        if (s["clip"] == "res/sound/stageSound2.mp3" && (s["operation"] == "play" || s["operation"] == "stop"))
            story += s["operation"] == "play" ? 'P' : 'S';
    EXPECT_NE(story.find("PSP"), std::string::npos) << story;
    EXPECT_EQ(r.state["ScreenOwned"], true);
}

// With MusicVolume 0 in the Settings file no tune plays at all.
TEST(PlaySoundScenario, MusicVolumeZeroAtStartUpPlaysNoMusic) {
    SimFolder folder;
    std::vector<unsigned char> keys = folder.readFile("res/keys.vnt");
    ASSERT_GE(keys.size(), 48u);
    for (int i = 40; i < 44; ++i) keys[static_cast<std::size_t>(i)] = 0;  // MusicVolume
    folder.writeFile("res/keys.vnt", keys);
    auto r = folder.run({"--stage", "1", "--ticks", "40"});
    ASSERT_EQ(r.exitCode, 0) << r.stateText;
    for (const char* tune : {"menuSound.mp3", "stageSound1.mp3", "stageSound2.mp3"})
        EXPECT_TRUE(playsOf(r.state, tune).empty()) << tune;
}

// Raising the music in Sound Settings starts the tune that a silent setting kept quiet.
TEST(PlaySoundScenario, TheSoundSettingsBringTheMusicIn) {
    SimFolder folder;
    std::vector<unsigned char> keys = folder.readFile("res/keys.vnt");
    for (int i = 40; i < 44; ++i) keys[static_cast<std::size_t>(i)] = 0;  // MusicVolume
    folder.writeFile("res/keys.vnt", keys);
    auto r = folder.run({"--stage", "1", "--ticks", "80"}, press(40, "F4") + press(50, "Return") + press(60, "Escape"));
    ASSERT_EQ(r.exitCode, 0) << r.stateText;
    EXPECT_GT(r.state["Settings"]["MusicVolume"].get<int>(), 0);
    const auto plays = playsOf(r.state, "stageSound2.mp3");
    ASSERT_FALSE(plays.empty()) << "the tune plays once the music is on";
    EXPECT_GE(plays.front(), 50);
}

// Quitting to the menu and starting again moves on to the other stage track.
TEST(PlaySoundScenario, TheTracksAlternateAcrossAReturnToTheMenu) {
    SimFolder folder;
    // Escape opens Quit (Cancel preselected), Left and Enter quit to the menu, Enter starts a new game.
    const std::string keys = press(40, "Escape") + press(50, "Left") + press(55, "Return") + press(80, "Return");
    auto r = folder.run({"--stage", "1", "--ticks", "140"}, keys);
    ASSERT_EQ(r.exitCode, 0) << r.stateText;
    EXPECT_EQ(r.state["StageNumber"], 1);
    const auto second = playsOf(r.state, "stageSound2.mp3");
    const auto first = playsOf(r.state, "stageSound1.mp3");
    const auto menu = playsOf(r.state, "menuSound.mp3");
    ASSERT_FALSE(second.empty());
    ASSERT_FALSE(menu.empty()) << "the menu's tune";
    ASSERT_FALSE(first.empty()) << "the second start plays the other track";
    EXPECT_LT(second.front(), menu.front());
    EXPECT_LT(menu.front(), first.front());
}

// The effects of play: the first lever is heard when it is used, the roller when Zureva's stick strikes it.
TEST(PlaySoundScenario, TheLeverAndTheBlowAreHeardWhenTheyHappen) {
    SimFolder folder;
    auto r = folder.run({"--stage", "1", "--ticks", "760"}, stage1SolutionKeys());
    ASSERT_EQ(r.exitCode, 0) << r.stateText;
    const auto lever = playsOf(r.state, "switchSound.wav");
    ASSERT_FALSE(lever.empty());
    EXPECT_EQ(lever.front(), 95) << "Space on the first lever";
    const auto blow = playsOf(r.state, "enemyHitSound.mp3");
    ASSERT_EQ(blow.size(), 1u);
    EXPECT_GT(blow.front(), 706);
    EXPECT_LT(blow.front(), 720);
    EXPECT_FALSE(playsOf(r.state, "helpSwitchSound.wav").empty()) << "the notes read on the way";
}

}  // namespace
}  // namespace blixes::test
