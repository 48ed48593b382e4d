#include <gtest/gtest.h>

#include <string>

#include "resources/stages/StageBackground.h"
#include "resources/stages/StageSource.h"

namespace blixes {
namespace {

// A Stage of the smallest size, Solid from floorRow down and, when roofRows > 0, Solid in its top rows too.
std::string mapWith(int floorRow, int roofRows) {
    std::string map;
    for (int row = 0; row < MinStageRows; ++row)
        map += std::string(MinStageCols, row >= floorRow || row < roofRows ? '#' : '.') + "\n";
    return map;
}

const char* const Objects = R"({
  "exit": { "rect": [60, 33, 69, 44], "picture": "exit.thd", "style": "exitDoor" },
  "characters": { "Little Blix": [10, 37], "Mr Blix": [20, 35], "Zureva": [30, 36] }
})";

bool grassGreen(std::uint32_t rgb) {
    const int r = (rgb >> 16) & 0xff, g = (rgb >> 8) & 0xff, b = rgb & 0xff;
    return g > r + 40 && g > b + 40;
}

// Pixels of grass in the picture's rows first .. last.
int grassPixels(const BackgroundFile& picture, int first, int last) {
    int n = 0;
    for (int y = first; y <= last; ++y)
        for (int x = 0; x < picture.width; ++x)
            n += grassGreen(picture.pixelAt(x, y));
    return n;
}

// Grass grows where the sky meets the stone, but a Stage's top row has nothing above it: rock that reaches the
// picture's top edge is the ceiling of a cave, not a meadow.
TEST(StageBackground, GrassGrowsOnOpenGroundButNotAlongThePicturesTopEdge) {
    const BackgroundFile open =
        paintStageBackground(parseStageSource(mapWith(45, 0), Objects, "content/stages/Stage06", 6));
    EXPECT_GT(grassPixels(open, 450, 455), MinStageCols * 10 / 2) << "the meadow's floor is grassed";

    const BackgroundFile roofed =
        paintStageBackground(parseStageSource(mapWith(45, 3), Objects, "content/stages/Stage06", 6));
    EXPECT_EQ(grassPixels(roofed, 0, 8), 0) << "no grass along the top edge";
}

}  // namespace
}  // namespace blixes
