// The world's part of a play tick: the appearance, the Movers that move by themselves, the Items' rise, the exit.
#include <gtest/gtest.h>

#include "game/GameTick.h"
#include "game/PlayStep.h"
#include "platform/headless/HeadlessPlatform.h"
#include "../../support/PlainStage.h"

namespace blixes {
namespace {

// Runs the world's steps of a play tick by direct calls, with no window and no timer, so the
// number of calls is the tests' only clock. PlayFixture supplies a Game with a plain Stage, an
// exit from (50, 20) to (70, 40) and three characters standing left of it. Each test sets a
// starting state, calls one step function repeatedly and reads the result back from the Game or
// its Stage. The steps keep their counts in that state, so a test's later expectations depend on
// its earlier calls.
struct PlayFixture {
    HeadlessPlatform platform{HeadlessOptions{}};
    Game game{platform};

    explicit PlayFixture(int stageNumber = 1) {
        Stage s = test::plainStage(stageNumber, 2000, 1000);
        s.exit.left = 50;
        s.exit.top = 20;
        s.exit.right = 70;
        s.exit.bottom = 40;
        game.stage = std::move(s);
        // The number goes into the Game as well as into plainStage: itemRiseStep is handed only
        // the Stage, while the other steps here take the whole Game.
        game.stageNumber = stageNumber;
        game.shell.splashShowing = false;
        for (int i = 0; i < 3; ++i) {
            Character& c = game.party[i];
            c.takeCellSize();
            c.cellX = 10 + 10 * i;
            c.cellY = 30;
        }
    }
    Stage& stage() { return *game.stage; }
};

TEST(Appearance, HiddenOnTheFirstTickShownAt15AndOverTwelveTicksLater) {
    PlayFixture f;
    for (Character& c : f.game.party.characters) {
        c.arriving = true;
        c.frame = 12;
    }
    appearanceStep(f.game);
    EXPECT_FALSE(f.game.party[0].visible);
    // With the call above this makes 14 ticks, the last one on which the characters are still
    // hidden and frame has not moved from 12.
    for (int tick = 2; tick <= 14; ++tick) appearanceStep(f.game);
    EXPECT_FALSE(f.game.party[2].visible);
    EXPECT_EQ(f.game.party[1].frame, 12);
    appearanceStep(f.game);
    EXPECT_TRUE(f.game.party[2].visible);
    EXPECT_EQ(f.game.party[1].frame, 12) << "shown at 13 and counted down in the same tick";
    // Eleven ticks take frame from 12 to 1. The 27th call, twelve after the characters appeared,
    // brings it to 0 and ends the arrival.
    for (int tick = 16; tick <= 26; ++tick) appearanceStep(f.game);
    EXPECT_TRUE(f.game.party[0].arriving);
    EXPECT_EQ(f.game.party[0].frame, 1);
    appearanceStep(f.game);
    for (const Character& c : f.game.party.characters) {
        EXPECT_FALSE(c.arriving);
        EXPECT_EQ(c.frame, 0);
    }
    EXPECT_EQ(f.game.tick.stageStartTicks, 100);
    // Once the arrival is over a further step must leave frame at 0 and not count below it.
    appearanceStep(f.game);
    EXPECT_EQ(f.game.party[0].frame, 0);
}

TEST(MoverStep, WheelsTurnEveryThirdTickAndBounceAtTheirEnds) {
    PlayFixture f;
    Mover wheel;
    wheel.state = MoverState::PingPong;
    wheel.frame = 8;
    Mover forward;
    forward.state = MoverState::BeltForward;
    forward.frame = 5;
    Mover backward;
    backward.state = MoverState::BeltBackward;
    backward.frame = 0;
    // The list holds copies of the three Movers, so the loop has to read the frames from the
    // Stage; the local ones stay as they were set.
    f.stage().movers = {wheel, forward, backward};
    std::vector<int> wheelFrames, forwardFrames, backwardFrames;
    for (int tick = 0; tick < 9; ++tick) {
        moverStep(f.game);
        wheelFrames.push_back(f.stage().movers[0].frame);
        forwardFrames.push_back(f.stage().movers[1].frame);
        backwardFrames.push_back(f.stage().movers[2].frame);
    }
    // Frames change on ticks 3, 6 and 9 only. The wheel reaches 9 on tick 3, spends tick 6 turning
    // round without a change, and is back at 8 on tick 9. The belts do not turn round but wrap: 5
    // goes to 0 forwards, 0 goes to 5 backwards.
    EXPECT_EQ(wheelFrames, (std::vector<int>{8, 8, 9, 9, 9, 9, 9, 9, 8}));
    EXPECT_EQ(forwardFrames, (std::vector<int>{5, 5, 0, 0, 0, 1, 1, 1, 2}));
    EXPECT_EQ(backwardFrames, (std::vector<int>{0, 0, 5, 5, 5, 4, 4, 4, 3}));
}

TEST(ItemRise, ACollectedItemRisesEightRowsInSixteenTicksThenLeavesTheActiveList) {
    PlayFixture f;
    for (int i = 0; i < 3; ++i) {
        auto item = std::make_unique<Item>();
        item->index = i;
        item->x = 10 * i;
        item->y = 50;
        item->picture.frames.resize(3);
        f.stage().items.push_back(std::move(item));
    }
    // Only the first itemCount entries of the list are active, so the count is kept apart from the
    // size of the vector.
    f.stage().itemCount = 3;
    // The reference is to the Item itself, not to its slot. It stays good when the step reorders
    // the list, because only the owning pointers move.
    Item& taken = *f.stage().items[0];
    taken.state = 1;
    taken.storedY = 50;
    // The Item rises one row in two ticks, so 15 ticks give 7 rows. The 16th completes the rise,
    // and y goes back to storedY.
    for (int tick = 1; tick <= 15; ++tick) itemRiseStep(f.stage());
    EXPECT_EQ(taken.y, 50 - 7);
    EXPECT_EQ(f.stage().itemCount, 3);
    itemRiseStep(f.stage());
    EXPECT_EQ(taken.state, 0);
    EXPECT_EQ(taken.y, 50) << "back where it lay, for a restart";
    EXPECT_EQ(f.stage().itemCount, 2);
    EXPECT_EQ(f.stage().items[0]->index, 1);
    EXPECT_EQ(f.stage().items[1]->index, 2);
    EXPECT_EQ(f.stage().items[2]->index, 0) << "kept just past the end of the active list";
}

TEST(ItemRise, Stage13ItemsDoNotRise) {
    PlayFixture f(13);
    auto item = std::make_unique<Item>();
    item->state = 1;
    item->y = 20;
    f.stage().items.push_back(std::move(item));
    f.stage().itemCount = 1;
    // Twenty ticks are more than the 16 of a full rise, so an Item that did rise would have moved
    // by now.
    for (int tick = 0; tick < 20; ++tick) itemRiseStep(f.stage());
    EXPECT_EQ(f.stage().items[0]->y, 20);
}

TEST(ExitTest, AllFourCornersOfAllThreeCharactersMustBeInsideAnOpenExit) {
    struct Case {
        const char* what;
        int stage;
        int lastX;  // Zureva's cellX; he is 3 columns wide
        bool closed;
        bool unlocked;
        bool passes;
    };
    // The exit's right side is 70. With his 3 columns, cellX 67 gives 67 + 3 = 70 and still fits;
    // 68 gives 71 and does not.
    const Case cases[] = {{"all inside", 1, 67, false, false, true},   {"one column out", 1, 68, false, false, false},
                          {"closed", 1, 60, true, false, false},       {"Stage 20 locked", 20, 60, false, false, false},
                          {"Stage 20 unlocked", 20, 60, false, true, true}};
    for (const Case& k : cases) {
        PlayFixture f(k.stage);
        for (int i = 0; i < 3; ++i) {
            f.game.party[i].cellX = 50 + 5 * i;
            f.game.party[i].cellY = 25;
        }
        // The other two stay well inside at columns 50 and 55, so the last character alone decides
        // the cases about position.
        f.game.party[2].cellX = k.lastX;
        f.stage().exit.painter.closed = k.closed;
        // The unlocking counts in Stage 20 only: the first case passes in Stage 1 with
        // exitUnlocked false.
        f.game.keypad.exitUnlocked = k.unlocked;
        EXPECT_EQ(exitTestPasses(f.game), k.passes) << k.what;
    }
}

}  // namespace
}  // namespace blixes
