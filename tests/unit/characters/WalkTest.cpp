/*
 * Drives walkRight and walkLeft through small hand-built worlds and checks what a step does to the
 * column, the picture, the facing, the walk frame and the camera. A test lays a World over a
 * TileGrid, places Characters, sets their state flags, calls the walk function with the world's
 * context and an index, then reads the Character back. Most expectations rest on one sum: cameraX
 * + screenX is cellX * 10, so a step of ten pixels goes either to the picture or to the camera.
 * The tests run no game tick, so flags that depend on one, such as a Mover's halfStep, are set by
 * hand.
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

// ---------------------------------------------------------------------------------------------------------------
// The picture or the Camera

TEST(WalkRight, ScrollsTheCameraFromARightEdgeAt600UntilTheCameraLimit) {
    // A StagePicture 2000 wide: the Camera scrolls right while it is below 2000 - 800 - 10 = 1190.
    struct Case {
        // Printed with a failed expectation, because the cases share the same checks and a line
        // number alone would not tell them apart.
        const char* what;
        int cameraX;
        int rightEdge;  // screenX + pixelW before the step
        int screenDx;
        int cameraDx;
    };
    // In each case screenDx + cameraDx is 10, one cell. The pairs 590/600 and 1180/1190 sit on
    // both sides of the two thresholds, so a comparison that is off by one step shows up here.
    const Case cases[] = {
        {"right edge at 590: the picture moves", 500, 590, 10, 0},
        {"right edge at 600: the Camera scrolls", 500, 600, 0, 10},
        {"right edge past 600: the Camera scrolls", 500, 650, 0, 10},
        {"Camera at 1180: one more scroll", 1180, 600, 0, 10},
        {"Camera at the limit 1190: the picture moves", 1190, 600, 10, 0},
    };
    for (const Case& c : cases) {
        // Both indices run with Little Blix as the current Character. The pass for Mr Blix shows
        // that his own cameraX still scrolls by the same rule while the world's Camera stays where
        // it was.
        for (int i : {LittleBlixIndex, MrBlixIndex}) {
            World w(TileGrid(20, 200), 2000);
            w.party.currentCharacter = LittleBlixIndex;
            const int pixelW = Character::CellWidths[static_cast<std::size_t>(i)] * 10;
            // Turns the wanted right edge back into a column. For a Character 20 pixels wide, a
            // camera at 500 and a right edge at 600 give (500 + 600 - 20) / 10 = column 108. The
            // sums are multiples of ten, so the division loses nothing.
            const int x = (c.cameraX + c.rightEdge - pixelW) / 10;
            Character& ch = w.place(i, x, 5, c.cameraX, 100);
            // A copy taken after place and before the step, as the reference for the Character
            // whose walk must not move the Camera.
            const CameraView before = w.camera;

            walkRight(w.context, i);

            EXPECT_EQ(ch.cellX, x + 1) << c.what;
            EXPECT_EQ(ch.screenX, c.rightEdge - pixelW + c.screenDx) << c.what;
            EXPECT_EQ(ch.cameraX, c.cameraX + c.cameraDx) << c.what;
            EXPECT_TRUE(pictureOnCells(ch)) << c.what;
            // The Camera follows the current Character's camera only.
            EXPECT_EQ(w.camera.x, i == LittleBlixIndex ? ch.cameraX : before.x) << c.what << " " << i;
        }
    }
}

TEST(WalkLeft, ScrollsTheCameraFromALeftEdgeAt250UntilTheCameraIsAt10) {
    struct Case {
        const char* what;
        int cameraX;
        int screenX;
        int screenDx;
        int cameraDx;
    };
    // The left threshold is measured at the left edge, so no width enters the sum: camera 500 and
    // screenX 250 mean column 75. The last two cases mark the stop. From 20 the camera may still
    // scroll to 10, but from 10 the picture takes the ten pixels instead.
    const Case cases[] = {
        {"left edge at 260: the picture moves", 500, 260, -10, 0},
        {"left edge at 250: the Camera scrolls", 500, 250, 0, -10},
        {"Camera at 20: one more scroll, to 10", 20, 250, 0, -10},
        {"Camera at 10: the picture moves", 10, 250, -10, 0},
    };
    for (const Case& c : cases) {
        World w(TileGrid(20, 200));
        const int x = (c.cameraX + c.screenX) / 10;
        Character& ch = w.place(LittleBlixIndex, x, 5, c.cameraX, 100);

        walkLeft(w.context, LittleBlixIndex);

        EXPECT_EQ(ch.cellX, x - 1) << c.what;
        EXPECT_EQ(ch.screenX, c.screenX + c.screenDx) << c.what;
        EXPECT_EQ(ch.cameraX, c.cameraX + c.cameraDx) << c.what;
        EXPECT_EQ(w.camera.x, ch.cameraX) << c.what;
        EXPECT_TRUE(pictureOnCells(ch)) << c.what;
    }
}

TEST(WalkLeft, ACharacterWithALowerIndexWalkingThisTickHoldsTheCameraAndThePicture) {
    struct Case {
        const char* what;
        // Index of the Character whose step is tested; it is also made the current one, so the
        // Camera would follow it if nothing held it.
        int walker;
        int other;
        std::function<void(Character&)> otherState;
        // True when the other Character's step must keep the walker's picture and camera where
        // they are. That needs a lower index, moved set, and neither onMover nor falling.
        bool held;
    };
    const Case cases[] = {
        {"Little Blix walked on her feet", ZurevaIndex, LittleBlixIndex, [](Character& c) { c.moved = true; }, true},
        {"Mr Blix walked on his feet", ZurevaIndex, MrBlixIndex, [](Character& c) { c.moved = true; }, true},
        {"Little Blix was carried by a Mover", ZurevaIndex, LittleBlixIndex,
         [](Character& c) {
             // moved is set here too, so onMover is the one difference from the first case and
             // must be what releases the camera.
             c.moved = true;
             c.onMover = true;
         },
         false},
        {"Little Blix moved falling", ZurevaIndex, LittleBlixIndex,
         [](Character& c) {
             // Again moved stays set, which leaves falling as the reason the walker may scroll.
             c.moved = true;
             c.falling = true;
         },
         false},
        {"Little Blix did not move", ZurevaIndex, LittleBlixIndex, [](Character&) {}, false},
        {"only a higher index walked", LittleBlixIndex, ZurevaIndex, [](Character& c) { c.moved = true; }, false},
    };
    for (const Case& c : cases) {
        World w(TileGrid(20, 200));
        w.party.currentCharacter = c.walker;
        // The other Character is placed and given its flags before the walker steps, standing for
        // a Character that has already had its turn in this tick.
        w.place(c.other, 100, 5, 500, 100);
        c.otherState(w[c.other]);
        // Column 75 with the camera at 500 is exactly the scrolling threshold. A free step
        // therefore takes the camera to 490, and a held one is visible as a camera still at 500.
        Character& ch = w.place(c.walker, 75, 5, 500, 100);  // left edge at 250

        walkLeft(w.context, c.walker);

        EXPECT_EQ(ch.cellX, 74) << c.what;
        if (c.held) {
            // The cell is taken; the picture stays where it was, a cell off.
            EXPECT_EQ(ch.screenX, 250) << c.what;
            EXPECT_EQ(ch.cameraX, 500) << c.what;
            EXPECT_EQ(w.camera.x, 500) << c.what;
        } else {
            EXPECT_EQ(ch.cameraX, 490) << c.what;
            EXPECT_EQ(w.camera.x, 490) << c.what;
            EXPECT_TRUE(pictureOnCells(ch)) << c.what;
        }
    }
}

// ---------------------------------------------------------------------------------------------------------------
// One step

TEST(WalkRight, AFullStepMovesACellTurnsAndRunsTheWalkFrames) {
    World w(TileGrid(20, 40));
    Character& ch = w.place(LittleBlixIndex, 10, 5, 0, 0);
    // Frame 8 brings the wrap within two steps: 8 goes to 9, and 9 goes to 0. The idle values are
    // set to something other than their reset state so that the step has to clear them.
    ch.frame = 8;
    ch.idleTicks = 120;
    ch.idleShown = true;

    walkRight(w.context, LittleBlixIndex);
    EXPECT_EQ(ch.cellX, 11);
    EXPECT_EQ(ch.screenX, 110);
    EXPECT_TRUE(ch.facingRight);
    EXPECT_TRUE(ch.moved);
    EXPECT_EQ(ch.idleTicks, 0);
    EXPECT_FALSE(ch.idleShown);
    EXPECT_EQ(ch.frame, 9);

    walkRight(w.context, LittleBlixIndex);
    EXPECT_EQ(ch.frame, 0);  // 10 wraps to 0
}

// The step and the walk frame do not depend on the key; the facing alone does. Other tests here
// expect a left turn without touching walkLeftKey, so they rely on the state in which World starts
// it.
TEST(WalkLeft, TurnsOnlyWhileTheWalkLeftKeyIsDown) {
    for (bool keyDown : {true, false}) {
        World w(TileGrid(20, 40));
        w.walkLeftKey = keyDown;
        Character& ch = w.place(LittleBlixIndex, 10, 5, 0, 0);
        ch.facingRight = true;

        walkLeft(w.context, LittleBlixIndex);

        EXPECT_EQ(ch.cellX, 9) << keyDown;
        EXPECT_EQ(ch.facingRight, !keyDown) << keyDown;
        EXPECT_EQ(ch.frame, 1) << keyDown;
    }
}

TEST(Walk, AgainstAWallTheCharacterWalksOnTheSpot) {
    World w(gridOf({
        ".......",
        "..W.W..",
        "..W.W..",
        "..W.W..",
        "..W.W..",
        "..W.W..",
        "..W.W..",
        "..W.W..",
        "..W.W..",
    }));
    // Column 3 has walls in columns 2 and 4 from row 1 down, so one placement blocks the step in
    // both directions.
    Character& ch = w.place(LittleBlixIndex, 3, 1, 0, 0);
    ch.cellW = 0;  // one column wide, between the two walls
    for (bool right : {true, false}) {
        right ? walkRight(w.context, LittleBlixIndex) : walkLeft(w.context, LittleBlixIndex);
        EXPECT_EQ(ch.cellX, 3) << right;
        EXPECT_EQ(ch.screenX, 30) << right;
        EXPECT_EQ(ch.facingRight, right) << right;
        // A blocked step still counts as walking: moved is set and the facing turns although
        // neither the column nor the picture changes. This differs from the states in which
        // walking is refused altogether.
        EXPECT_TRUE(ch.moved) << right;
    }
    // Two blocked steps advanced the walk frame twice, from 0 to 1 to 2.
    EXPECT_EQ(ch.frame, 2);
}

TEST(Walk, ThePoseInTheAirReplacesTheWalkFrames) {
    struct Case {
        const char* what;
        std::function<void(Character&)> set;
        int frame;
    };
    // Falling and rising each force a pose of their own. On a Mover the frame is left alone, so
    // the 7 expected there is simply the frame set before the step.
    const Case cases[] = {
        {"falling", [](Character& c) { c.falling = true; }, 2},
        {"rising", [](Character& c) { c.rising = true; }, 5},
        {"on a Mover", [](Character& c) { c.onMover = true; }, 7},
    };
    for (const Case& c : cases) {
        for (bool right : {true, false}) {
            World w(TileGrid(20, 40));
            Character& ch = w.place(LittleBlixIndex, 10, 5, 0, 0);
            // Ordinary walk frames would turn 7 into 8, a value none of the cases expects, so
            // running them by mistake fails in all three.
            ch.frame = 7;
            c.set(ch);
            right ? walkRight(w.context, LittleBlixIndex) : walkLeft(w.context, LittleBlixIndex);
            EXPECT_EQ(ch.frame, c.frame) << c.what << " " << right;
        }
    }
}

// In these five states the call leaves the Character untouched. Even idleTicks keeps its 40,
// whereas a step that is taken sets it back to 0.
TEST(Walk, NothingHappensToACharacterThatCannotWalk) {
    const std::function<void(Character&)> states[] = {
        [](Character& c) { c.hurt = true; },      [](Character& c) { c.dead = true; },
        [](Character& c) { c.inMachine = true; }, [](Character& c) { c.hitting = true; },
        [](Character& c) { c.working = true; },
    };
    for (const auto& set : states) {
        for (bool right : {true, false}) {
            World w(TileGrid(20, 40));
            Character& ch = w.place(ZurevaIndex, 10, 5, 0, 0);
            ch.idleTicks = 40;
            set(ch);
            right ? walkRight(w.context, ZurevaIndex) : walkLeft(w.context, ZurevaIndex);
            EXPECT_EQ(ch.cellX, 10);
            EXPECT_FALSE(ch.moved);
            EXPECT_EQ(ch.idleTicks, 40);
        }
    }
}

TEST(Walk, ASteeringCharacterShowsTheMachineOfTheOtherDirection) {
    // Zureva steers Machines 4 (hidden when he turns right) and 5 (hidden when he turns left).
    struct Case {
        bool right;
        bool facingRight;
        int machines;  // the Machine list's length
        // True when the call goes against the present facing. A call in the direction he already
        // faces must leave the hidden flags as they were.
        bool steers;
    };
    // The last two cases shorten the list. With 5 Machines only number 4 exists, and with 4
    // neither does, yet the turn itself must still happen and nothing past the end may be touched.
    const Case cases[] = {
        {true, false, 6, true},   {true, true, 6, false}, {false, true, 6, true},
        {false, false, 6, false}, {true, false, 5, true}, {false, true, 4, true},
    };
    for (const Case& c : cases) {
        World w(TileGrid(20, 40));
        w.machines.resize(static_cast<std::size_t>(c.machines));
        // As the last turn the other way left them.
        for (int m = 4; m < c.machines; ++m)
            w.machines[static_cast<std::size_t>(m)].hidden = (m == 4) != c.right;
        // A marker on a Machine outside his pair. The shortest list in the cases has 4 entries, so
        // index 2 is always there.
        w.machines[2].hidden = true;
        Character& ch = w.place(ZurevaIndex, 10, 5, 0, 0);
        ch.steering = true;
        ch.facingRight = c.facingRight;

        c.right ? walkRight(w.context, ZurevaIndex) : walkLeft(w.context, ZurevaIndex);

        EXPECT_EQ(ch.cellX, 10);
        EXPECT_FALSE(ch.moved);
        EXPECT_EQ(ch.facingRight, c.right);
        EXPECT_TRUE(w.machines[2].hidden) << "another Character's Machine";
        if (c.machines > 4) {
            // Traced for a right turn: Machine 4 starts shown and 5 hidden. If he faced left, 4
            // becomes hidden and 5 shown; if he already faced right, both keep their starting
            // values. Setting the flags on every call would therefore fail the second case.
            EXPECT_EQ(w.machines[4].hidden, c.steers ? c.right : !c.right);
        }
        if (c.machines > 5) {
            EXPECT_EQ(w.machines[5].hidden, c.steers ? !c.right : c.right);
        }
    }
}

TEST(Walk, AClimbingCharacterStepsOffTheLadderButZurevaWaitingForHisThrowStaysOn) {
    for (bool right : {true, false}) {
        World w(TileGrid(20, 40));
        Character& little = w.place(LittleBlixIndex, 10, 5, 0, 0);
        Character& zureva = w.place(ZurevaIndex, 20, 5, 0, 0);
        for (Character* c : {&little, &zureva}) {
            c->climbing = true;
            // Both start facing away from the step, so the turn checked below has to come from the
            // walk.
            c->facingRight = !right;
        }
        // While climbing, this flag keeps him on the ladder and stops the step. Without climbing
        // the same flag lets him walk, as the next test shows.
        zureva.throwing = true;
        const auto walk = right ? walkRight : walkLeft;
        walk(w.context, LittleBlixIndex);
        walk(w.context, ZurevaIndex);

        EXPECT_FALSE(little.climbing);
        EXPECT_EQ(little.facingRight, right);
        EXPECT_EQ(little.cellX, right ? 11 : 9);
        EXPECT_TRUE(zureva.climbing);
        EXPECT_EQ(zureva.cellX, 20);
        EXPECT_FALSE(zureva.moved);
        EXPECT_FALSE(zureva.throwWalk);
    }
}

TEST(Walk, ZurevaWalkingWhileHisThrowIsAwayUsesTheThrowWalk) {
    for (bool onMover : {false, true}) {
        for (bool right : {true, false}) {
            World w(TileGrid(20, 40));
            w.addMover(MoverState::Shuttling, 20, 14, 4);
            Character& z = w.place(ZurevaIndex, 20, 5, 0, 0);
            z.throwing = true;
            // The Mover exists in all four runs, and riding it is what changes. On it he still
            // moves, but throwWalk stays off.
            if (onMover) w.ride(ZurevaIndex, 0);
            right ? walkRight(w.context, ZurevaIndex) : walkLeft(w.context, ZurevaIndex);
            EXPECT_EQ(z.throwWalk, !onMover) << onMover << right;
            EXPECT_TRUE(z.moved);
        }
    }
}

TEST(Walk, MrBlixCarriesLittleBlixAlong) {
    for (bool right : {true, false}) {
        World w(TileGrid(30, 60));
        Character& blix = w.place(MrBlixIndex, 20, 10, 0, 0);
        Character& little = w.place(LittleBlixIndex, 20, 4, 0, 0);
        // Both Characters need the flag, though only Mr Blix is told to walk. Little Blix must end
        // with his column, picture and camera, while her row stays her own.
        blix.ridingSurf = little.ridingSurf = true;
        right ? walkRight(w.context, MrBlixIndex) : walkLeft(w.context, MrBlixIndex);
        EXPECT_EQ(little.cellX, blix.cellX) << right;
        EXPECT_EQ(little.screenX, blix.screenX) << right;
        EXPECT_EQ(little.cameraX, blix.cameraX) << right;
        EXPECT_EQ(little.cellY, 4) << right;
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Half steps on a Mover

TEST(Walk, OnAMoverTheCharacterTakesItsCellOnlyOnTheMoversOtherTick) {
    struct Case {
        bool right;
        bool moverHalfStep;
        int cellDx;
    };
    // With halfStep set the column stays, and with it clear the column changes, while the picture
    // moves five pixels either way. One call from an aligned start leaves picture and column half
    // a cell apart, so the exact numbers are checked instead of pictureOnCells.
    const Case cases[] = {{true, false, 1}, {true, true, 0}, {false, false, -1}, {false, true, 0}};
    for (const Case& c : cases) {
        World w(TileGrid(30, 60));
        Mover& m = w.addMover(MoverState::Shuttling, 18, 14, 5);
        m.halfStep = c.moverHalfStep;
        Character& ch = w.place(LittleBlixIndex, 20, 6, 0, 0);
        ch.frame = 3;
        // Facing away from the step, so that a turn, which a rider must not make, would be
        // noticed.
        ch.facingRight = !c.right;
        w.ride(LittleBlixIndex, 0);

        c.right ? walkRight(w.context, LittleBlixIndex) : walkLeft(w.context, LittleBlixIndex);

        EXPECT_EQ(ch.cellX, 20 + c.cellDx) << c.right << c.moverHalfStep;
        EXPECT_EQ(ch.screenX, 200 + (c.right ? 5 : -5)) << c.right << c.moverHalfStep;
        EXPECT_EQ(ch.facingRight, !c.right) << "a Mover does not turn its rider";
        EXPECT_EQ(ch.frame, 3) << "nor does it run the walk frames";
        EXPECT_TRUE(ch.moved);
    }
}

TEST(Walk, TwoHalfStepsOnAMoverMakeACellAndScrollTheCameraByHalfCells) {
    World w(TileGrid(30, 200), 2000);
    Mover& m = w.addMover(MoverState::Shuttling, 90, 14, 5);
    Character& ch = w.place(LittleBlixIndex, 108, 6, 500, 0);  // right edge at 600
    w.ride(LittleBlixIndex, 0);
    // The order matters: the first half step moves the camera from 500 to 505 and keeps column
    // 108, the second moves it to 510 and takes column 109. Cell and picture agree again only
    // after the pair.
    for (bool halfStep : {true, false}) {
        m.halfStep = halfStep;
        walkRight(w.context, LittleBlixIndex);
    }
    EXPECT_EQ(ch.cellX, 109);
    EXPECT_EQ(ch.cameraX, 510);
    EXPECT_EQ(w.camera.x, 510);
    EXPECT_TRUE(pictureOnCells(ch));

    m.halfStep = true;
    walkRight(w.context, LittleBlixIndex);
    EXPECT_EQ(w.camera.x, 515) << "the Camera waits half a cell on the way";
}

// Stage 8 stands for the ordinary rule. halfStep is set because that is the tick on which a half
// step takes no column, so the two stages differ in both values: 19 and 190 against 20 and 195.
TEST(WalkLeft, MoversCarryLeftInWholeCellsInStage4) {
    for (int stage : {4, 8}) {
        World w(TileGrid(30, 60));
        w.context.stageNumber = stage;
        Mover& m = w.addMover(MoverState::Shuttling, 18, 14, 5);
        m.halfStep = true;
        Character& ch = w.place(LittleBlixIndex, 20, 6, 0, 0);
        w.ride(LittleBlixIndex, 0);
        walkLeft(w.context, LittleBlixIndex);
        EXPECT_EQ(ch.cellX, stage == 4 ? 19 : 20) << stage;
        EXPECT_EQ(ch.screenX, stage == 4 ? 190 : 195) << stage;
        EXPECT_FALSE(ch.facingRight) << stage;
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Mr Blix climbing out of the Water

struct SurfCase {
    bool right;
    int littleDx;  // columns Little Blix is set down beside him
};

// Mr Blix surfs in columns 4..8, rows 1..10, with Little Blix on his back; a bank beside him, one or two rows high.
void surfBesideABank(World& w, bool right, bool bankTwoRowsHigh) {
    // He covers columns 4 to 8, so column 9 touches him on the right and column 3 on the left.
    const int bank = right ? 9 : 3;
    // Row 10 is his lowest row. Rising by one row puts him in rows 0 to 9, which clears this cell
    // but not a second one in row 9; that is why the higher bank keeps him in.
    w.grid.set(10, bank, CellCode::Solid);
    if (bankTwoRowsHigh) w.grid.set(9, bank, CellCode::Solid);
    Character& blix = w.place(MrBlixIndex, 4, 1, 0, 0);
    Character& little = w.place(LittleBlixIndex, 4, 2, 0, 0);
    blix.surfing = true;
    blix.ridingSurf = little.ridingSurf = true;
    // These three values are the opposite of what climbing out must leave behind, so the checks
    // for them cannot pass by default.
    blix.idleShown = true;
    little.idleTicks = 60;
    little.facingRight = !right;
}

TEST(Walk, SurfingMrBlixClimbsOutOnALowBankAndSetsLittleBlixDownBesideHim) {
    // littleDx counts from column 4, where both begin, not from where Mr Blix ends. To the right
    // she lands in column 9 while he stands in 5; to the left she lands in column 1 while he
    // stands in 3.
    const SurfCase cases[] = {{true, 5}, {false, -3}};
    for (const SurfCase& c : cases) {
        World w(TileGrid(14, 16));
        surfBesideABank(w, c.right, false);
        Character& blix = w[MrBlixIndex];
        Character& little = w[LittleBlixIndex];

        c.right ? walkRight(w.context, MrBlixIndex) : walkLeft(w.context, MrBlixIndex);

        EXPECT_EQ(blix.cellY, 0) << c.right;
        // The lift out of the Water and the sideways step happen in the same call.
        EXPECT_EQ(blix.cellX, c.right ? 5 : 3) << "and he takes the step" << c.right;
        EXPECT_TRUE(pictureOnCells(blix)) << c.right;
        EXPECT_FALSE(blix.surfing);
        EXPECT_FALSE(blix.ridingSurf);
        EXPECT_FALSE(blix.idleShown);

        EXPECT_EQ(little.cellX, 4 + c.littleDx) << c.right;
        EXPECT_EQ(little.screenX, 40 + c.littleDx * 10) << c.right;
        // Set down one row higher than the row 2 she rode in, just as he rises from row 1 to row
        // 0.
        EXPECT_EQ(little.cellY, 1) << c.right;
        EXPECT_EQ(little.screenY, 10) << c.right;
        EXPECT_FALSE(little.ridingSurf);
        EXPECT_EQ(little.facingRight, c.right);
        EXPECT_EQ(little.idleTicks, 0);
    }
}

TEST(Walk, SurfingMrBlixStaysInTheWaterAgainstAHighBank) {
    for (bool right : {true, false}) {
        World w(TileGrid(14, 16));
        surfBesideABank(w, right, true);
        Character& blix = w[MrBlixIndex];
        right ? walkRight(w.context, MrBlixIndex) : walkLeft(w.context, MrBlixIndex);
        EXPECT_EQ(blix.cellX, 4) << right;
        EXPECT_EQ(blix.cellY, 1) << right;
        EXPECT_TRUE(pictureOnCells(blix)) << right;
        // A refused climb must leave the pair together: he is still surfing and she is still
        // riding, in the same column and with no half-finished change.
        EXPECT_TRUE(blix.surfing);
        EXPECT_TRUE(w[LittleBlixIndex].ridingSurf);
        EXPECT_EQ(w[LittleBlixIndex].cellX, 4);
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Zureva on the slope

TEST(Walk, SlidingZurevaTakesAColumnEverySecondStepAndCannotWalkLeft) {
    World w(TileGrid(30, 60));
    Character& z = w.place(ZurevaIndex, 20, 5, 0, 0);
    z.sliding = true;
    // There is no Mover here; the slide itself alternates. The picture goes 205, 210, 215, 220,
    // and the column follows on the second and fourth steps, so after four steps both agree at
    // column 22.
    const int expectedCells[] = {20, 21, 21, 22};
    for (int n = 0; n < 4; ++n) {
        walkRight(w.context, ZurevaIndex);
        EXPECT_EQ(z.cellX, expectedCells[n]) << n;
        EXPECT_EQ(z.screenX, 200 + 5 * (n + 1)) << n;
    }
    // Cleared so that the last check speaks for walkLeft alone and not for the steps before it.
    z.moved = false;
    walkLeft(w.context, ZurevaIndex);
    EXPECT_EQ(z.cellX, 22);
    EXPECT_EQ(z.screenX, 220);
    EXPECT_FALSE(z.moved);
}

}  // namespace
}  // namespace blixes
