/*
 * Builds a Block from its stage-file record, stamps its cells into the TileGrid, bakes its Picture
 * into a strip and draws its current frame.
 */
#include "world/Block.h"

#include <utility>

#include "world/Stamping.h"

namespace blixes {

Block::Block(TileGrid& grid, int column, int row, int widthCells, int heightCells)
    : x(column), y(row), pixelX(column * 10), pixelY(row * 10), width(widthCells), height(heightCells) {
    stamp(grid, CellCode::Wall);
}

Block Block::fromRecord(TileGrid& grid, const ObjectRecord& record, Picture picture, const Surface& stagePicture) {
    // x1 = 4 and x2 = 7 give width 3, drawn 30 pixels wide, while the stamp covers the four
    // columns 4..7.
    Block block(grid, record.x1, record.y1, record.x2 - record.x1, record.y2 - record.y1);
    block.picture = std::move(picture);
    block.buildStrip(stagePicture);
    return block;
}

void Block::restart(TileGrid& grid, const ObjectRecord& record) {
    Block fresh(grid, record.x1, record.y1, record.x2 - record.x1, record.y2 - record.y1);
    // Picture and strip move over before the assignment, which would otherwise replace them with
    // empty ones; frame returns to 0 and link to -1.
    fresh.picture = std::move(picture);
    fresh.strip = std::move(strip);
    *this = std::move(fresh);
}

void Block::stamp(TileGrid& grid, CellCode code) const {
    stampObjectCells(grid, x, y, width, height, code);
}

void Block::buildStrip(const Surface& stagePicture) {
    strip.emplace(picture, x, y, stagePicture);
    picture = Picture{};
}

void Block::draw(Surface& target, const CameraView& camera, const std::optional<ClipRect>& clip) const {
    if (frame == Removed) return;
    const int sx = x * 10 - camera.x;
    const int sy = y * 10 - camera.y;
    if (cornersInRect(sx, sy, width * 10, height * 10, clip) == 0) return;
    if (strip)
        strip->draw(target, frame, sx, sy);
    else
        drawPictureFrame(target, picture, frame, sx, sy);
}

}  // namespace blixes
