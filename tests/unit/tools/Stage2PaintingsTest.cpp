#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "../../support/StylePictures.h"
#include "resources/stages/StageSource.h"
#include "resources/stages/pictures/StagePaintings.h"

namespace blixes {
namespace {

using test::pictureOrderOf;

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// Every Stage 2 style is named for the Stage and draws the frames it declares, none of them empty.
TEST(Stage2Paintings, EveryStyleDrawsTheFramesItDeclares) {
    ASSERT_FALSE(stage2Paintings().empty());
    for (const StylePainting& p : stage2Paintings()) {
        SCOPED_TRACE(p.style.name);
        EXPECT_EQ(std::string(p.style.name).rfind("ice", 0), 0u) << "the Stage's prefix";
        const PictureOrder order = pictureOrderOf(p.style.name, 90, 60);
        const Picture picture = p.draw(order);
        ASSERT_EQ(picture.frameCount(), order.frames());
        for (const PictureFrame& frame : picture.frames)
            EXPECT_FALSE(frame.points.empty());
    }
}

// The frozen falls stand in the ForegroundRegion, which copies the StagePicture over the Characters walking behind
// them: the painted ice must hide every pixel there.
TEST(Stage2Paintings, TheFrozenFallsCoverTheirWholeExtent) {
    const Picture curtain = drawStagePicture(pictureOrderOf("iceCurtain", 170, 290));
    EXPECT_EQ(curtain.frames[0].points.size(), 170u * 290u);
}

// The chute and the falls are painted into the background in frame 0; their later frames, drawn over it every
// tick, hold only the glint.
TEST(Stage2Paintings, TheLoopFramesOfTheBigIceHoldOnlyTheirGlints) {
    for (const auto& order : {pictureOrderOf("iceSlope", 620, 220), pictureOrderOf("iceCurtain", 170, 290)}) {
        SCOPED_TRACE(order.style);
        const Picture picture = drawStagePicture(order);
        for (int f = 1; f < picture.frameCount(); ++f)
            EXPECT_LT(picture.frames[f].points.size() * 20, picture.frames[0].points.size()) << "frame " << f;
    }
}

// Snow leaves the cells of a hole bare and lies on both sides of it.
TEST(Stage2Paintings, SnowLeavesItsGapsBare) {
    const Picture snow = drawStagePicture(pictureOrderOf("iceSnowcap", 80, 20, {{"gaps", {{3, 4}}}}));
    int left = 0, gap = 0, right = 0;
    for (const PicturePoint& p : snow.frames[0].points) {
        if (p.x < 28) ++left;
        if (p.x >= 33 && p.x < 47) ++gap;
        if (p.x >= 52) ++right;
    }
    EXPECT_GT(left, 0);
    EXPECT_EQ(gap, 0);
    EXPECT_GT(right, 0);
}

std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The Stage 2 source with one text replaced, read as Stage 2; the message of the refusal, or "" when it is read.
std::string refusalOf(const std::string& from, const std::string& to) {
    const fs::path folder = fs::path(BLIXES_SOURCE_DIR) / "content/stages/Stage02";
    std::string objects = readText(folder / "objects.json");
    const auto at = objects.find(from);
    if (at == std::string::npos) throw std::logic_error("not in objects.json: " + from);
    objects.replace(at, from.size(), to);
    try {
        parseStageSource(readText(folder / "map.txt"), objects, folder, 2);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "";
}

// The demo source passes the Stage's needs; a source without the plug its Prop 0 takes away, or whose crystal
// cannot show the frames its loop reaches, is refused.
TEST(Stage2Paintings, TheStageSourceMustHoldWhatTheRulesName) {
    EXPECT_EQ(refusalOf("\"kind\": 1, \"picture\": \"lid.thd\"", "\"kind\": 1, \"picture\": \"lid.thd\""), "");
    EXPECT_THAT(refusalOf(",\n    { \"index\": 13, \"at\": [176, 33], \"size\": [4, 1], \"kind\": 1, \"picture\": "
                          "\"lid.thd\", \"style\": \"iceLid\" }",
                          ""),
                HasSubstr("movers index 13"));
    EXPECT_THAT(refusalOf("\"picture\": \"crystal.thd\", \"style\": \"iceCrystal\" }",
                          "\"picture\": \"crystal.thd\", \"style\": \"iceCrystal\", \"options\": { \"frames\": 8 } }"),
                HasSubstr("frames 0 to 8"));
}

}  // namespace
}  // namespace blixes
