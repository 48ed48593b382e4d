/*
 * Plays a fade by stretching the BackBuffer's picture onto the device again and again at its own
 * size, changing the device's colour adjustment before each drawing. The picture itself is not
 * altered, so each step starts from the same pixels. The device's adjustment and halftone setting
 * are saved first and put back after the last step.
 */
#include "drawing/ColourFade.h"

#include <cstdint>

namespace blixes {
namespace {

// Gammas are 16-bit words: arithmetic on them wraps.
int wrapGamma(int value) { return static_cast<std::uint16_t>(value); }

void setGammas(ColourAdjustment& a, int value) {
    a.redGamma = a.greenGamma = a.blueGamma = wrapGamma(value);
}

void addToGammas(ColourAdjustment& a, int delta) {
    // Going below zero comes round at the top: 1000 - 12000 = -11000 becomes 54536.
    a.redGamma = wrapGamma(a.redGamma + delta);
    a.greenGamma = wrapGamma(a.greenGamma + delta);
    a.blueGamma = wrapGamma(a.blueGamma + delta);
}

}  // namespace

void colourFade(Surface& device, Surface& backBuffer, const FadeRequest& fade, const std::function<void()>& showStep) {
    const int width = fade.right - fade.left;
    const int height = fade.bottom - fade.top;
    if (!fade.noCopy) backBuffer.blit(0, 0, width, height, device, 0, fade.sourceRow);

    const ColourAdjustment saved = device.colourAdjustment();
    ColourAdjustment working = saved;
    const bool savedHalftone = device.halftone();
    device.setHalftone(true);
    const Rect area{0, 0, width, height};

    // Puts the halftone setting back itself, because its callers return straight after it.
    auto blackRectangle = [&] {
        device.fillRect(Rect{fade.left, fade.top, fade.right, fade.bottom}, Colour{});
        device.setHalftone(savedHalftone);
        if (showStep) showStep();
    };
    auto drawStep = [&]() -> bool {
        if (!device.setColourAdjustment(working)) return false;
        device.stretchFrom(area, backBuffer, area);
        if (showStep) showStep();
        return true;
    };

    // Callers never ask for one step; it is drawn as the last step of a longer fade would be.
    const int divisor = fade.steps > 1 ? fade.steps - 1 : 1;
    // With 11 steps the divisor is 10, so the gammas go from 65000 down by 5500 to 10000 and the
    // brightness from -100 up by 10 to 0. Division drops the remainder: 8 steps add 14 each and
    // end at brightness -2.
    const int gammaStep = 55000 / divisor;
    const int brightnessStep = 100 / divisor;

    if (fade.steps == 0) {
        addToGammas(working, -12000);
        if (!drawStep()) {
            blackRectangle();
            return;
        }
    }
    for (int i = 0; i < fade.steps; ++i) {
        if (!fade.fromDark) {
            addToGammas(working, fade.bigSteps ? 3600 : 1200);
        } else if (i == 0) {
            working.brightness = -100;
            setGammas(working, 65000);
        } else {
            working.brightness += brightnessStep;
            addToGammas(working, -gammaStep);
        }
        if (!drawStep()) {
            // Earlier steps may already have changed the device's adjustment, so it is put back
            // before the rectangle is drawn.
            device.setColourAdjustment(saved);
            blackRectangle();
            return;
        }
    }
    device.setColourAdjustment(saved);
    device.setHalftone(savedHalftone);
}

}  // namespace blixes
