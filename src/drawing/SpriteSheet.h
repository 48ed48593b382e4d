#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/DataError.h"
#include "drawing/SpriteStrip.h"

namespace blixes {

// The animation set of a Character or an enemy kind: one strip per animation, the
// animation number being its position in the .ety file.
struct SpriteSheet {
    std::string etyPath;
    std::vector<SpriteStrip> strips;
    bool loaded = false;

    int animationCount() const { return static_cast<int>(strips.size()); }
    void release() {
        strips.clear();
        loaded = false;
    }
};

// Loads and converts the sheet from its .ety file and the pictures in folder, unless its
// strips exist already. Returns the refusal when a file is missing or broken.
std::optional<DataError> ensureSpriteSheet(SpriteSheet& sheet, const std::string& folder);

}  // namespace blixes
