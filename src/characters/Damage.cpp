/*
 * Decides from cell positions whether a piston or a Machine reaches a Character. The piston test
 * only reads, while the Machine test also keeps the state of Mr Blix's shielding, in his shielding
 * field and the Machine's revealRect, from one call to the next.
 */
#include "characters/Damage.h"

namespace blixes {
namespace {

bool inRect(const CellBounds& r, int column, int row) {
    return r.left <= column && column <= r.right && r.top <= row && row <= r.bottom;
}

// The whole Machine is dangerous again.
void resetArea(Machine& m) { m.revealRect = ClipRect{0, 20, m.width, m.height}; }

}  // namespace

bool crushedByPiston(const Mover& piston, const Character& c) {
    int column = 0;
    // The end moves 0.7 cells per frame and the cast drops the fraction: at frame 5 it lies 6
    // columns in from the right edge here, and at column piston.x in the other state.
    if (piston.state == MoverState::PingPongOther)
        column = piston.x + piston.width - static_cast<int>(piston.frame * 0.7 + 3.0);
    else if (piston.state == MoverState::PingPong)
        column = piston.x + static_cast<int>(piston.frame * 0.7 - 3.0);
    else
        return false;
    const CellBounds body = c.bounds();
    return inRect(body, column, piston.y) || inRect(body, column, piston.y + 1);
}

bool machineContact(Character& c, Machine& m, int stageNumber) {
    // A hidden Machine is not there to harm anyone.
    if (m.hidden) return false;
    const ClipRect& a = m.revealRect;
    CellBounds area;
    area.left = m.x + a.left / 10;
    area.right = area.left + (a.right - a.left) / 10 - (c.index == MrBlixIndex ? 0 : 1);
    area.top = m.y + a.top / 10;
    area.bottom = area.top + (a.bottom - a.top) / 10;
    const CellBounds body = c.bounds();
    // The cut area no longer reaches Mr Blix, so shielding stands in for contact; without it the
    // next call would restore the whole area.
    const bool contact = c.shielding == m.index || inRect(area, body.left, body.top) ||
                         inRect(area, body.right, body.top) || inRect(area, body.left, body.bottom) ||
                         inRect(area, body.right, body.bottom);
    const bool holding = c.index == MrBlixIndex && c.headUp;
    if (!contact) {
        if (holding) resetArea(m);
        return false;
    }
    if (stageNumber != 20 && holding) {
        c.shielding = m.index;
        // The cut stops one column short of him: with the Machine at 20 and cellX 26, right is 50
        // pixels and the area ends at column 25.
        if (c.cellX > m.x) {
            m.revealRect.left = 0;
            m.revealRect.right = (c.cellX - m.x - 1) * 10;
        } else {
            m.revealRect.left = (c.cellX + c.cellW - m.x + 1) * 10;
            m.revealRect.right = m.width;
        }
        m.revealRect.top = (c.cellY - m.y) * 10;
        m.revealRect.bottom = m.height;
        const int lastColumn = m.x + m.width / 10;
        const bool leftOutside = c.cellX < m.x || c.cellX > lastColumn;
        const bool rightOutside = c.cellX + c.cellW < m.x || c.cellX + c.cellW > lastColumn;
        // He lets go only once both his edges are outside the Machine's columns.
        if (leftOutside && rightOutside) {
            c.shielding = -1;
            resetArea(m);
        }
        return false;
    }
    return !c.dead;
}

}  // namespace blixes
