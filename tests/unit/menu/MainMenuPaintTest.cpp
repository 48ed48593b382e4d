// The main menu's paint: the items and the password box in their places and frames, the typed password with its
// caret, the version text, and the fade-in of the first paint only.
#include <gtest/gtest.h>

#include "MenuFixture.h"

namespace blixes::test {
namespace {

// Paints the main menu into the headless window and checks single pixels of the result.
// PaintFixture replaces the menu's pictures with small shapes in plain colours, so the colour at
// one point tells which picture and frame was drawn and where. The tests set the menu's fields
// directly, send a Paint message and read the window back through at. The fixture marks the
// fade-in as done, so a paint shows its picture at once except in the test of the fade itself.
constexpr Colour Background = Colour::rgb(60, 60, 60);
constexpr Colour Normal = Colour::rgb(0, 0, 200);
constexpr Colour Highlighted = Colour::rgb(200, 200, 0);
constexpr Colour Caret = Colour::rgb(255, 50, 50);

// A picture of two frames, each a 2 x 2 square: frame 0 in Normal, frame 1 in Highlighted.
Picture twoFrameSquare() {
    Picture p;
    // The order of the colours is the order of the frames, so a pixel's colour gives the frame
    // number.
    for (Colour c : {Normal, Highlighted}) {
        PictureFrame f;
        for (std::int16_t y = 0; y < 2; ++y)
            for (std::int16_t x = 0; x < 2; ++x)
                f.points.push_back({x, y, c.bgr});
        p.frames.push_back(f);
    }
    return p;
}

// Letter i is a single row of points from x 0 to x i + 3: its width is i + 3.
Picture lettersOfGrowingWidth() {
    Picture p;
    for (int i = 0; i < 26; ++i) {
        PictureFrame f;
        // The last point is included, so a letter has one point more than its width: A has points
        // at x 0 to 3 and a width of 3. The blue part of the colour, 10 for each letter, tells the
        // letters apart.
        for (int x = 0; x <= i + 3; ++x)
            f.points.push_back({static_cast<std::int16_t>(x), 10, Colour::rgb(0, 250, 10 * i).bgr});
        p.frames.push_back(f);
    }
    return p;
}

struct PaintFixture : MenuFixture {
    PaintFixture() {
        LaunchPictures& pics = game.pictures;
        pics.menuBackground = Surface(800, 600, Background);
        for (Picture& item : pics.menuItems)
            item = twoFrameSquare();
        pics.passwordBricks = twoFrameSquare();
        pics.letters = lettersOfGrowingWidth();
        // The widths are measured from the letters just set, so this must come after them;
        // otherwise the letters and the caret would be spaced by other widths.
        pics.letterWidths = letterWidthsOf(pics.letters);
        game.menu.menuFadedIn = true;
    }
    Colour at(int x, int y) { return platform.windowSurface().pixelAt(x, y); }
};

TEST(MainMenuPaint, TheHighlightedItemAndTheBoxShowTheirFrames) {
    // The two languages share the rows but not the columns; only item 0 has the same place in
    // both.
    const Point english[] = {{517, 315}, {540, 376}, {560, 432}, {590, 492}};
    const Point hebrew[] = {{517, 315}, {518, 376}, {517, 432}, {515, 492}};
    for (bool isHebrew : {false, true}) {
        for (int selected = 0; selected < 4; ++selected) {
            PaintFixture f;
            f.game.hebrew = isHebrew;
            f.game.menu.menuSelection = selected;
            f.paint();
            for (int item = 0; item < 4; ++item) {
                const Point p = (isHebrew ? hebrew : english)[item];
                EXPECT_EQ(f.at(p.x, p.y), item == selected ? Highlighted : Normal)
                    << "item " << item << " selected " << selected << " hebrew " << isHebrew;
                // Background just left of the point and just above it shows that the square's
                // corner is exactly there.
                EXPECT_EQ(f.at(p.x - 1, p.y), Background) << "item " << item << " hebrew " << isHebrew;
                EXPECT_EQ(f.at(p.x, p.y - 1), Background) << "item " << item << " hebrew " << isHebrew;
            }
            // The box uses its frames the other way round from what one might expect: frame 1 when
            // closed and frame 0 when open, whichever item is highlighted.
            EXPECT_EQ(f.at(512, 543), Highlighted) << "the closed box";
        }
    }
}

TEST(MainMenuPaint, TheOpenBoxShowsTheLettersAndTheCaretAfterThem) {
    PaintFixture f;
    f.game.menu.passwordEntry = true;
    // The letters are out of alphabetical order and differ in width, so a letter placed by the
    // wrong width shows up.
    f.game.menu.typedPassword = "ACB";
    f.paint();
    EXPECT_EQ(f.at(512, 543), Normal) << "the open box";
    // A is 3 wide, C 5, B 4; each letter advances by its width + 2.
    const int a = 546, c = a + 3 + 2, b = c + 5 + 2, caret = b + 4 + 2;
    // The letters' points are in their row 10, so finding them at 575 means that the letters are
    // drawn from row 565.
    EXPECT_EQ(f.at(a, 575), Colour::rgb(0, 250, 0));
    EXPECT_EQ(f.at(c, 575), Colour::rgb(0, 250, 20));
    EXPECT_EQ(f.at(b, 575), Colour::rgb(0, 250, 10));
    // The last point of B is at 562; 563 belongs to the gap before the caret.
    EXPECT_EQ(f.at(b + 4, 575), Colour::rgb(0, 250, 10));
    EXPECT_EQ(f.at(b + 5, 575), Background);
    // The caret is one column wide and 23 rows high, from 567 to 589. The checks after the loop
    // find background on all four sides.
    for (int y = 567; y < 590; ++y)
        EXPECT_EQ(f.at(caret, y), Caret) << y;
    EXPECT_EQ(f.at(caret, 566), Background);
    EXPECT_EQ(f.at(caret, 590), Background);
    EXPECT_EQ(f.at(caret + 1, 570), Background);
    EXPECT_EQ(f.at(caret - 1, 570), Background);
}

TEST(MainMenuPaint, AnEmptyOpenBoxShowsTheCaretAtItsStart) {
    PaintFixture f;
    f.game.menu.passwordEntry = true;
    f.paint();
    EXPECT_EQ(f.at(546, 570), Caret);
    // The same window is painted again, so the caret of the first paint has to be covered by the
    // background.
    f.game.menu.passwordEntry = false;
    f.game.menu.typedPassword = "ABC";
    f.paint();
    EXPECT_EQ(f.at(546, 570), Background) << "a closed box shows neither letters nor caret";
    EXPECT_EQ(f.at(546, 575), Background);
}

TEST(MainMenuPaint, TheVersionTextIsWrittenInWhite) {
    PaintFixture f;
    f.game.fonts = Fonts::create();
    f.paint();
    // The white pixels are counted and not compared with a fixed shape, so the test does not
    // depend on the exact form of the glyphs.
    int white = 0;
    for (int y = 580; y < 600; ++y)
        for (int x = 10; x < 80; ++x)
            if (f.at(x, y) == Colour::rgb(255, 255, 255)) ++white;
    EXPECT_GT(white, 10);
    EXPECT_EQ(f.at(5, 590), Background);
    EXPECT_EQ(f.at(120, 590), Background);
}

// The first paint fades the menu in from black; later paints copy it at once. Both end on the same picture.
TEST(MainMenuPaint, OnlyTheFirstPaintFadesIn) {
    PaintFixture f;
    f.game.menu.menuFadedIn = false;
    f.paint();
    EXPECT_EQ(f.platform.record().fadeSteps, 11);
    EXPECT_LT(f.platform.record().fadeFrames.front().meanBrightness, 3.0);
    EXPECT_TRUE(f.game.menu.menuFadedIn);
    // A copy, because the paints that follow draw over the window.
    const Surface faded = f.platform.windowSurface();
    // Painting another highlight in between makes sure that the last paint draws item 0 again and
    // does not just leave the faded picture standing.
    f.game.menu.menuSelection = 2;
    f.paint();
    f.game.menu.menuSelection = 0;
    f.paint();
    // The count runs over all paints, so a total still at 11 means that the two later ones added
    // no fade step.
    EXPECT_EQ(f.platform.record().fadeSteps, 11);
    int differing = 0;
    for (int y = 0; y < 600; y += 3)
        for (int x = 0; x < 800; x += 3) {
            const Colour a = faded.pixelAt(x, y), b = f.at(x, y);
            // A difference of 1 in a colour part is allowed between the faded picture and the
            // copied one.
            if (std::abs(a.red() - b.red()) > 1 || std::abs(a.green() - b.green()) > 1 ||
                std::abs(a.blue() - b.blue()) > 1)
                ++differing;
        }
    EXPECT_EQ(differing, 0);
    // The point lies inside item 0's square, which starts at (517, 315).
    EXPECT_EQ(f.game.backBuffer.pixelAt(518, 316), Highlighted) << "the BackBuffer holds the menu's picture";
}

TEST(MainMenuPaint, TheMenuPaintsOnlyAfterTheSplash) {
    PaintFixture f;
    f.game.shell.splashShowing = true;
    f.paint();
    EXPECT_NE(f.at(518, 316), Highlighted);
    // Nothing else changes between the two paints, so the splash flag alone decides whether the
    // menu is drawn.
    f.game.shell.splashShowing = false;
    f.paint();
    EXPECT_EQ(f.at(518, 316), Highlighted);
}

}  // namespace
}  // namespace blixes::test
