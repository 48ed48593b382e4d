#pragma once

#include <array>

#include "world/CellBounds.h"

namespace blixes {

// Party indices of the three Characters, as the TileGrid queries single them out.
inline constexpr int LittleBlixIndex = 0;
inline constexpr int MrBlixIndex = 1;
inline constexpr int ZurevaIndex = 2;

// The part of a Character that the TileGrid queries read, and the few fields some of them change (`falling` and
// `fallTicks` by shouldFall, `cellX`, `screenX` and `climbBlocked` by findLadder), and the fields a Mover or a
// LadderObject changes when it carries or drops a Character (`cellY`, `screenY`, `cameraY`, `climbing`), and those the
// Machines read or change (`facingRight`, which way a turret fires; `frame`, which a crushing Machine sets back to 0).
// The fields carry the Character's own names; the Character can hold one and hand it to the queries as it is.
//
// The CellRect covers columns cellX .. cellX+cellW and rows cellY .. cellY+cellH, both ends included: cellW+1
// columns by cellH+1 rows. Its bottom row is cellY+cellH, the row under the feet cellY+cellH+1, the head row
// cellY and the row above the head cellY-1.
struct CharacterBody {
    int index = 0;  // Party index: 0 Little Blix, 1 Mr Blix, 2 Zureva
    int cellX = 0;
    int cellY = 0;
    int cellW = 0;
    int cellH = 0;
    int screenX = 0;
    int screenY = 0;
    int cameraY = 0;      // this Character's own camera row; the Camera follows it while the Character is current
    int moverIndex = -1;  // the Mover stood on, -1 none
    int fallTicks = 0;
    bool onMover = false;
    bool dead = false;
    bool surfing = false;
    bool ridingSurf = false;
    bool steering = false;
    bool climbing = false;
    bool headUp = false;
    bool falling = false;
    bool rising = false;
    bool hurt = false;
    bool recovering = false;
    bool climbBlocked = false;
    bool facingRight = false;
    int frame = 0;

    CellBounds bounds() const { return CellBounds{cellX, cellY, cellX + cellW, cellY + cellH}; }
};

// The three Characters in Party order (0 Little Blix, 1 Mr Blix, 2 Zureva), as the stage objects that carry them
// and the Machines reach them. Every entry must point at a Character.
using PartyBodies = std::array<CharacterBody*, 3>;

// The Mover a Character stands on (the one at its `moverIndex`), as far as the queries care: whether it is a lift
// in motion, and which way. A Character on no Mover is given the default, which matches no state.
struct RiddenMover {
    int state = -1;
    int travelDirection = 0;  // -1 up or left, +1 down or right
};

}  // namespace blixes
