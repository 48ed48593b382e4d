#include "game/screens/Credits.h"

#include "data/Bitmap.h"
#include "data/TextPages.h"
#include "drawing/Images.h"
#include "game/Game.h"
#include "game/Refusal.h"
#include "platform/VirtualKeys.h"

namespace blixes {
namespace {

constexpr Colour CreditsColour = Colour::rgb(50, 200, 100);
constexpr int ScrollPixels = 3;

// The closing words after the text, each shown while CreditsTick is in its range; past the last the program ends.
struct ClosingWords {
    int first, last;
    const char* text;
};
constexpr ClosingWords Closing[] = {{11, 19, "Thank You..."}, {26, 34, "I Love You..."}, {41, 89, "Bye Bye..."}};
constexpr int EndTick = 90;

// The remaining lines, each centred between the rectangle's sides, cut off at its sides and its bottom.
void drawScroll(Surface& backBuffer, const Font& font, const std::string& utf8, int top, int lineHeight) {
    const Rect box{CreditsState::Left, std::max(top, 0), CreditsState::Right, CreditsState::Start};
    if (box.empty()) return;
    // Drawn in a copy of the rectangle, so that nothing outside it is touched.
    Surface clip(box.width(), box.height());
    clip.blit(0, 0, box.width(), box.height(), backBuffer, box.left, box.top);
    int y = top;
    for (std::size_t start = 0; start <= utf8.size() && y < box.bottom; y += lineHeight) {
        const std::size_t end = std::min(utf8.find('\n', start), utf8.size());
        const std::string_view line(utf8.data() + start, end - start);
        if (y + lineHeight > box.top && !line.empty()) {
            const int x = (box.width() - font.extent(line).x) / 2;
            font.draw(clip, x, y - box.top, line, CreditsColour);
        }
        start = end + 1;
    }
    backBuffer.blit(box.left, box.top, box.width(), box.height(), clip, 0, 0);
}

}  // namespace

void startCredits(Game& game) {
    CreditsState& c = game.credits;
    c.picture.reset();
    auto bitmap = readBmp("res/credits.bmp");
    if (bitmap)
        c.picture = surfaceOf(*bitmap);
    else
        reportRefusal(game, bitmap.error());
    c.text = readCreditsText(game.hebrew ? "res/HebrewCredits" : "res/credits").value_or("");
    c.top = CreditsState::Start;
    // A missing or empty text has run out already.
    c.position = c.text.empty() ? std::nullopt : std::optional<std::size_t>(0);
}

void creditsStep(Game& game) {
    game.credits.top -= ScrollPixels;
    game.platform.invalidate();
}

void paintCredits(Game& game) {
    CreditsState& c = game.credits;
    Platform& p = game.platform;
    Surface& back = game.backBuffer;
    // Without its picture the credits run over black.
    if (c.picture)
        back.blit(0, 0, 800, 600, *c.picture, 0, 0);
    else
        back.fillRect(Rect{0, 0, 800, 600}, Colour{});
    const Font* font = game.fonts.text.get();
    const int h = font ? font->extent("A").y : 0;

    // The first line has left the window: the text goes on from the next one, and the rectangle moves down by a
    // line so that the scroll keeps its place.
    if (c.position && c.top < CreditsState::VanishY - h) {
        const std::size_t next = c.text.find('\n', *c.position);
        c.position = next == std::string::npos || next + 1 >= c.text.size() ? std::nullopt
                                                                             : std::optional<std::size_t>(next + 1);
        c.top += h;
    }
    if (c.position && (p.keyDown(vk::Space) || p.keyDown(vk::Return) || p.keyDown(vk::Escape))) c.position.reset();

    if (c.position) {
        if (font) drawScroll(back, *font, toUtf8(std::string_view(c.text).substr(*c.position), game.codePage()), c.top, h);
        // The text vanishes at y 90 under the picture's own strip.
        if (c.top < CreditsState::VanishY) {
            const int from = std::max(c.top, 0);
            if (c.picture)
                back.blit(0, from, 800, CreditsState::VanishY - from, *c.picture, 0, from);
            else
                back.fillRect(Rect{0, from, 800, CreditsState::VanishY}, Colour{});
        }
    } else {
        int& tick = game.shell.creditsTick;
        tick += 1;
        for (const ClosingWords& words : Closing)
            if (font && tick >= words.first && tick <= words.last)
                font->draw(back, 300, 300, words.text, CreditsColour);
        if (tick > EndTick) p.sendMessage(Message{MessageType::Destroy, 0, 0});
    }
    p.windowSurface().blit(0, 0, 800, 600, back, 0, 0);
    p.present();
}

}  // namespace blixes
