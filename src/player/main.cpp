// vantor and vantor2: the game's two video players, one source built twice. BLIXES_VANTOR2
// selects the second program.
#include <cstdio>
#include <exception>

#include "platform/video/ErrorMessage.h"
#include "platform/video/MpvVideoPlayback.h"
#include "player/VideoPlayerProgram.h"

namespace {

class MessageBoxErrors final : public blixes::ErrorDisplay {
public:
    void showError(const std::string& text) override { blixes::showErrorMessage(blixes::MediaPlayerName, text); }
};

}  // namespace

int main() {
#if BLIXES_VANTOR2
    const blixes::PlayerVariant variant = blixes::vantor2Variant();
#else
    const blixes::PlayerVariant variant = blixes::vantorVariant();
#endif
    // The arguments the game passes are not read.
    try {
        blixes::MpvPlaybackOptions options;
        options.windowTitle = blixes::MediaPlayerName;
        blixes::MpvVideoPlayback playback(options);
        blixes::SteadyClock clock;
        MessageBoxErrors errors;
        blixes::runVideoPlayer(variant, playback, clock, errors, blixes::playerSettingsFile(variant.programName));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", variant.programName.c_str(), e.what());
        return 1;
    }
    return 0;
}
