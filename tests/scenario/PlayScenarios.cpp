// The demo Stage 1 played headless: the Characters appear, stand and are drawn in the frame.
#include <gtest/gtest.h>

#include "SimRun.h"
#include "png/PngFile.h"

namespace blixes::test {
namespace {

// The Characters appear from tick 15 and have finished twelve ticks later; they then stand where they were put.
TEST(PlayScenario, StageOneCharactersAppearAndStand) {
    SimFolder folder;
    const auto shots = folder.root() / "shots";
    auto r = folder.run({"--stage", "1", "--ticks", "40", "--shots", shots.string(), "--every", "5"});
    ASSERT_EQ(r.exitCode, 0) << r.stateText;
    const auto& s = r.state;
    ASSERT_TRUE(s["messageBoxes"].empty()) << s["messageBoxes"].dump();
    EXPECT_EQ(s["StageStartTicks"], 100);
    EXPECT_EQ(s["CurrentCharacter"], 0);
    const auto& little = s["characters"][0];
    EXPECT_EQ(s["Camera"]["x"], little["cameraX"]);
    EXPECT_EQ(s["Camera"]["y"], little["cameraY"]);
    for (const auto& c : s["characters"]) {
        EXPECT_EQ(c["arriving"], false);
        EXPECT_EQ(c["visible"], true);
        EXPECT_EQ(c["falling"], false) << "placed on the ground";
        EXPECT_EQ(c["dead"], false);
        EXPECT_EQ(c["screenX"].get<int>(), c["cellX"].get<int>() * 10 - c["cameraX"].get<int>());
    }

    // Before tick 15 the Characters are hidden; at 40 each one's box shows more than the scenery there.
    const auto hidden = readPng(shots / "tick-000010.png");
    const auto shown = readPng(shots / "tick-000040.png");
    ASSERT_TRUE(hidden && shown);
    for (const auto& c : s["characters"]) {
        const int x = c["screenX"], y = c["screenY"];
        const int w = c["cellW"].get<int>() * 10, h = c["cellH"].get<int>() * 10;
        int differing = 0;
        for (int py = y; py < y + h; ++py)
            for (int px = x; px < x + w; ++px)
                if (hidden->pixelAt(px, py).bgr != shown->pixelAt(px, py).bgr) ++differing;
        EXPECT_GT(differing, w * h / 4) << "Character " << c["index"];
    }
    // The InterfaceBar below the view: not black.
    int lit = 0;
    for (int px = 0; px < 800; px += 10)
        if (shown->pixelAt(px, 550).bgr != 0) ++lit;
    EXPECT_GT(lit, 40);
}

// Two runs with the same seed and keys give the same frames, byte for byte.
TEST(PlayScenario, TheSameRunGivesTheSameFrames) {
    SimFolder folder;
    const std::string keys = "20 down 39\n40 up 39\n";
    const auto first = folder.root() / "first";
    const auto second = folder.root() / "second";
    ASSERT_EQ(folder.run({"--stage", "1", "--ticks", "60", "--seed", "7", "--shots", first.string(), "--every", "20"},
                         keys).exitCode, 0);
    ASSERT_EQ(folder.run({"--stage", "1", "--ticks", "60", "--seed", "7", "--shots", second.string(), "--every", "20"},
                         keys).exitCode, 0);
    for (const char* name : {"tick-000020.png", "tick-000040.png", "tick-000060.png"})
        EXPECT_EQ(folder.readFile(std::filesystem::path("first") / name),
                  folder.readFile(std::filesystem::path("second") / name)) << name;
}

}  // namespace
}  // namespace blixes::test
