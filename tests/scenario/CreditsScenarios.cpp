// The ending and the closing credits, played headless from a tiny Stage 13 that is finished at its first tick: the
// ending waits for O.K, and the credits then run to the program's end.
#include <gtest/gtest.h>

#include <chrono>

#include "EndingStage.h"
#include "SimRun.h"

namespace blixes::test {
namespace {

namespace fs = std::filesystem;

constexpr Colour Green = Colour::rgb(50, 200, 100);

int greenIn(const Surface& s, const Rect& r) {
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) n += s.pixelAt(x, y) == Green;
    return n;
}

// O.K on the ending starts the credits: the text rises from the bottom of its column, and once it has gone the
// closing words follow and the program ends by itself, exit code 0, with the Settings written.
TEST(CreditsScenario, TheCreditsRunToTheProgramsEnd) {
    SimFolder folder;
    writeEndingStage(folder);
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(24 * 365);
    fs::last_write_time(folder.res() / "keys.vnt", old);
    const fs::path shots = folder.root() / "shots";
    auto r = folder.run({"--stage", "13", "--ticks", "2000", "--shots", shots.string(), "--every", "10"},
                        press(40, "Return"), 120);
    ASSERT_EQ(r.exitCode, 0) << r.stateText;
    ASSERT_EQ(r.state["dialogsOpened"].size(), 1u);
    EXPECT_EQ(r.state["dialogsOpened"][0]["template"], 151);
    EXPECT_EQ(r.state["exitCode"], 0);
    EXPECT_LT(r.state["tick"], 2000) << "the program ended by itself";
    EXPECT_GT(r.state["tick"], 41 + 91) << "after the text and the closing words";
    EXPECT_EQ(r.state["CreditsTick"], 91);
    EXPECT_EQ(r.state["StageNumber"], -1);
    EXPECT_TRUE(r.state["messageBoxes"].empty()) << r.state["messageBoxes"].dump();
    EXPECT_GT(fs::last_write_time(folder.res() / "keys.vnt"), old) << "the shut-down wrote the Settings";
    // Twenty ticks after O.K the first lines have risen 60 pixels into the column; nothing is drawn beside it.
    auto rising = readShot(shots, 60);
    ASSERT_TRUE(rising);
    EXPECT_GT(greenIn(*rising, Rect{190, 450, 480, 520}), 0);
    EXPECT_EQ(greenIn(*rising, Rect{190, 90, 480, 440}), 0);
    EXPECT_EQ(greenIn(*rising, Rect{0, 0, 190, 600}) + greenIn(*rising, Rect{480, 0, 800, 600}), 0);
}

// Space held during the credits drops the rest of the text at once; the three closing words still follow, each in
// its range of CreditsTick, which counts from the skip, and the program ends 91 ticks after it.
TEST(CreditsScenario, SpaceSkipsTheTextAndTheClosingWordsFollow) {
    SimFolder folder;
    writeEndingStage(folder);
    const fs::path shots = folder.root() / "shots";
    auto r = folder.run({"--stage", "13", "--ticks", "2000", "--shots", shots.string(), "--every", "5"},
                        press(40, "Return") + "60 down Space\n", 120);
    ASSERT_EQ(r.exitCode, 0) << r.stateText;
    EXPECT_EQ(r.state["tick"], 150);
    EXPECT_EQ(r.state["CreditsTick"], 91);
    struct Case {
        int tick;  // CreditsTick is tick - 59 after that tick's paint
        bool words;
    };
    const Case cases[] = {{65, false}, {75, true}, {80, false}, {90, true}, {95, false}, {105, true}, {145, true}};
    for (const Case& c : cases) {
        auto shot = readShot(shots, c.tick);
        ASSERT_TRUE(shot) << c.tick;
        EXPECT_EQ(greenIn(*shot, Rect{300, 300, 480, 340}) > 0, c.words) << "tick " << c.tick;
        EXPECT_EQ(greenIn(*shot, Rect{190, 90, 480, 290}) + greenIn(*shot, Rect{190, 345, 480, 520}), 0)
            << "no text left, tick " << c.tick;
    }
}

// A missing credits text goes straight to the closing words; a missing credits picture is reported by the bitmap
// loader's message and the credits run over black. Either way the program ends as usual.
TEST(CreditsScenario, MissingCreditsFilesDoNotStopTheEnding) {
    struct Case {
        const char* missing;
        int endTick;  // 0: any; the O.K's release before tick 41 paints the first time
        std::size_t messages;
    };
    const Case cases[] = {{"credits", 40 + 90, 0}, {"credits.bmp", 0, 1}};
    for (const Case& c : cases) {
        SimFolder folder;
        writeEndingStage(folder);
        fs::remove(folder.res() / c.missing);
        auto r = folder.run({"--stage", "13", "--ticks", "2000"}, press(40, "Return"), 120);
        ASSERT_EQ(r.exitCode, 0) << c.missing;
        EXPECT_EQ(r.state["CreditsTick"], 91) << c.missing;
        if (c.endTick) {
            EXPECT_EQ(r.state["tick"], c.endTick) << c.missing;
        }
        ASSERT_EQ(r.state["messageBoxes"].size(), c.messages) << c.missing;
        if (c.messages) {
            EXPECT_EQ(r.state["messageBoxes"][0]["text"], "Cannot load DIB file");
            EXPECT_EQ(r.state["messageBoxes"][0]["caption"], "credits.bmp");
        }
    }
}

}  // namespace
}  // namespace blixes::test
