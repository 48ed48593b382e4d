#pragma once

#include <cairo.h>

#include "resources/characters/Figure.h"
#include "resources/characters/RowCanvas.h"

namespace blixes::art {

// How a Character moves its limbs, in pixels.
struct Gait {
    double stride;          // how far a foot swings forward and back from where it stands
    double lift;            // how high a foot rises while it swings
    double bob;             // how far the body dips while both feet are down
    double armSwing;        // how far a hand swings
    double climbReach;      // how far a hand or foot climbs per rung
    double climbUp;         // how far above where they hang the hands grip a ladder
    Vec handNear, handFar;  // where the hands hang at rest, seen from the side
    Vec crank;              // the hub of a crank turned with both hands
    double crankRadius;
    double sway;  // how far the body rocks from foot to foot (radians)
};

// Where the HUD portrait goes: its points must stay inside the box (relative to the portrait's drawing point),
// because only that square of the bar is restored before the portrait is drawn again. The face-on Character is
// scaled up about focus (cell coordinates), which lands at the middle of the box moved by offset.
struct PortraitLayout {
    ArtBounds box;
    Vec focus;
    double scale;
    Vec offset;
};

// One Character's drawing: its shape in every pose, and the few things about its movement that differ.
class CharacterArt {
public:
    virtual ~CharacterArt() = default;

    virtual CellSize cell() const = 0;
    virtual Gait gait() const = 0;
    virtual PortraitLayout portrait() const = 0;
    // Draws the Character in the pose, in its cell coordinates.
    virtual void draw(cairo_t* cr, const Figure& figure) const = 0;
    // The Character's own gesture when it has stood still for a while; amount 0 .. 1, held at 1.
    virtual void idleGesture(Figure& figure, double amount) const = 0;
};

}  // namespace blixes::art
