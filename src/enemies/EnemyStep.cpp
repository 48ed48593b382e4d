#include "enemies/EnemyStep.h"

#include "enemies/EnemyBehaviours.h"

namespace blixes {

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
    // Whatever the Stage's data or a fall would make of it, the body stays inside the grid.
    e.keepInGrid(context.grid);
}

}  // namespace blixes
