#pragma once

#include <optional>

#include "data/Picture.h"
#include "data/StageFile.h"
#include "drawing/Blitter.h"
#include "drawing/SpriteStrip.h"
#include "platform/Surface.h"
#include "world/CameraView.h"
#include "world/CellBounds.h"
#include "world/TileGrid.h"

namespace blixes {

// A free-form animated set piece of a Stage: wheel, counter, panel, display, creature, vehicle. It sits at a cell
// with a sub-cell offset, its size is in pixels, and it can be hidden whole or in part. The Stage's machine
// functions animate it and give meaning to most of its fields; it writes no cells of its own accord.
struct Machine {
    std::optional<BackdropStrip> strip;
    int frame = 0;
    double offsetX = 0.0;  // pixels added to x x 10 and y x 10 when drawing
    double offsetY = 0.0;
    int width = 0;  // size in pixels
    int height = 0;
    int x = 0;  // top-left cell
    int y = 0;
    bool hidden = false;
    bool revealMode = false;  // only part of the picture is drawn, as revealRect says
    bool running = false;
    bool firstPhase = false;
    int stepPhase = 0;
    int countdown = -1;
    int waitTicks = 0;
    int savedY = 0;
    int occupant = -1;  // Party index of the Character working or riding the Machine, -1 none
    int frameStep = 1;
    int animTicks = 0;
    int driftX = 1;
    int driftY = 1;
    int driftTicks = 0;
    Picture picture;  // released once a strip is built
    // In the Machine's own pixels, all four bounds included. In revealMode the part of the picture level with and
    // below its top and outside it left or right is not drawn, so that a Character passing in front of or through
    // the Machine stays in sight.
    ClipRect revealRect;
    int index = 0;  // its place in the Stage's Machine list

    Machine() = default;
    // The Machine of the corner cells (x1, y1) and (x2, y2): at (x1, y1), (x2 - x1) x 10 by (y2 - y1) x 10 pixels.
    Machine(int x1, int y1, int x2, int y2, int listIndex);

    // The Machine of a stage-file record, with its Picture and without a strip: whether it gets one is the
    // Stage's choice, made by the loader.
    static Machine fromRecord(const ObjectRecord& record, int listIndex, Picture picture);
    // A restart: the construction again from the record, over the existing Machine, which keeps its index,
    // Picture and strip.
    void restart(const ObjectRecord& record);

    // Columns x .. x + width div 10 and rows y .. y + height div 10, both ends included.
    CellBounds cellRect() const { return CellBounds{x, y, x + width / 10, y + height / 10}; }
    // Writes code over cellRect(). Only the machine functions stamp a Machine.
    void stamp(TileGrid& grid, CellCode code) const;
    // Bakes the Picture over the StagePicture at the Machine's cell and releases the Picture.
    void buildStrip(const Surface& stagePicture);

    // Draws `frame` through the Camera at its cell plus its offsets, each cut toward zero, unless hidden, when at
    // least one corner of its pixel rectangle lies in the clip. A strip is drawn whole; a Picture in revealMode
    // leaves out what revealRect hides unless revealRect spans the Machine's whole width.
    void draw(Surface& target, const CameraView& camera, const std::optional<ClipRect>& clip) const;
};

}  // namespace blixes
