#pragma once

#include "data/Picture.h"
#include "data/StageFile.h"
#include "drawing/Blitter.h"
#include "platform/Surface.h"
#include "world/CameraView.h"
#include "world/CharacterBody.h"
#include "world/TileGrid.h"

namespace blixes {

// A ladder: Ladder cells over its body and the row above it, topped by a LadderTop row, so that the Characters can
// climb it. A travelling ladder (kind 1) moves up and down between two rows, one row every second tick. Its index
// in the Stage's LadderObject list is its identity for the Stage scripts.
class LadderObject {
public:
    static constexpr int FixedKind = 0;
    static constexpr int TravellingKind = 1;
    // The height in pixels of the Picture's frame 0, one segment of the ladder.
    static constexpr int SegmentHeight = 20;

    LadderObject() = default;
    // Without travel bounds (low and high -1); the ladder is stamped at once.
    LadderObject(TileGrid& grid, int x, int y, int width, int height, int kind, int index);
    // A LadderObject as its stage-file record gives it: at (x1, y1), (x2 - x1) x (y2 - y1) cells; a travelling
    // one's bounds are offsets from y1.
    static LadderObject fromRecord(TileGrid& grid, const LadderRecord& record, int index);

    // Ladder over rows y-1 .. y+height and LadderTop in row y-2, columns x .. x+width.
    void stamp(TileGrid& grid) const;
    // Empty over the body; the two rows above become Solid again for a fixed ladder, Empty for a travelling one.
    void unstamp(TileGrid& grid) const;

    // One tick: a travelling ladder turns at its bounds or moves one row every second tick; a Character in its
    // column that it leaves behind stops climbing. Any other kind stays where it is.
    void step(TileGrid& grid, const PartyBodies& party);

    // Draws the ladder segment by segment through the camera; only the part inside clip when it reaches out of it.
    void draw(Surface& target, CameraView camera, const ClipRect& clip) const;

    int x = 0, y = 0;
    int pixelX = 0, pixelY = 0;  // x x 10 and y x 10 at construction
    int kind = FixedKind;
    int low = -1, high = -1;  // the top and bottom row bounds of a travelling ladder
    int width = 0, height = 0;
    int direction = -1;  // +1 down, -1 up
    int index = 0;
    bool hidden = false;
    bool halfStep = true;
    Picture picture;  // frame 0 is one segment of the ladder
};

}  // namespace blixes
