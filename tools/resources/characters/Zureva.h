#pragma once

#include "resources/characters/CharacterArt.h"
#include "resources/characters/Sheet.h"

namespace blixes::art {

// Zureva: wiry and lanky, cocoa brown, with an orange headband and the stick he hits with and throws.
const CharacterArt& zurevaArt();
// His SpriteSheet: twenty-six rows (row 7 is never drawn; rows 13 and 14 are his stick flying).
Sheet zurevaSheet();

}  // namespace blixes::art
