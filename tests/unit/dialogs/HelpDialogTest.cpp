// The Help dialog's keys and its close, run in-process on the headless backend from the main menu, with the dialog's
// state at hand.
#include <gtest/gtest.h>

#include "../../support/PlaceCharacter.h"
#include "../../support/PlainStage.h"
#include "game/GameTick.h"
#include "game/KeyboardControl.h"
#include "game/dialogs/DialogProcedures.h"
#include "game/dialogs/DialogShortcuts.h"
#include "game/dialogs/RegisterDialogs.h"
#include "game/screens/HelpPages.h"
#include "platform/VirtualKeys.h"
#include "platform/headless/HeadlessPlatform.h"

namespace blixes {
namespace {

// Each key pressed for one tick, three ticks apart, from tick 3.
std::vector<ScriptEvent> presses(const std::vector<int>& keys) {
    std::vector<ScriptEvent> script;
    std::int64_t tick = 3;
    for (int key : keys) {
        script.push_back(ScriptEvent{tick, ScriptEvent::Kind::KeyDown, key});
        script.push_back(ScriptEvent{tick + 1, ScriptEvent::Kind::KeyUp, key});
        tick += 3;
    }
    return script;
}

struct HelpGame {
    HeadlessPlatform platform;
    Game game{platform};
    DialogStates states;
    std::vector<std::int64_t> sleeps;  // the clock after each wait

    explicit HelpGame(const std::vector<int>& keys)
        : platform(HeadlessOptions{presses(keys), 3 + 3 * static_cast<std::int64_t>(keys.size()) + 3, 0, 0, {},
                                   [this](std::int64_t clock) { sleeps.push_back(clock); }}) {
        game.stageNumber = -1;
        game.shell.splashShowing = false;
        game.fonts = Fonts::create();
        game.backBuffer = Surface(1000, 800);
        game.brickBackdrop = Surface(800, 600, Colour::rgb(40, 30, 40));
        registerDialogs(game);
        game.dialogFactories[148] = [this](int) { return helpDialog(game, states); };
        platform.createMainWindow("t", 800, 600, [this](const Message& m) -> std::int64_t {
            if (m.type == MessageType::Timer) gameTick(game);
            // A key a dialog hands on, as the main menu takes it.
            if (m.type == MessageType::KeyDown) functionKeyShortcut(game, static_cast<int>(m.wParam), false);
            return 0;
        });
        platform.setTimer(0, 50);
    }
    void open() { openDialogAt(game, DialogKind::Help); }
    // Still open when the run ended, its request stays raised.
    bool closed() { return !game.dialogs.request(DialogKind::Help); }
};

constexpr int Ret = vk::Return, L = vk::Left, R = vk::Right;

// Left and Right move the selection with wrap-around, Enter on a page button turns the page with wrap-around, Enter
// on the close button closes; Ctrl and the dialog's own F2 do nothing.
TEST(HelpDialog, KeysMoveTheSelectionAndTurnThePages) {
    struct Case {
        const char* what;
        std::vector<int> keys;
        int page, selected;
        bool closed;
    };
    const Case cases[] = {
        {"opens on page 0 with next-page selected", {}, 0, 1, false},
        {"next page", {Ret}, 1, 1, false},
        {"previous page from page 0 is page 6", {L, Ret}, 6, 0, false},
        {"Right from close selects previous-page", {R, R}, 0, 0, false},
        {"Left from previous-page selects close", {L, L}, 0, 2, false},
        {"six pages on", {Ret, Ret, Ret, Ret, Ret, Ret}, 6, 1, false},
        {"next page of page 6 is page 0", {Ret, Ret, Ret, Ret, Ret, Ret, Ret}, 0, 1, false},
        {"back and forth", {Ret, Ret, L, Ret, R, Ret}, 2, 1, false},
        {"Ctrl does nothing", {vk::Control, Ret}, 1, 1, false},
        {"its own F2 does nothing", {vk::F1 + 1, Ret}, 1, 1, false},
        {"close", {R, Ret}, 0, 2, true},
        {"Escape", {Ret, vk::Escape}, 1, 1, true},
    };
    for (const Case& c : cases) {
        HelpGame g(c.keys);
        g.open();
        EXPECT_EQ(g.states.help.page, c.page) << c.what;
        EXPECT_EQ(g.states.help.buttons.selected, c.selected) << c.what;
        EXPECT_EQ(g.closed(), c.closed) << c.what;
    }
}

// The close button ends the dialog after a 50 ms wait with the game going on, the Help and Quit requests and latches
// cleared and the flag raised that has the keyboard step ignore the next Escape release; Escape does the same and
// also clears every other latch.
TEST(HelpDialog, TheCloseSetsItsFlags) {
    for (int closingKey : {Ret, vk::Escape}) {
        HelpGame g(closingKey == Ret ? std::vector<int>{R, Ret} : std::vector<int>{vk::Escape});
        g.game.shell.gamePaused = true;
        g.game.dialogs.request(DialogKind::Quit) = true;
        g.game.dialogs.latch(DialogKind::Quit) = true;
        g.game.dialogs.latch(DialogKind::Options) = true;
        g.game.menu.menuKeyArmed = false;
        g.open();
        DialogRequests& d = g.game.dialogs;
        EXPECT_FALSE(d.request(DialogKind::Help)) << closingKey;
        EXPECT_FALSE(d.latch(DialogKind::Help)) << closingKey;
        EXPECT_FALSE(d.request(DialogKind::Quit)) << closingKey;
        EXPECT_FALSE(d.latch(DialogKind::Quit)) << closingKey;
        EXPECT_EQ(d.latch(DialogKind::Options), closingKey == Ret) << closingKey;
        EXPECT_FALSE(g.game.shell.gamePaused) << closingKey;
        EXPECT_TRUE(g.game.shell.screenOwned) << closingKey;
        EXPECT_TRUE(g.game.menu.menuKeyArmed) << closingKey;
        EXPECT_TRUE(g.game.keyboard.escapeSwallow) << closingKey;
        EXPECT_EQ(g.states.help.warmUp, 0) << closingKey;
        ASSERT_EQ(g.sleeps.size(), 1u) << closingKey;
    }
}

// F4 released inside Help closes it and opens Sound Settings; Help opened again shows page 0.
TEST(HelpDialog, AFunctionKeySwitchesDialogsAndHelpReopensOnPageZero) {
    HelpGame g({Ret, Ret, vk::F1 + 3, vk::Escape});
    g.open();
    ASSERT_EQ(g.platform.record().dialogsOpened.size(), 2u);
    EXPECT_EQ(g.platform.record().dialogsOpened[1].templateId, 152);
    EXPECT_FALSE(g.game.dialogs.request(DialogKind::Help));
    EXPECT_FALSE(g.game.dialogs.request(DialogKind::Sound)) << "Escape closed Sound Settings";
    EXPECT_EQ(g.states.help.page, 2);

    HelpGame reopened({});
    reopened.states.help.page = 4;
    reopened.open();
    EXPECT_EQ(reopened.states.help.page, 0);
}

// During play the Escape release that closes Help opens no Quit dialog, also when Escape was held down in play
// before Help opened; the close leaves the next Escape release of play to be ignored, so that an Escape the
// keyboard step saw go down is not taken for a request to quit.
TEST(HelpDialog, TheEscapeReleaseThatClosesHelpDuringPlayOpensNoQuit) {
    for (bool heldBefore : {true, false}) {
        HelpGame g({vk::Escape});
        g.game.stage = test::plainStage(1, 2000, 1000);
        g.game.stageNumber = 1;
        g.game.tick.stageStartTicks = 100;
        g.game.settings.keyBindings = {37, 39, 38, 40, 17, 32, 87, 81};
        for (int i = 0; i < 3; ++i) test::placeCharacter(g.game.party[i], 40 + 6 * i, 30, g.game.camera);
        const auto escape = [&](bool down) {
            g.platform.setKeyState(vk::Escape, down);
            keyboardStep(g.game);
        };
        if (heldBefore) escape(true);
        g.open();
        keyboardStep(g.game);
        EXPECT_FALSE(g.game.dialogs.request(DialogKind::Quit)) << heldBefore;
        EXPECT_EQ(g.game.keyboard.escapeSwallow, !heldBefore) << heldBefore;
        escape(true);
        escape(false);
        EXPECT_EQ(g.game.dialogs.request(DialogKind::Quit), heldBefore) << heldBefore;
        escape(true);
        escape(false);
        EXPECT_TRUE(g.game.dialogs.request(DialogKind::Quit)) << heldBefore;
    }
}

}  // namespace
}  // namespace blixes
