/*
 * Opens the fonts in the order of the struct's members, because the initializer matches them by
 * position.
 */
#include "game/Fonts.h"

namespace blixes {

Fonts Fonts::create() {
    constexpr int Light = 300;
    constexpr int Bold = 700;
    return Fonts{Font::open({"FrankRuehl", 29, Light}), Font::open({"FrankRuehl", 49, Light}),
                 Font::open({"FrankRuehl", 20, Light}), Font::open({"DejaVu Sans Condensed", 13, Bold})};
}

}  // namespace blixes
