/*
 * Takes Movers through construction, steps and drawing, and compares their fields, the grid, the
 * Characters and the pixels with worked-out values. World owns what a step works on and hands it
 * over in a context, so the tests read the results straight from World. Away from the ends of its
 * travel, a Mover alternates a still step, which clears halfStep, with a moving one, which sets it
 * and shifts the cells by one; drawing turns halfStep into an offset of five pixels. Riders have
 * to be boarded after the Mover is built, because board takes their place from it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GridMaps.h"
#include "world/Mover.h"
#include "world/stages/MoverTables.h"

namespace blixes {
namespace {

using gridtest::mapOf;
using Map = std::vector<std::string>;

// The three Characters and everything a Mover step reaches outside the Mover.
struct World {
    TileGrid grid;
    std::array<CharacterBody, 3> bodies{};
    CameraView camera{0, 200};
    int stageNumber = 1;
    int stagePictureHeight = 2000;
    int currentCharacter = LittleBlixIndex;
    bool climbKey = false;
    // Counts the calls to climbKeyHeld, so a test can prove that the key was not asked for as well
    // as what the answer led to.
    int climbKeyPolls = 0;

    explicit World(int rows = 100, int cols = 40) : grid(rows, cols) {
        for (int i = 0; i < 3; ++i) {
            bodies[static_cast<std::size_t>(i)].index = i;
            bodies[static_cast<std::size_t>(i)].cameraY = camera.y;
        }
    }
    CharacterBody& body(int i) { return bodies[static_cast<std::size_t>(i)]; }

    void step(Mover& m) {
        // Built anew for each call, so values a test changes between steps, such as stageNumber or
        // climbKey, take effect in the next one. The grid and the Camera are changed in place.
        MoverStepContext context = contextFor();
        m.step(context);
    }
    void startLift(Mover& m) {
        MoverStepContext context = contextFor();
        m.startLift(context);
    }

private:
    MoverStepContext contextFor() {
        return MoverStepContext{.grid = grid,
                                .party = {&bodies[0], &bodies[1], &bodies[2]},
                                .currentCharacter = currentCharacter,
                                .camera = camera,
                                .stageNumber = stageNumber,
                                .stagePictureHeight = stagePictureHeight,
                                .climbKeyHeld = [this] {
                                    ++climbKeyPolls;
                                    return climbKey;
                                }};
    }
};

// Puts Character i on the Mover as the Character step would: standing on its top row and flagged as a rider.
void board(World& w, Mover& m, int i, int cellH = 7) {
    CharacterBody& c = w.body(i);
    c.cellX = m.x;
    c.cellW = 2;
    c.cellH = cellH;
    // A body covers cellY to cellY + cellH, both included. For a Mover at row 15 and cellH 7 this
    // gives cellY 7 and a last row of 14, just above the Mover's top.
    c.cellY = m.y - cellH - 1;
    c.cameraY = w.camera.y;
    c.screenY = c.cellY * 10 - c.cameraY;
    // Riding is recorded in more than one place: a lift's step carries by the riders flags, while
    // startLift goes by moverIndex, so a proper rider needs both.
    c.moverIndex = m.index;
    c.onMover = true;
    m.riders[static_cast<std::size_t>(i)] = true;
}

// A map of the grid with the Mover's cells drawn over an empty grid, for comparing what a Mover left behind.
Map mapWithRect(int rows, int cols, int x, int y, int x1, int y1, char glyph) {
    Map map(static_cast<std::size_t>(rows), std::string(static_cast<std::size_t>(cols), '.'));
    // Both far edges are inclusive, and a rectangle that reaches outside the map is cut to it.
    for (int r = std::max(y, 0); r <= y1 && r < rows; ++r) {
        for (int c = std::max(x, 0); c <= x1 && c < cols; ++c)
            map[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = glyph;
    }
    return map;
}

// ---------------------------------------------------------------------------------------------------------------
// Construction

TEST(MoverConstruction, TheKindGivesTheFirstStateAndWhatIsStamped) {
    struct Case {
        int kind;
        int state;
        bool carryArmed;
        char stamped;  // '.' for nothing
    };
    // Apart from kind 7, the kind is the first state; kind 7 starts in the resting state 1 with
    // carryArmed set. The Mover at (2, 1) of 3 x 2 cells stamps columns 2 to 5 and rows 1 to 2.
    const Case cases[] = {
        {0, 0, false, '.'}, {1, 1, false, 'M'}, {2, 2, false, 'm'},   {3, 3, false, '.'},
        {4, 4, false, 'm'}, {5, 5, false, '.'}, {6, 6, false, '.'},   {7, 1, true, 'M'},
        {8, 8, false, 'm'}, {9, 9, false, 'm'}, {10, 10, false, 'M'},
    };
    for (const Case& c : cases) {
        TileGrid grid(6, 8);
        const Mover m(grid, 2, 1, 3, 2, c.kind, 0, 0, 4);
        EXPECT_EQ(m.state, c.state) << "kind " << c.kind;
        EXPECT_EQ(m.carryArmed, c.carryArmed) << "kind " << c.kind;
        EXPECT_EQ(m.kind, c.kind);
        EXPECT_EQ(mapOf(grid), mapWithRect(6, 8, 2, 1, 5, 2, c.stamped)) << "kind " << c.kind;
    }
}

TEST(MoverConstruction, StartsAtRestWithNoRidersAndGoingUpOrLeft) {
    TileGrid grid(10, 10);
    // After place and size come the kind, low, high and index. The bounds are taken as given here,
    // not added to the place as fromRecord does.
    const Mover m(grid, 1, 2, 3, 4, 3, 5, 9, 6);
    EXPECT_TRUE(m.halfStep);
    EXPECT_FALSE(m.atFarEnd);
    EXPECT_FALSE(m.anyRider());
    EXPECT_EQ(m.travelDirection, -1);
    EXPECT_EQ(m.frameDirection, 1);
    EXPECT_EQ(m.count, 0);
    EXPECT_EQ(m.beltPhase, 0);
    EXPECT_EQ(m.pingPongPhase, 0);
    EXPECT_EQ(m.ticks, 0);
    EXPECT_EQ(m.frame, 0);
    EXPECT_EQ(m.index, 6);
    EXPECT_EQ(m.low, 5);
    EXPECT_EQ(m.high, 9);
    EXPECT_FALSE(m.strip.has_value());
}

TEST(MoverConstruction, FromRecordAddsTheTravelOffsetsToXForAShuttleAndToYForALift) {
    struct Case {
        int kind;
        int low;
        int high;
    };
    // At x 50, y 30 with stored offsets -3 and 4.
    const Case cases[] = {{2, 47, 54}, {3, 27, 34}, {1, 0, 0}, {5, 0, 0}};
    for (const Case& c : cases) {
        TileGrid grid(60, 80);
        MoverRecord record{"lift.thd", 50, 30, 3, 4, c.kind, -3, 4};
        // Kinds without stored bounds get zeros in the record. For the others low and high are
        // offsets: a shuttle at x 50 gets 50 - 3 = 47 and 50 + 4 = 54, a lift at y 30 gets 27 and
        // 34.
        if (!MoverRecord::storesTravelBounds(c.kind)) record.low = record.high = 0;
        const Mover m = Mover::fromRecord(grid, record, 2);
        EXPECT_EQ(m.low, c.low) << "kind " << c.kind;
        EXPECT_EQ(m.high, c.high) << "kind " << c.kind;
        EXPECT_EQ(m.x, 50);
        EXPECT_EQ(m.width, 3);
        EXPECT_EQ(m.height, 4);
        EXPECT_EQ(m.index, 2);
    }
}

TEST(MoverStamp, CoversOneRowFewerThanItsHeightAndTheFarColumn) {
    // A Mover of height 4 at row 20 covers rows 20 to 23 (not 24) and columns x to x + width.
    TileGrid grid(26, 8);
    const Mover m(grid, 2, 20, 3, 4, 1, 0, 0, 0);
    EXPECT_EQ(mapOf(grid), mapWithRect(26, 8, 2, 20, 5, 23, 'M'));
    m.stamp(grid, CellCode::Empty);
    EXPECT_EQ(grid, TileGrid(26, 8));
}

TEST(MoverStep, LeavesEveryStateButTheShuttleAndTheLiftAlone) {
    for (int state : {0, 1, 4, 5, 6, 7, 8, 9, 10}) {
        World w;
        Mover m(w.grid, 5, 40, 3, 4, 1, 30, 60, 0);
        // The state is set after construction, so the Mover still has kind 1 and its stamped
        // cells, and step has to go by the state. Even halfStep must stay true: a step in these
        // states does not count as a still one.
        m.state = state;
        board(w, m, LittleBlixIndex);
        const TileGrid grid = w.grid;
        const CharacterBody rider = w.body(LittleBlixIndex);
        w.step(m);
        EXPECT_TRUE(m.halfStep) << "state " << state;
        EXPECT_EQ(m.y, 40) << "state " << state;
        EXPECT_EQ(w.grid, grid) << "state " << state;
        EXPECT_EQ(w.body(LittleBlixIndex).screenY, rider.screenY) << "state " << state;
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Shuttle (state 2)

TEST(MoverShuttle, TravelsBetweenItsBoundsAndRestsAtTheFarEndOnlyOnTheStillStep) {
    // low 10, high 20, width 3: x runs 10 .. 17 (x + 3 reaches 20) and turns by two columns at either end.
    World w(6, 30);
    Mover m(w.grid, 10, 2, 3, 2, 2, 10, 20, 0);
    struct Expect {
        int step;
        int x;
        int direction;
        bool halfStep;
        bool atFarEnd;
    };
    // An even step moves one cell, an odd one stands still. At step 16 the shuttle goes from 17 to
    // 18, where 18 + 3 passes 20, so it turns and takes two columns back to 16; the low end
    // mirrors this with 9 and 11.
    const Expect expected[] = {
        {1, 10, -1, false, false},  // the first step is a still one
        {2, 11, 1, true, false},    // stepped to 9, past low: turns and takes 2 columns back
        {3, 11, 1, false, false},   {4, 12, 1, true, false},   {14, 17, 1, true, false},
        {15, 17, 1, false, true},   // against the high bound on the still step
        {16, 16, -1, true, false},  // stepped to 18, past high: turns back two columns
        {17, 16, -1, false, false}, {28, 10, -1, true, false}, {29, 10, -1, false, false},
        {30, 11, 1, true, false},   {42, 17, 1, true, false},  {43, 17, 1, false, true},  // a cycle is 28 steps
        {44, 16, -1, true, false},
    };
    int step = 0;
    for (const Expect& e : expected) {
        while (step < e.step) {
            w.step(m);
            ++step;
            EXPECT_GE(m.x, 10) << "step " << step;
            EXPECT_LE(m.x + m.width, 20) << "step " << step;
            // x is 17 from step 14 on, but the flag waits for the still step 15 and is gone again
            // at step 16.
            EXPECT_EQ(m.atFarEnd, m.x == 17 && !m.halfStep) << "step " << step;
        }
        EXPECT_EQ(m.x, e.x) << "step " << e.step;
        EXPECT_EQ(m.travelDirection, e.direction) << "step " << e.step;
        EXPECT_EQ(m.halfStep, e.halfStep) << "step " << e.step;
        EXPECT_EQ(m.atFarEnd, e.atFarEnd) << "step " << e.step;
    }
}

TEST(MoverShuttle, StampsMovingTopWhereItIsAndClearsTheCellsItLeft) {
    World w(5, 30);
    w.grid.set(0, 0, CellCode::Solid);  // terrain away from the shuttle stays
    Mover m(w.grid, 12, 2, 3, 2, 2, 10, 20, 0);
    for (int i = 0; i < 40; ++i) {
        w.step(m);
        // Built from where the shuttle is now, so a cell left stamped behind it, or a change to
        // the terrain at (0, 0), makes the maps differ.
        Map want = mapWithRect(5, 30, m.x, m.y, m.x + m.width, m.y + m.height - 1, 'm');
        want[0][0] = '#';
        ASSERT_EQ(mapOf(w.grid), want) << "step " << i + 1;
    }
}

TEST(MoverShuttle, DoesNotMoveItsRidersItself) {
    World w;
    Mover m(w.grid, 12, 50, 3, 2, 2, 10, 20, 0);
    board(w, m, MrBlixIndex);
    const CharacterBody before = w.body(MrBlixIndex);
    // Six steps hold three moves: 12 to 11, 11 to 10, then 9 turned back to 11. The shuttle has
    // shifted under the rider, whose place is left alone.
    for (int i = 0; i < 6; ++i)
        w.step(m);
    EXPECT_EQ(w.body(MrBlixIndex).cellX, before.cellX);
    EXPECT_EQ(w.body(MrBlixIndex).cellY, before.cellY);
    EXPECT_EQ(w.body(MrBlixIndex).screenY, before.screenY);
}

// ---------------------------------------------------------------------------------------------------------------
// Lift (state 3)

TEST(MoverLift, BouncesBetweenItsRowsMovingEverySecondStepAndCarriesItsRiders) {
    // Rows 10 .. 20 with height 4: y runs 10 .. 16 (y + 4 reaches 20).
    World w;
    Mover m(w.grid, 5, 15, 3, 4, 3, 10, 20, 1);
    board(w, m, ZurevaIndex);
    struct Expect {
        int step;
        int y;
        int direction;
        bool halfStep;
    };
    // Turning takes a step without a move, and the two ends differ. At the top, step 11 leaves
    // halfStep set, so the still step 12 follows before row 11 is reached on step 13; at the
    // bottom, step 24 clears it, so step 25 moves at once.
    const Expect expected[] = {
        {1, 15, -1, false},  {2, 14, -1, true},  {10, 10, -1, true},
        {11, 10, 1, true},  // at the top: turns, no move
        {12, 10, 1, false},  {13, 11, 1, true},  {23, 16, 1, true},
        {24, 16, -1, false},  // at the bottom: turns, no move
        {25, 15, -1, true},  {35, 10, -1, true}, {36, 10, 1, true},
    };
    int step = 0;
    for (const Expect& e : expected) {
        while (step < e.step) {
            w.step(m);
            ++step;
            EXPECT_EQ(m.state, MoverState::Lift);
            EXPECT_EQ(w.body(ZurevaIndex).cellY, m.y - 8) << "the rider stands on the lift, step " << step;
        }
        EXPECT_EQ(m.y, e.y) << "step " << e.step;
        EXPECT_EQ(m.travelDirection, e.direction) << "step " << e.step;
        EXPECT_EQ(m.halfStep, e.halfStep) << "step " << e.step;
    }
    EXPECT_EQ(w.grid, TileGrid(100, 40)) << "a travelling lift writes nothing";
}

TEST(MoverLift, CarriesOnlyTheCharactersFlaggedAsRiders) {
    World w;
    w.stageNumber = 2;
    Mover m(w.grid, 5, 50, 3, 4, 3, 10, 90, 1);
    board(w, m, LittleBlixIndex);
    board(w, m, MrBlixIndex, 9);
    m.riders[MrBlixIndex] = false;  // Mr Blix stepped off
    const int littleY = w.body(LittleBlixIndex).cellY;
    const int mrY = w.body(MrBlixIndex).cellY;
    // One still step and one moving step, so the lift rises a single row. Mr Blix still has
    // onMover and moverIndex set; the cleared flag alone keeps him where he is.
    w.step(m);
    w.step(m);
    EXPECT_EQ(m.y, 49);
    EXPECT_EQ(w.body(LittleBlixIndex).cellY, littleY - 1);
    EXPECT_EQ(w.body(MrBlixIndex).cellY, mrY);
}

TEST(MoverLift, TheStopTableStopsAtEitherBoundInsteadOfTurning) {
    struct Case {
        int stage;
        int index;
        bool stops;
        int topFrame;
    };
    // topFrame is the frame shown after a stop at the top. Stage 9 Mover 3 is the one here with a
    // frame other than 0, and a stop at the bottom gives 0 for all of them.
    const Case cases[] = {
        {3, 5, true, 0},   {9, 3, true, 5},   {10, 0, true, 0}, {11, 0, true, 0}, {12, 0, true, 0},
        {20, 0, true, 0},  {13, 0, true, 0},  {13, 1, true, 0}, {3, 4, false, 0}, {9, 2, false, 0},
        {10, 1, false, 0}, {13, 2, false, 0}, {1, 0, false, 0}, {2, 0, false, 0},
    };
    for (const Case& c : cases) {
        for (int direction : {-1, 1}) {
            World w;
            w.stageNumber = c.stage;
            // At the top bound going up, or at the bottom bound (y + height = high) going down.
            Mover m(w.grid, 5, direction == -1 ? 40 : 56, 3, 4, 3, 40, 60, c.index);
            m.travelDirection = direction;
            // Frame 7 here and screenY 999 below mark values the step has not written: a stop
            // replaces both, while a turn leaves the frame.
            m.frame = 7;
            board(w, m, MrBlixIndex, 9);
            w.body(MrBlixIndex).screenY = 999;
            const std::string what = "Stage " + std::to_string(c.stage) + " Mover " + std::to_string(c.index) +
                                     (direction == -1 ? " at the top" : " at the bottom");
            w.step(m);
            if (c.stops) {
                EXPECT_EQ(m.state, MoverState::Resting) << what;
                EXPECT_EQ(m.frame, direction == -1 ? c.topFrame : 0) << what;
                EXPECT_EQ(m.travelDirection, direction) << what;
                // A lift that stops puts its cells back into the grid, rows y to y + 3 and columns
                // 5 to 8, where the travelling lift had nothing. It keeps its direction, so the
                // way back is not chosen by this step.
                EXPECT_EQ(mapOf(w.grid), mapWithRect(100, 40, 5, m.y, 8, m.y + 3, 'M')) << what;
                const CharacterBody& c1 = w.body(MrBlixIndex);
                EXPECT_EQ(c1.screenY, c1.cellY * 10 - c1.cameraY) << what << ": the rider's picture meets its cells";
            } else {
                EXPECT_EQ(m.state, MoverState::Lift) << what;
                EXPECT_EQ(m.travelDirection, -direction) << what;
                EXPECT_EQ(m.frame, 7) << what;
                EXPECT_EQ(w.grid, TileGrid(100, 40)) << what;
            }
        }
    }
}

TEST(MoverLift, TheEndlessLiftsJumpToTheirBottomBoundGoingUp) {
    struct Case {
        int stage;
        int index;
        bool jumps;
    };
    // Neighbours of the listed indexes, such as 4 and 9 on Stage 5, turn round at the top like
    // ordinary lifts.
    const Case cases[] = {
        {5, 5, true},   {5, 8, true},   {5, 4, false}, {5, 9, false}, {12, 2, true}, {12, 7, true},  {12, 8, true},
        {12, 3, false}, {12, 6, false}, {20, 1, true}, {20, 3, true}, {20, 8, true}, {20, 9, false}, {4, 5, false},
    };
    for (const Case& c : cases) {
        World w;
        w.stageNumber = c.stage;
        Mover m(w.grid, 5, 40, 3, 4, 3, 40, 60, c.index);
        board(w, m, LittleBlixIndex);
        const CharacterBody before = w.body(LittleBlixIndex);
        w.step(m);
        const std::string what = "Stage " + std::to_string(c.stage) + " Mover " + std::to_string(c.index);
        EXPECT_EQ(m.state, MoverState::Lift) << what;
        if (c.jumps) {
            // The jump goes to high itself, 60, and not to 60 - 4 = 56, where a lift going down
            // would stop or turn.
            EXPECT_EQ(m.y, 60) << what;
            EXPECT_EQ(m.travelDirection, -1) << what << ": goes on rising";
            EXPECT_EQ(w.body(LittleBlixIndex).cellY, before.cellY) << what << ": riders stay";
            EXPECT_EQ(w.body(LittleBlixIndex).screenY, before.screenY) << what;
        } else {
            EXPECT_EQ(m.y, 40) << what;
            EXPECT_EQ(m.travelDirection, 1) << what;
        }
    }
}

TEST(MoverLift, Stage20LiftThreeJumpsWhereLiftZeroStops) {
    World w;
    w.stageNumber = 20;
    Mover jumping(w.grid, 5, 20, 3, 4, 3, 20, 70, 3);
    Mover stopping(w.grid, 20, 20, 3, 4, 3, 20, 70, 0);
    w.step(jumping);
    w.step(stopping);
    EXPECT_EQ(jumping.y, 70);
    EXPECT_EQ(jumping.state, MoverState::Lift);
    EXPECT_EQ(stopping.y, 20);
    EXPECT_EQ(stopping.state, MoverState::Resting);
    EXPECT_EQ(w.grid.cell(20, 20), CellCode::MoverTop);
}

TEST(MoverLift, TheExitLiftOfStages10And11WaitsAtRow73UnlessAClimbKeyIsHeld) {
    struct Case {
        int stage;
        int index;
        int y;
        bool keyHeld;
        bool stops;
    };
    // Each case that goes on breaks a single condition: the key, the row by one either way, the
    // index or the Stage. Stages 12 and 20 stop Mover 0 at its bounds, yet not at row 73.
    const Case cases[] = {
        {10, 0, 73, false, true},  {11, 0, 73, false, true},  {10, 0, 73, true, false},
        {11, 0, 73, true, false},  {10, 0, 74, false, false}, {10, 0, 72, false, false},
        {10, 1, 73, false, false}, {12, 0, 73, false, false}, {20, 0, 73, false, false},
    };
    for (const Case& c : cases) {
        World w;
        w.stageNumber = c.stage;
        w.climbKey = c.keyHeld;
        Mover m(w.grid, 5, c.y, 3, 4, 3, 30, 90, c.index);
        m.halfStep = false;  // the step would move the lift
        w.step(m);
        const std::string what = "Stage " + std::to_string(c.stage) + " Mover " + std::to_string(c.index) + " at row " +
                                 std::to_string(c.y) + (c.keyHeld ? " with a key" : "");
        if (c.stops) {
            EXPECT_EQ(m.state, MoverState::Resting) << what;
            EXPECT_EQ(m.y, 73) << what;
            EXPECT_EQ(m.frame, 0) << what;
            EXPECT_EQ(w.grid.cell(73, 5), CellCode::MoverTop) << what;
        } else {
            EXPECT_EQ(m.state, MoverState::Lift) << what;
            EXPECT_EQ(m.y, c.y - 1) << what;
        }
        // The key is asked for once Stage, index and row have all matched; polling it in the other
        // cases would raise the count.
        const bool asked = (c.stage == 10 || c.stage == 11) && c.index == 0 && c.y == 73;
        EXPECT_EQ(w.climbKeyPolls, asked ? 1 : 0) << what << ": the keys are polled only there";
    }
}

TEST(MoverLift, WithoutAKeyPollTheWaitingLiftStops) {
    World w;
    w.stageNumber = 10;
    Mover m(w.grid, 5, 73, 3, 4, 3, 30, 90, 0);
    TileGrid& grid = w.grid;
    CameraView camera{0, 0};
    std::array<CharacterBody, 3> bodies{};
    MoverStepContext context{.grid = grid,
                             .party = {&bodies[0], &bodies[1], &bodies[2]},
                             .camera = camera,
                             .stageNumber = 10,
                             .stagePictureHeight = 1000,
                             .climbKeyHeld = {}};
    // An empty callback counts as a key not held, so the step has to test it before calling it.
    // halfStep is still set here, which shows that the wait is decided even on a step that would
    // not have moved the lift.
    m.step(context);
    EXPECT_EQ(m.state, MoverState::Resting);
}

// ---------------------------------------------------------------------------------------------------------------
// The rider camera

TEST(MoverLift, ARiderNearTheViewsEdgeScrollsItsCameraWithTheLift) {
    struct Case {
        const char* what;
        int direction;
        int cameraY;
        int topOnScreen;  // the rider's cellY x 10 - its cameraY
        bool current;
        int wantCameraY;  // the rider's cameraY after the step
        int wantCamera;   // the Camera y after the step
    };
    // Little Blix (cellH 7) on the lift; StagePicture height 2000, so the camera scrolls down while at most 1490.
    const Case cases[] = {
        {"up, near the top", -1, 300, 120, true, 295, 295},
        {"up, top at 125", -1, 305, 125, true, 300, 300},
        {"up, top at 126", -1, 304, 126, true, 304, 304},
        {"up, the Camera at the top", -1, 0, 120, true, 0, 0},
        {"up, Camera 10", -1, 10, 120, true, 5, 5},
        {"up, another rider", -1, 300, 120, false, 295, 200},
        {"up, another rider with its camera at the top", -1, 5, 120, false, 5, 200},
        {"down, near the bottom", 1, 300, 310, true, 305, 305},  // bottom at 310 + 70 = 380
        {"down, bottom at 374", 1, 306, 304, true, 306, 306},
        {"down, bottom at 375", 1, 305, 305, true, 310, 310},
        {"down, the Camera at the bottom", 1, 1490, 310, true, 1495, 1495},
        {"down, the Camera past the bottom", 1, 1500, 310, true, 1500, 1500},
        {"down, another rider", 1, 300, 310, false, 305, 200},
    };
    // The view scrolls when, after the move, the rider's top is at 125 or less going up, or its
    // bottom at 375 or more going down: 305 + 70 = 375 scrolls, 304 + 70 = 374 does not. The
    // rider's own cameraY then moves by 5, unless it is at its limit; the Camera follows for the
    // current Character only.
    for (const Case& c : cases) {
        World w;
        // For another rider the Camera starts at 200, apart from that rider's own cameraY, so a
        // change to the wrong one shows.
        w.camera.y = c.current ? c.cameraY : 200;
        Mover m(w.grid, 5, 60, 3, 4, 3, 10, 400, 2);
        m.travelDirection = c.direction;
        m.halfStep = false;  // this step moves the lift
        w.currentCharacter = c.current ? LittleBlixIndex : ZurevaIndex;
        board(w, m, LittleBlixIndex);
        CharacterBody& rider = w.body(LittleBlixIndex);
        rider.cameraY = c.cameraY;
        // topOnScreen is meant after the move, so the body starts one row back. With camera 300
        // and top 120 going up, (300 + 120) / 10 = 42, so it starts at 43, and the lift's row
        // becomes 43 + 7 + 1 = 51.
        rider.cellY = (c.cameraY + c.topOnScreen) / 10 - c.direction;  // where it stands before the move
        m.y = rider.cellY + rider.cellH + 1;
        rider.screenY = 777;
        w.step(m);
        EXPECT_EQ(rider.cameraY, c.wantCameraY) << c.what;
        EXPECT_EQ(w.camera.y, c.wantCamera) << c.what;
        if (rider.cameraY == c.cameraY) {
            // Not scrolled: the picture follows the lift, half a cell behind its cells on this moving step.
            EXPECT_EQ(rider.screenY, rider.cellY * 10 - rider.cameraY - 5 * c.direction) << c.what;
        } else {
            EXPECT_EQ(rider.screenY, 777) << c.what << ": the picture keeps its place on the screen";
        }
    }
}

TEST(MoverLift, ARidersPictureFollowsTheLiftFivePixelsAStep) {
    World w;
    Mover m(w.grid, 5, 60, 3, 4, 3, 10, 90, 2);
    board(w, m, MrBlixIndex, 9);  // in the middle of the view: no scrolling
    CharacterBody& rider = w.body(MrBlixIndex);
    const int startScreenY = rider.screenY;
    std::vector<int> screenYs;
    for (int i = 0; i < 4; ++i) {
        w.step(m);
        screenYs.push_back(rider.screenY);
    }
    // The first step is a still one; on a moving step the cells go up a row and the picture half of it, the
    // other half on the still step after it, as the lift itself is drawn.
    EXPECT_EQ(screenYs, (std::vector<int>{startScreenY, startScreenY - 5, startScreenY - 10, startScreenY - 15}));
    // Two of the four steps move, so the lift goes from row 60 to 58 and the rider from 50 to 48,
    // while its picture goes from 300 to 285.
    EXPECT_EQ(rider.cellY, 60 - 10 - 2);
}

TEST(MoverStartLift, SetsTheLiftGoingAndMovesTheUpwardRidersPicture) {
    struct Case {
        int direction;
        int screenShift;
    };
    const Case cases[] = {{-1, 5}, {1, 0}};
    for (const Case& c : cases) {
        World w;
        w.stageNumber = 12;
        Mover m(w.grid, 5, 50, 3, 4, 1, 0, 0, 1);
        // Bounds well away from row 50 keep the one step that startLift runs from stopping or
        // turning the lift.
        m.low = 20;
        m.high = 80;
        m.travelDirection = c.direction;
        board(w, m, ZurevaIndex, 8);
        m.riders[ZurevaIndex] = false;  // the Character step has not flagged it; moverIndex counts here
        w.body(MrBlixIndex).moverIndex = 0;
        const int screenY = w.body(ZurevaIndex).screenY;
        const int otherScreenY = w.body(MrBlixIndex).screenY;
        // Takes the resting Mover's cells out of the grid, sets state Lift and runs the still
        // step. Zureva's screenY starts at 41 * 10 - 200 = 210; it becomes 215 going up and stays
        // 210 going down.
        w.startLift(m);
        EXPECT_EQ(m.state, MoverState::Lift);
        EXPECT_FALSE(m.halfStep) << "one step has run";
        EXPECT_EQ(m.y, 50);
        EXPECT_EQ(w.grid, TileGrid(100, 40)) << "its cells are cleared";
        EXPECT_EQ(w.body(ZurevaIndex).screenY, screenY + c.screenShift) << "direction " << c.direction;
        EXPECT_EQ(w.body(MrBlixIndex).screenY, otherScreenY) << "on another Mover";
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Drawing

// A Picture of 12 frames, frame f one point at (0, 0) of colour f + 1 and one black point at (1, 0).
std::shared_ptr<const Picture> framePicture() {
    auto picture = std::make_shared<Picture>();
    for (int f = 0; f < 12; ++f)
        picture->frames.push_back(PictureFrame{{{0, 0, static_cast<std::uint32_t>(f + 1)}, {1, 0, 0}}});
    return picture;
}

// Differs from black and from the frames' colours, which are 1 to 12, so a pixel that was not
// drawn can be told apart.
constexpr Colour Paper = Colour::rgb(200, 200, 200);

// The frame drawn at (x, y), or -1 when nothing was drawn there.
int frameAt(const Surface& s, int x, int y) {
    // Undoes the colour f + 1, so it is meant for a frame's first point; the black point would
    // give -1 as well.
    const Colour c = s.pixelAt(x, y);
    return c == Paper ? -1 : static_cast<int>(c.bgr) - 1;
}

TEST(MoverDraw, APositionAndFrameByState) {
    struct Case {
        const char* what;
        int stage;
        int index;
        int state;
        bool halfStep;
        int direction;
        int count;
        bool rider;
        int wantX;  // where the frame lands, -1 for not drawn
        int wantY;
        int wantFrame;
    };
    // The Mover at cell (10, 10) with camera (50, 30): (50, 70) on the screen; its frame before drawing is 3.
    const Case cases[] = {
        {"inactive", 1, 0, 0, false, 1, 0, false, -1, -1, -1},
        {"resting", 1, 0, 1, true, 1, 0, false, 50, 70, 3},
        {"shuttle between cells", 1, 0, 2, true, 1, 0, false, 45, 70, 0},
        {"shuttle between cells, going left", 1, 0, 2, true, -1, 0, false, 55, 70, 0},
        {"shuttle on a cell", 1, 0, 2, false, 1, 0, false, 50, 70, 0},
        {"lift between cells going up", 1, 0, 3, true, -1, 0, false, 50, 75, 0},
        {"lift between cells going down", 1, 0, 3, true, 1, 0, false, 50, 65, 0},
        {"Stage 5 Mover 6 resting halfway", 5, 6, 1, true, -1, 0, false, 50, 75, 3},
        {"Stage 5 Mover 5 resting", 5, 5, 1, true, -1, 0, false, 50, 70, 3},
        {"belt keeps its frame", 1, 0, 8, true, 1, 0, false, 50, 70, 3},
        {"counter at 0", 1, 0, 10, false, 1, 0, false, 50, 70, 0},
        {"counter at 0 with a rider", 1, 0, 10, false, 1, 0, true, 50, 70, 1},
        {"counter at 1", 1, 0, 10, false, 1, 1, false, 50, 70, 2},
        {"counter at 4", 1, 0, 10, false, 1, 4, true, 50, 70, 5},
    };
    // Between cells the picture lags half a cell: a shuttle going right is drawn at 50 - 5 = 45, a
    // lift going up at 70 + 5 = 75. Shuttle and lift take frame 0, a resting Mover and a belt keep
    // 3, and a counter takes count + 1, except at count 0 without a rider, where it takes 0.
    for (const Case& c : cases) {
        TileGrid grid(40, 40);
        Mover m(grid, 10, 10, 3, 2, 1, 0, 0, c.index);
        m.state = c.state;
        m.halfStep = c.halfStep;
        m.travelDirection = c.direction;
        m.count = c.count;
        m.riders[ZurevaIndex] = c.rider;
        m.frame = 3;
        m.picture = framePicture();
        Surface s(200, 200, Paper);
        m.draw(grid, s, CameraView{50, 30}, c.stage, ClipRect{0, 0, 200, 200});
        if (c.wantX < 0) {
            EXPECT_EQ(s.pixels().size(),
                      static_cast<std::size_t>(std::count(s.pixels().begin(), s.pixels().end(), Paper.pixel())))
                << c.what;
            continue;
        }
        EXPECT_EQ(frameAt(s, c.wantX, c.wantY), c.wantFrame) << c.what;
        EXPECT_EQ(m.frame, c.wantFrame) << c.what << ": the frame chosen is kept";
    }
}

TEST(MoverDraw, TheCabinOfStages4And5FollowsTheWallsBesideIt) {
    struct Case {
        int walls;  // Solid cells in column x + width + 1 from row y - 1 down
        bool leaving;
        int frame;
    };
    const Case cases[] = {
        {0, false, 6}, {0, true, 6}, {1, false, 6}, {1, true, 6}, {2, false, 5}, {2, true, 6},
        {3, false, 3}, {3, true, 4}, {4, false, 2}, {4, true, 2}, {5, false, 1}, {5, true, 1},
    };
    // wallCount looks at the five cells from row 9 to row 13 in column 14, which is 10 + 3 + 1.
    // Fewer than two walls give frame 6, and with four or five leaving makes no difference. With
    // two or three the frame is one higher when leaving: 5 becomes 6, 3 becomes 4.
    for (const Case& c : cases) {
        for (int direction : {-1, 1}) {
            TileGrid grid(40, 40);
            Mover m(grid, 10, 10, 3, 4, 3, 0, 0, 0);
            for (int row = 9; row < 9 + c.walls; ++row)
                grid.set(row, 14, CellCode::Solid);
            grid.set(8, 14, CellCode::Solid);   // above the five cells: not counted
            grid.set(14, 14, CellCode::Solid);  // below them
            grid.set(10, 15, CellCode::Solid);  // beside the column
            m.travelDirection = direction;
            // Leaving: between two cells going down, or on a cell going up.
            m.halfStep = c.leaving == (direction == 1);
            m.picture = framePicture();
            // Checks the arrangement before the frame, so that the three extra walls around the
            // five cells are known not to count.
            ASSERT_EQ(m.wallCount(grid), c.walls);
            Surface s(200, 200, Paper);
            m.draw(grid, s, CameraView{0, 0}, 4, ClipRect{0, 0, 200, 200});
            EXPECT_EQ(m.frame, c.frame) << c.walls << " walls, " << (c.leaving ? "leaving" : "arriving")
                                        << ", direction " << direction;
        }
    }
}

TEST(MoverDraw, OnlyTheListedCabinsFollowTheWalls) {
    struct Case {
        int stage;
        int index;
        bool follows;
    };
    // A listed cabin with no walls beside it takes frame 6 and an ordinary lift frame 0, so the
    // frame tells the two apart. On Stage 4 both index 0 and index 9 follow the walls; on Stage 5
    // index 1 does and index 2 does not.
    const Case cases[] = {{4, 0, true}, {4, 9, true}, {5, 0, true}, {5, 1, true}, {5, 2, false}, {9, 0, false}};
    for (const Case& c : cases) {
        TileGrid grid(40, 40);
        Mover m(grid, 10, 10, 3, 4, 3, 0, 0, c.index);
        m.picture = framePicture();
        Surface s(200, 200, Paper);
        m.draw(grid, s, CameraView{0, 0}, c.stage, ClipRect{0, 0, 200, 200});
        EXPECT_EQ(m.frame, c.follows ? 6 : 0) << "Stage " << c.stage << " Mover " << c.index;
        EXPECT_EQ(cabinFrameFollowsWalls(c.stage, c.index), c.follows);
    }
}

TEST(MoverDraw, TheBlackPointsVanishAtTheFarEnd) {
    for (bool atFarEnd : {false, true}) {
        TileGrid grid(40, 40);
        Mover m(grid, 10, 10, 3, 2, 2, 0, 20, 0);
        // With halfStep set the shuttle would be drawn half a cell off, and the pixels read at x
        // 100 and 101 would not be its points.
        m.halfStep = false;
        m.atFarEnd = atFarEnd;
        m.picture = framePicture();
        Surface s(200, 200, Paper);
        m.draw(grid, s, CameraView{0, 0}, 1, ClipRect{0, 0, 200, 200});
        EXPECT_EQ(frameAt(s, 100, 100), 0);
        EXPECT_EQ(s.pixelAt(101, 100), atFarEnd ? Paper : Colour{0}) << (atFarEnd ? "at the far end" : "on the way");
    }
}

TEST(MoverDraw, IsSkippedWhenItsRectangleOneRowDownMissesTheClip) {
    struct Case {
        const char* what;
        int cameraX;
        int cameraY;
        bool drawn;
    };
    // The Mover at (10, 10), 3 x 2 cells, at (100 - camera x, 100 - camera y) on the screen; the clip is
    // (0, 0, 100, 100) and the rectangle tested is 10 pixels lower than the Mover's picture.
    const Case cases[] = {
        {"in view", 50, 50, true},
        {"its first rows in view, the rectangle tested below the clip", 50, 5, false},
        {"only its lower corners in view", 50, 120, true},
        {"only its lower right corner in view", 120, 125, true},
        {"wholly left of the clip", 140, 50, false},
    };
    // With camera y 5 the picture begins at 95, inside the clip, but the rectangle tested begins
    // at 105 and misses it. With camera (120, 125) that rectangle spans x -20 to 10 and y -15 to
    // 5, so its lower right corner is in view.
    for (const Case& c : cases) {
        TileGrid grid(40, 40);
        Mover m(grid, 10, 10, 3, 2, 1, 0, 0, 0);
        auto picture = std::make_shared<Picture>();
        // The lower points give the corner cases something to show: (0, 25) lands at (50, 5) with
        // camera (50, 120), and (25, 30) at (5, 5) with camera (120, 125).
        picture->frames.push_back(PictureFrame{{{0, 0, 1}, {0, 25, 1}, {25, 30, 1}}});
        m.picture = picture;
        Surface s(300, 300, Paper);
        m.draw(grid, s, CameraView{c.cameraX, c.cameraY}, 1, ClipRect{0, 0, 100, 100});
        const bool drawn =
            std::any_of(s.pixels().begin(), s.pixels().end(), [](Pixel p) { return p != Paper.pixel(); });
        EXPECT_EQ(drawn, c.drawn) << c.what;
    }
}

TEST(MoverDraw, AStripIsDrawnOpaqueWithTheBackgroundItWasBakedOver) {
    Surface stagePicture(100, 100, Colour::rgb(0, 90, 0));
    TileGrid grid(20, 20);
    Mover m(grid, 2, 3, 1, 1, 1, 0, 0, 0);
    auto picture = std::make_shared<Picture>();
    picture->frames.push_back(PictureFrame{{{0, 0, Colour::rgb(255, 0, 0).bgr}, {2, 2, 0}}});
    picture->frames.push_back(PictureFrame{{{0, 0, Colour::rgb(0, 0, 255).bgr}}});
    m.picture = picture;
    // Bakes the frames over the green stage picture at the Mover's own place and drops m.picture,
    // so the Picture has to be set before this call and draw uses the strip from then on.
    m.buildStrip(stagePicture);
    ASSERT_TRUE(m.strip.has_value());
    EXPECT_EQ(m.picture, nullptr) << "the Picture is released";

    Surface s(100, 100, Paper);
    // Frame 1 has no point at (1, 0), so the pixel there is pure background; a resting Mover keeps
    // this frame when drawn.
    m.frame = 1;
    m.draw(grid, s, CameraView{0, 0}, 1, ClipRect{0, 0, 100, 100});
    EXPECT_EQ(s.pixelAt(20, 30), Colour::rgb(0, 0, 255));
    EXPECT_EQ(s.pixelAt(21, 30), Colour::rgb(0, 90, 0)) << "the baked background, not transparent";
    EXPECT_EQ(s.pixelAt(19, 30), Paper);
}

}  // namespace
}  // namespace blixes
