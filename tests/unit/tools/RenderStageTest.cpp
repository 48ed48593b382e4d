#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "../../support/TempFolder.h"
#include "render/RenderStage.h"
#include "resources/ResWriter.h"
#include "resources/stages/StageBuilder.h"

namespace blixes {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

struct Rgb8 {
    int r, g, b;
};
Rgb8 at(const Surface& s, int x, int y) {
    Pixel p = s.pixelAt(x, y).pixel();
    return {static_cast<int>(p >> 16), static_cast<int>((p >> 8) & 0xff), static_cast<int>(p & 0xff)};
}

// Stage 1 rendered from a res/ folder that holds only its own files: the Characters and Enemies are left out,
// the objects are drawn, and the overlays colour the cells.
TEST(RenderStage, DrawsTheStageWithItsObjectsAndTheGrid) {
    test::TempFolder folder("render-stage");
    const BuiltStage built = buildStage(readStageSource(fs::path(BLIXES_SOURCE_DIR) / "content/stages/Stage01", 1));
    writeBuiltStage(built, ResWriter(folder.path("res")));

    RenderStageOptions options;
    options.res = folder.path("res");
    options.stage = 1;
    const Surface plain = renderStage(options);
    ASSERT_EQ(plain.width(), built.background.width);
    ASSERT_EQ(plain.height(), built.background.height);
    // The exit's glowing arch covers the cave wall at its centre.
    const int ex = (built.stage.exit.left + built.stage.exit.right + 1) * 5;
    const int ey = (built.stage.exit.top + built.stage.exit.bottom + 1) * 5;
    EXPECT_NE(plain.pixelAt(ex, ey).pixel(), built.background.pixelAt(ex, ey));

    options.grid = true;
    const Surface grid = renderStage(options);
    // The spikes at the bottom of the tunnel's pit are Deadly, drawn strongly red.
    const Rgb8 deadly = at(grid, 955, 475);
    EXPECT_GT(deadly.r, 170);
    EXPECT_LT(deadly.g, 90);
    options.indices = true;
    const Surface labelled = renderStage(options);
    int changed = 0;
    for (int y = 0; y < labelled.height(); y += 3) {
        for (int x = 0; x < labelled.width(); x += 3)
            changed += labelled.pixelAt(x, y) != grid.pixelAt(x, y);
    }
    EXPECT_GT(changed, 100);
}

TEST(RenderStage, AStageThatIsNotThereIsRefusedWithItsPath) {
    test::TempFolder folder("render-missing");
    RenderStageOptions options;
    options.res = folder.path("res");
    options.stage = 7;
    try {
        renderStage(options);
        FAIL() << "nothing to render, and no refusal";
    } catch (const std::runtime_error& e) {
        EXPECT_THAT(e.what(), HasSubstr("Stage07.vnt"));
    }
}

}  // namespace
}  // namespace blixes
