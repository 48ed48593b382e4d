#pragma once

#include "resources/characters/CharacterArt.h"
#include "resources/characters/Sheet.h"

namespace blixes::art {

// Mr Blix: big and round, berry red, with a flat-topped head that rises on a neck like a periscope.
const CharacterArt& mrBlixArt();
// His SpriteSheet: thirty-six rows (row 7 is never drawn).
Sheet mrBlixSheet();

}  // namespace blixes::art
