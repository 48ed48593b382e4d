#pragma once

#include <cstdint>
#include <string>

#include "platform/video/VideoPlayback.h"
#include "player/Clock.h"
#include "player/ErrorDisplay.h"
#include "player/MediaPlayer.h"
#include "player/PlayerSettings.h"
#include "player/PlayerVariant.h"

namespace blixes {

enum class PlayState { Playing = 0, Paused = 1, Stopped = 2 };

// How the full-screen playback ended: Ok (Enter, the end of the video, and in vantor2 Space and
// Escape) keeps the final position; Cancel (Escape in vantor, closing the window) does not.
enum class PlaybackResult { Ok, Cancel };

// The full-screen playback of one video: it plays, a 500 ms timer watches for the end, and the
// keys pause, change the volume or end it. run() returns when the playback has ended.
class FullScreenPlayback {
public:
    static constexpr int TimerPeriodMs = 500;

    FullScreenPlayback(const PlayerVariant& variant, const PlayerSettings& settings, VideoPlayback& playback,
                       Clock& clock, ErrorDisplay& errors);

    PlaybackResult run(const std::string& file, std::int64_t position, PlayState state, int volume);

    // What the playback ends with; the program keeps the volume for the next run.
    std::int64_t position() const { return position_; }
    int volume() const { return volume_; }
    PlayState state() const { return state_; }

private:
    void start(const std::string& file);
    void timerStep();
    void input(const VideoInput& input);
    void keyDown(int virtualKey);
    void ok();
    void cancel();

    const PlayerVariant& variant_;
    const PlayerSettings& settings_;
    VideoPlayback& playback_;
    Clock& clock_;
    ErrorDisplay& errors_;
    MediaPlayer player_;
    bool opened_ = false;
    std::int64_t position_ = 0;
    int volume_ = MediaPlayer::MaxVolume;
    PlayState state_ = PlayState::Stopped;
    bool done_ = false;
    PlaybackResult result_ = PlaybackResult::Cancel;
};

}  // namespace blixes
