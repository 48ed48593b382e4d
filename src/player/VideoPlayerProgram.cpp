#include "player/VideoPlayerProgram.h"

namespace blixes {

PlayerRun VideoPlayerProgram::run(const PlayerSettings& settings) {
    // The program's video is selected and goes full-screen at once, from its start, playing.
    if (variant_.hidesCursor) playback_.setCursorHidden(true);
    FullScreenPlayback fullScreen(variant_, settings, playback_, clock_, errors_);
    PlayerRun run;
    run.result = fullScreen.run(variant_.videoFile, 0, PlayState::Playing, settings.volume);
    // Whichever way the playback ended, its volume is taken back: the keys changed it as they went.
    run.volume = fullScreen.volume();
    run.position = fullScreen.position();
    return run;
}

PlayerRun runVideoPlayer(const PlayerVariant& variant, VideoPlayback& playback, Clock& clock, ErrorDisplay& errors,
                         const std::filesystem::path& settingsFile) {
    PlayerSettings settings = loadPlayerSettings(settingsFile);
    PlayerRun run = VideoPlayerProgram(variant, playback, clock, errors).run(settings);
    storePlayerVolume(settingsFile, run.volume);
    return run;
}

}  // namespace blixes
