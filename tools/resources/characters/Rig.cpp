/*
 * Turns a Figure's offsets and angles into joint positions and cairo transforms. placeFigure comes
 * first and moves the whole cell; poseRig's joints and the two enter functions then work inside
 * that space, with enterHead taking its origin from the Rig that poseRig returned.
 */
#include "resources/characters/Rig.h"

namespace blixes::art {

Rig poseRig(const RigPlan& plan, const Figure& f) {
    const Vec sink{0, f.bob};
    const Vec pivot = plan.hip + sink;
    auto torso = [&](Vec p) { return rotateAbout(p + sink, pivot, f.lean); };
    Rig r;
    r.hip = pivot;
    r.hipNear = torso(plan.hipNear);
    r.hipFar = torso(plan.hipFar);
    r.shoulderNear = torso(plan.shoulderNear);
    r.shoulderFar = torso(plan.shoulderFar);
    r.head = torso(plan.head + f.head);
    // Added after the lean, so the hand offsets follow the cell's axes, not the torso's.
    r.handNear = torso(plan.handNear) + f.handNear;
    r.handFar = torso(plan.handFar) + f.handFar;
    r.footNear = plan.footNear + f.footNear;
    r.footFar = plan.footFar + f.footFar;
    return r;
}

// Must match poseRig's torso step, or painted shapes part from their joints.
void enterTorso(cairo_t* cr, const RigPlan& plan, const Figure& f) {
    cairo_translate(cr, plan.hip.x, plan.hip.y + f.bob);
    cairo_rotate(cr, f.lean);
    cairo_translate(cr, -plan.hip.x, -plan.hip.y);
}

void enterHead(cairo_t* cr, const Rig& rig, const Figure& f) {
    cairo_translate(cr, rig.head.x, rig.head.y);
    cairo_rotate(cr, f.lean + f.headTilt);
}

void placeFigure(cairo_t* cr, const Figure& f, CellSize cell) {
    const Vec pivot{cell.width / 2.0, static_cast<double>(cell.height)};
    // A squash of 0.93 widens by 1.042.
    const double widen = 1 + (1 - f.squash) * 0.6;
    cairo_translate(cr, pivot.x + f.shift.x, pivot.y + f.shift.y);
    cairo_rotate(cr, f.turn);
    cairo_scale(cr, f.scale * widen, f.scale * f.squash);
    cairo_translate(cr, -pivot.x, -pivot.y);
}

}  // namespace blixes::art
