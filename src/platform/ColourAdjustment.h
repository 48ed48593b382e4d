#pragma once

namespace blixes {

// The colour adjustment a surface applies when it is the target of a halftone stretch.
// Gammas are in ten-thousandths (10000 leaves a channel unchanged); brightness is -100..100.
struct ColourAdjustment {
    int redGamma = 10000;
    int greenGamma = 10000;
    int blueGamma = 10000;
    int brightness = 0;

    static constexpr int MinGamma = 2500;
    static constexpr int MaxGamma = 65000;

    bool valid() const {
        auto inRange = [](int g) { return g >= MinGamma && g <= MaxGamma; };
        return inRange(redGamma) && inRange(greenGamma) && inRange(blueGamma) && brightness >= -100 &&
               brightness <= 100;
    }
    bool operator==(const ColourAdjustment&) const = default;
};

}  // namespace blixes
