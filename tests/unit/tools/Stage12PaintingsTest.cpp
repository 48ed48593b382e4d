#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../../support/StylePictures.h"
#include "data/Picture.h"
#include "resources/stages/pictures/StagePaintings.h"

namespace blixes {
namespace {

using test::paintStyle;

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
