#pragma once

namespace blixes {

// The Stages whose Movers break the common rules of a lift's travel and of a Mover's drawing, by StageNumber and
// Mover index. Each question is answered from a small table of (Stage, first index, last index) entries.

// Lifts that, going up past their top bound, jump to their bottom bound and go on rising: an endless lift.
// Stage 5 Movers 5 to 8, Stage 12 Movers 2, 7 and 8, Stage 20 Movers 1 to 8.
bool liftJumpsToBottom(int stageNumber, int moverIndex);

// Lifts that stop at either bound (and rest, state 1, until started again) instead of turning: Stage 3 Mover 5,
// Stage 9 Mover 3, Mover 0 of Stages 10, 11, 12 and 20, Stage 13 Movers 0 and 1.
bool liftStopsAtBounds(int stageNumber, int moverIndex);

// The frame a stopping lift shows when it stops at its top bound: 5 in Stage 9, 0 elsewhere. At the bottom bound
// every stopping lift shows frame 0.
int liftTopStopFrame(int stageNumber);

// The exit lift of Stages 10 and 11 (Mover 0) waits at this row unless a climb key is held.
inline constexpr int LiftWaitingRow = 73;
bool liftWaitsAtRow(int stageNumber, int moverIndex);

// Lifts whose cabin frame follows the walls passing beside it: every Mover of Stage 4, Movers 0 and 1 of Stage 5.
bool cabinFrameFollowsWalls(int stageNumber, int moverIndex);

// Resting Movers drawn half a cell along their travel, as a lift is: Stage 5 Mover 6.
bool restingMoverDrawnHalfway(int stageNumber, int moverIndex);

}  // namespace blixes
