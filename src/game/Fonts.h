#pragma once

#include <memory>

#include "platform/Text.h"

namespace blixes {

// The game's three fonts, all "FrankRuehl", light, and the default font of a drawing surface.
struct Fonts {
    std::shared_ptr<Font> text;   // character height 29
    std::shared_ptr<Font> large;  // 49
    std::shared_ptr<Font> small;  // 20
    // What a fresh drawing surface writes with: the key hints over the view use it.
    std::shared_ptr<Font> surfaceDefault;

    static Fonts create();
};

}  // namespace blixes
