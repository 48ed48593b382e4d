// Passing control between the Characters, and the Camera's slide to the new one.
#include <gtest/gtest.h>

#include "game/CharacterSwitch.h"
#include "game/GameWindow.h"
#include "platform/VirtualKeys.h"
#include "platform/headless/HeadlessPlatform.h"
#include "../../support/PlaceCharacter.h"
#include "../../support/PlainStage.h"

namespace blixes {
namespace {

// Letter key codes follow one another, so Q lies 16 past LetterA.
constexpr int ChangeLeftKey = vk::LetterA + ('Q' - 'A');
constexpr int ChangeRightKey = vk::LetterA + ('W' - 'A');

// The platform is held by pointer because the sleep hook must be in the options before it is
// built. The game refers to the platform, so it is declared last and destroyed first.
struct SwitchFixture {
    HeadlessOptions options;
    std::unique_ptr<HeadlessPlatform> platform;
    std::unique_ptr<Game> game;

    // The hook runs after a sleep with the clock's new time, which lets a test press a key in the
    // middle of a slide.
    explicit SwitchFixture(std::function<void(std::int64_t)> afterSleep = {}) {
        options.afterSleep = std::move(afterSleep);
        platform = std::make_unique<HeadlessPlatform>(options);
        game = std::make_unique<Game>(*platform);
        game->settings.keyBindings[Settings::ChangeLeft] = ChangeLeftKey;
        game->settings.keyBindings[Settings::ChangeRight] = ChangeRightKey;
        game->stage = test::plainStage(1, 3000, 1500);
        game->stageNumber = 1;
        game->camera = CameraView{100, 100};
        // The timer runs from the start so that the pan tests can check it has its usual period
        // again afterwards.
        platform->setTimer(GameWindow::TimerId, GameWindow::TimerPeriodMs);
        // All three stand in the view, each with the camera it would have.
        for (int i = 0; i < 3; ++i) place(i, 30 + 5 * i, 30, CameraView{100, 100});
    }
    // `own` is the camera the Character remembers and may differ from the game's; that difference
    // is what gives a pan somewhere to go.
    void place(int i, int cellX, int cellY, CameraView own) { test::placeCharacter(game->party[i], cellX, cellY, own); }
    Party& party() { return game->party; }
};

TEST(SwitchCharacter, StepsOverTheDeadAndOverLittleBlixRidingOnMrBlix) {
    struct Case {
        const char* what;
        int current;
        std::array<bool, 3> dead;
        bool riding;
        bool forward;
        int expected;
    };
    // In the fifth case the step from Mr Blix (1) finds Zureva (2) dead, wraps to Little Blix (0),
    // who is riding, and ends on 1 again.
    const Case cases[] = {
        {"forward", 0, {}, false, true, 1},
        {"backward wraps", 0, {}, false, false, 2},
        {"forward wraps", 2, {}, false, true, 0},
        {"over dead Zureva", 1, {false, false, true}, false, true, 0},
        {"over dead Zureva and riding Little back to Mr Blix", 1, {false, false, true}, true, true, 1},
        {"from Zureva over riding Little", 2, {}, true, true, 1},
        // Stepping over her always steps on, forward: backward from Mr Blix comes back to him.
        {"backward onto riding Little", 1, {}, true, false, 1},
        {"backward from Zureva", 2, {}, true, false, 1},
        {"from a dead current Character", 0, {true, false, false}, false, true, 1},
    };
    for (const Case& k : cases) {
        SwitchFixture f;
        f.party().currentCharacter = k.current;
        for (int i = 0; i < 3; ++i) f.party()[i].dead = k.dead[static_cast<std::size_t>(i)];
        // Both riders carry the flag, yet just Little Blix is stepped over: Mr Blix can still be
        // chosen while she rides on him.
        f.party()[0].ridingSurf = f.party()[1].ridingSurf = k.riding;
        switchCharacter(*f.game, k.forward);
        EXPECT_EQ(f.party().currentCharacter, k.expected) << k.what;
        EXPECT_TRUE(f.game->hudRedrawRequested) << k.what;
        EXPECT_FALSE(f.game->switchInProgress) << k.what;
        // The request belongs to the case where nobody is left; here at least one Character lives.
        EXPECT_FALSE(f.game->dialogs.request(DialogKind::StageLost)) << k.what;
    }
}

TEST(SwitchCharacter, WithAllThreeLostItOnlyRaisesTheLostRequest) {
    SwitchFixture f;
    for (Character& c : f.party().characters) c.dead = true;
    f.party().currentCharacter = 2;
    switchCharacter(*f.game, true);
    EXPECT_TRUE(f.game->dialogs.request(DialogKind::StageLost));
    // With nobody to pass control to, the current Character stays as it was, dead or not.
    EXPECT_EQ(f.party().currentCharacter, 2);
    EXPECT_EQ(f.platform->record().presents, 1) << "the frame is drawn";
}

TEST(CameraPan, ACharacterAlreadyInViewTakesOverTheCamera) {
    SwitchFixture f;
    // Left edge at 190 and top edge at 130, just inside the limits of the view.
    f.place(1, 29, 23, CameraView{700, 900});
    f.party().currentCharacter = 1;
    cameraPan(*f.game);
    const Character& c = f.party()[1];
    // The remembered (700, 900) is dropped: she stands inside the picture already, so the game's
    // camera stays and is copied to her, without a single frame drawn.
    EXPECT_EQ(f.game->camera, (CameraView{100, 100}));
    EXPECT_EQ(c.cameraX, 100);
    EXPECT_EQ(c.cameraY, 100);
    EXPECT_EQ(c.screenX, 190);
    EXPECT_EQ(c.screenY, 130);
    EXPECT_EQ(f.platform->record().presents, 0);
    EXPECT_EQ(f.platform->timerPeriod(GameWindow::TimerId), GameWindow::TimerPeriodMs);
}

TEST(CameraPan, TheThresholdsOfTheViewStartAPan) {
    struct Case {
        const char* what;
        int cellX, cellY;
        bool pans;
    };
    // Camera (100, 100); Mr Blix is 4 x 9 cells.
    const Case cases[] = {{"left edge at 190", 29, 30, false}, {"left edge at 180", 28, 30, true},
                          {"right edge at 590", 65, 30, false}, {"right edge at 600", 66, 30, true},
                          {"top edge at 120", 40, 22, true},    {"bottom edge at 380", 40, 39, true}};
    for (const Case& k : cases) {
        SwitchFixture f;
        // The remembered camera must differ from the game's, or a pan would have no distance to
        // cover and draw no frame to count.
        f.place(1, k.cellX, k.cellY, CameraView{400, 400});
        f.party().currentCharacter = 1;
        cameraPan(*f.game);
        EXPECT_EQ(f.platform->record().presents > 0, k.pans) << k.what;
    }
}

TEST(CameraPan, SlidesInTenPixelStepsOverTheWholeStageWaiting5MsEach) {
    SwitchFixture f;
    f.place(1, 200, 30, CameraView{1600, 100});
    f.party().currentCharacter = 1;
    const std::int64_t before = f.platform->milliseconds();
    cameraPan(*f.game);
    EXPECT_EQ(f.game->camera, (CameraView{1600, 100}));
    // From 100 to 1600 is 1500 pixels, which makes 150 steps of ten with one frame each.
    EXPECT_EQ(f.platform->record().presents, 150);
    EXPECT_EQ(f.platform->milliseconds() - before, 150 * 5);
    EXPECT_EQ(f.platform->timerPeriod(GameWindow::TimerId), GameWindow::TimerPeriodMs);
}

TEST(CameraPan, AChangeKeyPressedDuringTheSlideSwitchesOnAtOnce) {
    // The hook has to exist before the fixture it acts on, so it goes through this pointer and
    // does nothing until the pointer is set.
    SwitchFixture* fixture = nullptr;
    std::int64_t start = 0;
    SwitchFixture f([&](std::int64_t clock) {
        // At 5 ms a step, 20 ms have passed after the fourth one, when the camera has gone from
        // 100 to 140.
        if (fixture && clock - start >= 20) fixture->platform->setKeyState(ChangeLeftKey, true);
    });
    fixture = &f;
    start = f.platform->milliseconds();
    // At column 40 her left edge is 400 - 140 = 260 when the slide stops, inside the view. From
    // her usual column 30 it would be 160, and a second pan would start.
    f.place(0, 40, 30, CameraView{100, 100});
    f.place(1, 200, 30, CameraView{1600, 100});
    switchCharacter(*f.game, true);
    // Four steps toward Mr Blix, then back to Little Blix, who is in view of the Camera where it stopped.
    EXPECT_EQ(f.party().currentCharacter, 0);
    EXPECT_EQ(f.game->camera.x, 140);
    EXPECT_EQ(f.party()[0].cameraX, 140);
    EXPECT_EQ(f.platform->record().presents, 4);
    EXPECT_FALSE(f.game->switchInProgress);
}

TEST(CameraPan, AChangeKeyAlreadyHeldWhenTheSlideBeganDoesNotCutItShort) {
    SwitchFixture f;
    // Held before the switch, the key is no new press during the slide, so the camera goes the
    // whole way.
    f.platform->setKeyState(ChangeRightKey, true);
    f.place(1, 200, 30, CameraView{1600, 100});
    switchCharacter(*f.game, true);
    EXPECT_EQ(f.party().currentCharacter, 1);
    EXPECT_EQ(f.game->camera.x, 1600);
}

TEST(CameraPan, OnALiftInMotionThePictureKeepsTheLiftsHalfStep) {
    for (bool half : {false, true}) {
        SwitchFixture f;
        f.place(1, 40, 30, CameraView{100, 100});
        // Filled in before push_back, which stores a copy; later changes to this local would not
        // reach the stage.
        Mover lift;
        lift.state = MoverState::Lift;
        lift.travelDirection = -1;
        lift.halfStep = half;
        f.game->stage->movers.push_back(lift);
        // The flag and the index together tie Mr Blix to the lift.
        f.party()[1].onMover = true;
        f.party()[1].moverIndex = 0;
        f.party().currentCharacter = 1;
        cameraPan(*f.game);
        // Row 30 alone gives 300 - 100 = 200. The lift adds 5 pixels, or 10 with its half step
        // set.
        EXPECT_EQ(f.party()[1].screenY, 200 + (half ? 10 : 5)) << half;
    }
}

}  // namespace
}  // namespace blixes
