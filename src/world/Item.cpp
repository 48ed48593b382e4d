#include "world/Item.h"

#include <utility>

#include "drawing/Blitter.h"

namespace blixes {

namespace {

// Stages whose item slots show some Items with their current frame instead of the icon: in Stage 13 the Items
// of index 0 to 3 change their picture as the Stage goes on, and the slot shows what they have become.
struct CurrentFrameIcons {
    int stageNumber;
    int highestIndex;
};
constexpr CurrentFrameIcons CurrentFrameIconStages[] = {
    {13, 3},
};

}  // namespace

Item Item::fromRecord(const ItemRecord& record, int index, Picture picture) {
    Item item;
    item.x = record.x1;
    item.y = record.y1;
    item.width = record.x2 - record.x1;
    item.height = record.y2 - record.y1;
    item.index = index;
    item.picture = std::move(picture);
    return item;
}

void Item::draw(Surface& target, const CameraView& camera) const {
    if (!visible) return;
    drawPictureFrameIfInView(target, picture, frame, x, y, width, height, camera.x, camera.y);
}

void Item::drawAtStagePosition(Surface& target) const {
    if (!visible) return;
    drawPictureFrame(target, picture, frame, x * 10, y * 10);
}

int Item::iconFrame(int stageNumber) const {
    for (const CurrentFrameIcons& rule : CurrentFrameIconStages)
        if (rule.stageNumber == stageNumber && index <= rule.highestIndex) return frame;
    return picture.frameCount() - 1;
}

void Item::drawIcon(Surface& target, int x, int y, int stageNumber) const {
    drawPictureFrame(target, picture, iconFrame(stageNumber), x, y);
}

}  // namespace blixes
