// Headless runs of the main menu with the demo res/: it paints after the splash, and a password typed into its box
// starts the game at that password's entry.
#include <gtest/gtest.h>

#include <filesystem>

#include "SimRun.h"
#include "png/PngFile.h"

namespace blixes::test {
namespace {

// The splash washes out at tick 70 and the menu fades in from black over 11 steps in the paint that follows.
TEST(MenuScenario, TheMenuPaintsAfterTheSplash) {
    SimFolder folder;
    const auto shots = folder.root() / "shots";
    auto r = folder.run({"--ticks", "80", "--shots", shots.string(), "--every", "80"});
    ASSERT_EQ(r.exitCode, 0) << r.stateText;
    ASSERT_TRUE(r.state["messageBoxes"].empty()) << r.state["messageBoxes"].dump();
    EXPECT_EQ(r.state["StageNumber"], -1);
    const auto& fades = r.state["fadeFrames"];
    ASSERT_EQ(fades.size(), 26u + 11u);
    EXPECT_LT(fades[26]["meanBrightness"].get<double>(), 3.0);
    EXPECT_GT(fades[36]["meanBrightness"].get<double>(), 10.0);
    EXPECT_EQ(fades[26]["tick"], 70);

    const auto shot = readPng(shots / "tick-000080.png");
    ASSERT_TRUE(shot);
    int lit = 0;
    for (int y = 0; y < 600; y += 10)
        for (int x = 0; x < 800; x += 10)
            if (shot->pixelAt(x, y).bgr != 0) ++lit;
    EXPECT_GT(lit, 60 * 80 / 2);
    int white = 0;
    for (int y = 580; y < 600; ++y)
        for (int x = 10; x < 80; ++x)
            if (shot->pixelAt(x, y) == Colour::rgb(255, 255, 255)) ++white;
    EXPECT_GT(white, 10) << "the version text";
}

// Down to the password item, Enter opens the box, the letters go in, Enter starts.
std::string passwordScript(const std::string& letters) {
    std::string script = "75 down Down\n76 up Down\n77 down Return\n78 up Return\n";
    int tick = 79;
    for (char c : letters) {
        script += std::to_string(tick++) + " down " + c + "\n";
        script += std::to_string(tick++) + " up " + c + "\n";
    }
    script += std::to_string(tick) + " down Return\n" + std::to_string(tick + 1) + " up Return\n";
    return script;
}

TEST(MenuScenario, APasswordTypedInTheBoxStartsItsEntry) {
    struct Case {
        const char* letters;
        bool video;
    };
    for (const Case& c : {Case{"QUBAN", true}, Case{"QUBANZZ", false}}) {
        SimFolder folder;
        auto r = folder.run({"--ticks", "110"}, passwordScript(c.letters));
        ASSERT_EQ(r.exitCode, 0) << c.letters << "\n" << r.stateText;
        const auto& s = r.state;
        EXPECT_EQ(s["StageNumber"], 1) << c.letters;
        EXPECT_EQ(s["PasswordIndex"], 0) << c.letters;
        EXPECT_EQ(s["MenuSelection"], 1) << c.letters;
        EXPECT_EQ(s["PasswordEntry"], false) << c.letters;
        EXPECT_EQ(s["PasswordRejected"], false) << c.letters;
        EXPECT_EQ(s["StageVideoRunning"], false) << c.letters;
        ASSERT_EQ(s["started"].size(), c.video ? 2u : 1u) << c.letters;
        EXPECT_EQ(std::filesystem::path(s["started"][0]["program"].get<std::string>()).filename(), "vantor");
        if (!c.video) continue;
        const auto& video = s["started"][1];
        EXPECT_EQ(std::filesystem::path(video["program"].get<std::string>()).filename(), "vantor2");
        EXPECT_EQ(video["args"], nlohmann::json({"child", "ixpnena", "jtppvji"}));
        EXPECT_EQ(video["tick"], 79 + 2 * 5 - 1);  // the Enter came just before GameTick 89
        EXPECT_EQ(s["timerPeriod"], 50);
    }
}

}  // namespace
}  // namespace blixes::test
