#pragma once

#include "characters/Character.h"
#include "world/CameraView.h"

namespace blixes::test {

// Puts the Character with its own CellRect size at a cell, its camera and its picture as seen through camera.
inline Character& placeCharacter(Character& c, int cellX, int cellY, CameraView camera) {
    c.takeCellSize();
    c.cellX = cellX;
    c.cellY = cellY;
    c.cameraX = camera.x;
    c.cameraY = camera.y;
    c.screenX = cellX * 10 - camera.x;
    c.screenY = cellY * 10 - camera.y;
    return c;
}

}  // namespace blixes::test
