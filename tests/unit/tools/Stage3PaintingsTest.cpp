#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>

#include "../../support/StylePictures.h"
#include "data/Picture.h"
#include "resources/stages/StageSource.h"
#include "resources/stages/pictures/StagePaintings.h"

namespace blixes {
namespace {

using test::fileText;
using test::paintStyle;

using Cells = std::set<std::pair<int, int>>;
using ::testing::HasSubstr;

const std::filesystem::path stage3Source = std::filesystem::path(BLIXES_SOURCE_DIR) / "content/stages/Stage03";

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
        const Picture picture = paintStyle(name, w, h);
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
        EXPECT_EQ(static_cast<int>(paintStyle("towerGear", 60, 60, {{"frames", frames}}).frames.size()), frames);
}

// A wall gear's frame 0 is baked into the StagePicture and the turning frames are drawn over it: each must cover
// every point of frame 0, or the baked gear would show through.
TEST(Stage3Paintings, AWallGearsFramesHideItsBakedFrame) {
    const Picture gear = paintStyle("towerGear", 80, 80, {{"frames", 13}});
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
    const Picture crank = paintStyle("towerCrank", 30, 70);
    for (int a = 1; a <= 12; ++a)
        for (int b = a + 1; b <= 12; ++b)
            EXPECT_NE(crank.frames[a], crank.frames[b]) << a << " and " << b;
    const Picture gate = paintStyle("towerGate", 100, 120);
    auto lowerHalf = [](const PictureFrame& frame) {
        int n = 0;
        for (const PicturePoint& p : frame.points)
            n += p.y >= 60 ? 1 : 0;
        return n;
    };
    EXPECT_EQ(lowerHalf(gate.frames[0]), lowerHalf(gate.frames[3]));
    EXPECT_LT(lowerHalf(gate.frames[28]) * 4, lowerHalf(gate.frames[3])) << "the bars have left the doorway";
}

// The demo Stage's wall gears are drawn with the frames its machine step loops over: a gear of Machine 13 (loop
// 1..12) drawn with 12 frames stops the build.
TEST(Stage3Paintings, AGearWithTooFewFramesForItsLoopIsRefused) {
    nlohmann::json objects = nlohmann::json::parse(fileText(stage3Source / "objects.json"));
    nlohmann::json& gear = objects["machines"][13];
    ASSERT_EQ(gear["style"], "towerGear");
    gear["picture"] = "towerGear12.thd";
    gear["options"]["frames"] = 12;
    try {
        parseStageSource(fileText(stage3Source / "map.txt"), objects.dump(), stage3Source, 3);
        FAIL() << "a twelve-frame gear is accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_THAT(e.what(), HasSubstr("machines index 13: Stage 3 draws frames 0 to 12"));
    }
}

// What the tower's rules ask of its file beyond the indexes: the crank lift is a lift with bounds from the hall's
// floor down to the middle hall's, the two-way door closes back to its full height and is narrow enough for Mr
// Blix to straddle, the teleports land Mr Blix in open cells over a floor, and pan B has room to rise.
TEST(Stage3Paintings, DemoStage3ObjectsAreWhatItsRulesExpect) {
    const StageSource source = readStageSource(stage3Source, 3);
    const StageFile& stage = source.stage;
    const StageMap& map = source.map;
    EXPECT_GE(map.cols, 151);
    EXPECT_GE(map.rows, 148);
    ASSERT_GE(stage.movers.size(), 6u);
    const MoverRecord& lift = stage.movers[5];
    EXPECT_EQ(lift.kind, 3);
    EXPECT_EQ(lift.y + lift.low, 50);
    EXPECT_EQ(lift.y + lift.high, 101) << "it stops with its top on row 100, the middle hall's floor";
    ASSERT_GE(stage.blocks.size(), 1u);
    EXPECT_EQ(stage.blocks[0].y2 - stage.blocks[0].y1, 10);
    EXPECT_LE(stage.blocks[0].x2 - stage.blocks[0].x1, 4);
    ASSERT_GE(stage.ladders.size(), 8u);
    EXPECT_EQ(stage.ladders[7].kind, 0);
    for (const auto& [x, y] : {std::pair{138, 3}, std::pair{145, 137}}) {
        for (int c = x; c <= x + 4; ++c) {
            for (int r = y; r <= y + 9; ++r)
                EXPECT_EQ(map.at(c, r), CellCode::Empty) << c << ", " << r;
        }
        bool floor = false;
        for (int r = y + 10; r <= y + 12 && !floor; ++r)
            floor = map.at(x, r) == CellCode::Solid;
        EXPECT_TRUE(floor) << "a floor under " << x << ", " << y;
    }
    const MoverRecord& pan = stage.movers[1];
    for (int c = pan.x; c <= pan.x + pan.width; ++c)
        for (int r = pan.y - 10; r < pan.y; ++r)
            EXPECT_EQ(map.at(c, r), CellCode::Empty) << c << ", " << r;
    for (int c = 139; c <= 140; ++c)
        for (int r = 20; r <= 33; ++r)
            EXPECT_EQ(map.at(c, r), CellCode::Solid) << "the counterweight is painted";
    for (std::size_t i = 9; i <= 11; ++i)
        EXPECT_EQ(stage.props[i].kind, 19) << "Prop " << i;
}

}  // namespace
}  // namespace blixes
