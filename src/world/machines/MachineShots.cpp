/*
 * Keeps the shots that Machines fire in one capped list on the Stage. launchMachineShot adds an
 * entry for the caller to fill in, and thrownObjectsStep later moves each entry and drops those
 * that shotEnds reports as finished. A shot's cell is its origin plus its offset, and it covers
 * two by two cells from there.
 */
#include "world/machines/MachineShots.h"

namespace blixes {
namespace {

bool stopsAShot(CellCode c) {
    return c == CellCode::Solid || c == CellCode::Wall || c == CellCode::Deadly || c == CellCode::MoverTop ||
           c == CellCode::MovingTop;
}

bool pointIn(const CellBounds& r, int column, int row) {
    return r.left <= column && column <= r.right && r.top <= row && row <= r.bottom;
}

// Moves shot i and tells whether it is to be removed.
bool shotEnds(MachineContext& context, Projectile& shot) {
    Stage& s = context.stage;
    shot.dx += shot.rightward ? 1 : -1;
    const int c = shot.originX + shot.dx;
    const int r = shot.originY + shot.dy;
    // Enemies are tested before cells, so an Enemy standing against a wall is still hurt by a shot
    // that reaches both at once.
    for (Enemy& e : s.enemies) {
        if (e.dead) continue;
        const CellBounds box = e.box();
        if (!pointIn(box, c, r) && !pointIn(box, c, r + 1) && !pointIn(box, c + 1, r) && !pointIn(box, c + 1, r + 1))
            continue;
        if (e.kind == 7 && (e.rising || e.sinking)) continue;
        e.hurt();
        return true;
    }
    for (int row = r; row <= r + 1; ++row)
        for (int column = c; column <= c + 1; ++column)
            if (!s.grid.contains(row, column) || stopsAShot(s.grid.cell(row, column))) return true;
    return false;
}

}  // namespace

// The pointer leads into a vector, so fill the shot in at once: the next launch or removal can
// make it invalid. A full list gives null.
Projectile* launchMachineShot(Stage& stage) {
    if (static_cast<int>(stage.machineShots.size()) >= Stage::MachineShotCapacity) return nullptr;
    return &stage.machineShots.emplace_back();
}

void thrownObjectsStep(MachineContext& context) {
    std::vector<Projectile>& shots = context.stage.machineShots;
    // Every shot that was in flight when the step began moves once, even when an earlier one leaves the list.
    std::size_t i = 0;
    // After an erase the next shot slides into place i, so i stays. With three shots and the first
    // one ending, the second is found at 0 and each still moves once.
    const std::size_t count = shots.size();
    for (std::size_t n = 0; n < count && i < shots.size(); ++n) {
        if (shotEnds(context, shots[i]))
            shots.erase(shots.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
}

}  // namespace blixes
