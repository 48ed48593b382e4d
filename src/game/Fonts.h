#pragma once

#include <memory>

#include "platform/Text.h"

namespace blixes {

// The game's three fonts, all "FrankRuehl", light.
struct Fonts {
    std::shared_ptr<Font> text;   // character height 29
    std::shared_ptr<Font> large;  // 49
    std::shared_ptr<Font> small;  // 20

    static Fonts create();
};

}  // namespace blixes
