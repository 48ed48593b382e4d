#pragma once

#include "data/Picture.h"
#include "data/StageFile.h"
#include "platform/Surface.h"
#include "world/CameraView.h"

namespace blixes {

// An item lying in the Stage that a Character picks up, carries in an item slot, hands over, eats or puts into a
// socket Prop. The Stage owns every Item and releases it with the Stage, also while a Character or a socket holds
// it; the Item's `index` is its identity for the sockets and scripts.
struct Item {
    int x = 0;  // top-left cell
    int y = 0;
    int width = 0;  // size in cells
    int height = 0;
    int frame = 0;
    int spare = 0;
    int index = 0;    // its place in the Item list when the Stage was loaded
    int state = 0;    // 0 lying; 1 to 2 while the collected item rises
    int holder = -1;  // Party index of the Character holding it when the game was saved, -1 none
    bool visible = true;
    int riseCounter = 0;  // 0..7 during the rise
    int storedY = 0;      // y before the rise
    Picture picture;      // its last frame is the item's icon in the InterfaceBar
    bool edible = false;

    // The Item of the Stage file's record, lying where the record puts it: (x1, y1), (x2 - x1) x (y2 - y1) cells.
    static Item fromRecord(const ItemRecord& record, int index, Picture picture);

    // Draws `frame` at the Item's screen position, only when the Item lies wholly and strictly inside the view. A
    // hidden Item draws nothing.
    void draw(Surface& target, const CameraView& camera) const;
    // Draws `frame` at the Item's place in the StagePicture, (x x 10, y x 10), without the view test: the snapshot
    // of the whole Stage. A hidden Item draws nothing.
    void drawAtStagePosition(Surface& target) const;

    // The frame that shows the Item in an InterfaceBar item slot: its last frame, except where the Stage shows
    // the item's state in the slot (see the table in Item.cpp). -1 for a Picture without frames.
    int iconFrame(int stageNumber) const;
    // Draws the icon at (x, y) in the target.
    void drawIcon(Surface& target, int x, int y, int stageNumber) const;
};

}  // namespace blixes
