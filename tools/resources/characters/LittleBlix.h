#pragma once

#include "resources/characters/CharacterArt.h"
#include "resources/characters/Sheet.h"

namespace blixes::art {

// Little Blix: small and quick, rose pink, with big eyes and a curly tuft.
const CharacterArt& littleBlixArt();
// Her SpriteSheet: twenty rows (rows 7 and 15 .. 18 are never drawn).
Sheet littleBlixSheet();

}  // namespace blixes::art
