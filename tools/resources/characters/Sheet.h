#pragma once

#include <string>
#include <vector>

#include "data/Picture.h"

namespace blixes::art {

// One animation row of a Character's SpriteSheet and the picture file it is kept in. Rows that the game never
// draws share one small file.
struct SheetRow {
    std::string file;
    Picture picture;
};

// The rows in animation order: the position in the list is the row number.
using Sheet = std::vector<SheetRow>;

}  // namespace blixes::art
