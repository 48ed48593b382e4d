// The seven help pages in English and in Hebrew, built from the demo content: every line fits inside the border and
// no text, picture, portrait frame, button or title covers another.
#include <gtest/gtest.h>

#include "../../support/TempFolder.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "data/BorderFrames.h"
#include "game/screens/HelpPages.h"
#include "platform/headless/HeadlessPlatform.h"
#include "drawing/Blitter.h"
#include "drawing/FramePainter.h"
#include "resources/ResWriter.h"
#include "resources/interface/Interface.h"
#include "resources/texts/Texts.h"

namespace blixes {
namespace {

namespace fs = std::filesystem;

class HelpPages : public ::testing::Test {
protected:
    static fs::path res() {
        // The folder is made on the first call and lives until the process ends, so the suite
        // setup and both tests read the same files and the content is built once.
        static test::TempFolder folder("help-pages");
        return folder.path() / "res";
    }
    // Runs once, before the first test of the suite; the tests afterwards only read what is
    // written here.
    static void SetUpTestSuite() {
        ResWriter writer(res());
        buildInterface(writer);
        buildTexts(fs::path(BLIXES_SOURCE_DIR) / "content", writer);
    }
    static Picture picture(const std::string& name) {
        auto read = readThd(res() / name);
        // An ASSERT cannot stand in a function that returns a value, so a missing picture is
        // reported here and an empty one handed back.
        EXPECT_TRUE(read) << name;
        return read ? *read : Picture{};
    }
};

constexpr int W = 800, H = 600;
// Marks the pixels nothing was drawn on. A part that painted exactly this colour would count as
// blank there.
constexpr Colour Unpainted = Colour::rgb(1, 2, 3);

// What one part of a page paints, drawn alone: its pixels and the box around them.
struct Element {
    std::string name;
    std::vector<unsigned char> ink;
    // Starts inside out, left and top at the far edges, so that the first painted pixel sets all
    // four sides; if nothing is painted it stays empty.
    Rect box{W, H, 0, 0};
    bool picture = false;  // a picture may reach over the border
    bool at(int x, int y) const { return ink[static_cast<std::size_t>(y) * W + x] != 0; }
};

// Each part gets a surface of its own, so an overlap shows whichever part the game would draw
// last.
Element inkOf(std::string name, const std::function<void(Surface&)>& draw) {
    Surface s(W, H, Unpainted);
    draw(s);
    Element e{std::move(name), std::vector<unsigned char>(static_cast<std::size_t>(W) * H, 0)};
    const auto pixels = s.pixels();
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (pixels[static_cast<std::size_t>(y) * W + x] != Unpainted.pixel()) {
                e.ink[static_cast<std::size_t>(y) * W + x] = 1;
                // Right and bottom lie one past the last painted pixel: a single pixel at (5, 7)
                // gives the box 5, 7, 6, 8.
                e.box = Rect{std::min(e.box.left, x), std::min(e.box.top, y), std::max(e.box.right, x + 1),
                             std::max(e.box.bottom, y + 1)};
            }
    return e;
}

// The pixels both elements paint.
int shared(const Element& a, const Element& b) {
    // Only the intersection of the boxes is searched. With boxes reaching 10..50 and 60..90
    // across, left becomes 60 and right 50, so the loop does not run and the count is 0.
    const Rect r{std::max(a.box.left, b.box.left), std::max(a.box.top, b.box.top), std::min(a.box.right, b.box.right),
                 std::min(a.box.bottom, b.box.bottom)};
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) n += a.at(x, y) && b.at(x, y);
    return n;
}

// The frames are drawn over one another in the same place, so the ink is the union of them and an
// overlap in any one frame is found.
Element pictureInk(std::string name, const Picture& picture, int frames, int x, int y) {
    Element e = inkOf(std::move(name), [&](Surface& s) {
        for (int f = 0; f < frames; ++f) drawPictureFrame(s, picture, f, x, y);
    });
    e.picture = true;
    return e;
}

TEST_F(HelpPages, EveryLineFitsAndNothingCoversAnything) {
    const Fonts fonts = Fonts::create();
    const auto border = readBorderFrames(res() / "frames");
    // Must stop the test on failure, since the border is dereferenced for each page.
    ASSERT_TRUE(border);
    const Picture frame = picture("frame.thd");
    const Picture buttons[] = {picture("menu/buttonLeft.thd"), picture("menu/buttonRight.thd"),
                               picture("menu/buttonClose.thd")};
    std::vector<Picture> illustrations;
    // The paths are made relative to "res" because picture() puts the temporary res folder in
    // front.
    for (const char* file : HelpPictureFiles) illustrations.push_back(picture(fs::path(file).lexically_relative("res")));

    for (bool hebrew : {false, true}) {
        const HelpTextSource source{res() / (hebrew ? "hebrewHelp" : "Help"),
                                    hebrew ? CodePage::Hebrew1255 : CodePage::Western1252, hebrew};
        const Font& itemFont = hebrew ? *fonts.text : *fonts.small;
        for (int page = 0; page < HelpPageCount; ++page) {
            SCOPED_TRACE(std::string(hebrew ? "Hebrew" : "English") + " page " + std::to_string(page));
            std::vector<Element> parts;
            // The border has to be the first part: the pair loop below knows it by index 0.
            parts.push_back(inkOf("the border", [&](Surface& s) {
                FramePainter{}.drawBorder(s, Point{0, 0}, border->toPicture(), 800, 580);
            }));
            // Both passes, the second one pixel right and down, form one element, so the title is
            // not reported as covering itself.
            parts.push_back(inkOf("the title", [&](Surface& s) {
                const Font& font = hebrew ? *fonts.large : *fonts.small;
                const Point at = hebrew ? Point{260, 10} : Point{330, 10};
                const std::string title = hebrew ? "הוראות משחק" : "Game Preview";
                font.draw(s, at.x, at.y, title, Colour{});
                font.draw(s, at.x + 1, at.y + 1, title, HelpTitleColour);
            }));
            // The three buttons stand at x 600, 660 and 720, each taken with its three frames.
            for (int i = 0; i < 3; ++i)
                parts.push_back(pictureInk("button " + std::to_string(i), buttons[i], 3, 600 + 60 * i, 15));
            const HelpPageLayout layout = helpPageLayout(page, hebrew);
            for (const HelpPortrait& p : layout.portraits)
                parts.push_back(pictureInk("the frame of Character " + std::to_string(p.character), frame, 1,
                                           p.frameAt.x, p.frameAt.y));
            for (const HelpPicturePlace& p : layout.pictures)
                parts.push_back(pictureInk(HelpPictureFiles[static_cast<std::size_t>(p.picture)],
                                           illustrations[static_cast<std::size_t>(p.picture)], 1, p.x, p.y));
            for (const HelpItemPlace& item : layout.items) {
                Element e = inkOf("item " + std::to_string(item.item), [&](Surface& s) {
                    drawHelpItem(s, itemFont, Colour{}, source, item.item, item.x, item.y);
                    drawHelpItem(s, itemFont, item.colour, source, item.item, item.x + 1, item.y + 1);
                });
                EXPECT_FALSE(e.box.empty()) << e.name << " is written";
                // The box's right and bottom are exclusive, so the last column an item may paint
                // is 789 and the last row 574.
                EXPECT_TRUE(e.box.left >= 10 && e.box.right <= 790 && e.box.top >= 10 && e.box.bottom <= 575)
                    << e.name << " stays inside the border: " << e.box.left << ".." << e.box.right << " x "
                    << e.box.top << ".." << e.box.bottom;
                // The element is moved away here, so the checks on it have to come before.
                parts.push_back(std::move(e));
            }
            // Starting b at a + 1 takes each pair once and never compares a part with itself.
            for (std::size_t a = 0; a < parts.size(); ++a)
                for (std::size_t b = a + 1; b < parts.size(); ++b) {
                    if (a == 0 && parts[b].picture) continue;
                    // Counted in painted pixels, not boxes: two boxes may overlap as long as no
                    // pixel is painted by both.
                    EXPECT_EQ(shared(parts[a], parts[b]), 0) << parts[a].name << " and " << parts[b].name
                                                              << " cover each other";
                }
        }
    }
}

// An item is measured and written in a box of its size: from x on in English, up to x in Hebrew; a missing file or
// item writes nothing.
TEST_F(HelpPages, AnItemIsWrittenFromItsXInEnglishAndUpToItInHebrew) {
    const Fonts fonts = Fonts::create();
    for (bool hebrew : {false, true}) {
        const HelpTextSource source{res() / (hebrew ? "hebrewHelp" : "Help"),
                                    hebrew ? CodePage::Hebrew1255 : CodePage::Western1252, hebrew};
        const Font& font = hebrew ? *fonts.text : *fonts.small;
        for (int item : {1, 15, 16, 51}) {
            const Element e = inkOf("item", [&](Surface& s) { drawHelpItem(s, font, HelpYellow, source, item, 400, 100); });
            ASSERT_FALSE(e.box.empty()) << item;
            // The same x is the right edge in Hebrew and the left edge in English; three pixels of
            // leeway are allowed because a glyph's ink need not begin exactly at the drawing
            // position.
            if (hebrew)
                EXPECT_NEAR(e.box.right, 400, 3) << "Hebrew item " << item;
            else
                EXPECT_NEAR(e.box.left, 400, 3) << "English item " << item;
            EXPECT_NEAR(e.box.top, 100, 12) << item;
        }
        // First an existing file asked for an item it lacks, then a file that does not exist. The
        // first entry names the pair type, which the braces of the second then take.
        for (const auto& [file, item] : {std::pair{source.file, 85}, {res() / "none", 1}}) {
            const HelpTextSource missing{file, source.codePage, hebrew};
            EXPECT_TRUE(inkOf("none", [&](Surface& s) { drawHelpItem(s, font, HelpYellow, missing, item, 400, 100); })
                            .box.empty())
                << file << " " << item;
        }
    }
}

}  // namespace
}  // namespace blixes
