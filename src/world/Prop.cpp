/*
 * Builds a Prop from its record, marks its cells Target in the grid and draws it from one of two
 * sources: a baked strip, or the bare Picture when no strip exists, as with a help note.
 */
#include "world/Prop.h"

#include <utility>

#include "world/Stamping.h"

namespace blixes {

Prop::Prop(TileGrid& grid, int column, int row, int widthCells, int heightCells)
    : x(column), y(row), farX(column + widthCells), farY(row + heightCells), width(widthCells), height(heightCells) {
    stamp(grid, CellCode::Target);
}

Prop Prop::fromRecord(TileGrid& grid, const ObjectRecord& record, Picture picture, const Surface& stagePicture) {
    Prop prop(grid, record.x1, record.y1, record.x2 - record.x1, record.y2 - record.y1);
    prop.picture = std::move(picture);
    if (record.kind == NoteKind)
        prop.note = true;
    else
        prop.buildStrip(stagePicture);
    return prop;
}

void Prop::restart(TileGrid& grid, const ObjectRecord& record) {
    Prop fresh(grid, record.x1, record.y1, record.x2 - record.x1, record.y2 - record.y1);
    fresh.note = record.kind == NoteKind;
    // The Picture and strip must be moved out before the assignment below overwrites this Prop;
    // occupant, heldItem and triggerValue fall back to their defaults.
    fresh.picture = std::move(picture);
    fresh.strip = std::move(strip);
    *this = std::move(fresh);
}

void Prop::stamp(TileGrid& grid, CellCode code) const {
    stampObjectCells(grid, x, y, width, height, code);
}

void Prop::buildStrip(const Surface& stagePicture) {
    strip.emplace(picture, x, y, stagePicture);
    picture = Picture{};
}

void Prop::draw(Surface& target, const CameraView& camera, const std::optional<ClipRect>& clip) const {
    if (!visible) return;
    int sx = x * 10 - camera.x;
    int sy = y * 10 - camera.y;
    if (cornersInRect(sx, sy, width * 10, height * 10, clip) == 0) return;
    // The clip test above used the note's own place, so a note at frame 1 whose own rectangle has
    // left the clip is not drawn at all.
    if (note && frame == 1) {
        sx = NoteScreenX;
        sy = NoteScreenY;
    }
    if (strip)
        strip->draw(target, frame, sx, sy);
    else
        drawPictureFrame(target, picture, frame, sx, sy);
}

}  // namespace blixes
