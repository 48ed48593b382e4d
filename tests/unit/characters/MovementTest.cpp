/*
 * Checks the vertical steps on ladders and the test for whether a Character stands on a Mover,
 * with a fresh world for each case. A climbing step moves the cells by one row and then either the
 * picture or the Character's camera by 10 pixels, so the tests check the cells, the camera and
 * their agreement together. The shared Camera follows only the Character under control. The Mover
 * tests place Little Blix by the row under her feet, and show that standsOnMover can also move her
 * by a row while it answers.
 */
#include <gtest/gtest.h>

#include <functional>

#include "../world/GridMaps.h"
#include "MovementWorld.h"

namespace blixes {
namespace {

using gridtest::gridOf;
using movetest::pictureOnCells;
using movetest::World;

// A ladder over columns 2..4 and the given rows of a grid 30 rows high.
TileGrid ladderGrid(int top = 0, int bottom = 29) {
    // The grid is made with rows before columns, while fillCells takes column before row. With the
    // default rows the ladder runs the whole height, so a climb is never ended by the ladder
    // itself.
    TileGrid grid(30, 12);
    grid.fillCells(2, top, 4, bottom, CellCode::Ladder);
    return grid;
}

// ---------------------------------------------------------------------------------------------------------------
// climbUp

TEST(ClimbUp, ScrollsTheCameraFromATopAt125UntilTheCameraIsBelow10) {
    // The top of the picture is cellY x 10 - cameraY: row 15 with a camera at 25 gives 125, which
    // scrolls, and at 24 gives 126, which does not. A camera below 10 stays where it is, since
    // another 10 would take it under 0.
    struct Case {
        const char* what;
        int y;
        int cameraY;
        int cameraDy;
    };
    const Case cases[] = {
        {"top at 130: the picture moves", 15, 20, 0},         {"top at 126: the picture moves", 15, 24, 0},
        {"top at 125: the Camera scrolls", 15, 25, -10},      {"top at 50: the Camera scrolls", 15, 100, -10},
        {"Camera at 10: one more scroll, to 0", 10, 10, -10}, {"Camera at 5: the picture moves", 10, 5, 0},
        {"Camera at 0: the picture moves", 10, 0, 0},
    };
    for (const Case& c : cases) {
        World w(ladderGrid());
        Character& ch = w.place(LittleBlixIndex, 2, c.y, 0, c.cameraY);
        ch.climbing = true;

        climbUp(w.context, LittleBlixIndex);

        EXPECT_EQ(ch.cellY, c.y - 1) << c.what;
        EXPECT_EQ(ch.cameraY, c.cameraY + c.cameraDy) << c.what;
        EXPECT_EQ(w.camera.y, ch.cameraY) << c.what;
        // Holds in both outcomes: when the camera scrolls by 10 the row's 10 pixels are already
        // used up and screenY stays as it was, otherwise screenY itself goes down by 10.
        EXPECT_TRUE(pictureOnCells(ch)) << c.what;
    }
}

TEST(ClimbUp, TheCameraOfACharacterOutOfControlScrollsWithoutTheCamera) {
    World w(ladderGrid());
    w.place(LittleBlixIndex, 8, 2, 0, 300);
    // Her top is at 150 - 100 = 50, well within the range that scrolls, but Little Blix is the one
    // under control. So only Zureva's own camera moves, and the view stays at Little Blix's 300.
    Character& z = w.place(ZurevaIndex, 2, 15, 0, 100);
    climbUp(w.context, ZurevaIndex);
    EXPECT_EQ(z.cameraY, 90);
    EXPECT_EQ(w.camera.y, 300);
}

TEST(ClimbUp, GettingOnTheLadderEndsEveryOtherPose) {
    World w(gridOf({
        "............",
        "..HHHHH.....",
        "..HHHHH.....",
        "..HHHHH.....",
        "..HHHHH.....",
        "..HHHHH.....",
        "..HHHHH.....",
        "..HHHHH.....",
        "..HHHHH.....",
        "..HHHHH.....",
        "..HHHHH.....",
        "..HHHHH.....",
        "############",
    }));
    // The fields set here belong to other poses and would show wrongly during a climb: a lowered
    // guard, a raised head, a fall in progress. The frame of 7 shows that boarding restarts the
    // climb at 0 before the first step makes it 1.
    Character& blix = w.place(MrBlixIndex, 3, 2, 0, 0);  // one column right of the ladder's left edge
    blix.frame = 7;
    blix.fallTicks = 3;
    blix.guarding = true;
    blix.headUp = true;
    blix.idleTicks = 100;

    climbUp(w.context, MrBlixIndex);

    EXPECT_TRUE(blix.climbing);
    EXPECT_EQ(blix.cellX, 2) << "put on the ladder's left edge";
    EXPECT_EQ(blix.cellY, 1);
    EXPECT_TRUE(pictureOnCells(blix));
    EXPECT_EQ(blix.frame, 1) << "the climb frames start over";
    EXPECT_EQ(blix.fallTicks, 0);
    EXPECT_FALSE(blix.guarding);
    EXPECT_FALSE(blix.headUp);
    EXPECT_TRUE(blix.moved);
    EXPECT_EQ(blix.idleTicks, 0);
}

TEST(ClimbUp, ARisingLittleBlixCatchesTheLadder) {
    World w(ladderGrid());
    Character& little = w.place(LittleBlixIndex, 2, 15, 0, 0);
    // The jump has to end together with its tick count, or the rise would go on while she is on
    // the ladder and a later jump would start with ticks already used.
    little.rising = true;
    little.riseTicks = 4;
    climbUp(w.context, LittleBlixIndex);
    EXPECT_TRUE(little.climbing);
    EXPECT_FALSE(little.rising);
    EXPECT_EQ(little.riseTicks, 0);
}

TEST(ClimbUp, AtTheTopOfTheLadderTheCharacterStepsOffIt) {
    // The ladder's rows 10..29; Little Blix is 8 rows high and looks for it from the row above her head.
    World w(ladderGrid(10));
    Character& little = w.place(LittleBlixIndex, 2, 5, 0, 0);
    little.climbing = true;
    // From cellY 5 her bottom row is 12. The third step brings it to row 9, just above the
    // ladder's top row 10, and that same step ends the climb. The fourth call finds no ladder to
    // climb and leaves her where she is.
    const int rows[] = {4, 3, 2, 2};
    const bool climbing[] = {true, true, false, false};
    for (int n = 0; n < 4; ++n) {
        climbUp(w.context, LittleBlixIndex);
        EXPECT_EQ(little.cellY, rows[n]) << n;
        EXPECT_EQ(little.climbing, climbing[n]) << n;
        EXPECT_TRUE(pictureOnCells(little)) << n;
    }
    EXPECT_EQ(little.frame, 0);
}

TEST(ClimbUp, SolidAboveStopsTheClimbOnce) {
    World w(ladderGrid());
    // set takes the row first: this is row 9, directly above her head, in the middle one of her
    // columns 2 to 4. One blocked column is enough to stop her.
    w.grid.set(9, 3, CellCode::Solid);
    Character& little = w.place(LittleBlixIndex, 2, 10, 0, 0);
    little.climbing = true;

    climbUp(w.context, LittleBlixIndex);
    EXPECT_EQ(little.cellY, 10);
    EXPECT_TRUE(little.climbing) << "still on the ladder";
    // The flag is already cleared when climbUp returns, so a caller cannot learn from it that the
    // climb was blocked.
    EXPECT_FALSE(little.climbBlocked) << "the block is noted and taken back";
}

TEST(ClimbUp, NobodyClimbsWhileSteeringHurtOrOnALiftInMotion) {
    // The moved column separates the refusals: steering and being hurt leave the flag alone, while
    // a lift in motion stops the climb but still counts as a move.
    struct Case {
        const char* what;
        std::function<void(World&)> set;
        bool moved;
    };
    const Case cases[] = {
        {"steering", [](World& w) { w[LittleBlixIndex].steering = true; }, false},
        {"hurt", [](World& w) { w[LittleBlixIndex].hurt = true; }, false},
        {"on a lift in motion",
         [](World& w) {
             // Row 23 is the row under her feet, 15 + 7 + 1. The Mover must be added before ride
             // can name it by its index 0.
             w.addMover(MoverState::Lift, 2, 23, 4);
             w.ride(LittleBlixIndex, 0);
         },
         true},
    };
    for (const Case& c : cases) {
        World w(ladderGrid());
        Character& little = w.place(LittleBlixIndex, 2, 15, 0, 0);
        // Applied after place, because the changes are made to a Character already standing on a
        // ladder she could otherwise climb.
        c.set(w);
        climbUp(w.context, LittleBlixIndex);
        EXPECT_EQ(little.cellY, 15) << c.what;
        EXPECT_FALSE(little.climbing) << c.what;
        EXPECT_EQ(little.moved, c.moved) << c.what;
    }
}

// ---------------------------------------------------------------------------------------------------------------
// stepDown

TEST(StepDown, ScrollsTheCameraFromABottomAt375UntilTheCameraLimit) {
    // A StagePicture 700 high: the Camera scrolls down while it is not above 700 - 600 + 90 = 190. The bottom is
    // tested one row further down, where the step takes the Character.
    struct Case {
        // The bottom is (cellY + cellH) x 10 - cameraY, with a cellH of 7 for Little Blix. Row 39
        // and a camera at 95 give 365, and 375 after the step, which scrolls. In the last case the
        // bottom reaches 380, but a camera at 200 is past the limit of 190, so the picture moves
        // instead.
        const char* what;
        int y;
        int cameraY;
        int cameraDy;
    };
    const Case cases[] = {
        {"bottom at 360, 370 after the row: the picture moves", 39, 100, 0},
        {"bottom at 365, 375 after the row: the Camera scrolls", 39, 95, 10},
        {"Camera at 190: one more scroll", 49, 190, 10},
        {"Camera at 200: the picture moves", 50, 200, 0},
    };
    for (const Case& c : cases) {
        World w(TileGrid(70, 10), 4000, 700);
        Character& ch = w.place(LittleBlixIndex, 3, c.y, 0, c.cameraY);
        // The grid has no ladder, so without this flag stepDown would leave her in place; a
        // falling Character goes down a row without one.
        ch.falling = true;

        stepDown(w.context, LittleBlixIndex);

        EXPECT_EQ(ch.cellY, c.y + 1) << c.what;
        EXPECT_EQ(ch.cameraY, c.cameraY + c.cameraDy) << c.what;
        EXPECT_EQ(w.camera.y, ch.cameraY) << c.what;
        EXPECT_TRUE(pictureOnCells(ch)) << c.what;
    }
}

TEST(StepDown, ClimbsDownALadderBelowTheFeet) {
    World w(ladderGrid(10));
    // She stands one column to the right of the ladder's edge, and getting on moves her to column
    // 2 as well as down a row.
    Character& little = w.place(LittleBlixIndex, 3, 2, 0, 0);  // the feet on row 10, the ladder's top
    little.frame = 6;
    little.guarding = true;

    stepDown(w.context, LittleBlixIndex);
    EXPECT_TRUE(little.climbing);
    EXPECT_EQ(little.cellX, 2);
    EXPECT_EQ(little.cellY, 3);
    EXPECT_TRUE(pictureOnCells(little));
    EXPECT_EQ(little.frame, 1);
    EXPECT_TRUE(little.moved);

    // She is on the ladder by now, so the frame runs on from 1 to 2 instead of starting over.
    stepDown(w.context, LittleBlixIndex);
    EXPECT_EQ(little.cellY, 4);
    EXPECT_EQ(little.frame, 2);
}

TEST(StepDown, WithoutALadderBelowTheCharacterStaysAndLeavesTheClimb) {
    World w(gridOf({
        ".......",
        ".......",
        "..HHH..",
        "..HHH..",
        "..HHH..",
        "..HHH..",
        "..HHH..",
        "..HHH..",
        "..HHH..",
        "..HHH..",
        "#######",
    }));
    // Her rows 2 to 9 cover the whole ladder, and the row under her feet is the Solid floor. What
    // counts is the ladder below the feet, not the one behind her, so the climb ends although she
    // does not move; moved is set all the same.
    Character& little = w.place(LittleBlixIndex, 2, 2, 0, 0);  // feet on the floor
    little.climbing = true;
    little.frame = 6;
    stepDown(w.context, LittleBlixIndex);
    EXPECT_EQ(little.cellY, 2);
    EXPECT_FALSE(little.climbing);
    EXPECT_EQ(little.frame, 0);
    EXPECT_TRUE(little.moved);
}

TEST(StepDown, NobodyStepsDownWhileSteeringHurtOrOnALiftInMotion) {
    // The lift lies on row 11, directly under her feet at 3 + 7 + 1. Unlike climbUp, stepDown
    // leaves moved unset in all three states.
    const std::function<void(World&)> states[] = {
        [](World& w) { w[LittleBlixIndex].steering = true; },
        [](World& w) { w[LittleBlixIndex].hurt = true; },
        [](World& w) {
            w.addMover(MoverState::Lift, 2, 11, 4);
            w.ride(LittleBlixIndex, 0);
        },
    };
    for (const auto& set : states) {
        // Falling is tried as well because it lets a Character go down without a ladder, and the
        // three states have to stop that way too.
        for (bool falling : {false, true}) {
            World w(ladderGrid());
            Character& little = w.place(LittleBlixIndex, 2, 3, 0, 0);
            little.falling = falling;
            set(w);
            stepDown(w.context, LittleBlixIndex);
            EXPECT_EQ(little.cellY, 3);
            EXPECT_FALSE(little.moved);
        }
    }
}

// ---------------------------------------------------------------------------------------------------------------
// standsOnMover

// Little Blix is 3 columns wide and 8 rows high: with her feet on row 10, her top row is 2.
constexpr int FeetOnTheMover = 2;

TEST(StandsOnMover, EitherEndColumnOverTheMoverWithTheFeetOnItsTopRow) {
    // A Mover covers its x up to and including x + width: from 3 with width 4 these are columns 3
    // to 7. Little Blix at column 1 reaches it with her right column 3, and at column 8 she is
    // past it. Mr Blix at column 3 has his ends on 3 and 7, so neither is over a Mover on 5 and 6.
    struct Case {
        const char* what;
        int index;
        int cellX;
        int cellY;
        int moverX;
        int moverWidth;
        bool stands;
    };
    const Case cases[] = {
        {"the right column over the left end", LittleBlixIndex, 1, FeetOnTheMover, 3, 4, true},
        {"the left column over the right end", LittleBlixIndex, 7, FeetOnTheMover, 3, 4, true},
        {"wholly over it", LittleBlixIndex, 4, FeetOnTheMover, 3, 4, true},
        {"one column left of it", LittleBlixIndex, 0, FeetOnTheMover, 3, 4, false},
        {"one column right of it", LittleBlixIndex, 8, FeetOnTheMover, 3, 4, false},
        {"the feet a row above it", LittleBlixIndex, 4, FeetOnTheMover - 1, 3, 4, false},
        {"the feet a row inside it", LittleBlixIndex, 4, FeetOnTheMover + 1, 3, 4, false},
        // Only the end columns count: Mr Blix straddling a narrow Mover does not stand on it.
        {"straddling a narrow Mover", MrBlixIndex, 3, 0, 5, 1, false},
        {"the left column on a narrow Mover", MrBlixIndex, 5, 0, 5, 1, true},
    };
    for (const Case& c : cases) {
        World w(TileGrid(20, 20));
        Mover& m = w.addMover(MoverState::Resting, c.moverX, 10, c.moverWidth);
        m.stamp(w.grid, CellCode::MoverTop);
        Character& ch = w.place(c.index, c.cellX, c.cellY, 0, 0);
        EXPECT_EQ(standsOnMover(w.context, 0, c.index), c.stands) << c.what;
        // The test for standing must leave the row alone here, whatever it answers.
        EXPECT_EQ(ch.cellY, c.cellY) << c.what;
    }
}

TEST(StandsOnMover, ACharacterWithAFootOnTheGroundIsNotRidingTheMover) {
    // Little Blix covers columns 1 to 3 and the Mover begins at column 3, so her left foot is
    // beside it and her right foot on it. Solid and LadderTop under the left foot count as ground
    // and win over the Mover; the other codes listed do not.
    struct Case {
        CellCode underTheLeftFoot;
        bool stands;
    };
    const Case cases[] = {
        {CellCode::Solid, false}, {CellCode::LadderTop, false}, {CellCode::Empty, true},
        {CellCode::Wall, true},   {CellCode::Ladder, true},     {CellCode::MovingTop, true},
    };
    for (const Case& c : cases) {
        World w(TileGrid(20, 20));
        Mover& m = w.addMover(MoverState::Resting, 3, 10, 4);
        m.stamp(w.grid, CellCode::MoverTop);
        w.grid.set(10, 1, c.underTheLeftFoot);
        Character& little = w.place(LittleBlixIndex, 1, FeetOnTheMover, 0, 0);
        EXPECT_EQ(standsOnMover(w.context, 0, LittleBlixIndex), c.stands) << static_cast<int>(c.underTheLeftFoot);
        EXPECT_EQ(little.cellY, FeetOnTheMover);
    }
}

TEST(StandsOnMover, ALiftGoingUpBesideTheGroundTakesTheCharacterAlongByARow) {
    World w(TileGrid(20, 20));
    Mover& m = w.addMover(MoverState::Lift, 3, 10, 4);
    // Going up and resting on a whole cell are both set, since a lift between two cells could not
    // be boarded in the first place.
    m.travelDirection = -1;
    m.halfStep = false;
    w.grid.set(10, 1, CellCode::Solid);
    Character& little = w.place(LittleBlixIndex, 1, FeetOnTheMover, 0, 0);

    // The answer is false because her left foot is on Solid ground, yet she is raised from row 2
    // to row 1. A caller must not take false to mean that the Character's position is unchanged.
    EXPECT_FALSE(standsOnMover(w.context, 0, LittleBlixIndex));
    EXPECT_EQ(little.cellY, FeetOnTheMover - 1);
    EXPECT_TRUE(pictureOnCells(little)) << "the picture goes up with the cells";

    m.travelDirection = 1;
    // Puts her back on row 2, as the call above has moved her; the second half would otherwise
    // start a row too high.
    w.place(LittleBlixIndex, 1, FeetOnTheMover, 0, 0);
    EXPECT_FALSE(standsOnMover(w.context, 0, LittleBlixIndex));
    EXPECT_EQ(little.cellY, FeetOnTheMover) << "not going down";
}

TEST(StandsOnMover, TheMoversStateDecidesWhoCanBoard) {
    // moverIndex says which Mover the Character already rides: 0 is the only one in this world and
    // -1 is none. That is what tells the two half-step cases apart, since a lift between cells
    // keeps its rider but takes nobody new.
    struct Case {
        const char* what;
        int stage;
        int state;
        bool halfStep;
        int moverIndex;  // the Character's
        bool groundUnderFoot;
        bool stands;
    };
    const Case cases[] = {
        {"a crumbling platform carries, ground or not", 8, MoverState::Timed, false, -1, true, true},
        {"a lift between two cells cannot be boarded", 8, MoverState::Lift, true, -1, false, false},
        {"a lift between two cells carries its rider", 8, MoverState::Lift, true, 0, false, true},
        {"a lift on a whole cell can be boarded", 8, MoverState::Lift, false, -1, false, true},
        {"an inactive Mover carries nobody in Stage 4", 4, MoverState::Inactive, false, -1, false, false},
        {"an inactive Mover carries elsewhere", 8, MoverState::Inactive, false, -1, false, true},
        {"a shuttle carries", 4, MoverState::Shuttling, false, -1, false, true},
    };
    for (const Case& c : cases) {
        World w(TileGrid(20, 20));
        w.context.stageNumber = c.stage;
        Mover& m = w.addMover(c.state, 3, 10, 4);
        m.halfStep = c.halfStep;
        // Downwards, so that a lift never raises her by the extra row and the answer depends only
        // on the listed fields.
        m.travelDirection = 1;
        if (c.groundUnderFoot) w.grid.set(10, 1, CellCode::Solid);
        Character& little = w.place(LittleBlixIndex, 1, FeetOnTheMover, 0, 0);
        little.moverIndex = c.moverIndex;
        EXPECT_EQ(standsOnMover(w.context, 0, LittleBlixIndex), c.stands) << c.what;
    }
}

// The Mover is a Timed one, which carries a Character even with ground under a foot, so a false
// answer can only come from the Character's own state or from the index.
TEST(StandsOnMover, NeverADeadRisingOrHurtCharacterNorAMissingMover) {
    const std::function<void(Character&)> states[] = {
        [](Character& c) { c.dead = true; },
        [](Character& c) { c.rising = true; },
        [](Character& c) { c.hurt = true; },
    };
    for (const auto& set : states) {
        World w(TileGrid(20, 20));
        w.addMover(MoverState::Timed, 3, 10, 4);
        set(w.place(LittleBlixIndex, 3, FeetOnTheMover, 0, 0));
        EXPECT_FALSE(standsOnMover(w.context, 0, LittleBlixIndex));
    }
    World w(TileGrid(20, 20));
    w.addMover(MoverState::Timed, 3, 10, 4);
    w.place(LittleBlixIndex, 3, FeetOnTheMover, 0, 0);
    // There is one Mover, so index 1 lies just past the end and -1 is the value of a Character
    // that rides none. Both must give false without reaching into the list.
    EXPECT_FALSE(standsOnMover(w.context, 1, LittleBlixIndex));
    EXPECT_FALSE(standsOnMover(w.context, -1, LittleBlixIndex));
}

TEST(StandsOnMover, ALiftRisingIntoAFallingCharactersFeetLiftsItOn) {
    // She starts a row too deep, her bottom row 3 + 7 = 10 being the lift's own row. Only with all
    // the conditions met, falling, a lift going up, on a whole cell and under one of her end
    // columns, is she set back to row 2 and counted as standing. At column 9 she is past the
    // lift's last column 7.
    struct Case {
        const char* what;
        bool falling;
        int direction;
        int cellX;
        bool halfStep;
        bool stands;
    };
    const Case cases[] = {
        {"falling onto a lift going up", true, -1, 4, false, true}, {"standing still", false, -1, 4, false, false},
        {"the lift going down", true, 1, 4, false, false},          {"beside the lift", true, -1, 9, false, false},
        {"the lift between two cells", true, -1, 4, true, false},
    };
    for (const Case& c : cases) {
        World w(TileGrid(20, 20));
        Mover& m = w.addMover(MoverState::Lift, 3, 10, 4);
        m.travelDirection = c.direction;
        m.halfStep = c.halfStep;
        Character& little = w.place(LittleBlixIndex, c.cellX, FeetOnTheMover + 1, 0, 0);  // bottom row on row 10
        little.falling = c.falling;

        EXPECT_EQ(standsOnMover(w.context, 0, LittleBlixIndex), c.stands) << c.what;
        // A refusal leaves her on row 3: her position is corrected only together with a true
        // answer.
        EXPECT_EQ(little.cellY, c.stands ? FeetOnTheMover : FeetOnTheMover + 1) << c.what;
        EXPECT_TRUE(pictureOnCells(little)) << c.what;
    }
}

}  // namespace
}  // namespace blixes
