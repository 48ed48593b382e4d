#pragma once

#include <array>
#include <string>

#include "platform/Colour.h"
#include "platform/Text.h"

namespace blixes {

// The key hints drawn over the top of the view while the KeyHintBar is shown.
struct KeyHint {
    std::string text;  // UTF-8
    Colour colour;
    int x = 0;
    int y = 0;
};

// The four hints in the interface's language, laid out left to right: each begins 7 pixels per character of the one
// before it further right. A character is one letter of the game's one-byte code page, whatever UTF-8 makes of it.
std::array<KeyHint, 4> keyHints(bool hebrew);

// Each hint in black, then in its colour one pixel to the right, over what is there.
void drawKeyHints(Surface& target, const Font& font, const std::array<KeyHint, 4>& hints);

}  // namespace blixes
