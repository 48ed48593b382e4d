#pragma once

#include <utility>
#include <vector>

#include "characters/Movement.h"

namespace blixes::movetest {

// A Stage as the movement steps see it: a TileGrid, the Party, the Movers and Machines, the Camera and the shared
// counters, with the context that hands them to the steps. The Walk Left key is held unless a test lets it go.
struct World {
    TileGrid grid;
    Party party;
    std::vector<Mover> movers;
    std::vector<Machine> machines;
    CameraView camera;
    MovementCounters counters;
    bool walkLeftKey = true;
    MovementContext context;

    explicit World(TileGrid tiles, int pictureWidth = 4000, int pictureHeight = 3000)
        : grid(std::move(tiles)),
          context{.grid = grid,
                  .party = party,
                  .movers = movers,
                  .machines = machines,
                  .camera = camera,
                  .counters = counters,
                  .stageNumber = 8,
                  .pictureWidth = pictureWidth,
                  .pictureHeight = pictureHeight,
                  .appearanceEnded = true,
                  .walkLeftKeyDown = [this] { return walkLeftKey; }} {}
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Character& operator[](int i) { return party[i]; }

    // Puts Character i with its CellRect's top-left cell at (x, y), seen through its own camera at (cameraX,
    // cameraY); the picture sits on its cells. The current Character's camera is the Camera.
    Character& place(int i, int x, int y, int cameraX, int cameraY) {
        Character& c = party[i];
        c.takeCellSize();
        c.pixelW = c.cellW * 10;
        c.pixelH = c.cellH * 10;
        c.cellX = x;
        c.cellY = y;
        c.cameraX = cameraX;
        c.cameraY = cameraY;
        c.screenX = x * 10 - cameraX;
        c.screenY = y * 10 - cameraY;
        if (i == party.currentCharacter) camera = CameraView{cameraX, cameraY};
        return c;
    }

    // A Mover of the given state over columns x .. x + width, its top row y, stood on by nobody yet.
    Mover& addMover(int state, int x, int y, int width, int height = 1) {
        Mover& m = movers.emplace_back();
        m.state = state;
        m.x = x;
        m.y = y;
        m.width = width;
        m.height = height;
        m.index = static_cast<int>(movers.size()) - 1;
        return m;
    }

    // Character i stands on Mover m, as the Character step leaves it.
    void ride(int i, int m) {
        party[i].onMover = true;
        party[i].moverIndex = m;
    }
};

// The picture is where the cells and the Character's camera put it.
inline bool pictureOnCells(const Character& c) {
    return c.screenX == c.cellX * 10 - c.cameraX && c.screenY == c.cellY * 10 - c.cameraY;
}

}  // namespace blixes::movetest
