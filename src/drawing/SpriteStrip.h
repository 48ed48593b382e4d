#pragma once

#include <cstdint>
#include <vector>

#include "data/Picture.h"
#include "platform/Surface.h"

namespace blixes {

// One animation turned into frames that draw masked: a frame's listed points are opaque
// (black ones included) and everything else is transparent. Each row keeps its opaque
// runs, so drawing copies whole runs.
class SpriteStrip {
public:
    SpriteStrip() = default;
    explicit SpriteStrip(const Picture& picture);

    int frameCount() const { return static_cast<int>(frames_.size()); }
    const FrameSize& size() const { return size_; }

    // Draws frame f with the picture's origin at (x, y), cut off by the target's bounds.
    void draw(Surface& target, int frame, int x, int y) const;
    // The colour a frame puts at a strip pixel, or nothing where it is transparent.
    bool opaqueAt(int frame, int px, int py) const;

private:
    struct Run {
        std::int32_t row;
        std::int32_t start;
        std::int32_t length;
        std::uint32_t firstPixel;  // index into pixels
    };
    struct Frame {
        std::vector<Run> runs;
        std::vector<Pixel> pixels;
    };
    FrameSize size_;
    std::vector<Frame> frames_;
};

// A stationary object's frames, each baked once over the StagePicture behind the object's
// load position and drawn opaque.
class BackdropStrip {
public:
    BackdropStrip() = default;
    // (column, row) is the object's load position in TileGrid cells of 10 pixels.
    BackdropStrip(const Picture& picture, int column, int row, const Surface& stagePicture);

    int frameCount() const { return static_cast<int>(frames_.size()); }
    const FrameSize& size() const { return size_; }
    const Surface& frame(int f) const { return frames_[static_cast<std::size_t>(f)]; }

    void draw(Surface& target, int frame, int x, int y) const;

private:
    FrameSize size_;
    std::vector<Surface> frames_;
};

}  // namespace blixes
