/*
 * Answers yes-or-no questions about special Movers by looking up the Stage and index in small
 * constant tables. Each question has its own table and all share the search in listed, so one
 * Mover may appear in several: Mover 0 of Stage 10 both stops at its bounds and waits at a row.
 */
#include "world/stages/MoverTables.h"

#include <climits>
#include <span>

namespace blixes {

namespace {

struct MoverRange {
    int stage;
    int first;
    int last;
};

// As an upper end this covers every index without knowing how many Movers the Stage has.
constexpr int AnyMover = INT_MAX;

// Both ends count. A miss does not end the search, because a Stage may have several entries: Stage
// 12's Mover 7 fails the first and matches the second.
bool listed(std::span<const MoverRange> table, int stageNumber, int moverIndex) {
    for (const MoverRange& r : table)
        if (r.stage == stageNumber && moverIndex >= r.first && moverIndex <= r.last) return true;
    return false;
}

constexpr MoverRange EndlessLifts[] = {
    {5, 5, 8},
    {12, 2, 2},
    {12, 7, 8},
    {20, 1, 8},
};

constexpr MoverRange StoppingLifts[] = {
    {3, 5, 5}, {9, 3, 3}, {10, 0, 0}, {11, 0, 0}, {12, 0, 0}, {20, 0, 0}, {13, 0, 1},
};

constexpr MoverRange WaitingLifts[] = {
    {10, 0, 0},
    {11, 0, 0},
};

constexpr MoverRange WallFramedCabins[] = {
    {4, 0, AnyMover},
    {5, 0, 1},
};

constexpr MoverRange HalfwayRestingMovers[] = {
    {5, 6, 6},
};

}  // namespace

bool liftJumpsToBottom(int stageNumber, int moverIndex) {
    return listed(EndlessLifts, stageNumber, moverIndex);
}

bool liftStopsAtBounds(int stageNumber, int moverIndex) {
    return listed(StoppingLifts, stageNumber, moverIndex);
}

int liftTopStopFrame(int stageNumber) {
    return stageNumber == 9 ? 5 : 0;
}

bool liftWaitsAtRow(int stageNumber, int moverIndex) {
    return listed(WaitingLifts, stageNumber, moverIndex);
}

bool cabinFrameFollowsWalls(int stageNumber, int moverIndex) {
    return listed(WallFramedCabins, stageNumber, moverIndex);
}

bool restingMoverDrawnHalfway(int stageNumber, int moverIndex) {
    return listed(HalfwayRestingMovers, stageNumber, moverIndex);
}

}  // namespace blixes
