/*
 * Writes files into one temporary folder and reads them back, to check the PNG sheet writer and
 * reader and the JSON inspector. A Picture goes through writeThdSheet and readThdSheet and has to
 * come back equal, while files that cannot be read have to throw. The inspector test gets its game
 * files from ResWriter. The tests share the folder, so each uses file names of its own.
 */
#include <cairo.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "../../support/TempFolder.h"
#include "data/BorderFrames.h"
#include "data/EntityDefinition.h"
#include "inspect/Inspect.h"
#include "resources/ResWriter.h"
#include "thd/ThdSheet.h"

namespace blixes {
namespace {

std::filesystem::path scratch(const char* name) {
    // The static folder is created at the first call and lives until the process ends, so a file
    // written through one call can be read through the next.
    static test::TempFolder folder("thd-sheet");
    return folder.path(name);
}

// Frames with negative points, an empty frame and black points survive the trip through a sheet.
TEST(ThdSheet, RoundTripsFramesOriginsAndBlackPoints) {
    Picture p;
    p.frames = {PictureFrame{{{-3, -2, 0x000000}, {4, -2, 0x123456}, {0, 0, 0xffffff}, {-3, 5, 0x0000ff}}},
                PictureFrame{}, PictureFrame{{{7, 9, 0x00ff00}}}};
    writeThdSheet(p, scratch("sheet.png"));
    Picture back = readThdSheet(scratch("sheet.png"));
    // A wrong count has to stop the test here, because the lines below index frames 0 to 2.
    ASSERT_EQ(back.frameCount(), 3);
    EXPECT_EQ(back.frames[0].points, p.frames[0].points);  // stored row by row already
    EXPECT_TRUE(back.frames[1].points.empty());
    EXPECT_EQ(back.frames[2].points, p.frames[2].points);
}

TEST(ThdSheet, RefusesAPngWithoutRulers) {
    Picture p;
    p.frames = {PictureFrame{{{0, 0, 0xff}}}};
    writeThdSheet(p, scratch("plain.png"));
    // A PNG that is not a sheet: cairo's own output of an empty surface.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 20, 20);
    cairo_surface_write_to_png(s, scratch("notasheet.png").c_str());
    cairo_surface_destroy(s);
    EXPECT_THROW(readThdSheet(scratch("notasheet.png")), std::runtime_error);
    EXPECT_THROW(readThdSheet(scratch("missing.png")), std::runtime_error);
}

TEST(Inspect, DescribesTheGamesFilesAndRefusesOthers) {
    ResWriter res(scratch("res"));
    EntityDefinition ety{{"walk.thd", "idle.thd"}, {}};
    res.write("a.ety", writeEty(ety));
    Picture p;
    p.frames = {PictureFrame{{{-1, 2, 5}}}};
    res.writePicture("b.thd", p);
    auto etyJson = inspectFile(scratch("res") / "a.ety", false);
    EXPECT_EQ(etyJson["animations"][1], "idle.thd");
    auto thdJson = inspectFile(scratch("res") / "b.thd", true);
    EXPECT_EQ(thdJson["frameCount"], 1);
    // The leftmost point has x = -1, so the origin lies 1 pixel to the right of the frame's left
    // edge.
    EXPECT_EQ(thdJson["frameSize"]["originX"], 1);
    // Index 1 is the point's y as it was written, 2, not shifted by the origin.
    EXPECT_EQ(thdJson["frames"][0]["points"][0][1], 2);
    res.writeText("bad.ety", "\x05");
    EXPECT_THROW(inspectFile(scratch("res") / "bad.ety", false), std::runtime_error);
    EXPECT_THROW(inspectFile(scratch("res") / "unknown.xyz", false), std::runtime_error);
}

}  // namespace
}  // namespace blixes
