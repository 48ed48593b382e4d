#pragma once

#include <utility>
#include <vector>

#include "data/Picture.h"
#include "platform/Colour.h"
#include "platform/Geometry.h"
#include "platform/Surface.h"

namespace blixes::objecttest {

// Pictures, StagePictures and targets for the drawing tests of the stage objects.

inline Picture pictureOf(std::vector<std::vector<PicturePoint>> frames) {
    Picture picture;
    for (auto& points : frames)
        picture.frames.push_back(PictureFrame{std::move(points)});
    return picture;
}

// A point of colour red, green or blue, in the files' 0x00BBGGRR.
inline constexpr std::uint32_t Red = 0x0000ff;
inline constexpr std::uint32_t Green = 0x00ff00;
inline constexpr std::uint32_t Blue = 0xff0000;

// A StagePicture in which every pixel differs from its neighbours, so that a baked background shows where it was
// taken from.
inline Surface patternedStage(int width, int height) {
    Surface stage(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            stage.setPixel(x, y, Colour::rgb(x * 7, y * 5, 99));
    return stage;
}

// The target the objects are drawn into: one grey that no test picture uses.
inline constexpr Colour Untouched = Colour::rgb(40, 40, 40);
inline Surface blankTarget(int width = 1000, int height = 700) {
    return Surface(width, height, Untouched);
}

// Every pixel that drawing changed.
inline std::vector<Point> changedPixels(const Surface& target) {
    std::vector<Point> changed;
    for (int y = 0; y < target.height(); ++y)
        for (int x = 0; x < target.width(); ++x)
            if (target.pixelAt(x, y) != Untouched) changed.push_back(Point{x, y});
    return changed;
}

inline Colour colourOf(std::uint32_t pointColour) {
    return Colour{pointColour};
}

}  // namespace blixes::objecttest
