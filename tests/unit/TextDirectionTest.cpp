// Hebrew text with Latin words and numbers in it: the Hebrew reads right to left, the Latin words and the numbers
// inside it left to right, each as it looks alone.
#include <gtest/gtest.h>

#include <string>

#include "platform/Surface.h"
#include "platform/Text.h"

namespace blixes {
namespace {

constexpr Colour Paper = Colour::rgb(255, 255, 255);

Surface written(const Font& font, const std::string& text) {
    Surface s(font.extent(text).x, font.extent(text).y, Paper);
    font.draw(s, 0, 0, text, Colour{});
    return s;
}

// True when the columns from x of the line show the word as it is written alone.
bool showsAt(const Surface& line, int x, const Surface& word) {
    for (int y = 0; y < word.height(); ++y)
        for (int dx = 0; dx < word.width(); ++dx)
            if (line.pixelAt(x + dx, y) != word.pixelAt(dx, y)) return false;
    return true;
}

TEST(TextDirection, LatinWordsAndNumbersInHebrewReadLeftToRight) {
    const auto font = Font::open({"FrankRuehl", 29, 300});
    struct Case {
        std::string line, left, right;  // the words at the line's two ends
    };
    const Case cases[] = {
        {"Ctrl: קפיצה", "", "Ctrl"},
        {"Q ו-W", "W", "Q"},
        {"32 ביט", "", "32"},
        {"Tab פותח", "", "Tab"},
    };
    for (const Case& c : cases) {
        const Surface line = written(*font, c.line);
        if (!c.right.empty()) {
            const Surface word = written(*font, c.right);
            EXPECT_TRUE(showsAt(line, line.width() - word.width(), word)) << c.line << ": " << c.right << " on the right";
        }
        if (!c.left.empty())
            EXPECT_TRUE(showsAt(line, 0, written(*font, c.left))) << c.line << ": " << c.left << " on the left";
    }
    // A Latin word in the middle keeps its letters in order: "F2" shows as it does alone, somewhere in the line.
    const Surface line = written(*font, "לחצו F2 במשחק");
    const Surface f2 = written(*font, "F2");
    bool found = false;
    for (int x = 0; x + f2.width() <= line.width() && !found; ++x) found = showsAt(line, x, f2);
    EXPECT_TRUE(found);
    // The whole line is as wide as its parts.
    EXPECT_EQ(font->extent("Q ו-W").x, font->extent("Q").x + font->extent(" ו-").x + font->extent("W").x);
}

}  // namespace
}  // namespace blixes
