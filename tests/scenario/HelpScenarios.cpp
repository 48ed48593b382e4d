// The Help dialog played headless: opened with F2 during play, from another dialog and from the Options menu, its
// seven pages turned and checked in the window's pictures, its close, and play going on after it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SimRun.h"
#include "data/Picture.h"

namespace blixes::test {
namespace {

namespace fs = std::filesystem;

std::vector<int> templatesOpened(const nlohmann::json& state) {
    std::vector<int> out;
    for (const auto& d : state["dialogsOpened"]) out.push_back(d["template"]);
    return out;
}

constexpr Colour TitleGreen = Colour::rgb(50, 200, 100);
constexpr Colour Orange = Colour::rgb(255, 100, 0), Yellow = Colour::rgb(250, 250, 50), Amber = Colour::rgb(255, 175, 0);

int pixelsOf(const Surface& s, const Rect& r, Colour c) {
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) n += s.pixelAt(x, y) == c;
    return n;
}

// The share of a picture's points drawn at (x, y) that the shot shows in their colours; with minX, only the points
// from that x of the picture on.
double pictureShown(const Surface& shot, const Picture& picture, int x, int y, int minX = -1000) {
    int shown = 0, all = 0;
    for (const PicturePoint& p : picture.frames.at(0).points) {
        if (p.x < minX) continue;
        ++all;
        shown += shot.pixelAt(x + p.x, y + p.y) == Colour{p.colour};
    }
    return all == 0 ? 0 : static_cast<double>(shown) / all;
}

struct Placed {
    const char* name;
    int x, y;
};
struct ItemAt {
    int item;
    int x, y;
    Colour colour;
};
struct HelpPageFacts {
    std::vector<Placed> pictures;
    ItemAt item;
    std::vector<Point> frames;  // res/frame.thd
};

// A few places of each page: its pictures, one item and its colour, the portrait frames.
const std::vector<Point> OneFrame = {{700, 50}};
const std::vector<Point> ThreeFrames = {{50, 30}, {50, 130}, {50, 230}};
const HelpPageFacts Pages[7] = {
    {{{"fall", 50, 330}, {"climb", 450, 330}}, {51, 100, 60, Orange}, {}},
    {{{"jump", 200, 220}}, {64, 140, 155, Yellow}, OneFrame},
    {{{"hit", 520, 200}, {"throw", 80, 280}, {"play", 522, 380}}, {80, 100, 165, Yellow}, OneFrame},
    {{{"onHead", 390, 210}, {"defend", 370, 410}}, {67, 100, 100, Yellow}, OneFrame},
    {{{"onHeadWithGuys", 50, 320}, {"surfWithLittle", 470, 180}, {"surfAlone", 250, 180}}, {75, 260, 100, Yellow}, OneFrame},
    {{}, {3, 420, 75, Amber}, ThreeFrames},
    {{}, {24, 200, 42, Orange}, ThreeFrames},
};

void expectPage(const Surface& shot, int page, const fs::path& res) {
    SCOPED_TRACE("page " + std::to_string(page));
    const HelpPageFacts& facts = Pages[page];
    EXPECT_GT(pixelsOf(shot, Rect{331, 11, 460, 36}, TitleGreen), 20) << "the title";
    for (const Placed& p : facts.pictures) {
        auto picture = readThd(res / "menu" / (std::string(p.name) + ".thd"));
        ASSERT_TRUE(picture) << p.name;
        EXPECT_GT(pictureShown(shot, *picture, p.x, p.y), 0.95) << p.name;
    }
    auto frame = readThd(res / "frame.thd");
    ASSERT_TRUE(frame);
    // Right of the Characters drawn into it, the frame shows whole.
    for (const Point& at : facts.frames) EXPECT_EQ(pictureShown(shot, *frame, at.x, at.y, 53), 1.0) << at.x << "," << at.y;
    const ItemAt& item = facts.item;
    EXPECT_GT(pixelsOf(shot, Rect{item.x + 1, item.y + 1, item.x + 200, item.y + 26}, item.colour), 10)
        << "item " << item.item;
}

// F2 during Stage 1 opens Help on page 0; Enter on the next-page button turns page after page, from page 6 back to
// page 0; Escape closes it, and Little Blix then walks on as she would have.
TEST(HelpScenario, F2DuringPlayShowsTheSevenPagesAndPlayGoesOn) {
    SimFolder folder;
    KeyScript keys(50);
    keys.press("F2", 12);
    for (int page = 1; page <= 7; ++page) keys.press("Return", 10);
    keys.press("Escape", 8);
    keys.down("Right").wait(30).up("Right");
    const fs::path shots = folder.root() / "shots";
    auto r = folder.run({"--stage", "1", "--ticks", "200", "--shots", shots.string(), "--every", "10"}, keys.text());
    ASSERT_EQ(r.exitCode, 0) << r.stateText;
    EXPECT_EQ(templatesOpened(r.state), std::vector<int>{148});
    EXPECT_EQ(r.state["dialogsOpened"][0]["tick"], 51);
    for (int page = 0; page <= 7; ++page) {
        auto shot = readShot(shots, 60 + 10 * page);
        ASSERT_TRUE(shot) << "tick " << 60 + 10 * page;
        expectPage(*shot, page % 7, folder.res());
    }
    EXPECT_EQ(r.state["ScreenOwned"], true);
    EXPECT_EQ(r.state["GamePaused"], false);
    EXPECT_EQ(r.state["dialogRequests"]["HelpRequest"], false);
    EXPECT_EQ(r.state["dialogLatches"]["HelpLatch"], false);
    auto after = readShot(shots, 200);
    ASSERT_TRUE(after);
    EXPECT_EQ(pixelsOf(*after, Rect{331, 11, 460, 36}, TitleGreen), 0) << "Help is gone from the screen";

    // The same walk without Help on the way.
    KeyScript walk(50 + 12 + 70 + 8);
    walk.down("Right").wait(30).up("Right");
    auto alone = folder.run({"--stage", "1", "--ticks", "200"}, walk.text());
    EXPECT_EQ(r.state["characters"][0]["cellX"], alone.state["characters"][0]["cellX"]);
    EXPECT_NE(alone.state["characters"][0]["cellX"], 0);
}

// Help is reached from the Options menu's Help button and, with F2, from inside another dialog; either way it
// opens on page 0 and its Escape gives the game back its screen.
TEST(HelpScenario, TheOptionsMenuAndAnotherDialogOpenHelp) {
    struct Case {
        const char* what;
        std::string keys;
        std::vector<int> templates;
    };
    const Case cases[] = {
        {"Options menu's Help", press(50, "F3") + press(60, "Return"), {146, 148}},
        {"F2 in Sound Settings", press(50, "F4") + press(60, "F2"), {152, 148}},
        {"F2 in the Options menu", press(50, "F3") + press(60, "F2"), {146, 148}},
    };
    for (const Case& c : cases) {
        SimFolder folder;
        const fs::path shots = folder.root() / "shots";
        auto r = folder.run({"--stage", "1", "--ticks", "90", "--shots", shots.string(), "--every", "70"},
                            c.keys + press(80, "Escape"));
        ASSERT_EQ(r.exitCode, 0) << c.what;
        EXPECT_EQ(templatesOpened(r.state), c.templates) << c.what;
        auto shot = readShot(shots, 70);
        ASSERT_TRUE(shot) << c.what;
        expectPage(*shot, 0, folder.res());
        EXPECT_EQ(r.state["ScreenOwned"], true) << c.what;
        for (const auto& [name, latched] : r.state["dialogLatches"].items()) EXPECT_EQ(latched, false) << name;
        for (const auto& [name, raised] : r.state["dialogRequests"].items()) EXPECT_EQ(raised, false) << name;
    }
}

// The Escape release that closes Help during play does not open the Quit dialog, and neither does the release
// of an Escape held down from before Help opened; the Escape after that opens it. Help closed by Escape on its
// own swallows the next Escape of play, as its close always raises the flag.
TEST(HelpScenario, TheEscapeThatClosesHelpDoesNotOpenQuit) {
    struct Case {
        const char* what;
        std::string keys;
        int quitOpensAt;
    };
    const Case cases[] = {
        {"Escape held through Help", "50 down Escape\n" + press(52, "F2") + "60 up Escape\n" + press(70, "Escape"), 72},
        {"Escape in Help", press(50, "F2") + press(60, "Escape") + press(70, "Escape") + press(80, "Escape"), 82},
        {"the close button", press(50, "F2") + press(55, "Right") + press(60, "Return") + press(70, "Escape") +
                                 press(80, "Escape"),
         82},
    };
    for (const Case& c : cases) {
        SimFolder folder;
        auto r = folder.run({"--stage", "1", "--ticks", "100"}, c.keys);
        ASSERT_EQ(r.exitCode, 0) << c.what;
        ASSERT_EQ(templatesOpened(r.state), (std::vector<int>{148, 144})) << c.what;
        EXPECT_EQ(r.state["dialogsOpened"][1]["tick"], c.quitOpensAt) << c.what;
    }
}

// From the main menu F2 opens Help straight away; its close brings the menu back.
TEST(HelpScenario, F2OnTheMainMenuOpensHelp) {
    SimFolder folder;
    const fs::path shots = folder.root() / "shots";
    auto r = folder.run({"--ticks", "40", "--shots", shots.string(), "--every", "20"},
                        press(3, "Space") + press(10, "F2") + press(25, "Return") + press(30, "Escape"));
    ASSERT_EQ(r.exitCode, 0) << r.stateText;
    EXPECT_EQ(templatesOpened(r.state), std::vector<int>{148});
    auto shot = readShot(shots, 20);
    ASSERT_TRUE(shot);
    expectPage(*shot, 0, folder.res());
    EXPECT_EQ(r.state["StageNumber"], -1);
    EXPECT_EQ(r.state["MenuKeyArmed"], true);
    EXPECT_EQ(r.state["ScreenOwned"], true);
    auto menu = readShot(shots, 40);
    ASSERT_TRUE(menu);
    EXPECT_EQ(pixelsOf(*menu, Rect{331, 11, 460, 36}, TitleGreen), 0) << "the main menu is painted again";
}

// Without its help file the pages show their pictures and no items; nothing is reported.
TEST(HelpScenario, AMissingHelpFileLeavesThePagesWithoutTexts) {
    SimFolder folder;
    fs::remove(folder.res() / "Help");
    const fs::path shots = folder.root() / "shots";
    auto r = folder.run({"--stage", "1", "--ticks", "70", "--shots", shots.string(), "--every", "60"},
                        press(50, "F2"));
    ASSERT_EQ(r.exitCode, 0) << r.stateText;
    EXPECT_TRUE(r.state["messageBoxes"].empty());
    auto shot = readShot(shots, 60);
    ASSERT_TRUE(shot);
    EXPECT_GT(pixelsOf(*shot, Rect{331, 11, 460, 36}, TitleGreen), 20) << "the title is no help item";
    int items = 0;
    for (Colour c : {Orange, Yellow, Amber}) items += pixelsOf(*shot, Rect{20, 40, 780, 580}, c);
    EXPECT_EQ(items, 0);
    auto fall = readThd(folder.res() / "menu" / "fall.thd");
    ASSERT_TRUE(fall);
    EXPECT_GT(pictureShown(*shot, *fall, 50, 330), 0.99);
}

}  // namespace
}  // namespace blixes::test
