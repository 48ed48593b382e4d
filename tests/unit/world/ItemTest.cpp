/*
 * Checks where an Item lands on the screen and which frame it shows, and how Item and Marker take
 * over the corners of their records. Items are mostly built from a record in cells and a
 * three-colour picture, then drawn on a blank Surface, where the changed pixels give the position
 * and the colour gives the frame. One cell is 10 pixels.
 */
#include <gtest/gtest.h>

#include "ObjectPictures.h"
#include "world/Item.h"
#include "world/Marker.h"

namespace blixes {
namespace {

using objecttest::blankTarget;
using objecttest::changedPixels;
using objecttest::colourOf;
using objecttest::pictureOf;

// Three frames: red, green and the icon, blue; each one point at the Item's top-left pixel.
Picture threeFrames() {
    return pictureOf({{{0, 0, objecttest::Red}}, {{0, 0, objecttest::Green}}, {{0, 0, objecttest::Blue}}});
}

TEST(Item, FromARecordItLiesAtItsFirstCornerWithTheSizeBetweenTheCorners) {
    const Item item = Item::fromRecord(ItemRecord{"key.thd", 30, 12, 32, 15}, 4, threeFrames());
    EXPECT_EQ(item.x, 30);
    EXPECT_EQ(item.y, 12);
    // The far corner is not counted in: width is 32 - 30 = 2 and height 15 - 12 = 3.
    EXPECT_EQ(item.width, 2);
    EXPECT_EQ(item.height, 3);
    EXPECT_EQ(item.index, 4);
    EXPECT_EQ(item.frame, 0);
    EXPECT_EQ(item.spare, 0);
    EXPECT_EQ(item.state, 0);
    EXPECT_EQ(item.holder, -1);
    EXPECT_TRUE(item.visible);
    EXPECT_EQ(item.riseCounter, 0);
    EXPECT_FALSE(item.edible);
    EXPECT_EQ(item.picture.frameCount(), 3);
}

TEST(Item, IsDrawnOnlyWhenItLiesStrictlyInsideTheView) {
    struct Case {
        const char* what;
        int x, y;  // cells; the Item is 2 x 2
        CameraView camera;
        bool visible;
        bool drawn;
    };
    // Screen x is cell x 10 - Camera x, and the sides must lie strictly between the view's bounds:
    // 30 x 10 - 300 = 0 is refused, while a Camera at 299 gives 1 and the Item is drawn. On the
    // right 77 x 10 + 20 = 790 passes and 78 x 10 + 20 = 800 does not; at the bottom 48 x 10 + 20
    // = 500 fails too.
    const Case cases[] = {
        {"inside", 10, 10, {0, 0}, true, true},
        {"hidden", 10, 10, {0, 0}, false, false},
        {"touching the left edge (screen x 0)", 0, 10, {0, 0}, true, false},
        {"touching the left edge through the Camera", 30, 10, {300, 0}, true, false},
        {"one pixel in from the left edge", 30, 10, {299, 0}, true, true},
        {"touching the top edge", 10, 0, {0, 0}, true, false},
        {"its far side at x 790", 77, 10, {0, 0}, true, true},
        {"its far side at x 800", 78, 10, {0, 0}, true, false},
        {"its far side at y 500", 10, 48, {0, 0}, true, false},
    };
    for (const Case& c : cases) {
        Item item = Item::fromRecord(ItemRecord{"key.thd", c.x, c.y, c.x + 2, c.y + 2}, 0, threeFrames());
        item.visible = c.visible;
        // Frame 1 is neither the first nor the last, so green proves that draw takes the current
        // frame.
        item.frame = 1;
        Surface target = blankTarget();
        item.draw(target, c.camera);
        const std::vector<Point> changed = changedPixels(target);
        if (c.drawn) {
            const Point at{c.x * 10 - c.camera.x, c.y * 10 - c.camera.y};
            EXPECT_EQ(changed, (std::vector<Point>{at})) << c.what;
            EXPECT_EQ(target.pixelAt(at.x, at.y), colourOf(objecttest::Green)) << c.what;
        } else {
            EXPECT_TRUE(changed.empty()) << c.what;
        }
    }
}

TEST(Item, AtItsStagePositionItIsDrawnWithoutTheViewTest) {
    // The snapshot of the whole Stage: every visible Item at (x x 10, y x 10), also where the view would refuse it.
    struct Case {
        int x, y;
        bool visible;
        bool drawn;
    };
    // (0, 0) touches two edges and (950, 650) lies beyond the right and bottom bounds, so draw
    // would refuse both; the last case shows that visible still counts.
    for (const Case c : {Case{0, 0, true, true}, Case{95, 65, true, true}, Case{95, 65, false, false}}) {
        Item item = Item::fromRecord(ItemRecord{"key.thd", c.x, c.y, c.x + 2, c.y + 2}, 0, threeFrames());
        item.visible = c.visible;
        Surface target = blankTarget();
        item.drawAtStagePosition(target);
        const std::vector<Point> want = c.drawn ? std::vector<Point>{{c.x * 10, c.y * 10}} : std::vector<Point>{};
        EXPECT_EQ(changedPixels(target), want) << c.x << "," << c.y;
    }
}

TEST(Item, ItsSlotIconIsItsLastFrameExceptForTheFirstFourItemsOfStage13) {
    struct Case {
        int stageNumber;
        int index;
        int frameCount;
        int want;
    };
    const Case cases[] = {
        {1, 0, 3, 2},                  // the last frame, not the current one
        {12, 3, 3, 2}, {13, 0, 3, 1},  // Stage 13 shows what the item has become: its current frame
        {13, 3, 3, 1}, {13, 4, 3, 2}, {13, 9, 1, 0}, {5, 2, 0, -1},  // no frames: nothing to draw
    };
    for (const Case& c : cases) {
        Item item;
        item.index = c.index;
        // With three frames the current one (1) and the last one (2) differ, so the wanted number
        // tells which rule was used.
        item.frame = 1;
        for (int f = 0; f < c.frameCount; ++f)
            item.picture.frames.push_back(threeFrames().frames[static_cast<std::size_t>(f)]);
        EXPECT_EQ(item.iconFrame(c.stageNumber), c.want) << "Stage " << c.stageNumber << " index " << c.index;
    }
    // Index 3 is still among the first four and the frame is 0, so the same Item gives blue (last
    // frame) for Stage 1 and red (current frame) for Stage 13.
    Item item = Item::fromRecord(ItemRecord{"key.thd", 0, 0, 1, 1}, 3, threeFrames());
    Surface target = blankTarget();
    item.visible = false;  // an Item in a slot has left the Stage; its slot still shows it
    item.drawIcon(target, 303, 7, 1);
    EXPECT_EQ(target.pixelAt(303, 7), colourOf(objecttest::Blue));
    item.drawIcon(target, 400, 7, 13);
    EXPECT_EQ(target.pixelAt(400, 7), colourOf(objecttest::Red));
    // Without a frame iconFrame gives -1, and drawIcon then leaves the target untouched.
    Item empty;
    Surface untouched = blankTarget();
    empty.drawIcon(untouched, 303, 7, 1);
    EXPECT_TRUE(changedPixels(untouched).empty());
}

TEST(Marker, KeepsTheFourValuesOfItsRecordAndFrameZero) {
    // Unlike an Item, a Marker keeps its second corner as it is instead of a size, and a negative
    // coordinate is not clamped.
    const Marker marker = Marker::fromRecord(MarkerRecord{-3, 4, 70, 81});
    EXPECT_EQ(marker.frame, 0);
    EXPECT_EQ(marker.x, -3);
    EXPECT_EQ(marker.y, 4);
    EXPECT_EQ(marker.x2, 70);
    EXPECT_EQ(marker.y2, 81);
}

}  // namespace
}  // namespace blixes
