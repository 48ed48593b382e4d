// The help pages and the credits as the player sees them, compared pixel for pixel with the pictures kept in
// tests/golden/ (see its README for rewriting them after a deliberate change).
#include <gtest/gtest.h>

#include <cstdlib>

#include "EndingStage.h"
#include "SimRun.h"
#include "png/PngFile.h"

namespace blixes::test {
namespace {

namespace fs = std::filesystem;

// Compares the picture with tests/golden/NAME.png. A picture that differs is written beside it as NAME-actual.png.
// With BLIXES_UPDATE_GOLDEN set the picture becomes the golden one instead.
void expectGolden(const Surface& actual, const std::string& name) {
    const fs::path folder = fs::path(BLIXES_SOURCE_DIR) / "tests" / "golden";
    const fs::path golden = folder / (name + ".png");
    const fs::path drawn = folder / (name + "-actual.png");
    std::error_code ignored;
    if (std::getenv("BLIXES_UPDATE_GOLDEN")) {
        ASSERT_TRUE(writePng(golden, actual)) << golden;
        fs::remove(drawn, ignored);
        return;
    }
    const auto expected = readPng(golden);
    bool same = expected && expected->width() == actual.width() && expected->height() == actual.height();
    int differing = 0;
    Point first{-1, -1};
    for (int y = 0; same && y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            if (expected->pixelAt(x, y) != actual.pixelAt(x, y) && differing++ == 0) first = Point{x, y};
    if (same && differing == 0) {
        fs::remove(drawn, ignored);
        return;
    }
    writePng(drawn, actual);
    if (!expected)
        ADD_FAILURE() << "no golden picture " << golden << "; the picture drawn is " << drawn;
    else if (!same)
        ADD_FAILURE() << name << ": " << actual.width() << " x " << actual.height() << " drawn, " << expected->width()
                      << " x " << expected->height() << " kept; the picture drawn is " << drawn;
    else
        ADD_FAILURE() << name << ": " << differing << " pixels differ, the first at (" << first.x << ", " << first.y
                      << "); the picture drawn is " << drawn;
}

// Help opened from the main menu, so that the Characters in the portraits are as the program starts them; Enter
// on the next-page button turns the pages 0 to 6, one every 10 ticks.
TEST(GoldenPictures, EachHelpPage) {
    SimFolder folder;
    KeyScript keys(3);
    keys.press("Space", 7).press("F2", 12);
    for (int page = 1; page < 7; ++page) keys.press("Return", 10);
    const fs::path shots = folder.root() / "shots";
    auto r = folder.run({"--ticks", "80", "--shots", shots.string(), "--every", "10"}, keys.text());
    ASSERT_EQ(r.exitCode, 0) << r.stateText;
    ASSERT_EQ(r.state["dialogsOpened"].size(), 1u);
    for (int page = 0; page < 7; ++page) {
        auto shot = readShot(shots, 20 + 10 * page);
        ASSERT_TRUE(shot) << "page " << page;
        expectGolden(*shot, "help-page-" + std::to_string(page));
    }
}

// The credits 160 ticks after the ending's O.K, half-way up their column.
TEST(GoldenPictures, ACreditsFrame) {
    SimFolder folder;
    writeEndingStage(folder);
    const fs::path shots = folder.root() / "shots";
    auto r = folder.run({"--stage", "13", "--ticks", "200", "--shots", shots.string(), "--every", "200"},
                        press(40, "Return"));
    ASSERT_EQ(r.exitCode, 0) << r.stateText;
    ASSERT_EQ(r.state["CreditsTick"], 0) << "the text is still scrolling";
    auto shot = readShot(shots, 200);
    ASSERT_TRUE(shot);
    expectGolden(*shot, "credits");
}

}  // namespace
}  // namespace blixes::test
