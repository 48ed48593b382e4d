#pragma once

#include <string>
#include <utility>
#include <vector>

#include "../world/GridMaps.h"
#include "characters/Character.h"
#include "drawing/SpriteSheet.h"
#include "enemies/EnemyStep.h"
#include "world/Enemy.h"

namespace blixes::enemytest {

// The colour that frame f of strip s of a markedSheet puts at its point.
inline Colour markOf(int strip, int frame) {
    return Colour{static_cast<std::uint32_t>(0x010000 * (strip + 1) + 0x100 + frame)};
}

// A sheet of `strips` strips of `frames` frames each; every frame is one point at the strip's origin coloured
// markOf(strip, frame), so a drawing shows which strip and frame it chose.
inline SpriteSheet markedSheet(int strips, int frames) {
    SpriteSheet sheet;
    for (int s = 0; s < strips; ++s) {
        Picture picture;
        for (int f = 0; f < frames; ++f)
            picture.frames.push_back(PictureFrame{{{0, 0, markOf(s, f).bgr}}});
        sheet.strips.emplace_back(picture);
    }
    sheet.loaded = true;
    return sheet;
}

// Rows of `cols` empty cells with a Solid floor on row `floorRow` and below.
inline TileGrid floorGrid(int cols, int rows, int floorRow) {
    std::vector<std::string> map;
    for (int r = 0; r < rows; ++r)
        map.push_back(std::string(static_cast<std::size_t>(cols), r >= floorRow ? '#' : '.'));
    return gridtest::gridOf(map);
}

// A Stage as an Enemy's step sees it: a TileGrid, the Party (parked out of every Enemy's reach until a test places
// one), the Camera at (0, 0) and the game's generator.
struct EnemyWorld {
    TileGrid grid;
    Party party;
    CameraView camera;
    GameRandom random;
    SpriteSheet sheet = markedSheet(16, 16);
    EnemyContext context;

    explicit EnemyWorld(TileGrid tiles) : grid(std::move(tiles)), context{party, grid, camera, random} {
        for (int i = 0; i < 3; ++i) {
            Character& c = party[i];
            c.cellW = Character::CellWidths[static_cast<std::size_t>(i)];
            c.cellH = c.cellW + 5;
            c.cellX = 1000 + 20 * i;
            c.cellY = -1000;
        }
    }
    EnemyWorld(const EnemyWorld&) = delete;
    EnemyWorld& operator=(const EnemyWorld&) = delete;

    Character& operator[](int i) { return party[i]; }

    // Puts Character i at column x with its feet on row feetRow.
    Character& place(int i, int x, int feetRow, bool facingRight = false) {
        Character& c = party[i];
        c.cellX = x;
        c.cellY = feetRow - c.cellH;
        c.screenY = c.cellY * 10;
        c.facingRight = facingRight;
        return c;
    }

    // An Enemy of `kind` with its body's top-left cell at (x, y), w x h cells, ranging over columns left .. right,
    // set up for Stage 1 (which gives no Enemy a mode) and drawn with the world's marked sheet.
    Enemy enemy(int kind, int x, int y, int w, int h, int left, int right, int mode = Enemy::NoMode) {
        Enemy e(EnemyRecord{x, y, x + w, y + h, kind, left - x, right - x}, 1, 0, &sheet, random);
        e.mode = mode;
        return e;
    }

    void step(Enemy& e, int ticks = 1) {
        for (int t = 0; t < ticks; ++t)
            enemyStep(context, e);
    }
};

}  // namespace blixes::enemytest
