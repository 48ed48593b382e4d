#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../../support/StylePictures.h"
#include "data/Picture.h"
#include "resources/stages/pictures/StagePaintings.h"

namespace blixes {
namespace {

using test::paintStyle;

// Every Sky Garden style draws the frames it promises, each one within the object's extent, and an animation's
// frames each differ from the one before (a frame that ignored its number would show a still picture).
TEST(Stage12Paintings, EveryStyleDrawsItsFramesWithinTheObject) {
    ASSERT_FALSE(stage12Paintings().empty());
    for (const StylePainting& p : stage12Paintings()) {
        const std::string name = p.style.name;
        EXPECT_EQ(name.rfind("garden", 0), 0u) << name << " keeps to the Stage's prefix";
        // The ram is drawn at its real extent, whose height its frames count down; the others at a middling size.
        const bool ram = name == "gardenPiston";
        const int w = ram ? 20 : 60, h = ram ? 120 : 60;
        const Picture picture = paintStyle(p.style.name, w, h);
        ASSERT_EQ(picture.frameCount(), p.style.frames) << name;
        const bool item = p.style.list == StageList::Items;
        for (int f = 0; f < picture.frameCount(); ++f) {
            const PictureFrame& frame = picture.frames[static_cast<std::size_t>(f)];
            EXPECT_FALSE(frame.points.empty()) << name << " frame " << f;
            // An item's last frame is its icon in the item slots, at most 40 x 40 pixels.
            const bool icon = item && f == picture.frameCount() - 1;
            const int maxX = icon ? 40 : w, maxY = icon ? 40 : h;
            for (const PicturePoint& pt : frame.points) {
                ASSERT_TRUE(pt.x >= 0 && pt.x < maxX && pt.y >= 0 && pt.y < maxY)
                    << name << " frame " << f << " has a point at (" << pt.x << ", " << pt.y << ")";
            }
            if (f > 0 && !item) {
                EXPECT_NE(frame, picture.frames[static_cast<std::size_t>(f - 1)]) << name << " frame " << f;
            }
        }
    }
}

// A ram's frame k reaches down as far as the Wall it stamps, 120 - 10k pixels, and its teeth show at that foot.
TEST(Stage12Paintings, TheRamReachesAsFarAsItsWall) {
    const Picture ram = paintStyle("gardenPiston", 20, 120);
    ASSERT_EQ(ram.frameCount(), 11);
    for (int k = 0; k <= 10; ++k) {
        const PictureFrame& frame = ram.frames[static_cast<std::size_t>(k)];
        int lowest = -1;
        for (const PicturePoint& p : frame.points) lowest = std::max<int>(lowest, p.y);
        const int reach = 120 - 10 * k;
        EXPECT_GE(lowest, reach - 3) << "frame " << k;
        EXPECT_LT(lowest, reach) << "frame " << k;
    }
}

}  // namespace
}  // namespace blixes
