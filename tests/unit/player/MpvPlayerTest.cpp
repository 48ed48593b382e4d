// The players on real libmpv with its null video and sound outputs, playing the demo clips that
// build-res writes, with keys fed through mpv's own input. The clips play several times faster
// than normal so that each case takes a second or two of real time.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "FakePlayback.h"
#include "PlayerTestFiles.h"
#include "platform/VirtualKeys.h"
#include "platform/video/MpvVideoPlayback.h"
#include "player/VideoPlayerProgram.h"
#include "resources/Videos.h"

namespace blixes {
namespace {

// Counts on the letter codes following one another in alphabetical order, which puts P 15 after A.
constexpr int KeyP = vk::LetterA + ('P' - 'A');

// The demo clips, written once per test process into a temporary folder.
class DemoClips {
public:
    // Made at the first call and kept until the process ends, so all tests share one folder and
    // each clip is generated at most once.
    static DemoClips& get() {
        static DemoClips clips;
        return clips;
    }
    std::filesystem::path intro() {
        if (!std::filesystem::exists(folder_.path() / "intro.avi")) write("intro.avi", introVideo());
        return folder_.path() / "intro.avi";
    }
    std::filesystem::path logo() {
        // The space in the name means that the tests with this clip also cover a path with a
        // space.
        if (!std::filesystem::exists(folder_.path() / "logo 2.avi")) write("logo 2.avi", logoVideo());
        return folder_.path() / "logo 2.avi";
    }
    const std::filesystem::path& folder() const { return folder_.path(); }

private:
    void write(const char* name, const std::vector<unsigned char>& bytes) {
        // Binary mode keeps the bytes unchanged, and the stream closes on return, so the clip is
        // complete before its path is handed out.
        std::ofstream out(folder_.path() / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    test::TemporaryFolder folder_;
};

MpvPlaybackOptions nullOutputs(double speed) {
    MpvPlaybackOptions options;
    options.fullScreen = false;
    options.videoOutput = "null";
    options.audioOutput = "null";
    // Speed shortens real time only; positions and lengths stay in video time. At 8.0 the 6000 ms
    // clip takes about 750 ms.
    options.speed = speed;
    return options;
}

// Passes everything through to the real playback, keeps what the player read, and lets a test
// act (press keys) each time the player waits for input. A run still going after the guard
// time is ended with Escape, which ends it in both programs, and counts as a failure.
class ScriptedPlayback final : public VideoPlayback {
public:
    // Pairs two time scales: atMs is real time, while position is video time and runs faster by
    // the playback speed.
    struct Reading {
        std::int64_t atMs;  // since the start
        std::int64_t position;
    };

    // Real time is counted from construction, so this object should be made just before its run.
    // It keeps a reference, and the real playback has to outlive it.
    explicit ScriptedPlayback(MpvVideoPlayback& real, std::int64_t guardMs = 8000) : real_(real), guardMs_(guardMs) {}

    std::function<void(ScriptedPlayback&)> onWait;
    std::vector<Reading> readings;
    std::vector<int> volumes;
    bool guardTripped = false;

    MpvVideoPlayback& real() { return real_; }
    std::int64_t elapsedMs() const {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start_).count();
    }

    bool open(const std::string& path) override { return real_.open(path); }
    std::string error() const override { return real_.error(); }
    void close() override { real_.close(); }
    void play() override { real_.play(); }
    void pause() override { real_.pause(); }
    void stop() override { real_.stop(); }
    void seek(std::int64_t milliseconds) override { real_.seek(milliseconds); }
    std::int64_t position() override {
        std::int64_t p = real_.position();
        // Only positions the player itself asks for are kept. A test that looks through real()
        // leaves no reading behind.
        readings.push_back({elapsedMs(), p});
        return p;
    }
    std::int64_t length() override { return real_.length(); }
    void setVolume(int volume) override {
        volumes.push_back(volume);
        real_.setVolume(volume);
    }
    int volume() const override { return real_.volume(); }
    void setCursorHidden(bool hidden) override { real_.setCursorHidden(hidden); }
    std::optional<VideoInput> waitInput(int timeoutMs) override {
        // The hook runs before the wait, so a key it presses can already be picked up by the wait
        // below.
        if (onWait) onWait(*this);
        if (!guardTripped && elapsedMs() > guardMs_) {
            // Set before the key is sent, so later waits do not send Escape again while the run is
            // winding down.
            guardTripped = true;
            real_.pressKey(vk::Escape);
        }
        auto input = real_.waitInput(timeoutMs);
        if (input) ++inputsSeen;
        return input;
    }

    // Presses the keys one at a time, each once the one before has come through: mpv's input
    // keeps only a few unhandled key presses.
    void pressInTurn(const std::vector<int>& keys) {
        // Equal counts mean that the last key pressed has been read, so the third key goes out
        // only after two inputs have come back. Once the list is used up, further calls do
        // nothing.
        if (pressed_ < keys.size() && inputsSeen == pressed_) real_.pressKey(keys[pressed_++]);
    }
    std::size_t inputsSeen = 0;

private:
    MpvVideoPlayback& real_;
    std::int64_t guardMs_;
    std::size_t pressed_ = 0;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// The variant is taken by value, so only this copy points to the clip.
PlayerVariant playing(PlayerVariant variant, const std::filesystem::path& clip) {
    variant.videoFile = clip.string();
    return variant;
}

struct Outcome {
    PlayerRun run;
    std::int64_t elapsedMs;
};

Outcome runOn(ScriptedPlayback& playback, const PlayerVariant& variant, const PlayerSettings& settings,
              ErrorDisplay& errors) {
    SteadyClock clock;
    PlayerRun run = VideoPlayerProgram(variant, playback, clock, errors).run(settings);
    // The elapsed time runs from the construction of the playback and so includes any set-up done
    // before the run.
    return {run, playback.elapsedMs()};
}

TEST(MpvPlayback, TheDemoClipsOpenWithTheirLengthsAndSeek) {
    struct Case {
        const char* name;
        // Holding the method instead of a path means that a clip is written only when its case is
        // reached.
        std::filesystem::path (DemoClips::*clip)();
        std::int64_t length;
    };
    const Case cases[] = {{"intro", &DemoClips::intro, 6000}, {"logo", &DemoClips::logo, 4000}};
    // One playback serves both clips, so the second open must also replace the first clip, which
    // was left at its end, and start at 0 again.
    MpvVideoPlayback playback(nullOutputs(1.0));
    for (const Case& c : cases) {
        ASSERT_TRUE(playback.open((DemoClips::get().*c.clip)().string())) << c.name << ": " << playback.error();
        // The 100 ms allowed is a little more than one frame, which lasts 83 ms at 12 frames a
        // second.
        EXPECT_NEAR(static_cast<double>(playback.length()), static_cast<double>(c.length), 100) << c.name;
        EXPECT_EQ(playback.position(), 0) << c.name;
        playback.seek(2500);
        EXPECT_NEAR(static_cast<double>(playback.position()), 2500, 100) << c.name;
        playback.seek(c.length + 5000);
        EXPECT_EQ(playback.position(), playback.length()) << c.name << ": a seek past the end stops at the end";
        // The player's volume runs from 0 to 1000 and the engine's is a tenth of it, so 350
        // becomes 35.0.
        playback.setVolume(350);
        EXPECT_DOUBLE_EQ(playback.engineVolume(), 35.0) << c.name;
    }
    // The logo clip was still open before this call, so the zeros below show that a failed open
    // leaves nothing of the earlier video.
    EXPECT_FALSE(playback.open((DemoClips::get().folder() / "none.avi").string()));
    EXPECT_EQ(playback.length(), 0);
    EXPECT_EQ(playback.position(), 0);
}

TEST(MpvPlayback, ThePlaybackEndsByItselfAndTheRunReturns) {
    struct Case {
        const char* name;
        PlayerVariant variant;
        std::filesystem::path clip;
        std::int64_t length;
    };
    // Building the table writes both clips, so generating them does not count towards a run's
    // elapsed time.
    const Case cases[] = {{"vantor", vantorVariant(), DemoClips::get().intro(), 6000},
                          {"vantor2", vantor2Variant(), DemoClips::get().logo(), 4000}};
    for (const Case& c : cases) {
        MpvVideoPlayback mpv(nullOutputs(8.0));
        ScriptedPlayback playback(mpv);
        test::RecordingErrors errors;
        Outcome outcome = runOn(playback, playing(c.variant, c.clip), {}, errors);
        EXPECT_FALSE(playback.guardTripped) << c.name;
        EXPECT_EQ(outcome.run.result, PlaybackResult::Ok) << c.name;
        // Without Rewind the run reports the end of the clip as its position, not 0.
        EXPECT_NEAR(static_cast<double>(outcome.run.position), static_cast<double>(c.length), 100) << c.name;
        // At eight times the speed the clips last about 750 and 500 ms; the rest of the 3 seconds
        // is room for start-up and the wait for a tick.
        EXPECT_LT(outcome.elapsedMs, 3000) << c.name;
        EXPECT_TRUE(errors.shown.empty()) << c.name;
    }
}

// "Loop" plays the clip again and again; a key pressed after it has come round ends it.
TEST(MpvPlayback, LoopPlaysAgainUntilAKeyEndsIt) {
    struct Case {
        const char* name;
        PlayerVariant variant;
        bool rewind;
        int key;
        PlaybackResult result;
    };
    // The two keys also tell the results apart: Escape cancels vantor, while Space ends vantor2 as
    // a normal finish.
    const Case cases[] = {
        {"vantor with Rewind, Escape", vantorVariant(), true, vk::Escape, PlaybackResult::Cancel},
        {"vantor2, Space", vantor2Variant(), false, vk::Space, PlaybackResult::Ok},
    };
    for (const Case& c : cases) {
        // One run of the clip takes 800 ms: a tick after each restart finds it half-way.
        MpvVideoPlayback mpv(nullOutputs(5.0));
        ScriptedPlayback playback(mpv);
        std::int64_t length = 0;
        bool cameRound = false;
        playback.onWait = [&](ScriptedPlayback& p) {
            // Once the key has been sent there is nothing left to do, so it is pressed a single
            // time.
            if (cameRound) return;
            length = p.real().length();
            // The end was reached and a later reading is back before it.
            bool reachedEnd = false;
            // All readings are gone through again at each wait, since the order is what counts:
            // 2500, 4000, 2500 with a length of 4000 proves a restart, while 2500 alone does not.
            for (const auto& r : p.readings) {
                if (r.position >= length) reachedEnd = true;
                if (reachedEnd && r.position < length) cameRound = true;
            }
            if (cameRound) p.real().pressKey(c.key);
        };
        PlayerSettings settings;
        settings.loop = true;
        settings.rewind = c.rewind;
        test::RecordingErrors errors;
        Outcome outcome = runOn(playback, playing(c.variant, DemoClips::get().logo()), settings, errors);
        EXPECT_TRUE(cameRound) << c.name;
        EXPECT_FALSE(playback.guardTripped) << c.name;
        EXPECT_EQ(outcome.run.result, c.result) << c.name;
        EXPECT_LT(outcome.elapsedMs, 4000) << c.name;
    }
}

TEST(MpvPlayback, RewindWithoutLoopSeeksBackAndEnds) {
    MpvVideoPlayback mpv(nullOutputs(8.0));
    ScriptedPlayback playback(mpv);
    PlayerSettings settings;
    settings.rewind = true;
    test::RecordingErrors errors;
    Outcome outcome = runOn(playback, playing(vantorVariant(), DemoClips::get().logo()), settings, errors);
    EXPECT_FALSE(playback.guardTripped);
    EXPECT_EQ(outcome.run.result, PlaybackResult::Ok);
    // The position is taken after the seek back, so the run reports 0 although the clip played to
    // its end and the result is still Ok.
    EXPECT_EQ(outcome.run.position, 0);
    EXPECT_LT(outcome.elapsedMs, 3000);
}

// Through the whole program and its settings file in a temporary configuration folder.
TEST(MpvPlayback, TenUpArrowsRaiseTheVolumeAndTheNextRunStartsWithIt) {
    struct Case {
        int before;
        int after;
    };
    // Ten steps of 50 add 500: 300 becomes 800, while 700 would reach 1200 and is held at 1000.
    for (const Case& c : {Case{300, 800}, Case{700, 1000}}) {
        test::TemporaryFolder config;
        test::ScopedEnvironment xdg("XDG_CONFIG_HOME");
        // Has to come before the settings path is asked for, because that path is built from this
        // variable.
        xdg.set(config.path().string());
        const PlayerVariant variant = playing(vantorVariant(), DemoClips::get().intro());
        const auto file = playerSettingsFile(variant.programName);
        // An assertion rather than an expectation: if the path were not in the temporary folder,
        // the test would stop here, before writing over some other settings file.
        ASSERT_EQ(file, config.path() / "V&M" / "vantor.ini");
        test::writeText(file, "[Settings]\nVolume=" + std::to_string(c.before) + "\n");

        MpvVideoPlayback first(nullOutputs(1.0));
        ScriptedPlayback playback(first);
        std::vector<int> keys(10, vk::Up);
        // Return waits its turn behind the ten arrows, so it cannot end the run before all the
        // volume steps have been read.
        keys.push_back(vk::Return);
        playback.onWait = [&](ScriptedPlayback& p) { p.pressInTurn(keys); };
        SteadyClock clock;
        test::RecordingErrors errors;
        // Unlike runOn, this call is given the settings file, so it covers both loading the volume
        // and saving the changed one.
        PlayerRun run = runVideoPlayer(variant, playback, clock, errors, file);
        EXPECT_EQ(playback.inputsSeen, keys.size()) << c.before;
        EXPECT_EQ(run.result, PlaybackResult::Ok) << c.before;
        EXPECT_LT(run.position, 3000) << c.before << ": Enter ended the run, not the end of the video";
        EXPECT_EQ(run.volume, c.after) << c.before;
        EXPECT_DOUBLE_EQ(first.engineVolume(), c.after / 10.0) << c.before;
        EXPECT_NE(test::readText(file).find("Volume=" + std::to_string(c.after) + "\n"), std::string::npos)
            << test::readText(file);

        // A new playback knows nothing of the first run, so the volume can reach it only through
        // the settings file.
        MpvVideoPlayback second(nullOutputs(1.0));
        ScriptedPlayback again(second);
        // -1 marks that no sample has been taken. The volume is read at the first wait, before any
        // key could change it, and Return then ends the run.
        double startVolume = -1;
        again.onWait = [&](ScriptedPlayback& p) {
            if (startVolume >= 0) return;
            startVolume = p.real().engineVolume();
            p.real().pressKey(vk::Return);
        };
        runVideoPlayer(variant, again, clock, errors, file);
        EXPECT_DOUBLE_EQ(startVolume, c.after / 10.0) << c.before;
        ASSERT_FALSE(again.volumes.empty());
        // Even the first volume given to the window is the saved one, so the clip does not begin
        // at another volume and jump.
        EXPECT_EQ(again.volumes.front(), c.after) << c.before;
    }
}

// P at the first tick pauses; the video holds still through the next ticks, and the second P
// lets it play on to its end, which then ends the run by itself.
TEST(MpvPlayback, PPausesAndResumes) {
    // At four times the speed the clip lasts about 1000 ms, so a first tick after 500 ms pauses it
    // near the middle.
    MpvVideoPlayback mpv(nullOutputs(4.0));
    ScriptedPlayback playback(mpv);
    std::int64_t pausedAt = -1;
    std::int64_t resumedAt = -1;
    playback.onWait = [&](ScriptedPlayback& p) {
        if (pausedAt < 0 && !p.readings.empty()) {
            p.real().pressKey(KeyP);
            pausedAt = p.elapsedMs();
        } else if (pausedAt >= 0 && resumedAt < 0 && p.elapsedMs() - pausedAt > 1300) {
            p.real().pressKey(KeyP);
            resumedAt = p.elapsedMs();
        }
    };
    test::RecordingErrors errors;
    Outcome outcome = runOn(playback, playing(vantorVariant(), DemoClips::get().logo()), {}, errors);
    EXPECT_FALSE(playback.guardTripped);
    ASSERT_GE(resumedAt, 0) << "the run ended while paused";
    EXPECT_EQ(outcome.run.result, PlaybackResult::Ok);
    EXPECT_NEAR(static_cast<double>(outcome.run.position), 4000, 100);
    std::vector<std::int64_t> held;
    // The first 200 ms after the key are left out, because P may not have taken effect yet. About
    // 1100 ms remain, enough for two ticks 500 ms apart.
    for (const auto& r : playback.readings)
        if (r.atMs > pausedAt + 200 && r.atMs < resumedAt) held.push_back(r.position);
    ASSERT_GE(held.size(), 2u) << "ticks while paused";
    for (std::int64_t p : held)
        EXPECT_EQ(p, held.front()) << "the video moved while paused";
    EXPECT_GT(held.front(), 0);
    EXPECT_LT(held.front(), 4000);
    // The run went on after the second P, so it was the resumed video reaching its end that
    // finished it.
    EXPECT_GT(outcome.elapsedMs, resumedAt);
}

TEST(MpvPlayback, Vantor2EndsOnSpace) {
    MpvVideoPlayback mpv(nullOutputs(1.0));
    ScriptedPlayback playback(mpv);
    playback.onWait = [](ScriptedPlayback& p) {
        // Pressed before the player has read any position, so Space must work from the very start.
        // The clip lasts 4 seconds at this speed, and an end within 1500 ms can only come from the
        // key.
        if (p.readings.empty()) p.real().pressKey(vk::Space);
    };
    test::RecordingErrors errors;
    Outcome outcome = runOn(playback, playing(vantor2Variant(), DemoClips::get().logo()), {}, errors);
    EXPECT_EQ(outcome.run.result, PlaybackResult::Ok);
    EXPECT_LT(outcome.run.position, 1000);
    EXPECT_LT(outcome.elapsedMs, 1500);
    EXPECT_FALSE(playback.guardTripped);
}

TEST(MpvPlayback, AMissingVideoEndsThePlaybackAndOnlyVantor2SaysSo) {
    for (bool second : {false, true}) {
        MpvVideoPlayback mpv(nullOutputs(1.0));
        ScriptedPlayback playback(mpv);
        PlayerVariant variant = second ? vantor2Variant() : vantorVariant();
        // Neither this file nor its "res" folder is created in the clips' folder, so opening it
        // has to fail.
        auto missing = DemoClips::get().folder() / "res" / "missing.avi";
        PlayerSettings settings;
        // Loop is on to show that a video that cannot be opened is not tried again and again.
        settings.loop = true;
        test::RecordingErrors errors;
        Outcome outcome = runOn(playback, playing(variant, missing), settings, errors);
        EXPECT_LT(outcome.elapsedMs, 1500) << variant.programName;
        EXPECT_FALSE(playback.guardTripped) << variant.programName;
        if (second) {
            // One message in spite of Loop, and it has to name the path that could not be opened.
            ASSERT_EQ(errors.shown.size(), 1u);
            EXPECT_NE(errors.shown[0].find(missing.string()), std::string::npos) << errors.shown[0];
        } else {
            EXPECT_EQ(errors.shown.size(), 0u);
        }
    }
}

}  // namespace
}  // namespace blixes
