/*
 * Turns pictures made of loose points into frames that can be copied in blocks. SpriteStrip keeps
 * just the opaque stretches of each row and leaves the target untouched between them, while
 * BackdropStrip bakes the points over a piece of the stage and copies the full rectangle. Both
 * shift points by the picture's origin when building and take the same origin off again when
 * drawing.
 */
#include "drawing/SpriteStrip.h"

#include <algorithm>
#include <cstring>

namespace blixes {

namespace {

Pixel pixelOf(std::uint32_t gdiColour) { return Colour{gdiColour & 0xffffff}.pixel(); }

}  // namespace

SpriteStrip::SpriteStrip(const Picture& picture) : size_(frameSizeOf(picture)) {
    const std::size_t area = static_cast<std::size_t>(size_.width) * size_.height;
    std::vector<Pixel> image(area);
    // Kept apart from the colours because a black point has the same value as an empty pixel.
    std::vector<bool> opaque(area);
    for (const PictureFrame& source : picture.frames) {
        std::fill(image.begin(), image.end(), 0);
        std::fill(opaque.begin(), opaque.end(), false);
        for (const PicturePoint& p : source.points) {
            // Adding the origin makes the position count from the strip's top-left: with origin
            // (3, 2) and width 20, point (-3, 1) lands at 3 * 20 + 0 = 60. There is no bounds test
            // here, so size_ must cover the points of every frame.
            std::size_t at = static_cast<std::size_t>(p.y + size_.originY) * size_.width + (p.x + size_.originX);
            image[at] = pixelOf(p.colour);
            opaque[at] = true;
        }
        Frame frame;
        for (int y = 0; y < size_.height; ++y) {
            const std::size_t rowStart = static_cast<std::size_t>(y) * size_.width;
            int x = 0;
            // With # for opaque, the row ..##.### gives two runs: start 2 length 2, and start 5
            // length 3.
            while (x < size_.width) {
                while (x < size_.width && !opaque[rowStart + x]) ++x;
                int start = x;
                while (x < size_.width && opaque[rowStart + x]) ++x;
                if (x > start) {
                    // firstPixel is the pixel count before this run's pixels are added, so the run
                    // must be pushed before the insert.
                    frame.runs.push_back(Run{y, start, x - start, static_cast<std::uint32_t>(frame.pixels.size())});
                    frame.pixels.insert(frame.pixels.end(), image.begin() + rowStart + start,
                                        image.begin() + rowStart + x);
                }
            }
        }
        frames_.push_back(std::move(frame));
    }
}

void SpriteStrip::draw(Surface& target, int frame, int x, int y) const {
    if (frame < 0 || frame >= frameCount()) return;
    const Frame& f = frames_[static_cast<std::size_t>(frame)];
    const int left = x - size_.originX, top = y - size_.originY;
    const int width = target.width(), height = target.height();
    if (left >= 0 && top >= 0 && left + size_.width <= width && top + size_.height <= height) {
        // Wholly inside the target, as a Character on screen nearly always is: no run needs cutting.
        Pixel* origin = target.row(top) + left;
        const Pixel* pixels = f.pixels.data();
        // Steps from row to row by the target's width, which relies on its rows lying one after
        // another without gaps.
        for (const Run& run : f.runs)
            std::memcpy(origin + static_cast<std::ptrdiff_t>(run.row) * width + run.start, pixels + run.firstPixel,
                        static_cast<std::size_t>(run.length) * sizeof(Pixel));
        return;
    }
    for (const Run& run : f.runs) {
        int ty = top + run.row;
        if (ty < 0 || ty >= height) continue;
        int tx = left + run.start;
        // For a run of 10 at tx = -3, skip is 3 and the length becomes 10 - 3 = 7, copied from the
        // run's fourth pixel to column 0.
        int skip = tx < 0 ? -tx : 0;
        int length = std::min(run.length, width - tx) - skip;
        if (length <= 0) continue;
        std::memcpy(target.row(ty) + tx + skip, f.pixels.data() + run.firstPixel + skip,
                    static_cast<std::size_t>(length) * sizeof(Pixel));
    }
}

// px and py count from the strip's top-left corner, not from the picture's origin.
bool SpriteStrip::opaqueAt(int frame, int px, int py) const {
    if (frame < 0 || frame >= frameCount()) return false;
    for (const Run& run : frames_[static_cast<std::size_t>(frame)].runs)
        if (run.row == py && px >= run.start && px < run.start + run.length) return true;
    return false;
}

BackdropStrip::BackdropStrip(const Picture& picture, int column, int row, const Surface& stagePicture)
    : size_(frameSizeOf(picture)) {
    for (const PictureFrame& source : picture.frames) {
        Surface frame(size_.width, size_.height);
        // The stage goes in first so that the points land on top of it.
        frame.blit(0, 0, size_.width, size_.height, stagePicture, column * 10 - size_.originX, row * 10 - size_.originY);
        for (const PicturePoint& p : source.points)
            frame.setPixel(p.x + size_.originX, p.y + size_.originY, Colour{p.colour & 0xffffff});
        frames_.push_back(std::move(frame));
    }
}

void BackdropStrip::draw(Surface& target, int frame, int x, int y) const {
    if (frame < 0 || frame >= frameCount()) return;
    // Copies the baked stage pixels too, so the surroundings match only when (x, y) is the load
    // position on the stage.
    target.blit(x - size_.originX, y - size_.originY, size_.width, size_.height, frames_[static_cast<std::size_t>(frame)],
                0, 0);
}

}  // namespace blixes
