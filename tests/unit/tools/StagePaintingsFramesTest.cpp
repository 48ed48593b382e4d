// Every demo Stage's own picture styles draw the frames they promise, within the object.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../support/StylePictures.h"
#include "data/Picture.h"
#include "resources/stages/pictures/StagePaintings.h"

namespace blixes {
namespace {

using test::paintStyle;

// A style drawn at a size of its own (its real extent) rather than the middling 60 x 60, or allowed to hang some
// pixels below its extent.
struct StyleSize {
    const char* name;
    int width;
    int height;
    int below = 0;
};

struct StageStyles {
    const char* stage;
    const std::vector<StylePainting>& (*paintings)();
    const char* prefix;
    std::vector<StyleSize> sizes;
};

// Each style draws the frames it promises, each one within the object's extent (an item's last frame, its icon in
// the item slots, within 40 x 40 pixels), keeps to its Stage's prefix, and an animation's frames each differ from
// the one before (a frame that ignored its number would show a still picture).
TEST(StagePaintings, EveryStyleDrawsItsFramesWithinTheObject) {
    const StageStyles stages[] = {
        // The keypad's eleven keys need its real width.
        {"Stage 5", stage5Paintings, "mine", {{"mineKeypad", 330, 60}}},
        // A press is drawn at its real size.
        {"Stage 10", stage10Paintings, "foundry", {{"foundryPiston", 20, 120}}},
        // The drawbridge may hang its chains below its deck, as the house bridge does.
        {"Stage 11", stage11Paintings, "fortress", {{"fortressBridge", 60, 60, 6}}},
        // The ram is drawn at its real extent, whose height its frames count down.
        {"Stage 12", stage12Paintings, "garden", {{"gardenPiston", 20, 120}}},
    };
    for (const StageStyles& stage : stages) {
        SCOPED_TRACE(stage.stage);
        ASSERT_FALSE(stage.paintings().empty());
        for (const StylePainting& p : stage.paintings()) {
            const std::string name = p.style.name;
            EXPECT_EQ(name.rfind(stage.prefix, 0), 0u) << name << " keeps to the Stage's prefix";
            StyleSize size{p.style.name, 60, 60};
            for (const StyleSize& own : stage.sizes)
                if (name == own.name) size = own;
            const Picture picture = paintStyle(p.style.name, size.width, size.height);
            ASSERT_EQ(picture.frameCount(), p.style.frames) << name;
            const bool item = p.style.list == StageList::Items;
            for (int f = 0; f < picture.frameCount(); ++f) {
                const PictureFrame& frame = picture.frames[static_cast<std::size_t>(f)];
                EXPECT_FALSE(frame.points.empty()) << name << " frame " << f;
                const bool icon = item && f == picture.frameCount() - 1;
                const int maxX = icon ? 40 : size.width, maxY = icon ? 40 : size.height + size.below;
                for (const PicturePoint& pt : frame.points) {
                    ASSERT_TRUE(pt.x >= 0 && pt.x < maxX && pt.y >= 0 && pt.y < maxY)
                        << name << " frame " << f << " has a point at (" << pt.x << ", " << pt.y << ")";
                }
                if (f > 0 && !item)
                    EXPECT_NE(frame, picture.frames[static_cast<std::size_t>(f - 1)]) << name << " frame " << f;
            }
        }
    }
}

}  // namespace
}  // namespace blixes
