#pragma once

#include <cstdint>
#include <filesystem>

#include "platform/video/VideoPlayback.h"
#include "player/Clock.h"
#include "player/ErrorDisplay.h"
#include "player/FullScreenPlayback.h"
#include "player/PlayerSettings.h"
#include "player/PlayerVariant.h"

namespace blixes {

// How a run of a player ended.
struct PlayerRun {
    PlaybackResult result = PlaybackResult::Cancel;
    int volume = 0;             // kept for the next run
    std::int64_t position = 0;  // where the video was left
};

// One run of vantor or vantor2: the start sequence goes straight into the full-screen playback
// of the program's video, and the program ends when the playback ends.
class VideoPlayerProgram {
public:
    VideoPlayerProgram(const PlayerVariant& variant, VideoPlayback& playback, Clock& clock, ErrorDisplay& errors)
        : variant_(variant), playback_(playback), clock_(clock), errors_(errors) {}

    PlayerRun run(const PlayerSettings& settings);

private:
    const PlayerVariant& variant_;
    VideoPlayback& playback_;
    Clock& clock_;
    ErrorDisplay& errors_;
};

// The whole program: reads the settings file, plays, and writes the volume back into the file
// on the way out, so a volume changed during the playback is where the next run starts.
PlayerRun runVideoPlayer(const PlayerVariant& variant, VideoPlayback& playback, Clock& clock, ErrorDisplay& errors,
                         const std::filesystem::path& settingsFile);

}  // namespace blixes
