#pragma once

#include "resources/ResWriter.h"

namespace blixes {

// Draws the three Characters' SpriteSheets and writes each one's .ety file at its fixed path, with the picture of
// every animation row in that Character's picture folder.
void buildCharacters(const ResWriter& res);

}  // namespace blixes
