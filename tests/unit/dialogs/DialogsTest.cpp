// The option dialogs and the Stage dialogs' texts, run in-process on the headless backend from the main menu.
#include <gtest/gtest.h>

#include "game/GameTick.h"
#include "game/dialogs/DialogShortcuts.h"
#include "game/dialogs/DialogTexts.h"
#include "game/dialogs/DialogView.h"
#include "game/dialogs/RegisterDialogs.h"
#include "platform/VirtualKeys.h"
#include "platform/headless/HeadlessPlatform.h"

namespace blixes {
namespace {

ScriptEvent down(std::int64_t tick, int key) {
    return ScriptEvent{tick, ScriptEvent::Kind::KeyDown, key};
}
ScriptEvent up(std::int64_t tick, int key) {
    return ScriptEvent{tick, ScriptEvent::Kind::KeyUp, key};
}
// Pressed at tick, released one tick later.
void press(std::vector<ScriptEvent>& script, std::int64_t tick, int key) {
    script.push_back(down(tick, key));
    script.push_back(up(tick + 1, key));
}

struct DialogGame {
    HeadlessPlatform platform;
    Game game{platform};

    explicit DialogGame(std::vector<ScriptEvent> script, std::int64_t ticks = 60)
        : platform(HeadlessOptions{std::move(script), ticks, 0, 0, {}, {}}) {
        game.stageNumber = -1;
        game.shell.splashShowing = false;
        game.fonts = Fonts::create();
        game.backBuffer = Surface(1000, 800, Colour::rgb(120, 140, 160));
        game.settings.keyBindings = {37, 39, 38, 40, 17, 32, 87, 81};
        game.display.build(platform, game.settings);
        registerDialogs(game);
        platform.createMainWindow("t", 800, 600, [this](const Message& m) -> std::int64_t {
            if (m.type == MessageType::Timer) gameTick(game);
            return 0;
        });
        platform.setTimer(0, 50);
    }
};

// Each Enter on a row advances its volume through the cycle; the on-flag follows, 0 switching the sound off.
TEST(SoundSettingsDialog, EnterStepsTheSelectedVolume) {
    std::vector<ScriptEvent> script;
    press(script, 2, vk::Return);  // music 850 -> 1000
    press(script, 4, vk::Return);  // 1000 -> 0
    press(script, 6, vk::Down);
    press(script, 8, vk::Return);  // effects 0 -> 50
    press(script, 10, vk::Escape);
    DialogGame g(script);
    g.game.settings.musicVolume = 850;
    g.game.settings.musicOn = true;
    g.game.settings.effectsVolume = 0;
    functionKeyShortcut(g.game, vk::F1 + 3, false);
    EXPECT_EQ(g.game.settings.musicVolume, 0);
    EXPECT_FALSE(g.game.settings.musicOn);
    EXPECT_EQ(g.game.settings.effectsVolume, 50);
    EXPECT_TRUE(g.game.settings.effectsOn);
}

// Enter chooses the display value and switches at once; the dialog stays open until Escape.
TEST(DisplayChoiceDialogs, EnterSwitchesTheDisplayAndTheDialogStays) {
    struct Case {
        int functionKey, downs, refreshRate, colourDepth;
    };
    const Case cases[] = {{vk::F1 + 5, 0, 60, 32},
                          {vk::F1 + 5, 4, 100, 32},
                          {vk::F1 + 5, 1, 72, 32},
                          {vk::F1 + 6, 1, 60, 16},
                          {vk::F1 + 6, 2, 60, 32}};
    for (const Case& c : cases) {
        std::vector<ScriptEvent> script;
        for (int i = 0; i < c.downs; ++i)
            press(script, 2 + 2 * i, vk::Down);
        press(script, 20, vk::Return);
        press(script, 30, vk::Escape);
        DialogGame g(script);
        g.game.settings.refreshRate = 60;
        g.game.settings.colourDepth = 32;
        g.game.display.build(g.platform, g.game.settings);
        functionKeyShortcut(g.game, c.functionKey, false);
        EXPECT_EQ(g.game.settings.refreshRate, c.refreshRate) << c.functionKey << " " << c.downs;
        EXPECT_EQ(g.game.settings.colourDepth, c.colourDepth) << c.functionKey << " " << c.downs;
        ASSERT_FALSE(g.platform.record().displayChanges.empty());
        const auto& change = g.platform.record().displayChanges.back();
        EXPECT_EQ(change.flags, display_change::Fullscreen);
        EXPECT_EQ(change.mode.displayFrequency, c.refreshRate);
        EXPECT_EQ(change.mode.bitsPerPel, c.colourDepth);
        EXPECT_EQ(g.platform.record().dialogsOpened.size(), 1u);
        EXPECT_FALSE(g.game.dialogs.latch(c.functionKey == vk::F1 + 5 ? DialogKind::Refresh : DialogKind::Colour))
            << "Escape closed it";
    }
}

// Opened from the main menu, the Enter release left over only clears GamePaused.
TEST(DisplayChoiceDialogs, TheEnterFromTheMenuOnlyClearsGamePaused) {
    DialogGame g({up(2, vk::Return), up(5, vk::Escape)});
    g.game.shell.gamePaused = true;
    functionKeyShortcut(g.game, vk::F1 + 5, false);
    EXPECT_TRUE(g.platform.record().displayChanges.empty());
}

// Capturing a key: the named keys first, else the last letter held, a digit winning over letters; a key another
// row has keeps the row in editing, and Escape then leaves its old key.
TEST(DefineKeysDialog, TheCapturedKeyFollowsTheScanOrderAndRefusesDuplicates) {
    struct Case {
        std::vector<int> held;
        int expected;  // key 0 after the capture
    };
    const Case cases[] = {{{'C', 'M'}, 'M'},
                          {{'M', 'C'}, 'M'},
                          {{'Z', '4'}, '4'},
                          {{'3', '8'}, '8'},
                          {{'B', vk::Insert}, vk::Insert},
                          {{'K', vk::Shift}, vk::Shift},
                          {{'W'}, 37},  // Change Right has it: refused, and Escape keeps the old key
                          {{vk::Return}, 37}};
    for (const Case& c : cases) {
        std::vector<ScriptEvent> script;
        press(script, 2, vk::Return);
        for (int key : c.held)
            script.push_back(down(5, key));
        for (int key : c.held)
            script.push_back(up(8, key));
        press(script, 12, vk::Escape);
        DialogGame g(script);
        functionKeyShortcut(g.game, vk::F1 + 4, false);
        EXPECT_EQ(g.game.settings.keyBindings[0], c.expected) << c.held.size() << " " << c.held[0];
        EXPECT_EQ(g.game.settings.keyBindings[6], 87);
    }
}

// Colour of the title yellow found anywhere in the rectangle.
bool hasTitle(const Surface& s, const Rect& r) {
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            if (s.pixelAt(x, y) == TitleColour) return true;
    return false;
}

// The loading dialog from the menu shows the accepted password, loads the Stage (here: none in res/, so the
// program is closing with its message) and the password becomes the typed one.
TEST(StageCompleteDialog, AStartFromTheMenuShowsTheEntrysPassword) {
    DialogGame g({});
    g.game.passwords = makePasswordTable(g.game.edition);
    g.game.passwordIndex = 3;
    g.game.stageNumber = 12;
    g.game.shell.gamePaused = true;
    openLoadingDialog(g.game);
    EXPECT_EQ(g.game.menu.typedPassword, "PRANOFE");
    ASSERT_EQ(g.platform.record().messageBoxes.size(), 1u);
    EXPECT_EQ(g.platform.record().messageBoxes[0].text, "Missing The File res/Stage12/Stage12.bgd");
    // "Password Accepted" and the password line drawn in yellow inside the dialog (225, 162).
    EXPECT_TRUE(hasTitle(g.platform.windowSurface(), Rect{225 + 80, 162 + 13, 225 + 200, 162 + 40}));
    EXPECT_TRUE(hasTitle(g.platform.windowSurface(), Rect{225 + 180, 162 + 56, 225 + 300, 162 + 85}));
}

// After Stage 13 the dialog shows the ending and waits with StageNumber 99; O.K starts the credits, whose picture
// this run has not got.
TEST(StageCompleteDialog, TheEndingWaitsForOkThenTheCreditsRun) {
    std::vector<ScriptEvent> script;
    press(script, 5, vk::Return);
    DialogGame g(script);
    g.game.passwords = makePasswordTable(g.game.edition);
    g.game.passwordIndex = 12;
    g.game.stageNumber = 13;
    g.game.tick.stageComplete = true;
    g.game.tick.gameFinished = true;
    openLoadingDialog(g.game);
    EXPECT_EQ(g.game.stageNumber, -1);
    EXPECT_EQ(g.game.shell.creditsTick, 0);
    EXPECT_FALSE(g.game.tick.stageComplete);
    EXPECT_FALSE(g.game.tick.gameFinished);
    EXPECT_EQ(g.game.passwordIndex, 12);
    // The credits started: they looked for their picture, which this run has not got.
    ASSERT_EQ(g.platform.record().messageBoxes.size(), 1u);
    EXPECT_EQ(g.platform.record().messageBoxes[0].text, "Cannot load DIB file");
    EXPECT_EQ(g.platform.record().messageBoxes[0].caption, "credits.bmp");
    EXPECT_TRUE(hasTitle(g.platform.windowSurface(), Rect{225 + 65, 162 + 120, 225 + 300, 162 + 150}))
        << "the ending's last line";
}

// A Hebrew build's dialogs write their Hebrew texts right to left: in "שו" the first letter, shin, is the
// right-hand glyph, so the narrow vav comes first from the left.
TEST(HebrewDialogs, TextRunsRightToLeft) {
    HeadlessPlatform platform{HeadlessOptions{}};
    Game game{platform};
    game.hebrew = true;
    const Fonts fonts = Fonts::create();
    const auto inkColumns = [&](const std::string& text) {
        Surface s(200, 60);
        drawTitle(s, fonts.text.get(), 10, 10, text);
        std::vector<bool> ink(200, false);
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 200; ++x)
                if (s.pixelAt(x, y) == TitleColour) ink[static_cast<std::size_t>(x)] = true;
        return ink;
    };
    const auto width = [](const std::vector<bool>& ink) {
        int first = -1, last = -1;
        for (int x = 0; x < 200; ++x) {
            if (!ink[static_cast<std::size_t>(x)]) continue;
            if (first < 0) first = x;
            last = x;
        }
        return last - first + 1;
    };
    const int shin = width(inkColumns("ש")), vav = width(inkColumns("ו"));
    ASSERT_GT(shin, vav + 4) << "the glyphs tell apart by width";
    const auto both = inkColumns("שו");
    int firstRun = 0, x = 0;
    while (x < 200 && !both[static_cast<std::size_t>(x)])
        ++x;
    while (x < 200 && both[static_cast<std::size_t>(x)])
        ++x, ++firstRun;
    EXPECT_LE(firstRun, vav + 1) << "vav is on the left";
    EXPECT_EQ(textOf(game, dialog_text::Ok), "אישור");
#ifdef BLIXES_HEBREW
    Game built{platform};
    registerDialogs(built);
    EXPECT_TRUE(built.hebrew);
#endif
}

}  // namespace
}  // namespace blixes
