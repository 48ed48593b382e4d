#pragma once

#include <optional>

#include "data/Picture.h"
#include "data/StageFile.h"
#include "drawing/Blitter.h"
#include "drawing/SpriteStrip.h"
#include "platform/Surface.h"
#include "world/CameraView.h"
#include "world/Item.h"
#include "world/TileGrid.h"

namespace blixes {

// A switch, lever, button, socket, pad, vehicle or help note. It writes Target over its cells so that Zureva's
// thrown stick and the Characters can trigger it; the Stage's script gives it its meaning.
struct Prop {
    // The stage-file kind of a help note.
    static constexpr int NoteKind = 19;
    // Where a note shown full-screen (frame 1) is drawn on the screen.
    static constexpr int NoteScreenX = 150;
    static constexpr int NoteScreenY = 100;

    int linkedBlock = 0;  // the Block a door script works on (set by scripts)
    int holdTime = 0;     // the trigger value after which a closing door closes again (set by scripts)
    int linkedMover = 0;  // the Mover a lift script works on (set by scripts)
    int frame = 0;
    int x = 0;  // cell rectangle: top-left, and x + width, y + height
    int y = 0;
    int farX = 0;
    int farY = 0;
    int width = 0;  // size in cells
    int height = 0;
    bool armed = false;
    bool visible = true;       // a hidden Prop is neither drawn nor triggered
    bool note = false;         // a help note (stage-file kind 19)
    bool read = false;         // the note has been shown once
    int triggerValue = 0;      // counted by the Prop's script: 0 idle, 1 when triggered, -1 finished
    int occupant = -1;         // Party index of the Character inside a vehicle Prop, -1 none
    Item* heldItem = nullptr;  // the Item lying in a socket Prop; the Stage owns it
    Picture picture;           // released once the strip is built
    std::optional<BackdropStrip> strip;

    Prop() = default;
    // A Prop at cell (column, row) of widthCells x heightCells, stamped Target.
    Prop(TileGrid& grid, int column, int row, int widthCells, int heightCells);

    // The Prop of a stage-file record, as the loader builds it: at (x1, y1) with size (x2 - x1) x (y2 - y1),
    // stamped Target; a record of NoteKind is a note and keeps its Picture, any other gets its BackdropStrip
    // against the StagePicture.
    static Prop fromRecord(TileGrid& grid, const ObjectRecord& record, Picture picture, const Surface& stagePicture);
    // A restart: the construction again from the record, over the existing Prop, which keeps its Picture and
    // strip. Every field takes its construction value; a record of NoteKind makes the Prop a note.
    void restart(TileGrid& grid, const ObjectRecord& record);

    // Writes code over rows y .. y + height and columns x .. x + width, the far row and column included: Target to
    // make the Prop touchable, Empty to make it untouchable.
    void stamp(TileGrid& grid, CellCode code) const;
    // Bakes the Picture over the StagePicture at the Prop's cell and releases the Picture.
    void buildStrip(const Surface& stagePicture);

    // Draws `frame` through the Camera when visible and at least one corner of its rectangle lies in the clip. A
    // note at frame 1 is drawn at (NoteScreenX, NoteScreenY) on the screen instead of its own place.
    void draw(Surface& target, const CameraView& camera, const std::optional<ClipRect>& clip) const;
};

}  // namespace blixes
