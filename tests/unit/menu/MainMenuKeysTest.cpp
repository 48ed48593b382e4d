// The main menu's keys: the highlight, the password box, the held key, the shortcuts and the items' Enter.
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "platform/VirtualKeys.h"

namespace blixes::test {
namespace {

TEST(MainMenuKeys, ArrowsMoveTheHighlightAndWrapAtBothEnds) {
    MenuFixture f;
    // The steps follow on from one another, starting at item 0: Up from 0 wraps to 3, and Down
    // from 3 wraps to 0.
    const std::vector<std::pair<int, int>> steps = {
        {vk::Up, 3}, {vk::Up, 2}, {vk::Down, 3}, {vk::Down, 0}, {vk::Down, 1}, {vk::Up, 0},
    };
    for (const auto& [key, selection] : steps) {
        f.press(key);
        EXPECT_EQ(f.game.menu.menuSelection, selection) << vk::name(key);
    }
}

TEST(MainMenuKeys, KeyMessagesInTheMenuReturnOne) {
    MenuFixture f;
    EXPECT_EQ(f.keyDown(vk::Space), 1);
    EXPECT_EQ(f.keyUp(vk::Space), 1);
}

// Holding a key acts once: further presses wait for a release.
TEST(MainMenuKeys, AHeldKeyActsOnceUntilAKeyIsReleased) {
    MenuFixture f;
    f.keyDown(vk::Down);
    f.keyDown(vk::Down);
    f.keyDown(vk::Down);
    // Only the first press moved the highlight, from 0 to 1; it also disarmed the keys, so the two
    // repeats were ignored.
    EXPECT_EQ(f.game.menu.menuSelection, 1);
    EXPECT_FALSE(f.game.menu.menuKeyArmed);
    f.keyUp(vk::Down);
    EXPECT_TRUE(f.game.menu.menuKeyArmed);
    f.keyDown(vk::Down);
    EXPECT_EQ(f.game.menu.menuSelection, 2);
}

TEST(MainMenuKeys, EnterOnThePasswordItemOpensTheBoxAndArrowsCloseIt) {
    MenuFixture f;
    f.type("AB");
    EXPECT_EQ(f.game.menu.typedPassword, "");  // no box yet: letters do nothing
    f.press(vk::Down);
    f.press(vk::Return);
    EXPECT_TRUE(f.game.menu.passwordEntry);
    // The password box is part of the menu itself, so opening it starts no dialog.
    EXPECT_TRUE(f.opened.empty());
    f.type("KAM");
    EXPECT_EQ(f.game.menu.typedPassword, "KAM");
    // The arrow closes the box but leaves the typed text alone.
    f.press(vk::Up);
    EXPECT_FALSE(f.game.menu.passwordEntry);
    f.type("X");
    EXPECT_EQ(f.game.menu.typedPassword, "KAM");  // kept, but not typed into
}

TEST(MainMenuKeys, TypingStopsAtSevenLettersAndBackspaceStopsAtEmpty) {
    MenuFixture f;
    f.game.menu.menuSelection = 1;
    f.press(vk::Return);
    // Eight letters are sent and seven are kept, so the final X is dropped.
    f.type("PRANOFEX");
    EXPECT_EQ(f.game.menu.typedPassword, "PRANOFE");
    for (int i = 0; i < 3; ++i)
        f.press(vk::Back);
    EXPECT_EQ(f.game.menu.typedPassword, "PRAN");
    // Four letters are left, so the last two of these six presses meet an empty text and must
    // neither fail nor close the box.
    for (int i = 0; i < 6; ++i)
        f.press(vk::Back);
    EXPECT_EQ(f.game.menu.typedPassword, "");
    EXPECT_TRUE(f.game.menu.passwordEntry);
    // A digit and a space are not letters, so the open box ignores them.
    f.press(vk::Digit0 + 5);
    f.press(vk::Space);
    EXPECT_EQ(f.game.menu.typedPassword, "");
}

TEST(MainMenuKeys, EnterOnNewGameForgetsTheTypedPassword) {
    MenuFixture f;
    // This password would pick Stage 9 from the box. Enter on New game must drop it and start from
    // entry 0, whose own password then takes its place in the text.
    f.game.menu.typedPassword = "KAMBLO";
    f.press(vk::Return);
    ASSERT_EQ(f.opened, std::vector<int>{151});
    EXPECT_EQ(f.game.stageNumber, 1);
    EXPECT_EQ(f.game.passwordIndex, 0);
    EXPECT_EQ(f.game.menu.typedPassword, "QUBAN");
}

// Enter in the open box starts the game and closes the box; an empty box starts as New game does.
TEST(MainMenuKeys, EnterInThePasswordBoxStarts) {
    struct Case {
        const char* typed;
        int stage, index;
    };
    // A password's index is its place in the table, not its stage: KAMBLO is entry 6 and leads to
    // Stage 9. An unknown password falls back to entry 0.
    const Case cases[] = {{"", 1, 0}, {"KAMBLO", 9, 6}, {"NOSUCH", 1, 0}};
    for (const Case& c : cases) {
        MenuFixture f;
        f.game.menu.menuSelection = 1;
        f.press(vk::Return);
        f.type(c.typed);
        // The first Enter opened the box; this one starts the game with what was typed.
        f.press(vk::Return);
        ASSERT_EQ(f.opened, std::vector<int>{151}) << c.typed;
        EXPECT_EQ(f.game.stageNumber, c.stage) << c.typed;
        EXPECT_EQ(f.game.passwordIndex, c.index) << c.typed;
        EXPECT_FALSE(f.game.menu.passwordEntry) << c.typed;
    }
}

TEST(MainMenuKeys, EnterOnOptionsPausesAndOpensItOverTheMenusPicture) {
    MenuFixture f;
    f.game.menu.menuSelection = 2;
    // A colour of the test's own marks the window, so that its picture can be recognised in the
    // back buffer.
    f.platform.windowSurface().fill(Colour::rgb(10, 20, 30));
    // Each flag starts as the opposite of what is expected, so the test also fails if the dialog
    // is never created.
    bool pausedInside = false, ownedInside = true, latchedInside = false;
    Colour underInside;
    f.insideDialog = [&](int) {
        pausedInside = f.game.shell.gamePaused;
        ownedInside = f.game.shell.screenOwned;
        latchedInside = f.game.dialogs.latch(DialogKind::Options);
        // The last pixel of the 800 x 600 window shows that its picture was copied to the back
        // buffer before the dialog opened.
        underInside = f.game.backBuffer.pixelAt(799, 599);
    };
    f.press(vk::Return);
    ASSERT_EQ(f.opened, std::vector<int>{146});
    EXPECT_TRUE(pausedInside);
    EXPECT_FALSE(ownedInside);
    EXPECT_TRUE(latchedInside);
    EXPECT_EQ(underInside, Colour::rgb(10, 20, 30));
    EXPECT_EQ(f.destroys, 0);
}

TEST(MainMenuKeys, EnterOnExitDestroysTheWindow) {
    MenuFixture f;
    // Up from item 0 wraps to item 3, which is Exit.
    f.press(vk::Up);
    f.press(vk::Return);
    EXPECT_EQ(f.destroys, 1);
    EXPECT_TRUE(f.opened.empty());
}

// F2..F7 open their dialogs from the menu unless the dialog is already requested; F1 opens nothing.
TEST(MainMenuKeys, FunctionKeysOpenTheirDialogs) {
    // The function keys have consecutive codes, so F1 + 1 is F2 and F1 + 6 is F7.
    const std::pair<int, int> keys[] = {{vk::F1 + 1, 148}, {vk::F1 + 2, 146}, {vk::F1 + 3, 152},
                                        {vk::F1 + 4, 147}, {vk::F1 + 5, 150}, {vk::F1 + 6, 154}};
    for (const auto& [key, templateId] : keys) {
        MenuFixture f;
        f.insideDialog = [&](int) { EXPECT_FALSE(f.game.shell.screenOwned); };
        f.press(key);
        EXPECT_EQ(f.opened, std::vector<int>{templateId}) << vk::name(key);
        EXPECT_EQ(f.game.menu.menuSelection, 0);
    }
    MenuFixture f;
    // F4 is the key of the Sound dialog, so with this request already standing its press has to be
    // ignored.
    f.game.dialogs.request(DialogKind::Sound) = true;
    f.press(vk::F1 + 3);
    f.press(vk::F1);
    EXPECT_TRUE(f.opened.empty());
}

TEST(MainMenuKeys, AShortcutWithoutABuiltDialogOpensNothing) {
    MenuFixture f;
    f.game.dialogFactories.erase(148);
    f.press(vk::F1 + 1);
    EXPECT_TRUE(f.opened.empty());
    EXPECT_TRUE(f.platform.record().dialogsOpened.empty());
    // The menu must keep the screen here, since no dialog will close and hand it back.
    EXPECT_TRUE(f.game.shell.screenOwned);
}

// A dialog closed by an F-key forwards the key; in the menu it opens the other dialog.
TEST(MainMenuKeys, AForwardedShortcutSwitchesDialogs) {
    MenuFixture f;
    f.insideDialog = [&](int id) {
        // The second dialog runs this callback too; without the test it would forward the key
        // again and again.
        if (id != 146) return;
        f.game.menu.menuKeyArmed = true;
        f.platform.sendMessage(Message{MessageType::KeyDown, vk::F1 + 3, ForwardedKey});
    };
    f.press(vk::F1 + 2);
    EXPECT_EQ(f.opened, (std::vector<int>{146, 152}));
}

}  // namespace
}  // namespace blixes::test
