#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "data/Picture.h"
#include "resources/stages/pictures/StagePaintings.h"

namespace blixes {
namespace {

using Cells = std::set<std::pair<int, int>>;

Picture paint(const std::string& style, int width, int height, nlohmann::json options = nlohmann::json::object()) {
    const StylePainting* painting = findStagePainting(style);
    if (painting == nullptr) return {};
    PictureOrder order;
    order.name = style + ".thd";
    order.style = style;
    order.width = width;
    order.height = height;
    order.options = std::move(options);
    return painting->draw(order);
}

Cells cellsOf(const PictureFrame& frame) {
    Cells cells;
    for (const PicturePoint& p : frame.points)
        cells.insert({p.x, p.y});
    return cells;
}

// Every style of the tower draws the frames it declares, inside the object's extent; an item's last frame is its
// HUD icon, which must fit the 40 x 40 slot.
TEST(Stage3Paintings, EachStyleDrawsItsFramesInsideItsExtent) {
    ASSERT_FALSE(stage3Paintings().empty());
    for (const StylePainting& p : stage3Paintings()) {
        const std::string name = p.style.name;
        EXPECT_EQ(name.rfind("tower", 0), 0u) << name;
        const int w = 60, h = 80;
        const Picture picture = paint(name, w, h);
        ASSERT_EQ(static_cast<int>(picture.frames.size()), p.style.frames) << name;
        for (std::size_t f = 0; f < picture.frames.size(); ++f) {
            const bool icon = p.style.list == StageList::Items && f + 1 == picture.frames.size();
            const int fw = icon ? 40 : w, fh = icon ? 40 : h;
            EXPECT_FALSE(picture.frames[f].points.empty()) << name << " frame " << f;
            for (const PicturePoint& pt : picture.frames[f].points) {
                ASSERT_TRUE(pt.x >= 0 && pt.x < fw && pt.y >= 0 && pt.y < fh)
                    << name << " frame " << f << " point " << pt.x << ", " << pt.y;
            }
        }
    }
}

// The wall gears loop over 7, 8, 9 or 13 frames: the "frames" option gives the count.
TEST(Stage3Paintings, AWallGearDrawsTheFramesItsLoopAsksFor) {
    for (int frames : {7, 8, 9, 13})
        EXPECT_EQ(static_cast<int>(paint("towerGear", 60, 60, {{"frames", frames}}).frames.size()), frames);
}

// A wall gear's frame 0 is baked into the StagePicture and the turning frames are drawn over it: each must cover
// every point of frame 0, or the baked gear would show through.
TEST(Stage3Paintings, AWallGearsFramesHideItsBakedFrame) {
    const Picture gear = paint("towerGear", 80, 80, {{"frames", 13}});
    ASSERT_EQ(gear.frames.size(), 13u);
    const Cells baked = cellsOf(gear.frames[0]);
    for (std::size_t f = 1; f < gear.frames.size(); ++f) {
        const Cells drawn = cellsOf(gear.frames[f]);
        for (const auto& cell : baked)
            ASSERT_TRUE(drawn.count(cell)) << "frame " << f << " leaves " << cell.first << ", " << cell.second;
    }
    EXPECT_NE(gear.frames[1], gear.frames[7]) << "the gear turns";
}

// The crank's frames 1 to 12 are one turn, each position different; the gate stays shut until frame 3 and has risen
// by frame 28.
TEST(Stage3Paintings, TheCrankTurnsAndTheGateRises) {
    const Picture crank = paint("towerCrank", 30, 70);
    for (int a = 1; a <= 12; ++a)
        for (int b = a + 1; b <= 12; ++b)
            EXPECT_NE(crank.frames[a], crank.frames[b]) << a << " and " << b;
    const Picture gate = paint("towerGate", 100, 120);
    auto lowerHalf = [](const PictureFrame& frame) {
        int n = 0;
        for (const PicturePoint& p : frame.points)
            n += p.y >= 60 ? 1 : 0;
        return n;
    };
    EXPECT_EQ(lowerHalf(gate.frames[0]), lowerHalf(gate.frames[3]));
    EXPECT_LT(lowerHalf(gate.frames[28]) * 4, lowerHalf(gate.frames[3])) << "the bars have left the doorway";
}

}  // namespace
}  // namespace blixes
