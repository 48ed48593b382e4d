#pragma once

#include <cairo.h>

#include "resources/characters/Figure.h"
#include "resources/characters/RowCanvas.h"

namespace blixes::art {

// Where a Character's joints sit at rest in one view, in cell coordinates.
struct RigPlan {
    Vec hip;  // the torso leans about it
    Vec hipNear, hipFar;
    Vec shoulderNear, shoulderFar;
    Vec head;  // the middle of the head
    Vec handNear, handFar;
    Vec footNear, footFar;  // the ankles
};

// The joints in one frame: the torso's joints sink with the bob and turn with the lean, the hands follow the
// torso and then move by the figure's offsets, the feet move by theirs.
struct Rig {
    Vec hip, hipNear, hipFar, shoulderNear, shoulderFar, head, handNear, handFar, footNear, footFar;
};

Rig poseRig(const RigPlan& plan, const Figure& figure);
// Enters the whole figure's placement on cr: its shift, its turn and size about its feet (the middle of the cell's
// bottom).
void placeFigure(cairo_t* cr, const Figure& figure, CellSize cell);
// Enters the torso's space on cr (the bob and the lean about the hip); pair with cairo_save / cairo_restore.
void enterTorso(cairo_t* cr, const RigPlan& plan, const Figure& figure);
// Enters the head's space: origin at the head's middle, turned with the lean and the head's tilt.
void enterHead(cairo_t* cr, const Rig& rig, const Figure& figure);

}  // namespace blixes::art
