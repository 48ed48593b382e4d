#include <gtest/gtest.h>

#include "GridMaps.h"
#include "ObjectPictures.h"
#include "world/Prop.h"

namespace blixes {
namespace {

using gridtest::mapOf;
using objecttest::blankTarget;
using objecttest::changedPixels;
using objecttest::colourOf;
using objecttest::patternedStage;
using objecttest::pictureOf;
using objecttest::Untouched;
using Map = std::vector<std::string>;

ObjectRecord recordOf(int x1, int y1, int x2, int y2, int kind) {
    return ObjectRecord{"prop.thd", x1, y1, x2, y2, kind};
}

// Two frames, each one point at the Prop's top-left pixel: red in frame 0, green in frame 1.
Picture twoFrames() {
    return pictureOf({{{0, 0, objecttest::Red}}, {{0, 0, objecttest::Green}}});
}

TEST(Prop, ConstructionStampsTargetOverTheFarRowAndColumn) {
    // A Prop of width 3 at column 10 covers columns 10 to 13; of height 1 at row 1, rows 1 and 2.
    TileGrid grid(4, 16);
    const Prop prop(grid, 10, 1, 3, 1);
    EXPECT_EQ(mapOf(grid), (Map{
                               "................",
                               "..........oooo..",
                               "..........oooo..",
                               "................",
                           }));
    EXPECT_EQ(prop.x, 10);
    EXPECT_EQ(prop.y, 1);
    EXPECT_EQ(prop.farX, 13);
    EXPECT_EQ(prop.farY, 2);
    EXPECT_EQ(prop.width, 3);
    EXPECT_EQ(prop.height, 1);
    EXPECT_EQ(prop.frame, 0);
    EXPECT_FALSE(prop.armed);
    EXPECT_TRUE(prop.visible);
    EXPECT_FALSE(prop.note);
    EXPECT_FALSE(prop.read);
    EXPECT_EQ(prop.triggerValue, 0);
    EXPECT_EQ(prop.occupant, -1);
    EXPECT_EQ(prop.heldItem, nullptr);
    EXPECT_FALSE(prop.strip.has_value());
}

TEST(Prop, StampingEmptyMakesItUntouchableAndTargetRestoresIt) {
    TileGrid grid = gridtest::gridOf({"~~~~~", "~~~~~", "~~~~~"});
    const Prop prop(grid, 1, 0, 2, 1);
    const Map stamped{"~ooo~", "~ooo~", "~~~~~"};
    EXPECT_EQ(mapOf(grid), stamped);
    prop.stamp(grid, CellCode::Empty);
    EXPECT_EQ(mapOf(grid), (Map{"~...~", "~...~", "~~~~~"}));
    prop.stamp(grid, CellCode::Target);
    EXPECT_EQ(mapOf(grid), stamped);
}

TEST(Prop, FromARecordOnlyANoteKeepsItsPictureEveryOtherPropGetsAStrip) {
    struct Case {
        int kind;
        bool note;
    };
    for (const Case c : {Case{0, false}, Case{19, true}, Case{18, false}, Case{20, false}, Case{-19, false}}) {
        TileGrid grid(10, 10);
        const Surface stage = patternedStage(100, 100);
        const Prop prop = Prop::fromRecord(grid, recordOf(2, 3, 5, 4, c.kind), twoFrames(), stage);
        EXPECT_EQ(prop.note, c.note) << "kind " << c.kind;
        EXPECT_EQ(prop.strip.has_value(), !c.note) << "kind " << c.kind;
        EXPECT_EQ(prop.picture.frameCount(), c.note ? 2 : 0) << "kind " << c.kind;  // released once baked
        if (prop.strip) {
            EXPECT_EQ(prop.strip->frameCount(), 2);
        }
        // At (x1, y1) with size (x2 - x1) x (y2 - y1), stamped like any Prop.
        EXPECT_EQ(prop.width, 3);
        EXPECT_EQ(prop.height, 1);
        EXPECT_EQ(grid.cell(3, 2), CellCode::Target);
        EXPECT_EQ(grid.cell(4, 5), CellCode::Target);
        EXPECT_EQ(grid.cell(5, 5), CellCode::Empty);
        EXPECT_EQ(grid.cell(4, 6), CellCode::Empty);
    }
}

TEST(Prop, ARestartBuildsItAnewButKeepsItsPictureAndStrip) {
    TileGrid grid(12, 12);
    const Surface stage = patternedStage(120, 120);
    const ObjectRecord record = recordOf(2, 2, 4, 3, 0);
    Prop prop = Prop::fromRecord(grid, record, twoFrames(), stage);
    Item socketItem;
    // What a script leaves behind: cleared, thrown, hidden, counting, holding an item.
    prop.stamp(grid, CellCode::Empty);
    prop.frame = 1;
    prop.armed = true;
    prop.visible = false;
    prop.read = true;
    prop.triggerValue = 17;
    prop.occupant = 2;
    prop.heldItem = &socketItem;
    prop.linkedBlock = 3;
    prop.x = 7;  // a vehicle pad moved by its vehicle
    const Surface* stripFrame = &prop.strip->frame(0);

    prop.restart(grid, record);
    EXPECT_EQ(prop.x, 2);
    EXPECT_EQ(prop.farX, 4);
    EXPECT_EQ(prop.frame, 0);
    EXPECT_FALSE(prop.armed);
    EXPECT_TRUE(prop.visible);
    EXPECT_FALSE(prop.read);
    EXPECT_EQ(prop.triggerValue, 0);
    EXPECT_EQ(prop.occupant, -1);
    EXPECT_EQ(prop.heldItem, nullptr);
    EXPECT_EQ(prop.linkedBlock, 0);
    EXPECT_FALSE(prop.note);
    ASSERT_TRUE(prop.strip.has_value());
    EXPECT_EQ(&prop.strip->frame(0), stripFrame);  // the same baked frames, not new ones
    EXPECT_EQ(grid.cell(2, 2), CellCode::Target);
    EXPECT_EQ(grid.cell(3, 4), CellCode::Target);

    // A record of kind 19 makes the restarted Prop a note again.
    Prop notice = Prop::fromRecord(grid, recordOf(8, 8, 9, 9, Prop::NoteKind), twoFrames(), stage);
    notice.read = true;
    notice.restart(grid, recordOf(8, 8, 9, 9, Prop::NoteKind));
    EXPECT_TRUE(notice.note);
    EXPECT_FALSE(notice.read);
    EXPECT_EQ(notice.picture.frameCount(), 2);
}

TEST(Prop, WithAStripItDrawsTheBakedBackgroundOpaqueWithoutOneOnlyItsPoints) {
    TileGrid grid(20, 20);
    const Surface stage = patternedStage(200, 200);
    // Baked at cell (3, 4), pixel (30, 40); drawn with the Camera at (10, 20), so at screen (20, 20).
    const Prop baked = Prop::fromRecord(grid, recordOf(3, 4, 5, 6, 0), twoFrames(), stage);
    Surface target = blankTarget();
    baked.draw(target, CameraView{10, 20}, ViewRect);
    EXPECT_EQ(target.pixelAt(20, 20), colourOf(objecttest::Red));
    EXPECT_EQ(target.pixelAt(22, 21), stage.pixelAt(32, 41));  // the StagePicture behind its load position
    EXPECT_EQ(target.pixelAt(19, 20), Untouched);

    Prop plain(grid, 3, 4, 2, 2);
    plain.picture = twoFrames();
    plain.frame = 1;
    Surface pointTarget = blankTarget();
    plain.draw(pointTarget, CameraView{10, 20}, ViewRect);
    EXPECT_EQ(changedPixels(pointTarget), (std::vector<Point>{{20, 20}}));
    EXPECT_EQ(pointTarget.pixelAt(20, 20), colourOf(objecttest::Green));
}

TEST(Prop, IsDrawnWhenOneCornerOfItsRectangleLiesInTheClip) {
    // A Prop of 3 x 2 cells is 30 x 20 pixels; its point sits at its top-left pixel (sx, sy).
    struct Case {
        const char* what;
        int column, row;
        CameraView camera;
        bool visible;
        bool drawn;
    };
    const Case cases[] = {
        {"inside the view", 10, 10, {0, 0}, true, true},
        {"hidden", 10, 10, {0, 0}, false, false},
        {"only the bottom-right corner in view", 0, 0, {29, 19}, true, true},
        {"wholly left of the view", 0, 0, {31, 0}, true, false},
        {"wholly above the view", 0, 0, {0, 21}, true, false},
        {"its left edge on the view's right edge (inclusive)", 80, 10, {0, 0}, true, true},
        {"just right of the view", 81, 10, {0, 0}, true, false},
        {"just below the view", 10, 51, {0, 0}, true, false},
    };
    for (const Case& c : cases) {
        TileGrid grid(60, 90);
        Prop prop(grid, c.column, c.row, 3, 2);
        prop.picture = pictureOf({{{0, 0, objecttest::Red}, {29, 19, objecttest::Blue}}});
        prop.visible = c.visible;
        Surface target = blankTarget();
        prop.draw(target, c.camera, ViewRect);
        EXPECT_EQ(!changedPixels(target).empty(), c.drawn) << c.what;
    }
}

TEST(Prop, WithoutAClipRectangleItIsAlwaysDrawn) {
    // The StagePicture and the snapshot of the whole Stage are drawn with the Camera at (0, 0) and PictureRect;
    // with no clip at all, the corner test lets every Prop through.
    TileGrid grid(60, 90);
    Prop prop(grid, 85, 55, 1, 1);
    prop.picture = twoFrames();
    const ClipRect small{0, 0, 100, 100};
    Surface clipped = blankTarget();
    prop.draw(clipped, CameraView{}, small);
    EXPECT_TRUE(changedPixels(clipped).empty());
    Surface unclipped = blankTarget();
    prop.draw(unclipped, CameraView{}, std::nullopt);
    EXPECT_EQ(unclipped.pixelAt(850, 550), colourOf(objecttest::Red));
}

TEST(Prop, ANoteShownFullScreenIsDrawnAtTheFixedPlaceWhileItsOwnRectangleIsInView) {
    struct Case {
        const char* what;
        bool note;
        int frame;
        CameraView camera;
        bool drawn;
        Point at;
    };
    // The Prop stands at cell (40, 30), 4 x 3 cells: pixel (400, 300).
    const Case cases[] = {
        {"note at frame 0: at its own place in the Stage", true, 0, {100, 50}, true, {300, 250}},
        {"note at frame 1: at (150, 100) on the screen", true, 1, {100, 50}, true, {150, 100}},
        {"note at frame 1 whose rectangle left the view", true, 1, {441, 0}, false, {}},
        {"ordinary Prop at frame 1: at its own place", false, 1, {100, 50}, true, {300, 250}},
    };
    for (const Case& c : cases) {
        TileGrid grid(50, 50);
        Prop prop(grid, 40, 30, 4, 3);
        prop.note = c.note;
        prop.picture = twoFrames();
        prop.frame = c.frame;
        Surface target = blankTarget();
        prop.draw(target, c.camera, ViewRect);
        const std::vector<Point> changed = changedPixels(target);
        if (c.drawn)
            EXPECT_EQ(changed, (std::vector<Point>{c.at})) << c.what;
        else
            EXPECT_TRUE(changed.empty()) << c.what;
    }
}

TEST(Prop, AFrameThePictureDoesNotHaveDrawsNothing) {
    // A Stage 9 socket's frame is its item's list index + 1, which the Picture need not hold.
    TileGrid grid(20, 20);
    const Surface stage = patternedStage(200, 200);
    Prop baked = Prop::fromRecord(grid, recordOf(3, 4, 5, 6, 0), twoFrames(), stage);
    Prop plain(grid, 3, 4, 2, 2);
    plain.picture = twoFrames();
    for (int frame : {2, 12, -1}) {
        baked.frame = frame;
        plain.frame = frame;
        Surface target = blankTarget();
        baked.draw(target, CameraView{}, ViewRect);
        plain.draw(target, CameraView{}, ViewRect);
        EXPECT_TRUE(changedPixels(target).empty()) << "frame " << frame;
    }
}

}  // namespace
}  // namespace blixes
