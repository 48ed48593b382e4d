// The players' rules on a fake video window and a fake clock: how the playback ends, the keys,
// the volume and seek steps, and what each of the two programs does differently.
#include <gtest/gtest.h>

#include <vector>

#include "FakePlayback.h"
#include "platform/VirtualKeys.h"
#include "player/MediaPlayer.h"
#include "player/VideoPlayerProgram.h"

namespace blixes {
namespace {

using test::FakeClock;
using test::FakePlayback;
using test::RecordingErrors;

constexpr int KeyP = vk::LetterA + ('P' - 'A');
// Lengths that are not multiples of the timer's 500 ms, so the first tick after the end shows.
constexpr std::int64_t IntroLength = 5800;
// The player notices an end at the next tick, so the intro's 5800 ms end shows at 6000 and the
// logo's 3700 ms end at 4000.
constexpr std::int64_t LogoLength = 3700;

// Everything one run needs. The clock and the script move on during a run and are not reset, so
// each case builds a new rig.
struct Rig {
    Rig() {
        playback.files["res/intro.avi"] = IntroLength;
        playback.files["res/logo 2.avi"] = LogoLength;
    }
    PlayerRun run(const PlayerVariant& variant, const PlayerSettings& settings = {}) {
        return VideoPlayerProgram(variant, playback, clock, errors).run(settings);
    }
    // Must stay above the playback, which is given a reference to it and so needs it to be
    // constructed first and destroyed last.
    FakeClock clock;
    FakePlayback playback{clock};
    RecordingErrors errors;
};

struct TimedKey {
    std::int64_t at;
    int key;
};

// Turns a result into a word, so that a failed comparison prints a name and not a bare value.
const char* resultName(PlaybackResult r) {
    return r == PlaybackResult::Ok ? "Ok" : "Cancel";
}

TEST(VideoPlayer, EachProgramOpensItsOwnVideoAndHidesThePointerOrNot) {
    for (bool second : {false, true}) {
        Rig rig;
        PlayerVariant variant = second ? vantor2Variant() : vantorVariant();
        rig.run(variant);
        ASSERT_EQ(rig.playback.opened.size(), 1u) << variant.programName;
        EXPECT_EQ(rig.playback.opened[0], second ? "res/logo 2.avi" : "res/intro.avi");
        // The empty list is strict: vantor2 must not touch the pointer at all, so even a call that
        // shows it would fail. vantor hides it exactly once.
        EXPECT_EQ(rig.playback.cursorHidden, second ? std::vector<bool>{} : std::vector<bool>{true})
            << variant.programName;
        EXPECT_FALSE(rig.playback.isOpen()) << variant.programName << " leaves the video open";
    }
}

// How a playback ends: by itself at the end, or by a key; "Loop" keeps it going until a key,
// "Rewind" puts it back to the start. Keys at 19800 ms fall between two timer ticks.
TEST(VideoPlayer, PlaybackEndsAtTheEndOrByAKey) {
    // endsAt is a time on the clock, while position is a place in the video, so the two differ
    // once a video has been repeated.
    struct Case {
        const char* name;
        bool second;  // vantor2
        bool loop;
        bool rewind;
        std::vector<TimedKey> keys;
        PlaybackResult result;
        std::int64_t endsAt;
        std::int64_t position;
        bool playedAgain;
    };
    // Looped runs of the intro start at 0, 6000, 12000 and 18000 ms. Enter at 19800 therefore
    // finds the video at 1800, while Escape keeps what the tick at 19500 read, 1500. The logo
    // restarts every 4000 ms, so at 18000 it has played 2000 ms since the restart at 16000.
    const Case cases[] = {
        {"vantor ends at the first tick after the end",
         false,
         false,
         false,
         {},
         PlaybackResult::Ok,
         6000,
         IntroLength,
         false},
        {"vantor2 likewise", true, false, false, {}, PlaybackResult::Ok, 4000, LogoLength, false},
        {"Rewind alone seeks back and ends", false, false, true, {}, PlaybackResult::Ok, 6000, 0, false},
        {"Loop plays again until Enter",
         false,
         true,
         false,
         {{19800, vk::Return}},
         PlaybackResult::Ok,
         19800,
         1800,
         true},
        {"Loop with Rewind plays again until Enter",
         false,
         true,
         true,
         {{19800, vk::Return}},
         PlaybackResult::Ok,
         19800,
         1800,
         true},
        {"vantor's Escape cancels: the position of the last tick stays",
         false,
         true,
         false,
         {{19800, vk::Escape}},
         PlaybackResult::Cancel,
         19800,
         1500,
         true},
        {"vantor2's Escape ends as the end does",
         true,
         true,
         false,
         {{18000, vk::Escape}},
         PlaybackResult::Ok,
         18000,
         2000,
         true},
        {"vantor2's Space ends as the end does",
         true,
         false,
         false,
         {{2000, vk::Space}},
         PlaybackResult::Ok,
         2000,
         2000,
         false},
        {"vantor ignores Space",
         false,
         false,
         false,
         {{2000, vk::Space}},
         PlaybackResult::Ok,
         6000,
         IntroLength,
         false},
        {"vantor2 ends on Enter", true, false, false, {{1250, vk::Return}}, PlaybackResult::Ok, 1250, 1250, false},
        {"other keys do nothing",
         false,
         false,
         false,
         {{1000, vk::Left}, {1100, vk::LetterA}, {1200, vk::F1}},
         PlaybackResult::Ok,
         6000,
         IntroLength,
         false},
    };
    for (const Case& c : cases) {
        Rig rig;
        // The keys of a case must be listed in order of time, because the script is a queue that
        // is read from the front.
        for (const TimedKey& k : c.keys)
            rig.playback.pressAt(k.at, k.key);
        PlayerSettings settings;
        settings.loop = c.loop;
        settings.rewind = c.rewind;
        PlayerRun run = rig.run(c.second ? vantor2Variant() : vantorVariant(), settings);
        std::int64_t length = c.second ? LogoLength : IntroLength;
        // One side is made a std::string so that the words are compared; two plain char pointers
        // would be compared by address.
        EXPECT_EQ(resultName(run.result), std::string(resultName(c.result))) << c.name;
        // The fake clock stands still once the run returns, so the end time can be checked to the
        // millisecond.
        EXPECT_EQ(rig.clock.now, c.endsAt) << c.name;
        EXPECT_EQ(run.position, c.position) << c.name;
        // A video played once adds up to its length at most, so only a repeat can exceed it. With
        // Rewind alone the intro plays exactly 5800 ms, which is not more.
        EXPECT_EQ(rig.playback.playedMs > length, c.playedAgain) << c.name << ": played " << rig.playback.playedMs;
        EXPECT_TRUE(rig.errors.shown.empty()) << c.name;
    }
}

// Each run of the intro is 5800 ms long and the next starts at the tick that notices its end.
TEST(VideoPlayer, LoopRestartsAtTheTickAfterEachEnd) {
    Rig rig;
    // Of these 19800 ms only 19200 are played: after each of the three ends the video stands still
    // for 200 ms until the next tick.
    rig.playback.pressAt(19800, vk::Return);
    PlayerSettings settings;
    settings.loop = true;
    rig.run(vantorVariant(), settings);
    // Runs from 0, 6000, 12000 and 18000 ms.
    EXPECT_EQ(rig.playback.playedMs, 3 * IntroLength + 1800);
}

TEST(VideoPlayer, PPausesAndResumesAndAPauseNearTheEndDoesNotEndThePlayback) {
    struct Case {
        const char* name;
        std::vector<TimedKey> keys;
        std::int64_t endsAt;
        std::int64_t position;
        PlaybackResult result;
    };
    // A pause moves the end by its own length. Paused from 1000 to 4000, the intro has 4800 ms
    // left, ends at 8800 and is noticed at 9000. Paused at 5700 it has 100 ms left, and the ticks
    // from 6000 on must not take that for the end. Two pauses of one second each move the end to
    // 7800, noticed at 8000.
    const Case cases[] = {
        {"pause for 3 s in the middle", {{1000, KeyP}, {4000, KeyP}}, 9000, IntroLength, PlaybackResult::Ok},
        {"pause for 3 s 100 ms before the end", {{5700, KeyP}, {8700, KeyP}}, 9000, IntroLength, PlaybackResult::Ok},
        {"paused until Enter", {{1000, KeyP}, {30000, vk::Return}}, 30000, 1000, PlaybackResult::Ok},
        {"pause and resume twice",
         {{1000, KeyP}, {2000, KeyP}, {3000, KeyP}, {4000, KeyP}},
         8000,
         IntroLength,
         PlaybackResult::Ok},
    };
    for (const Case& c : cases) {
        Rig rig;
        for (const TimedKey& k : c.keys)
            rig.playback.pressAt(k.at, k.key);
        PlayerRun run = rig.run(vantorVariant());
        EXPECT_EQ(rig.clock.now, c.endsAt) << c.name;
        EXPECT_EQ(run.position, c.position) << c.name;
        EXPECT_EQ(run.result, c.result) << c.name;
    }
}

TEST(VideoPlayer, UpAndDownArrowsStepTheVolumeWithinItsLimits) {
    struct Case {
        int start;
        std::vector<int> keys;
        int expected;
    };
    const std::vector<int> tenUps(10, vk::Up);
    // Each key moves the volume by 50 and the result is held between 0 and 1000: 975 goes up to
    // 1000 but down to 925, and 30 goes down to 0. After limiting, steps count from the limit.
    const Case cases[] = {
        {1000, tenUps, 1000},  {300, tenUps, 800},     {700, tenUps, 1000},
        {975, {vk::Up}, 1000}, {975, {vk::Down}, 925}, {100, {vk::Down, vk::Down, vk::Down}, 0},
        {30, {vk::Down}, 0},   {0, {vk::Up}, 50},      {1000, {vk::Down, vk::Down, vk::Up}, 950},
        {500, {}, 500},
    };
    for (const Case& c : cases) {
        for (bool second : {false, true}) {
            Rig rig;
            // The first key comes at 200 ms and the tenth at 1100, well before the logo ends at
            // 3700, so every key is read during playback.
            std::int64_t at = 100;
            for (int key : c.keys)
                rig.playback.pressAt(at += 100, key);
            PlayerSettings settings;
            settings.volume = c.start;
            PlayerRun run = rig.run(second ? vantor2Variant() : vantorVariant(), settings);
            std::string name = std::to_string(c.start) + " with " + std::to_string(c.keys.size()) + " keys";
            EXPECT_EQ(run.volume, c.expected) << name;
            ASSERT_FALSE(rig.playback.volumes.empty()) << name;
            // The first recorded volume is set before any key is read, so it must be the one from
            // the settings.
            EXPECT_EQ(rig.playback.volumes.front(), c.start) << name << ": the video starts at the kept volume";
            EXPECT_EQ(rig.playback.volume(), c.expected) << name << ": the window plays at the new volume";
            // These are the end times of runs without any keys.
            EXPECT_EQ(rig.clock.now, second ? 4000 : 6000) << name << ": volume keys do not end the playback";
        }
    }
}

// A video that cannot be played ends the playback at the first tick, whatever the settings say;
// only vantor2 reports it.
TEST(VideoPlayer, AMissingVideoEndsThePlayback) {
    for (bool second : {false, true}) {
        for (bool loop : {false, true}) {
            Rig rig;
            // With no files left, the fake refuses to open any path.
            rig.playback.files.clear();
            PlayerSettings settings;
            // Loop and Rewind are switched together. If a failed video were looped, the run would
            // go on until the fake window gives up at 600000 ms.
            settings.loop = loop;
            settings.rewind = loop;
            PlayerVariant variant = second ? vantor2Variant() : vantorVariant();
            PlayerRun run = rig.run(variant, settings);
            std::string name = variant.programName + (loop ? " with Loop" : "");
            EXPECT_EQ(rig.clock.now, 500) << name;
            EXPECT_EQ(run.volume, 1000) << name;
            if (second) {
                // Exactly one message even with Loop, and none from vantor.
                ASSERT_EQ(rig.errors.shown.size(), 1u) << name;
                EXPECT_NE(rig.errors.shown[0].find("res/logo 2.avi"), std::string::npos) << rig.errors.shown[0];
            } else {
                EXPECT_TRUE(rig.errors.shown.empty()) << name;
            }
        }
    }
}

TEST(VideoPlayer, ClosingTheWindowCancelsThePlayback) {
    Rig rig;
    // Between the ticks at 1500 and 2000 ms: only the key itself can have kept the volume.
    rig.playback.pressAt(1600, vk::Up);
    // The close comes after the key, 100 ms later, so the volume has gone from 400 to 450 and no
    // tick has passed in between.
    rig.playback.closeAt(1700);
    PlayerSettings settings;
    settings.volume = 400;
    PlayerRun run = rig.run(vantor2Variant(), settings);
    EXPECT_EQ(run.result, PlaybackResult::Cancel);
    EXPECT_EQ(rig.clock.now, 1700);
    // The video is at 1700 by now, but closing, like vantor's Escape, keeps the position read at
    // the last tick.
    EXPECT_EQ(run.position, 1500);
    EXPECT_EQ(run.volume, 450) << "a volume key keeps the volume even when the playback is cancelled";
}

TEST(MediaPlayer, SeekStepsStayInsideTheVideo) {
    struct Case {
        std::int64_t length;
        std::int64_t from;
        bool forward;
        std::int64_t expected;
    };
    // A step is 10000 ms, cut off at both ends: 25000 forward gives 30000 and not 35000, and 5000
    // back gives 0. In a video shorter than one step, a single step reaches the start or the end.
    const Case cases[] = {
        {30000, 0, true, 10000},     {30000, 15000, true, 25000}, {30000, 25000, true, 30000},
        {30000, 30000, true, 30000}, {30000, 15000, false, 5000}, {30000, 5000, false, 0},
        {30000, 0, false, 0},        {4000, 1000, true, 4000},    {4000, 3999, false, 0},
    };
    for (const Case& c : cases) {
        FakeClock clock;
        FakePlayback playback(clock);
        playback.files["clip"] = c.length;
        MediaPlayer player(playback);
        ASSERT_TRUE(player.create("clip"));
        // The clock does not move in this test, so the position read below results from the seeks
        // alone.
        player.seek(c.from);
        if (c.forward) {
            player.seekForward();
        } else {
            player.seekBack();
        }
        EXPECT_EQ(player.position(), c.expected)
            << (c.forward ? "forward from " : "back from ") << c.from << " of " << c.length;
    }
}

TEST(MediaPlayer, TakesTheWindowsVolumeWhenCreated) {
    FakeClock clock;
    FakePlayback playback(clock);
    playback.files["clip"] = 1000;
    // Set before the player exists and different from the fake's initial 1000, so the 250 can only
    // have been taken over from the window.
    playback.setVolume(250);
    MediaPlayer player(playback);
    player.create("clip");
    EXPECT_EQ(player.volume(), 250);
    // The step counts from the volume taken over, 250 to 300, and has to reach the window as well
    // as the player.
    player.volumeUp();
    EXPECT_EQ(playback.volume(), 300);
}

}  // namespace
}  // namespace blixes
