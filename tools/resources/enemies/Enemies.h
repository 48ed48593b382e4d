#pragma once

#include "resources/ResWriter.h"

namespace blixes {

inline constexpr int EnemyKindCount = 8;

// The body each kind's art is drawn for. The stage file gives every Enemy its own size; an Enemy of kind k fits
// its pictures when its record has x2 - x = widthCells and y2 - y = heightCells, which makes its body
// (widthCells + 1) x 10 by (heightCells + 1) x 10 pixels with the feet on the bottom pixel row.
struct EnemyBodySize {
    int widthCells = 0;
    int heightCells = 0;

    int widthPixels() const { return (widthCells + 1) * 10; }
    int heightPixels() const { return (heightCells + 1) * 10; }
};
EnemyBodySize enemyBodySize(int kind);

// Writes res/enemies/Enemies.emy, each kind's .ety in res/enemies/enemyK/ with one picture per strip, and
// res/Entities.vnt.
void buildEnemies(const ResWriter& res);

}  // namespace blixes
