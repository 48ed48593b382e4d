#pragma once

#include "world/Stage.h"

namespace blixes::test {

// A Stage built by hand for in-process tests: a StagePicture of width x height pixels in one colour and an Empty
// TileGrid of the same size in cells, with no objects.
inline Stage plainStage(int number, int width, int height, Colour colour = Colour{}) {
    Stage s;
    s.number = number;
    s.picture = Surface(width, height, colour);
    s.pictureRect = ClipRect{0, 0, width, height};
    s.grid = TileGrid(height / 10, width / 10);
    return s;
}

}  // namespace blixes::test
