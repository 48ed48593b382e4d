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

// A door or wall piece. It writes Wall over its cells; a script opens it by stepping its frame and finally
// removing it (frame Removed, cells Empty), and a closing door runs the other way.
struct Block {
    // The frame of a removed Block, which is not drawn.
    static constexpr int Removed = 99;

    int frame = 0;  // 0 closed
    int x = 0;      // top-left cell
    int y = 0;
    int pixelX = 0;  // x x 10 and y x 10
    int pixelY = 0;
    int link = -1;  // not used by the Block itself
    int width = 0;  // size in cells; the door scripts change the height
    int height = 0;
    Picture picture;  // released once the strip is built
    std::optional<BackdropStrip> strip;

    Block() = default;
    // A closed Block at cell (column, row) of widthCells x heightCells, stamped Wall.
    Block(TileGrid& grid, int column, int row, int widthCells, int heightCells);

    // The Block of a stage-file record, as the loader builds it: at (x1, y1) with size (x2 - x1) x (y2 - y1),
    // stamped Wall, with its BackdropStrip against the StagePicture.
    static Block fromRecord(TileGrid& grid, const ObjectRecord& record, Picture picture, const Surface& stagePicture);
    // A restart: the construction again from the record, over the existing Block, which keeps its Picture and
    // strip.
    void restart(TileGrid& grid, const ObjectRecord& record);

    // (x, y, x + width, y + height): the cells the Block covers, far row and column included.
    CellBounds rect() const { return CellBounds{x, y, x + width, y + height}; }
    // Writes code over rows y .. y + height and columns x .. x + width, the far row and column included: Wall while
    // closed, Empty when open.
    void stamp(TileGrid& grid, CellCode code) const;
    // Bakes the Picture over the StagePicture at the Block's cell and releases the Picture.
    void buildStrip(const Surface& stagePicture);

    // Draws `frame` through the Camera unless removed, when at least one corner of its rectangle lies in the clip.
    void draw(Surface& target, const CameraView& camera, const std::optional<ClipRect>& clip) const;
};

}  // namespace blixes
