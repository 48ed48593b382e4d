/*
 * Checks that resource files are written only under their root folder, and that one small cairo
 * drawing converts both to sparse picture points and to a full bitmap.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../../support/TempFolder.h"
#include "resources/ResWriter.h"
#include "resources/art/Canvas.h"

namespace blixes {
namespace {

TEST(ResWriter, WritesOnlyInsideTheRoot) {
    test::TempFolder folder("reswriter");
    auto root = folder.path("res");
    ResWriter writer(root);
    writer.writeText("menu/a.txt", "hello");
    // A ".." is accepted while the path still ends inside the root: this one comes to b.txt.
    writer.writeText("menu/../b.txt", "inside after all");
    EXPECT_TRUE(std::filesystem::exists(root / "menu/a.txt"));
    EXPECT_TRUE(std::filesystem::exists(root / "b.txt"));
    for (const char* bad : {"../escape.txt", "menu/../../escape.txt", "/tmp/escape.txt", ""})
        EXPECT_THROW(writer.writeText(bad, "x"), std::runtime_error) << bad;
    // The throw alone would not prove that nothing was written first; both climbing paths lead
    // here.
    EXPECT_FALSE(std::filesystem::exists(root.parent_path() / "escape.txt"));
}

TEST(Canvas, OpaquePixelsBecomePointsRowByRowAndTheRestStaysAbsent) {
    art::Canvas canvas(6, 4);
    cairo_set_antialias(canvas.cr(), CAIRO_ANTIALIAS_NONE);
    cairo_set_source_rgb(canvas.cr(), 1, 0, 0);
    cairo_rectangle(canvas.cr(), 2, 1, 2, 2);
    cairo_fill(canvas.cr());
    cairo_set_source_rgba(canvas.cr(), 0, 0, 1, 0.3);  // faint: transparent
    cairo_rectangle(canvas.cr(), 0, 0, 1, 1);
    cairo_fill(canvas.cr());
    // The arguments are subtracted from canvas positions: the square's pixels (2, 1) and (3, 2)
    // become (0, 1) and (1, 2).
    PictureFrame frame = canvas.toFrame(2, 0);
    ASSERT_EQ(frame.points.size(), 4u);
    EXPECT_EQ(frame.points[0], (PicturePoint{0, 1, 0x0000ff}));  // red is the low byte
    EXPECT_EQ(frame.points[3], (PicturePoint{1, 2, 0x0000ff}));
    Bitmap bitmap = canvas.toBitmap(0x102030);
    // Unlike the points, the bitmap keeps canvas positions and holds red in the high byte.
    EXPECT_EQ(bitmap.pixelAt(2, 1), 0xff0000u);
    EXPECT_EQ(bitmap.pixelAt(5, 3), 0x102030u);
}

}  // namespace
}  // namespace blixes
