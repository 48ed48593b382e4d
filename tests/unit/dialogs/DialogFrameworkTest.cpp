// What every in-game dialog shares: the templates' places, the button sets' navigation and drawing, the
// function-key shortcuts, the warm-up, and the common close with its forwarded key. Run in-process on the
// headless backend.
#include <gtest/gtest.h>

#include "game/menu/MainMenu.h"

#include "game/GameTick.h"
#include "game/dialogs/ButtonSet.h"
#include "game/dialogs/DialogShortcuts.h"
#include "game/dialogs/DialogTemplates.h"
#include "game/dialogs/DialogTexts.h"
#include "game/dialogs/RegisterDialogs.h"
#include "platform/VirtualKeys.h"
#include "platform/headless/HeadlessPlatform.h"

namespace blixes {
namespace {

TEST(DialogTemplates, UnitsBecomePixelsClippedToTheScreen) {
    struct Case {
        int templateId;
        Rect area;
    };
    const Case cases[] = {
        {144, {195, 219, 630, 284}},                           // 290 x 40 units at 130,135
        {147, {150, 113, 595, 504}},                           // Define Keys: room for eight rows of 45 from y 15
        {150, {300, 243, 483, 551}}, {148, {0, 0, 800, 600}},  // Help's 640 x 480 units are wider than the screen
        {153, {0, 0, 348, 195}},     {149, {}},                // no such template
    };
    for (const Case& c : cases)
        EXPECT_EQ(dialogArea(c.templateId), c.area) << c.templateId;
}

// Three one-point frames of distinct colours: normal, pressed, highlighted.
Picture buttonPicture() {
    Picture p;
    for (std::uint32_t colour : {0x0000ffu, 0x00ff00u, 0xff0000u})
        p.frames.push_back(PictureFrame{{{0, 0, colour}}});
    return p;
}

struct NavigationFixture {
    HeadlessPlatform platform{HeadlessOptions{}};
    Game game{platform};
    DialogView view;
    NavigationFixture() {
        game.pictures.dialogNarrowButton = buttonPicture();
        game.pictures.dialogWideButton = buttonPicture();
        view.open(146);
        view.visible = true;
    }
    // The frame last drawn for button i: the colour at its picture's point.
    Colour frameAt(const ButtonSet& set, int i) const {
        return view.client.pixelAt(set.x[static_cast<std::size_t>(i)], set.buttonY(i));
    }
    void hold(int key, bool down) { platform.setKeyState(key, down); }
};

constexpr Colour Normal = Colour::rgb(0xff, 0, 0);  // GDI 0x0000ff is red
constexpr Colour Pressed = Colour::rgb(0, 0xff, 0);
constexpr Colour Highlighted = Colour::rgb(0, 0, 0xff);

TEST(DialogNavigation, AHeldKeyActsOnceUntilItsRelease) {
    NavigationFixture fx;
    ButtonSet set = ButtonSet::column({"a", "b", "c"}, 25, 15, 60, true);
    fx.hold(vk::Down, true);
    for (int message = 0; message < 5; ++message)
        navigate(fx.game, fx.view, set);
    EXPECT_EQ(set.selected, 1);
    EXPECT_EQ(fx.frameAt(set, 0), Normal);
    EXPECT_EQ(fx.frameAt(set, 1), Highlighted);
    fx.hold(vk::Down, false);
    EXPECT_TRUE(releasesLatch(set, vk::Down));
    set.keyLatch = false;  // what the dialog does on the release
    fx.hold(vk::Down, true);
    navigate(fx.game, fx.view, set);
    EXPECT_EQ(set.selected, 2);
    EXPECT_GE(fx.platform.record().presents, 2) << "each change is shown at once";
}

TEST(DialogNavigation, TheSelectionWrapsBothWaysAlongItsAxis) {
    struct Case {
        bool vertical;
        int start, key, expected;
    };
    const Case cases[] = {
        {false, 0, vk::Left, 2}, {false, 2, vk::Right, 0}, {false, 1, vk::Up, 1},   // Up moves no row
        {true, 0, vk::Up, 2},    {true, 2, vk::Down, 0},   {true, 1, vk::Left, 1},  // nor Left a column
    };
    for (const Case& c : cases) {
        NavigationFixture fx;
        ButtonSet set = c.vertical ? ButtonSet::column({"a", "b", "c"}, 25, 15, 45, false)
                                   : ButtonSet::row({"a", "b", "c"}, 25, 130, 15);
        set.selected = c.start;
        fx.hold(c.key, true);
        navigate(fx.game, fx.view, set);
        EXPECT_EQ(set.selected, c.expected) << c.vertical << " " << c.start << " " << c.key;
        EXPECT_EQ(releasesLatch(set, c.key), c.vertical || c.key == vk::Left || c.key == vk::Right);
    }
}

TEST(DialogNavigation, EnterDrawsTheSelectedButtonPressedOnce) {
    NavigationFixture fx;
    ButtonSet set = ButtonSet::row({"Quit", "Cancel", "Restart"}, 25, 130, 15);
    set.selected = 1;
    fx.hold(vk::Return, true);
    EXPECT_TRUE(navigate(fx.game, fx.view, set));
    EXPECT_EQ(fx.frameAt(set, 1), Pressed);
    EXPECT_TRUE(set.keyLatch);
    // Held Enter with an arrow: the latch keeps the arrow from acting too.
    fx.hold(vk::Right, true);
    EXPECT_FALSE(navigate(fx.game, fx.view, set));
    EXPECT_EQ(set.selected, 1);
}

// The caption sits across the caption box's middle, from its top.
TEST(DialogButtons, CaptionsAreCentredAcrossTheirBoxFromItsTop) {
    for (bool wide : {false, true}) {
        NavigationFixture fx;
        fx.game.fonts = Fonts::create();
        fx.view.client.fill(Colour::rgb(128, 128, 128));
        ButtonSet set = ButtonSet::column({"Cancel"}, 30, 20, 45, wide);
        drawButton(fx.game, fx.view.client, set, 0, ButtonNormal);
        int left = 1000, right = -1, top = 1000;
        for (int y = 0; y < fx.view.client.height(); ++y)
            for (int x = 0; x < fx.view.client.width(); ++x)
                if (fx.view.client.pixelAt(x, y) == CaptionColour) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                }
        ASSERT_GE(right, 0) << "a blue caption";
        const int boxCentre = (30 + 1 + 30 + (wide ? 243 : 122)) / 2;
        EXPECT_NEAR((left + right) / 2.0, boxCentre - 1, 4.0) << wide;
        EXPECT_GE(top, 20 + 5);
        EXPECT_LT(top, 20 + 6 + 12) << "from the top of the box, not its middle";
    }
}

// A game on the headless backend with every dialog registered, sitting in the main menu, whose main window
// runs the GameTick and keeps the keys it is sent.
struct DialogGame {
    HeadlessPlatform platform;
    Game game{platform};
    std::vector<Message> mainKeys;
    std::vector<int> paused;  // GamePaused after each tick

    explicit DialogGame(std::vector<ScriptEvent> script, std::int64_t ticks = 40)
        : platform(HeadlessOptions{std::move(script), ticks, 0, 0, {}, {}}) {
        game.stageNumber = -1;
        game.shell.splashShowing = false;
        game.shell.screenOwned = true;
        game.fonts = Fonts::create();
        game.backBuffer = Surface(1000, 800, Colour::rgb(200, 180, 160));
        registerDialogs(game);
        platform.createMainWindow("t", 800, 600, [this](const Message& m) -> std::int64_t {
            if (m.type == MessageType::Timer) gameTick(game);
            if (m.type == MessageType::KeyDown || m.type == MessageType::KeyUp) mainKeys.push_back(m);
            // The main window's routing: in the menu the menu takes the key and offers it to the shortcuts.
            if (m.type == MessageType::KeyDown && game.stageNumber == -1) menuKeyDown(game, static_cast<int>(m.wParam));
            if (m.type == MessageType::KeyUp && game.stageNumber == -1) menuKeyUp(game);
            return 0;
        });
        platform.setTimer(0, 50);
    }
    std::vector<int> opened() const {
        std::vector<int> out;
        for (const auto& d : platform.record().dialogsOpened)
            out.push_back(d.templateId);
        return out;
    }
};

ScriptEvent down(std::int64_t tick, int key) {
    return ScriptEvent{tick, ScriptEvent::Kind::KeyDown, key};
}
ScriptEvent up(std::int64_t tick, int key) {
    return ScriptEvent{tick, ScriptEvent::Kind::KeyUp, key};
}

TEST(DialogShortcuts, FunctionKeysNameTheirDialogsUnlessAlreadyRequested) {
    DialogGame g({});
    const std::pair<int, DialogKind> keys[] = {{vk::F1 + 1, DialogKind::Help},    {vk::F1 + 2, DialogKind::Options},
                                               {vk::F1 + 3, DialogKind::Sound},   {vk::F1 + 4, DialogKind::Keys},
                                               {vk::F1 + 5, DialogKind::Refresh}, {vk::F1 + 6, DialogKind::Colour}};
    for (const auto& [key, kind] : keys) {
        EXPECT_TRUE(functionKeyShortcut(g.game, key, true)) << key;
        g.game.dialogs.request(kind) = true;
        EXPECT_FALSE(functionKeyShortcut(g.game, key, true)) << key;
    }
    for (int key : {vk::F1, vk::F1 + 7, vk::Escape, vk::Return})
        EXPECT_FALSE(functionKeyShortcut(g.game, key, true));
    EXPECT_TRUE(g.opened().empty()) << "a test opens nothing";
}

// The Enter that opened the Options menu from the main menu only clears GamePaused when it is released; the next
// Enter presses the selected button.
TEST(DialogWarmUp, TheEnterThatOpensOptionsFromTheMenuDoesNotPressItsButton) {
    DialogGame g({up(2, vk::Return), down(5, vk::Down), up(6, vk::Down), down(8, vk::Return), up(9, vk::Return),
                  up(12, vk::Escape)});
    g.game.shell.gamePaused = true;
    g.platform.setKeyState(vk::Return, true);
    openDialogAt(g.game, DialogKind::Options);
    EXPECT_EQ(g.opened(), (std::vector<int>{146, 152})) << "Options, then Sound Settings from its second button";
    EXPECT_FALSE(g.game.shell.gamePaused);
}

// F4 released in the Options menu closes it and opens Sound Settings through the main window's forwarded key;
// F3 there goes back. The dialog's own key does nothing.
TEST(DialogClose, AFunctionKeyClosesTheDialogAndIsForwarded) {
    DialogGame g({up(2, vk::F1 + 2), up(4, vk::F1 + 3), up(6, vk::F1 + 3), up(8, vk::F1 + 2), up(10, vk::Escape)});
    openDialogAt(g.game, DialogKind::Options);
    EXPECT_EQ(g.opened(), (std::vector<int>{146, 152, 146}));
    std::vector<std::int64_t> forwarded;
    for (const Message& m : g.mainKeys)
        if (m.type == MessageType::KeyDown && m.lParam == ForwardedKey) forwarded.push_back(m.wParam);
    EXPECT_EQ(forwarded, (std::vector<std::int64_t>{vk::F1 + 3, vk::F1 + 2}));
    for (bool latched : g.game.dialogs.latched)
        EXPECT_FALSE(latched);
    for (bool raised : g.game.dialogs.requested)
        EXPECT_FALSE(raised);
    EXPECT_TRUE(g.game.menu.menuKeyArmed);
}

// Escape in Sound Settings runs the common close: the game resumes and owns the screen again.
TEST(DialogClose, EscapeResumesTheGameAndGivesTheScreenBack) {
    DialogGame g({down(3, vk::Escape), up(4, vk::Escape)});
    g.game.shell.gamePaused = true;
    functionKeyShortcut(g.game, vk::F1 + 3, false);
    EXPECT_EQ(g.opened(), std::vector<int>{152});
    EXPECT_FALSE(g.game.shell.gamePaused);
    EXPECT_TRUE(g.game.shell.screenOwned);
    EXPECT_FALSE(g.game.dialogs.request(DialogKind::Sound));
    EXPECT_FALSE(g.game.dialogs.latch(DialogKind::Sound));
}

// The dialog's picture is the BackBuffer under it, dimmed, with the border; the rest of the window is untouched.
TEST(DialogPaint, TheDialogDimsThePictureUnderItInsideItsArea) {
    DialogGame g({up(3, vk::Escape)});
    g.platform.windowSurface().fill(Colour::rgb(1, 2, 3));
    openDialogAt(g.game, DialogKind::Quit);
    const Surface& w = g.platform.windowSurface();
    const Colour inside = w.pixelAt(300, 230);
    EXPECT_LT(inside.red(), 200);
    EXPECT_GT(inside.red(), 0);
    EXPECT_EQ(w.pixelAt(100, 100), Colour::rgb(1, 2, 3));
    EXPECT_EQ(w.pixelAt(195 + 435, 230), Colour::rgb(1, 2, 3)) << "just right of the dialog";
    EXPECT_GE(g.platform.record().fadeSteps, 10);
}

TEST(DialogTexts, KeyNamesInBothLanguages) {
    struct Case {
        int key;
        const char* english;
        const char* hebrew;
    };
    const Case cases[] = {{16, "Shift", "Shift"},
                          {17, "Ctrl", "Ctrl"},
                          {32, "Space", "מקש רווח "},
                          {37, "Left Arrow", "חץ שמאלה"},
                          {40, "Down Arrow", "חץ למטה"},
                          {45, "Insert", "Insert"},
                          {'A', "A", "ש"},
                          {'Q', "Q", "/"},
                          {'W', "W", "w"},
                          {'Z', "Z", "ז"},
                          {'7', "7", "7"},
                          {0, "", ""},
                          {vk::F1, "", ""},
                          {-5, "", ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(keyName(c.key, false), c.english) << c.key;
        EXPECT_EQ(keyName(c.key, true), c.hebrew) << c.key;
    }
}

}  // namespace
}  // namespace blixes
