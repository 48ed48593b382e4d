// Stage 4's own pictures and its source: every style draws the frames the game's rules draw, the rams show their
// heads where the rules crush, the keypad lights each key, and a source that lacks what Stage 4's rules name is
// refused.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "../../support/StylePictures.h"
#include "data/Picture.h"
#include "resources/stages/StageArt.h"
#include "resources/stages/StageSource.h"
#include "resources/stages/pictures/StagePaintings.h"

namespace blixes {
namespace {

using test::fileText;
using test::pictureOrderOf;

namespace fs = std::filesystem;
using ::testing::HasSubstr;

const fs::path stage4Source = fs::path(BLIXES_SOURCE_DIR) / "content/stages/Stage04";

// The columns, relative to the picture, that a frame's points reach.
std::pair<int, int> pointColumns(const PictureFrame& frame) {
    int left = 1 << 20, right = -1;
    for (const PicturePoint& p : frame.points) {
        left = std::min(left, static_cast<int>(p.x));
        right = std::max(right, static_cast<int>(p.x));
    }
    return {left, right};
}

TEST(Stage4Paintings, EveryStyleIsNamedForTheStageAndDrawsItsFrames) {
    ASSERT_FALSE(stage4Paintings().empty());
    for (const StylePainting& painting : stage4Paintings()) {
        const std::string name = painting.style.name;
        EXPECT_TRUE(name.starts_with("lab")) << name;
        const PictureStyle* registered = findPictureStyle(name);
        ASSERT_NE(registered, nullptr) << name << " is not registered";
        EXPECT_EQ(registered->list, painting.style.list) << name;
        EXPECT_EQ(registered->frames, painting.style.frames) << name;
        const Picture picture = drawStagePicture(pictureOrderOf(name, 60, 60));
        ASSERT_EQ(picture.frameCount(), painting.style.frames) << name;
        for (int f = 0; f < picture.frameCount(); ++f)
            EXPECT_FALSE(picture.frames[static_cast<std::size_t>(f)].points.empty() && name != "labPiston")
                << name << " frame " << f << " is empty";
    }
}

// A ram's crushing cell is column x + trunc(0.7f - 3) from the left wall and x + width - trunc(0.7f + 3) from the
// right one, the Mover's picture spanning columns x to x + width: the head is drawn in that column, and nothing of
// the ram reaches past it into the shaft.
TEST(Stage4Paintings, TheRamsShowTheirHeadsInTheColumnTheyCrush) {
    struct Case {
        const char* from;
        int moverWidth;
    };
    for (const Case c : {Case{"left", 3}, Case{"right", 9}}) {
        const bool fromRight = std::string(c.from) == "right";
        const int w = (c.moverWidth + 1) * 10;
        const Picture ram = drawStagePicture(pictureOrderOf("labPiston", w, 20, {{"from", c.from}}));
        ASSERT_EQ(ram.frameCount(), 10);
        for (int f = 0; f < 10; ++f) {
            const PictureFrame& frame = ram.frames[static_cast<std::size_t>(f)];
            const int column =
                fromRight ? c.moverWidth - static_cast<int>(f * 0.7 + 3.0) : static_cast<int>(f * 0.7 - 3.0);
            if (column < 0) {
                EXPECT_TRUE(frame.points.empty()) << c.from << " frame " << f << ": still inside the wall";
                continue;
            }
            const auto [left, right] = pointColumns(frame);
            if (fromRight) {
                EXPECT_GE(left, column * 10 - 1) << c.from << " frame " << f;
                EXPECT_LT(left, column * 10 + 5) << c.from << " frame " << f;
            } else {
                EXPECT_LE(right, column * 10 + 10) << c.from << " frame " << f;
                EXPECT_GT(right, column * 10 + 5) << c.from << " frame " << f;
            }
        }
    }
}

// Frames 0 to 10 light one key each, frame 11 none: no two frames look alike.
TEST(Stage4Paintings, TheKeypadLightsEachKeyInItsOwnFrame) {
    const Picture keypad = drawStagePicture(pictureOrderOf("labKeypad", 330, 60));
    ASSERT_EQ(keypad.frameCount(), 12);
    for (int a = 0; a < 12; ++a)
        for (int b = a + 1; b < 12; ++b)
            EXPECT_FALSE(keypad.frames[static_cast<std::size_t>(a)] == keypad.frames[static_cast<std::size_t>(b)])
                << "frames " << a << " and " << b;
}

// The lift's cabin takes its frame, 1 to 6, from the shaft's wall, and the source must give it all seven.
TEST(Stage4Source, ALiftWithoutItsCabinFramesIsRefused) {
    std::string objects = fileText(stage4Source / "objects.json");
    const std::string lift = R"("picture": "lift.thd",
      "style": "labLift")";
    const auto at = objects.find(lift);
    ASSERT_NE(at, std::string::npos);
    objects.replace(at, lift.size(), R"("picture": "lift.thd", "style": "labCatwalk")");
    try {
        parseStageSource(fileText(stage4Source / "map.txt"), objects, stage4Source, 4);
        FAIL() << "a one-frame lift is accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_THAT(e.what(), HasSubstr("movers index 0: Stage 4 draws frames 0 to 6"));
    }
}

// Stage 4's scripts and machines name five Props, the door, six Movers, five Machines and the fuse.
TEST(Stage4Source, TheDemoStageHoldsWhatItsRulesName) {
    const StageSource source = readStageSource(stage4Source, 4);
    EXPECT_GE(source.stage.props.size(), 5u);
    EXPECT_GE(source.stage.blocks.size(), 1u);
    ASSERT_GE(source.stage.movers.size(), 6u);
    EXPECT_GE(source.stage.machines.size(), 5u);
    EXPECT_GE(source.stage.items.size(), 1u);
    EXPECT_GE(source.stage.enemies.size(), 5u);
    const MoverRecord& lift = source.stage.movers[0];
    EXPECT_EQ(lift.kind, 3) << "the lift's bounds come only with kind 3";
    EXPECT_LT(lift.low, 0);
    EXPECT_EQ(source.stage.movers[4].kind, 5);
    EXPECT_EQ(source.stage.movers[5].kind, 6);
    // The keypad's keys are 3 columns wide, and its bottom row is the floor Little Blix stands on.
    const ObjectRecord& keypad = source.stage.machines[0];
    EXPECT_EQ(keypad.x2 - keypad.x1, 33);
    EXPECT_EQ(source.map.at(keypad.x1, keypad.y2), CellCode::Solid);
    for (std::size_t i = 5; i < source.stage.props.size(); ++i)
        EXPECT_EQ(source.stage.props[i].kind, 19) << "Prop " << i << " is a note";
}

}  // namespace
}  // namespace blixes
