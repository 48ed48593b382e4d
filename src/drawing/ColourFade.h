#pragma once

#include <functional>

#include "platform/Surface.h"

namespace blixes {

// One fade: the picture held in the BackBuffer drawn onto a device several times, each
// time through a different colour adjustment.
struct FadeRequest {
    int left = 0, top = 0, right = 0, bottom = 0;  // only the size matters: drawing starts at (0, 0)
    int steps = 0;          // 0 draws one darkened copy
    bool bigSteps = false;  // the dimming fade adds 3600 to the gammas each step instead of 1200
    int sourceRow = 0;      // the device row the picture is first taken from
    bool fromDark = false;  // fade in from dark instead of dimming
    bool noCopy = false;    // the BackBuffer already holds the picture
};

// Runs the fade on the device. showStep is called after every drawing (the window shows
// and holds each step). A device that refuses an adjustment gets a black rectangle instead.
void colourFade(Surface& device, Surface& backBuffer, const FadeRequest& fade,
                const std::function<void()>& showStep = {});

}  // namespace blixes
