/*
 * Replaces the video window, the clock and the error display so that a player's timing can be
 * tested exactly and without real waiting. The playback and the player share one FakeClock, and
 * within the playback waitInput is what moves it ahead, either to the next scripted input or to
 * the timeout. Playing, pausing, seeking and reading the position first credit the video with the
 * time passed since the last such step. A test fills in the files and the script before the run
 * and reads the recorded calls afterwards.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/video/VideoPlayback.h"
#include "player/Clock.h"
#include "player/ErrorDisplay.h"

namespace blixes::test {

class FakeClock final : public Clock {
public:
    std::int64_t milliseconds() override { return now; }
    std::int64_t now = 0;
};

// A video window on a fake clock: the video advances while it plays and the clock moves on,
// keys arrive at the times a script gives, and waiting jumps the clock ahead.
class FakePlayback final : public VideoPlayback {
public:
    struct ScriptedInput {
        std::int64_t at;
        VideoInput input;
    };

    explicit FakePlayback(FakeClock& clock) : clock_(clock) {}

    // The files that exist, with their lengths.
    std::map<std::string, std::int64_t> files;
    // Only the front entry is looked at, so entries must be added in order of time; an early key
    // behind a later one would have to wait for it.
    std::deque<ScriptedInput> script;
    // A run that is still going at this time is stopped by closing the window, and fails.
    std::int64_t giveUpAt = 600000;

    void pressAt(std::int64_t at, int virtualKey) { script.push_back({at, {VideoInput::Kind::Key, virtualKey}}); }
    void closeAt(std::int64_t at) { script.push_back({at, {VideoInput::Kind::Close, 0}}); }

    // What the window was told.
    std::vector<std::string> opened;
    std::vector<int> volumes;
    std::vector<bool> cursorHidden;
    // Adds up over repeats, so it exceeds the file's length once a video has been played again.
    std::int64_t playedMs = 0;  // video time played in all
    bool playing() const { return playing_; }
    bool isOpen() const { return open_; }

    bool open(const std::string& path) override {
        opened.push_back(path);
        auto file = files.find(path);
        if (file == files.end()) {
            error_ = "Cannot find the file \"" + path + "\".";
            open_ = false;
            length_ = 0;
            return false;
        }
        open_ = true;
        length_ = file->second;
        position_ = 0;
        playing_ = false;
        // Starts counting from now, so time that passed before the opening is not credited to the
        // new video.
        anchor_ = clock_.now;
        return true;
    }
    std::string error() const override { return error_; }
    void close() override {
        sync();
        open_ = false;
        playing_ = false;
        position_ = 0;
        length_ = 0;
    }
    void play() override {
        sync();
        if (!open_) return;
        // Playing from the end starts over, which lets a loop repeat even without a seek back to
        // 0.
        if (position_ >= length_) position_ = 0;
        playing_ = true;
    }
    void pause() override {
        sync();
        playing_ = false;
    }
    void stop() override { pause(); }
    void seek(std::int64_t milliseconds) override {
        sync();
        // A seek also halts the video, so it moves on only after another play().
        playing_ = false;
        if (open_) position_ = std::clamp<std::int64_t>(milliseconds, 0, length_);
    }
    std::int64_t position() override {
        sync();
        return position_;
    }
    std::int64_t length() override { return length_; }
    void setVolume(int volume) override {
        volume_ = std::clamp(volume, 0, 1000);
        volumes.push_back(volume_);
    }
    int volume() const override { return volume_; }
    void setCursorHidden(bool hidden) override { cursorHidden.push_back(hidden); }

    std::optional<VideoInput> waitInput(int timeoutMs) override {
        EXPECT_GE(timeoutMs, 0);
        std::int64_t until = clock_.now + std::max(0, timeoutMs);
        if (!script.empty() && script.front().at <= until) {
            // An input that is already overdue comes at once, without turning the clock back. With
            // the clock at 1000 and a timeout of 500, a key at 1250 returns at 1250; with no key
            // the wait ends empty at 1500.
            advanceTo(std::max(clock_.now, script.front().at));
            VideoInput input = script.front().input;
            script.pop_front();
            return input;
        }
        advanceTo(until);
        if (clock_.now >= giveUpAt) {
            ADD_FAILURE() << "the playback did not end by " << giveUpAt << " ms";
            return VideoInput{VideoInput::Kind::Close, 0};
        }
        return std::nullopt;
    }

private:
    void sync() { advanceTo(clock_.now); }
    void advanceTo(std::int64_t time) {
        if (playing_ && open_) {
            // The video stops at its length however far the clock jumps.
            std::int64_t step = std::min(time - anchor_, length_ - position_);
            position_ += step;
            playedMs += step;
        }
        // The anchor moves during a pause too, so paused time is not made up on resuming.
        anchor_ = time;
        clock_.now = time;
    }

    FakeClock& clock_;
    bool open_ = false;
    bool playing_ = false;
    std::int64_t position_ = 0;
    std::int64_t length_ = 0;
    std::int64_t anchor_ = 0;
    int volume_ = 1000;
    std::string error_;
};

class RecordingErrors final : public ErrorDisplay {
public:
    void showError(const std::string& text) override { shown.push_back(text); }
    std::vector<std::string> shown;
};

}  // namespace blixes::test
