#include "enemies/EnemyStep.h"

#include <algorithm>

#include "enemies/EnemyBehaviours.h"

namespace blixes {

namespace {

// The body's cells, int(x) .. int(x) + width by int(y) .. int(y) + height, are kept inside the grid: an Enemy
// whose data or fall would carry it past an edge stops at that edge.
void keepInGrid(const TileGrid& grid, Enemy& e) {
    const double lastX = std::max(0, grid.cols() - 1 - std::max(e.width, 0));
    const double lastY = std::max(0, grid.rows() - 1 - std::max(e.height, 0));
    e.x = std::clamp(e.x, 0.0, lastX);
    e.y = std::clamp(e.y, 0.0, lastY);
}

}  // namespace

void enemyStep(EnemyContext& context, Enemy& e) {
    switch (e.kind) {
        case 0:
            stepPatroller(context, e);
            break;
        case 1:
        case 2:
            stepThrower(context, e);
            break;
        case 3:
            stepShooter(context, e);
            break;
        case 4:
            stepRestingWalker(context, e);
            break;
        case 5:
        case 6:
            stepPacer(context, e);
            break;
        case 7:
            stepStomper(context, e);
            break;
        default:
            return;
    }
    keepInGrid(context.grid, e);
}

}  // namespace blixes
