#pragma once

#include <string>

namespace blixes {

// What sets vantor and vantor2 apart. Each program is built with one of these.
struct PlayerVariant {
    std::string programName;  // also names the settings file
    std::string videoFile;    // relative to the current folder
    bool showsErrors;         // a video that cannot be played is reported in a message box
    bool hidesCursor;         // the mouse pointer is hidden over the video
    bool spaceAndEscapeEnd;   // Space and Escape end the playback as its end does
};

// The intro the game plays while it starts.
inline PlayerVariant vantorVariant() {
    return {"vantor", "res/intro.avi", false, true, false};
}
// The logo clip the game plays when Stage 1 begins.
inline PlayerVariant vantor2Variant() {
    return {"vantor2", "res/logo 2.avi", true, false, true};
}

// The small media player both programs are; its name captions their windows and messages.
inline constexpr const char* MediaPlayerName = "Vesto Media Player";

}  // namespace blixes
