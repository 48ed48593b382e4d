// The GameTick's dialog-request table, run in-process on the headless backend.
#include <gtest/gtest.h>

#include "game/GameTick.h"
#include "game/GameWindow.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/VirtualKeys.h"

namespace blixes {
namespace {

// A stand-in dialog that closes on its first paint the way every dialog closes:
// its request cleared, all latches cleared, the game resumed and the screen owned again.
void registerClosingDialogs(Game& game, std::vector<int>& opened) {
    // Each table row gets a factory under its template number. The row is captured by value, while
    // the game and the list are captured by reference and so must outlive every procedure made
    // here. Clearing only its own request is what lets a second pending dialog survive to a later
    // tick.
    for (const DialogInfo& info : DialogTable) {
        game.dialogFactories[info.templateId] = [&game, &opened, info](int templateId) -> WindowProcedure {
            return [&game, &opened, info, templateId](const Message& m) -> std::int64_t {
                if (m.type == MessageType::Create) opened.push_back(templateId);
                if (m.type == MessageType::Paint) {
                    game.dialogs.request(info.kind) = false;
                    game.dialogs.clearLatches();
                    game.shell.screenOwned = true;
                    game.platform.endModal(0);
                }
                return 0;
            };
        };
    }
}

// Member order matters: the game is built on the platform, so the platform must come first. Stage
// 4 with the splash off puts a tick in ordinary play, past the early exits and away from the
// special cases of Stages 1 and 13.
struct TickFixture {
    HeadlessPlatform platform{HeadlessOptions{}};
    Game game{platform};
    std::vector<int> opened;
    TickFixture() {
        game.stageNumber = 4;
        game.shell.splashShowing = false;
        registerClosingDialogs(game, opened);
    }
};

// Both requests are raised before the first tick, so table order alone decides. With Quit and
// Options pending, the first tick opens 144 and the second opens 146, because the closing dialog
// cleared only its own request.
TEST(GameTickDialogs, TheHigherRowOpensFirstAndTheOtherOnALaterTick) {
    struct Case {
        DialogKind first, second;
        int firstTemplate, secondTemplate;
    };
    const Case cases[] = {{DialogKind::Quit, DialogKind::Options, 144, 146},
                          {DialogKind::StageLost, DialogKind::Quit, 145, 144},
                          {DialogKind::Sound, DialogKind::Help, 148, 152},
                          {DialogKind::Refresh, DialogKind::Colour, 154, 150},
                          {DialogKind::Keys, DialogKind::Refresh, 147, 150}};
    for (const Case& c : cases) {
        // A new fixture for each case keeps requests, latches and opened templates from carrying
        // over.
        TickFixture f;
        f.game.dialogs.request(c.first) = true;
        f.game.dialogs.request(c.second) = true;
        gameTick(f.game);
        ASSERT_EQ(f.opened.size(), 1u);
        EXPECT_EQ(f.opened[0], c.firstTemplate);
        gameTick(f.game);
        ASSERT_EQ(f.opened.size(), 2u);
        EXPECT_EQ(f.opened[1], c.secondTemplate);
        gameTick(f.game);
        EXPECT_EQ(f.opened.size(), 2u);  // both requests are served
    }
}

// The pending Options request would open on this tick if the latch were ignored, and the timer
// would move from 10 if the tick merely skipped the dialogs and went on to play.
TEST(GameTickDialogs, ALatchedDialogEndsTheTickWithoutOpeningAnother) {
    TickFixture f;
    f.game.dialogs.request(DialogKind::Quit) = true;
    f.game.dialogs.latch(DialogKind::Quit) = true;
    f.game.dialogs.request(DialogKind::Options) = true;
    f.game.tick.keyHintTimer = 10;
    gameTick(f.game);
    EXPECT_TRUE(f.opened.empty());
    EXPECT_EQ(f.game.tick.keyHintTimer, 10);  // the play step did not run
}

TEST(GameTickDialogs, OpeningClearsScreenOwnedAndSetsTheLatch) {
    TickFixture f;
    f.game.shell.screenOwned = true;
    // Both flags start at the opposite of the expected value, so the test also fails if the dialog
    // is never created.
    bool ownedInside = true, latchedInside = false;
    // Replaces the fixture's factory for this template, because the flags have to be sampled at
    // Create, before closing sets the screen as owned and clears the latches.
    f.game.dialogFactories[146] = [&](int) -> WindowProcedure {
        return [&](const Message& m) -> std::int64_t {
            if (m.type == MessageType::Create) {
                ownedInside = f.game.shell.screenOwned;
                latchedInside = f.game.dialogs.latch(DialogKind::Options);
                f.platform.endModal(0);
            }
            return 0;
        };
    };
    f.game.dialogs.request(DialogKind::Options) = true;
    gameTick(f.game);
    EXPECT_FALSE(ownedInside);
    EXPECT_TRUE(latchedInside);
}

// The completed Stage goes ahead of the pending Options request: template 151 is the one dialog
// opened on this tick. Stage 12 leaves gameFinished false and Stage 13 sets it.
TEST(GameTickDialogs, StageCompleteOnStage13FinishesTheGame) {
    for (int stage : {12, 13}) {
        TickFixture f;
        f.game.stageNumber = stage;
        f.game.tick.stageComplete = true;
        f.game.dialogs.request(DialogKind::Options) = true;
        gameTick(f.game);
        ASSERT_EQ(f.opened.size(), 1u);
        EXPECT_EQ(f.opened[0], 151);
        EXPECT_EQ(f.game.tick.gameFinished, stage == 13);
    }
}

// Each case changes one thing in the fixture's playing state, so that change alone explains why
// the Quit request stays unopened. A creditsTick of 0 already counts as credits running.
TEST(GameTickHead, PausedMenuAndVideoTicksStopBeforeTheRequests) {
    struct Case {
        const char* name;
        void (*set)(Game&);
    };
    const Case cases[] = {
        {"paused", [](Game& g) { g.shell.gamePaused = true; }},
        {"menu", [](Game& g) { g.stageNumber = -1; }},
        {"stage video", [](Game& g) { g.shell.stageVideoRunning = true; }},
        {"credits", [](Game& g) { g.shell.creditsTick = 0; }},
        {"splash", [](Game& g) { g.shell.splashShowing = true; }},
    };
    for (const Case& c : cases) {
        TickFixture f;
        c.set(f.game);
        f.game.dialogs.request(DialogKind::Quit) = true;
        gameTick(f.game);
        EXPECT_TRUE(f.opened.empty()) << c.name;
    }
}

// The timer counts one per tick: after 149 the bar is still up, and the 150th hides it and parks
// the timer at -1. From there it no longer counts, so a bar shown again survives 300 more ticks.
// In Stage 1 the timer stays at 0.
TEST(GameTickPlay, KeyHintBarHidesAt150TicksExceptInStage1) {
    TickFixture f;
    f.game.tick.keyHintBarVisible = true;
    for (int i = 0; i < 149; ++i) gameTick(f.game);
    EXPECT_TRUE(f.game.tick.keyHintBarVisible);
    gameTick(f.game);
    EXPECT_FALSE(f.game.tick.keyHintBarVisible);
    EXPECT_EQ(f.game.tick.keyHintTimer, -1);
    f.game.tick.keyHintBarVisible = true;  // a later Stage shows it again: it stays
    for (int i = 0; i < 300; ++i) gameTick(f.game);
    EXPECT_TRUE(f.game.tick.keyHintBarVisible);

    TickFixture one;
    one.game.stageNumber = 1;
    for (int i = 0; i < 200; ++i) gameTick(one.game);
    EXPECT_EQ(one.game.tick.keyHintTimer, 0);
}

// A shown note waits for a key; the action-2 key held from before must be released first.
TEST(GameTickHead, NoteWaitsAndTheHeldActionKeyMustBeReleased) {
    TickFixture f;
    // Letter key codes run in alphabetical order, so X lies 23 above A.
    const int action2 = vk::LetterA + ('X' - 'A');
    f.game.settings.keyBindings[Settings::Action2] = action2;
    f.game.tick.shownNote = 3;
    f.game.tick.noteLatch = true;  // it was down when the note appeared
    f.game.tick.keyHintTimer = 5;
    f.platform.setKeyState(action2, true);
    gameTick(f.game);
    EXPECT_EQ(f.game.tick.shownNote, 3);  // still held: not dismissed, and the tick ended
    EXPECT_EQ(f.game.tick.keyHintTimer, 5);
    // The release needs a tick of its own: that tick sees the key up and clears the latch while
    // the note stays. Only a press seen after it dismisses the note.
    f.platform.setKeyState(action2, false);
    gameTick(f.game);
    EXPECT_EQ(f.game.tick.shownNote, 3);
    EXPECT_FALSE(f.game.tick.noteLatch);
    f.platform.setKeyState(action2, true);
    gameTick(f.game);
    EXPECT_EQ(f.game.tick.shownNote, -1);
    EXPECT_TRUE(f.game.tick.noteLatch);  // the press that dismissed it must be released too
    EXPECT_TRUE(f.game.tick.noteDismissed);
    EXPECT_EQ(f.game.tick.keyHintTimer, 6);  // the rest of the tick ran
}

// Action 2 is held with its latch set, so it cannot dismiss the note itself; the dismissal has to
// come from the key under test, which ignores the latch.
TEST(GameTickHead, EnterEscapeAndSpaceDismissANoteAtOnce) {
    for (int key : {vk::Return, vk::Escape, vk::Space}) {
        TickFixture f;
        f.game.tick.shownNote = 0;
        f.game.tick.noteLatch = true;
        f.game.settings.keyBindings[Settings::Action2] = vk::Control;
        f.platform.setKeyState(vk::Control, true);
        f.platform.setKeyState(key, true);
        gameTick(f.game);
        EXPECT_EQ(f.game.tick.shownNote, -1) << key;
        EXPECT_TRUE(f.game.tick.noteDismissed);
    }
}

}  // namespace
}  // namespace blixes
