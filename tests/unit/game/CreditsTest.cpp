// The closing credits' step and paint, run in-process on the headless backend with a credits picture and text of
// the test's own.
#include <gtest/gtest.h>

#include "game/GameTick.h"
#include "game/screens/Credits.h"
#include "platform/VirtualKeys.h"
#include "platform/headless/HeadlessPlatform.h"

namespace blixes {
namespace {

constexpr Colour Backdrop = Colour::rgb(20, 30, 60);
constexpr Colour Green = Colour::rgb(50, 200, 100);

struct CreditsGame {
    HeadlessPlatform platform{HeadlessOptions{}};
    Game game{platform};
    int destroys = 0;
    int h = 0;  // the height of a line

    explicit CreditsGame(std::string text) {
        game.fonts = Fonts::create();
        h = game.fonts.text->extent("A").y;
        game.backBuffer = Surface(1000, 800);
        platform.createMainWindow("t", 800, 600, [this](const Message& m) -> std::int64_t {
            if (m.type == MessageType::Destroy) ++destroys;
            return 0;
        });
        game.shell.splashShowing = false;
        game.shell.creditsTick = 0;
        game.credits.picture = Surface(800, 600, Backdrop);
        game.credits.text = std::move(text);
        game.credits.position = 0;
    }
    // Pixels of the window in the colour of the credits inside the rectangle.
    int greenIn(const Rect& r) {
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) n += platform.windowSurface().pixelAt(x, y) == Green;
        return n;
    }
};

// Each GameTick of the credits moves the text up 3 pixels; the paint then moves on by a line once the top has
// passed 90 - h (h the height of a line), moving the top down by h so that the scroll keeps its place; after the
// last line there is no text.
TEST(Credits, TheTextMovesOnALineOnceItsTopPassesTheVanishingLine) {
    CreditsGame g("one\ntwo\nthree");
    const int h = g.h;
    gameTick(g.game);
    EXPECT_EQ(g.game.credits.top, 517);
    struct Case {
        std::size_t position;
        int top;
        std::optional<std::size_t> positionAfter;
        int topAfter;
    };
    const Case cases[] = {{0, 90 - h, 0, 90 - h},
                          {0, 90 - h - 1, 4, 89},
                          {4, 90 - h - 3, 8, 87},
                          {8, 90 - h, 8, 90 - h},
                          {8, 90 - h - 2, std::nullopt, 88}};
    for (const Case& c : cases) {
        g.game.credits.position = c.position;
        g.game.credits.top = c.top;
        g.game.shell.creditsTick = 0;
        paintCredits(g.game);
        EXPECT_EQ(g.game.credits.position, c.positionAfter) << c.position << " " << c.top;
        EXPECT_EQ(g.game.credits.top, c.topAfter) << c.position << " " << c.top;
        // Once the text has run out the closing words begin at the same paint.
        EXPECT_EQ(g.game.shell.creditsTick, c.positionAfter ? 0 : 1) << c.position << " " << c.top;
    }
}

// The remaining lines are written centred between x 190 and 480, cut off at y 520 below and vanishing at y 90
// above.
TEST(Credits, TheTextShowsBetweenTheVanishingLineAndTheBottomOfItsRectangle) {
    CreditsGame g("The Blixes\nwide enough to be cut at both sides of the scrolling column\nthree\nfour\nfive");
    g.game.credits.top = 60;
    paintCredits(g.game);
    EXPECT_EQ(g.greenIn(Rect{0, 0, 800, 90}), 0) << "above the vanishing line";
    EXPECT_EQ(g.greenIn(Rect{0, 0, 190, 600}) + g.greenIn(Rect{480, 0, 800, 600}), 0) << "beside the column";
    EXPECT_GT(g.greenIn(Rect{190, 90, 480, 520}), 0);
    g.game.credits.top = 500;
    g.game.credits.position = 0;
    paintCredits(g.game);
    EXPECT_EQ(g.greenIn(Rect{0, 520, 800, 600}), 0) << "below the rectangle";
    EXPECT_GT(g.greenIn(Rect{190, 500, 480, 520}), 0);
    // The title's line is centred.
    int left = 800, right = 0;
    for (int y = 500; y < 520; ++y)
        for (int x = 190; x < 480; ++x)
            if (g.game.backBuffer.pixelAt(x, y) == Green) left = std::min(left, x), right = std::max(right, x);
    EXPECT_NEAR((left + right) / 2, 335, 3);
}

// Space, Enter or Escape held drops the rest of the text at once, and the closing words begin at the same paint;
// another key does not.
TEST(Credits, SpaceEnterOrEscapeSkipsTheText) {
    for (int key : {vk::Space, vk::Return, vk::Escape, vk::LetterA}) {
        CreditsGame g("one\ntwo");
        g.game.credits.top = 300;
        g.platform.setKeyState(key, true);
        paintCredits(g.game);
        const bool skips = key != vk::LetterA;
        EXPECT_EQ(g.game.credits.position.has_value(), !skips) << key;
        EXPECT_EQ(g.game.shell.creditsTick, skips ? 1 : 0) << key;
    }
}

// With no text left each paint counts CreditsTick and shows the closing word of its range at (300, 300); once it
// passes 90 the program ends.
TEST(Credits, TheClosingWordsFollowAndTheProgramEndsPast90) {
    struct Case {
        int tickBefore;
        const char* word;  // nothing: the picture alone
        bool ends;
    };
    const Case cases[] = {{0, nullptr, false},           {9, nullptr, false},           {10, "Thank You...", false},
                          {18, "Thank You...", false},   {19, nullptr, false},          {24, nullptr, false},
                          {25, "I Love You...", false},  {33, "I Love You...", false},  {34, nullptr, false},
                          {40, "Bye Bye...", false},     {88, "Bye Bye...", false},     {89, nullptr, false},
                          {90, nullptr, true}};
    for (const Case& c : cases) {
        CreditsGame g("");
        g.game.credits.position.reset();
        g.game.shell.creditsTick = c.tickBefore;
        paintCredits(g.game);
        EXPECT_EQ(g.game.shell.creditsTick, c.tickBefore + 1);
        Surface expected(800, 600, Backdrop);
        if (c.word) g.game.fonts.text->draw(expected, 300, 300, c.word, Green);
        bool same = true;
        for (int y = 0; y < 600 && same; ++y)
            for (int x = 0; x < 800 && same; ++x)
                same = g.platform.windowSurface().pixelAt(x, y) == expected.pixelAt(x, y);
        EXPECT_TRUE(same) << "CreditsTick " << c.tickBefore + 1 << ": " << (c.word ? c.word : "nothing");
        EXPECT_EQ(g.destroys, c.ends ? 1 : 0) << c.tickBefore + 1;
    }
}

}  // namespace
}  // namespace blixes
