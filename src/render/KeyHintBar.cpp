/*
 * Lays the hints out in one row and draws each twice, the black copy showing as a shadow on the
 * left. Widths are reckoned, not measured with the font, so the spaces that end the texts make the
 * gaps.
 */
#include "render/KeyHintBar.h"

#include <string_view>

namespace blixes {
namespace {

constexpr std::array<const char*, 4> EnglishHints = {"(F1) Menu On/Off. ", "(F2) Help. ", "(F3) Options. ",
                                                     "(Esc) Quit. "};
constexpr std::array<const char*, 4> HebrewHints = {"(F1) תפריט מופעל / מופסק. ", "(F2) הוראות משחק. ",
                                                    "(F3) הגדרות. ", "(Esc) יציאה. "};
constexpr int PixelsPerCharacter = 7;

// Characters, not UTF-8 bytes: every byte that does not continue a sequence begins one.
int characterCount(std::string_view utf8) {
    // A Hebrew letter takes two bytes in UTF-8 but counts once.
    int n = 0;
    for (unsigned char byte : utf8)
        if ((byte & 0xc0) != 0x80) ++n;
    return n;
}

}  // namespace

std::array<KeyHint, 4> keyHints(bool hebrew) {
    const auto& texts = hebrew ? HebrewHints : EnglishHints;
    std::array<KeyHint, 4> hints;
    int x = 0;
    for (std::size_t i = 0; i < hints.size(); ++i) {
        hints[i] = KeyHint{texts[i], Colour::rgb(200, 200, 200), x, 0};
        // The first English hint has 18 characters, so the second begins at 126; its 11 put the
        // third at 203.
        x += PixelsPerCharacter * characterCount(texts[i]);
    }
    return hints;
}

void drawKeyHints(Surface& target, const Font& font, const std::array<KeyHint, 4>& hints) {
    for (const KeyHint& h : hints) {
        font.draw(target, h.x, h.y, h.text, Colour{0});
        font.draw(target, h.x + 1, h.y, h.text, h.colour);
    }
}

}  // namespace blixes
