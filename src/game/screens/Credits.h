#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "platform/Surface.h"

namespace blixes {

struct Game;

// The closing credits: a text that scrolls up the credits picture, then three closing words, then the program's
// end. CreditsTick (a shell flag) is 0 or more while they run.
struct CreditsState {
    static constexpr int Left = 190, Right = 480, Start = 520;
    // The line where the text vanishes.
    static constexpr int VanishY = 90;

    std::optional<Surface> picture;  // res/credits.bmp
    std::string text;                // code-page bytes, lines separated by line feeds
    int top = Start;                 // the scroll rectangle's top; its bottom stays at Start
    // Where the first line still shown begins; nothing once the text has run out or been skipped.
    std::optional<std::size_t> position;
};

// The ending's O.K: the credits picture (reported by the bitmap loader when it cannot be read) and the text (English
// or Hebrew), the scroll rectangle and the text position back at their start.
void startCredits(Game& game);
// Every GameTick while the credits run: the text moves up 3 pixels and the window is repainted.
void creditsStep(Game& game);
// The credits' paint: the picture, the text that is left (or the closing words), then the window. Once the closing
// words are done the program ends.
void paintCredits(Game& game);

}  // namespace blixes
