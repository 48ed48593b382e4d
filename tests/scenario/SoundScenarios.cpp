// The game's sound groups played in-process over the demo sound files on the headless clips, whose
// lengths come from the files themselves: what plays when through menus, Stages and Zureva's work.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/Settings.h"
#include "platform/Random.h"
#include "platform/headless/HeadlessPlatform.h"
#include "sound/SoundSystem.h"

namespace blixes::test {
namespace {

class SoundScenario : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::exists(std::string(BLIXES_RES_DIR) + "/sound/menuSound.mp3"));
        settings.musicVolume = 650;
        settings.effectsVolume = 450;
        settings.deriveFlags();
        random.seed(42);
        sound.openAll(platform, settings, random, std::string(BLIXES_RES_DIR) + "/sound/");
    }
    // One GameTick's head: 50 ms pass, then the music step.
    void tick(int stageNumber, bool zurevaWorking = false) {
        noteTicks();
        platform.sleep(50);
        ++ticks;
        sound.musicStep(MusicStepInputs{stageNumber, false, zurevaWorking});
        noteTicks();
    }
    void ticksFor(int count, int stageNumber, bool zurevaWorking = false) {
        for (int i = 0; i < count; ++i)
            tick(stageNumber, zurevaWorking);
    }
    void mark() { mark_ = platform.record().sounds.size(); }
    // The operations on one file since the mark, as "operation@tick" with this scenario's tick count.
    std::vector<std::string> heard(const std::string& file, const std::string& operation = "play") {
        noteTicks();
        std::vector<std::string> out;
        const auto& sounds = platform.record().sounds;
        for (std::size_t i = mark_; i < sounds.size(); ++i)
            if (sounds[i].clip.ends_with("/sound/" + file) && sounds[i].operation == operation)
                out.push_back(std::to_string(tickOf_[i]));
        return out;
    }
    // Keeps the tick each call came in (the in-process run has no GameTick counter of its own); calls
    // between ticks belong to the last one.
    void noteTicks() {
        while (tickOf_.size() < platform.record().sounds.size())
            tickOf_.push_back(ticks);
    }

    HeadlessPlatform platform{HeadlessOptions{}};
    Settings settings;
    GameRandom random;
    SoundSystem sound;
    int ticks = 0;

private:
    std::size_t mark_ = 0;
    std::vector<int> tickOf_;
};

// Menu, a game started from it, the first Stage on "stageSound2.mp3" looping at its end (about 37 s),
// its completion back to the menu tune, the second Stage on "stageSound1.mp3", and a quit to the menu.
TEST_F(SoundScenario, TunesFollowThePhasesAndLoopAtTheirRealLength) {
    ticksFor(40, -1);
    EXPECT_EQ(heard("menuSound.mp3"), std::vector<std::string>{"1"});

    mark();
    sound.stageEndStep(1);  // the start command
    ticksFor(3, 1);         // the loading dialog
    EXPECT_EQ(heard("menuSound.mp3"), std::vector<std::string>{"41"}) << "the menu tune from its start";
    mark();
    sound.clearMenuTuneForced();
    ticksFor(800, 1);  // 40 s of Stage 1
    const auto plays = heard("stageSound2.mp3");
    ASSERT_EQ(plays.size(), 2u) << "started, then once round its loop";
    EXPECT_EQ(plays[0], "44");
    const int loopTicks = std::stoi(plays[1]) - 44;
    EXPECT_GE(loopTicks, 36 * 20);
    EXPECT_LE(loopTicks, 38 * 20);
    EXPECT_EQ(heard("stageSound2.mp3", "rewind").size(), 1u);
    EXPECT_TRUE(heard("stageSound1.mp3").empty());
    EXPECT_TRUE(heard("menuSound.mp3").empty());

    mark();
    sound.stageEndStep(1);  // Stage complete: the dialog shows over the menu tune
    ticksFor(5, 1);
    sound.clearMenuTuneForced();
    ticksFor(5, 11);
    EXPECT_EQ(heard("menuSound.mp3").size(), 1u);
    EXPECT_EQ(heard("stageSound1.mp3").size(), 1u);
    EXPECT_TRUE(heard("stageSound2.mp3").empty());

    mark();
    ticksFor(5, -1);  // quit to the menu
    EXPECT_EQ(heard("menuSound.mp3").size(), 1u);
    EXPECT_FALSE(heard("stageSound1.mp3", "stop").empty());
    EXPECT_FALSE(heard("stageSound1.mp3", "rewind").empty());
}

// Zureva works a device for 20 s: the guitar loop (8 s) starts with the work and again at each of its
// ends; when the work ends the guitar stops at its start.
TEST_F(SoundScenario, TheGuitarLoopsWhileZurevaWorks) {
    sound.stageEndStep(3);
    sound.clearMenuTuneForced();
    ticksFor(10, 3);
    mark();
    ticksFor(400, 3, true);
    const auto plays = heard("electric Guitar.mp3");
    ASSERT_EQ(plays.size(), 3u);
    EXPECT_EQ(plays[0], "11");
    for (std::size_t i = 1; i < plays.size(); ++i) {
        const int gap = std::stoi(plays[i]) - std::stoi(plays[i - 1]);
        EXPECT_GE(gap, 160) << "about 8 s";
        EXPECT_LE(gap, 164);
    }
    mark();
    tick(3, false);
    EXPECT_EQ(heard("electric Guitar.mp3", "rewind").size(), 1u);
    EXPECT_EQ(heard("electric Guitar.mp3", "stop").size(), 1u);
}

// Switching Characters every second for a minute: a voice is only started when none plays, each voice
// is rewound when it has played out, and a focus loss in the middle of one does not silence the rest.
TEST_F(SoundScenario, SelectionVoicesNeverOverlap) {
    sound.stageEndStep(1);
    sound.clearMenuTuneForced();
    int started = 0;
    for (int second = 0; second < 60; ++second) {
        const bool wasTracking = sound.voiceTracker().tracking();
        const std::size_t before = platform.record().sounds.size();
        sound.selectionVoice(second % 3);
        int plays = 0;
        for (std::size_t i = before; i < platform.record().sounds.size(); ++i)
            plays += platform.record().sounds[i].operation == "play";
        if (wasTracking) {
            EXPECT_EQ(plays, 0) << "second " << second;
        }
        started += plays;
        if (second == 30) sound.stopAll();  // focus loss
        ticksFor(20, 1);
    }
    EXPECT_GE(started, 10) << "about half the switches are heard";
    EXPECT_LE(started, 40);
}

}  // namespace
}  // namespace blixes::test
