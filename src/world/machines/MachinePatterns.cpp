/*
 * Moves and animates Machines by small steps, each call being one tick whose progress is kept in
 * the Machine itself. The divided steps of a Machine share its one stepPhase, so a second pattern
 * run on it in the same tick would upset the timing of the first. In crusher and dropper a
 * negative countdown means winding up and any other value dropping, with fallingMachineLanded
 * ending the drop; piston instead changes its height and calls crushCharacters.
 */
#include "world/machines/MachinePatterns.h"

#include "platform/RandomBetween.h"

namespace blixes {
namespace {

// The wait ends on equality, so waitTicks has to start at or below this value.
constexpr int CrusherWait = 150;
constexpr int WindUpFrames = 15;

bool pointIn(const CellBounds& r, int column, int row) {
    return r.left <= column && column <= r.right && r.top <= row && row <= r.bottom;
}

// The four points a falling Machine lands with: its two left columns at its top row and three rows down.
bool landsOn(const CellBounds& r, const Machine& m) {
    return pointIn(r, m.x, m.y) || pointIn(r, m.x, m.y + 3) || pointIn(r, m.x + 1, m.y) || pointIn(r, m.x + 1, m.y + 3);
}

// A code not listed here, such as Wall or Ladder, lets the Machine fall through.
bool stopsAFall(CellCode c) {
    return c == CellCode::Solid || c == CellCode::MoverTop || c == CellCode::MovingTop || c == CellCode::Water;
}

// Winding up, frame by frame; true once the wind-up is over and the drop begins.
bool windUp(Machine& m) {
    m.frame += 1;
    if (m.frame != WindUpFrames) return false;
    m.frame = 0;
    m.countdown = 0;
    return true;
}

}  // namespace

bool dividedBy(Machine& m, int d) {
    m.stepPhase = (m.stepPhase + 1) % d;
    return m.stepPhase == 0;
}

// A frame that starts below a climbs through to b first; after that, with a = 2 and b = 5, it runs
// 2, 3, 4, 5, 2.
void loopFrames(Machine& m, int d, int a, int b) {
    if (!dividedBy(m, d)) return;
    m.frame += 1;
    if (m.frame > b) m.frame = a;
}

void runFrames(Machine& m, int d, int n) {
    if (dividedBy(m, d) && m.frame < n) m.frame += 1;
}

// From frame 0 and stepPhase 0, the frame grows at ticks 3, 6 .. 30 to 10. The phase left at 2
// makes it shrink at 39, 42 .. 66, back to 0. Restarting at -100 is the rest, as ticks up to 0
// match no range.
void pulse(Machine& m) {
    m.animTicks += 1;
    const int t = m.animTicks;
    if (t >= 1 && t <= 32) {
        if (dividedBy(m, 3)) m.frame += 1;
    } else if (t >= 39 && t <= 66) {
        if (dividedBy(m, 3)) m.frame -= 1;
    } else if (t == 67) {
        m.animTicks = -100;
        m.frame = 0;
    }
}

void spin(Machine& m, GameRandom& random) {
    m.animTicks += 1;
    const int t = m.animTicks;
    const auto turn = [&m] { m.frame = (m.frame + 1) % 10; };
    if (t >= 1 && t <= 39) {
        turn();
    } else if (t >= 40 && t <= 59) {
        if (dividedBy(m, 2)) turn();
    } else if (t >= 60 && t <= 89) {
        if (dividedBy(m, 3)) turn();
    } else if (t == 90) {
        m.animTicks = static_cast<int>(randomBetween(random, -100, -200));
        m.frame = 0;
    }
}

void crusher(MachineContext& context, Machine& m) {
    if (m.waitTicks != CrusherWait) {
        m.waitTicks += 1;
        m.frame = 0;
        return;
    }
    if (!dividedBy(m, 2)) return;
    if (m.countdown < 0) {
        // The height is saved before the first row is dropped, so the Machine can return to it
        // after landing.
        if (windUp(m)) m.savedY = m.y;
        return;
    }
    m.countdown += 1;
    m.y += 1;
    if (fallingMachineLanded(context, m)) {
        m.countdown = -1;
        m.frame = 0;
        m.y = m.savedY;
        m.waitTicks = static_cast<int>(randomBetween(context.random, 0, 150));
    }
}

void dropper(MachineContext& context, Machine& m) {
    if (!m.running || !dividedBy(m, 3)) return;
    if (m.countdown < 0) {
        windUp(m);
        return;
    }
    m.y += 1;
    if (fallingMachineLanded(context, m)) m.hidden = true;
}

void piston(MachineContext& context, Machine& m) {
    if (!dividedBy(m, 2)) return;
    TileGrid& grid = context.stage.grid;
    // The cells are cleared before the height changes; otherwise a shrinking piston would leave
    // Wall behind.
    m.stamp(grid, CellCode::Empty);
    m.frame += m.frameStep;
    // Each end is held for two steps: frame 10 steps to 11, is put back to 10, and only then goes
    // down.
    if (m.frame == -1) {
        m.frame = 0;
        m.frameStep = 1;
    } else if (m.frame == 11) {
        m.frame = 10;
        m.frameStep = -1;
    }
    m.height = 120 - 10 * m.frame;
    m.stamp(grid, CellCode::Wall);
    const CellBounds r = m.cellRect();
    crushCharacters(context.party, r.left, r.top, r.right, r.bottom);
}

bool fallingMachineLanded(MachineContext& context, const Machine& m) {
    Stage& s = context.stage;
    const int r = m.y + m.height / 10;
    // The grid's edge stops a fall as the ground does.
    if (!s.grid.contains(r, m.x)) return true;
    if (stopsAFall(s.grid.cellOrSolid(r, m.x)) || stopsAFall(s.grid.cellOrSolid(r, m.x + 1))) return true;
    for (const Mover& lift : s.movers) {
        if (lift.state != MoverState::Lift) continue;
        if (m.x < lift.x || m.x > lift.x + lift.width) continue;
        // With r = 20, a lift whose y is 19, 20 or 21 stops the fall.
        if (r == lift.y || r + 1 == lift.y || r == lift.y + 1) return true;
    }
    if (s.number == 5) {
        for (int slot = 4; slot <= 6 && slot < static_cast<int>(s.enemies.size()); ++slot) {
            Enemy& e = s.enemies[static_cast<std::size_t>(slot)];
            if (e.dead || !landsOn(e.box(), m)) continue;
            e.hurt();
            return true;
        }
    }
    for (CharacterBody* body : context.party) {
        CharacterBody& c = *body;
        if (c.dead || !landsOn(c.bounds(), m)) continue;
        // Mr Blix holds it up with his raised head.
        if (!(c.index == MrBlixIndex && c.headUp)) c.dead = true;
        // The landing counts even when nobody dies, so the fall also ends on Mr Blix's head.
        return true;
    }
    return false;
}

bool crushCharacters(const PartyBodies& party, int left, int top, int right, int bottom) {
    for (CharacterBody* body : party) {
        CharacterBody& c = *body;
        if (c.dead) continue;
        // Columns that only touch count as a hit, rows do not: a body with cellY 10 and cellH 4 is
        // missed by a top of 14 and hit by 13.
        const bool columns = c.cellX <= right && left <= c.cellX + c.cellW;
        const bool rows = c.cellY < bottom && top < c.cellY + c.cellH;
        if (!columns || !rows) continue;
        c.dead = true;
        c.frame = 0;
        return true;
    }
    return false;
}

}  // namespace blixes
