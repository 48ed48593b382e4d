/*
 * Turns the main window's messages into the life of the game: Create loads the data and plays the
 * intro, the timer drives gameTick, focus changes hand the display between desktop and game, and
 * Destroy saves the settings and ends the message loop. A failed load leaves startUp early, before
 * the timer is set, so no tick runs on half-loaded data. The shell flags and stageNumber decide
 * which picture is painted and who receives a key, and the order of those tests matters because
 * several can hold at once.
 */
#include "game/GameWindow.h"

#include "data/BorderFrames.h"
#include "data/EnemyList.h"
#include "data/EntitiesFile.h"
#include "data/EntityDefinition.h"
#include "drawing/ColourFade.h"
#include "game/GameFrame.h"
#include "game/GameTick.h"
#include "game/KeyboardControl.h"
#include "game/MenuLoader.h"
#include "game/Refusal.h"
#include "game/StageLoader.h"
#include "game/dialogs/DialogShortcuts.h"
#include "game/dialogs/RegisterDialogs.h"
#include "game/menu/MainMenu.h"
#include "game/menu/MenuStart.h"
#include "platform/Files.h"
#include "render/BrickBackdrop.h"

namespace blixes {

std::int64_t GameWindow::handle(const Message& message) {
    switch (message.type) {
        case MessageType::Create: startUp(); return 0;
        case MessageType::Destroy: shutDown(); return 0;
        case MessageType::SetFocus: focusGained(); return 0;
        case MessageType::KillFocus: focusLost(); return 0;
        case MessageType::Paint: paint(); return 0;
        case MessageType::Timer:
            if (message.wParam == TimerId) gameTick(game_);
            return 0;
        case MessageType::KeyDown: return keyDown(message);
        case MessageType::KeyUp: return keyUp(message);
        case MessageType::Command: command(message.wParam); return 0;
        // Close is answered without doing anything, so it does not end the program; leaving goes
        // through Destroy, which the Quit command sends.
        case MessageType::Close: return 0;
    }
    return 0;
}

void GameWindow::missingFile(const std::string& path) {
    game_.platform.messageBox("Missing The File " + path, "", MessageIcon::Error);
    // Destroy leads to shutDown, so the caller must return at once and load nothing more.
    game_.platform.sendMessage(Message{MessageType::Destroy, 0, 0});
}

void GameWindow::startUp() {
    Platform& p = game_.platform;
    registerDialogs(game_);
    // The argument list of the video players; the first is the program-name slot.
    game_.videoPlayerArguments = {"child", "ixpnena", "jtppvji"};
    p.showCursor(false);
    game_.fonts = Fonts::create();
    // The remainder leaves 100 possible seeds, 0 to 99: a clock of 1234567 seconds seeds with 67.
    // The first number drawn is thrown away.
    game_.random.seed(static_cast<std::uint32_t>(p.wallClockSeconds() % 100));
    game_.random.next();

    auto settings = readSettingsFile(Settings::FileName);
    if (!settings) {
        missingFile(Settings::FileName);
        return;
    }
    game_.settings = *settings;
    // The desktop's mode has to be recorded before anything switches to the game's, since
    // focusLost and shutDown restore it from this record.
    game_.display.build(p, game_.settings);

    if (!loadMainMenu(game_)) return;
    game_.sound.openAll(p, game_.settings, game_.random);
    createSurfaces();
    if (!loadCharacters()) return;

    // Must be filled before startStageAtOnce, which searches it for the Stage.
    game_.passwords = makePasswordTable(game_.edition);
    game_.passwordIndex = 0;

    auto frames = readBorderFrames();
    if (!frames) {
        reportRefusal(game_, frames.error());
        return;
    }
    game_.borderPicture = frames->toPicture();
    if (!loadEnemyList()) return;

    // Set after all loading has succeeded. Until then focusGained and focusLost return at once, so
    // neither changes the display mode nor starts the timer early.
    game_.shell.screenOwned = true;

    // While this is set, paint draws nothing and key presses and releases are dropped, so messages
    // that arrive during the video have no effect.
    game_.shell.introVideoRunning = true;
    p.runProgramAndWait((executableFolder() / "vantor").string(), game_.videoPlayerArguments);
    game_.shell.introVideoRunning = false;

    p.setTimer(TimerId, TimerPeriodMs);
    // Comes last because the Stage needs the characters, enemy kinds, sound and passwords prepared
    // above.
    if (game_.startStage) startStageAtOnce(*game_.startStage);
}

void GameWindow::createSurfaces() {
    // The BackBuffer reaches 200 pixels past the screen each way, so that drawing near the view's edges stays in it.
    game_.backBuffer = Surface(800 + 200, 600 + 200);
    game_.brickBackdrop = paintBrickBackdrop(game_.pictures.bgBricks);
    game_.keyHints = keyHints(game_.hebrew);
}

void GameWindow::startStageAtOnce(int stage) {
    // As its password would: the entry of the Stage becomes the one being played.
    game_.shell.splashShowing = false;
    game_.pictures.splash.reset();
    // The search runs to the end of the table, so with several entries for one Stage the last is
    // taken. With no match the index stays at 0 and the typed password is unchanged, but the Stage
    // is still loaded.
    for (std::size_t i = 0; i < game_.passwords.size(); ++i)
        if (game_.passwords[i].stage == stage) {
            game_.passwordIndex = static_cast<int>(i);
            game_.menu.typedPassword = game_.passwords[i].name;
        }
    // The music moves on to the next stage track as a start from the menu makes it.
    game_.sound.stageEndStep(stage);
    if (!loadStage(game_, stage)) return;
    game_.sound.clearMenuTuneForced();
    game_.platform.invalidate();
}

bool GameWindow::loadCharacters() {
    auto entities = readEntitiesFile();
    if (!entities) return reportRefusal(game_, entities.error());
    for (int i = 0; i < CharacterCount; ++i) {
        SpriteSheet& sheet = game_.characterSheets[static_cast<std::size_t>(i)];
        // The path must be in place before ensureSpriteSheet is given the sheet.
        sheet.etyPath = CharacterDefinitionPaths[static_cast<std::size_t>(i)];
        // A Character's pictures come from the folder of its index.
        if (auto refused = ensureSpriteSheet(sheet, CharacterPictureFolders[static_cast<std::size_t>(i)]))
            return reportRefusal(game_, *refused);
        game_.party[i] = Character(i);
        // The Character points into game_.characterSheets, a fixed array inside the Game, so the
        // pointer stays good as long as the Game does.
        game_.party[i].sprites = &sheet;
    }
    return true;
}

bool GameWindow::loadEnemyList() {
    auto list = readEnemyList();
    if (!list) return reportRefusal(game_, list.error());
    // Emptied first so that a kind's number is also its position in the vector: kind 0 is the
    // first sheet. The sheets start with a path and no pictures.
    game_.enemyKinds.clear();
    for (int kind = 0; kind < list->kindCount(); ++kind) game_.enemyKinds.push_back(SpriteSheet{list->etyPath(kind), {}, false});
    return true;
}

void GameWindow::shutDown() {
    // Written whether or not the file was read: a missing file leaves one of zeros.
    writeSettingsFile(Settings::FileName, game_.settings);
    game_.display.switchToDesktopMode(game_.platform, display_change::Fullscreen);
    game_.sound.closeAll();
    // Posted last, once the settings are written, the desktop's mode is back and the sound is
    // closed; it ends the loop runGame waits in.
    game_.platform.postQuit(0);
}

void GameWindow::focusGained() {
    // Opening a dialog clears screenOwned, so focus passing between the window and a dialog of its
    // own does not switch modes or minimize the game.
    if (!game_.shell.screenOwned) return;
    game_.display.switchToGameMode(game_.platform, display_change::Reset | display_change::SetPrimary);
    game_.platform.showMainWindow(ShowState::Maximized);
    game_.platform.setTimer(TimerId, TimerPeriodMs);
}

void GameWindow::focusLost() {
    if (!game_.shell.screenOwned) return;
    // Without the timer no tick arrives, so play stands still in the background until focusGained
    // sets it again.
    game_.platform.killTimer(TimerId);
    game_.sound.stopAll();
    game_.display.switchToDesktopMode(game_.platform, 0);
    game_.platform.showMainWindow(ShowState::Minimized);
}

void GameWindow::paint() {
    const ShellFlags& s = game_.shell;
    // While a video player runs nothing is painted.
    if (s.stageVideoRunning || s.introVideoRunning) return;
    // Tick 0 already counts as running credits; a negative value means none. Tested before stage
    // number 99, which would return without painting them.
    if (s.creditsTick >= 0) {
        paintCredits(game_);
        return;
    }
    // The ending dialog covers the screen.
    if (game_.stageNumber == 99) return;
    if (s.splashShowing) {
        paintSplash();
        return;
    }
    if (game_.stageNumber == -1) {
        paintMainMenu(game_);
        serviceMusic(game_);
        return;
    }
    repaintInFull(game_);
}

// The BackBuffer must keep this picture after the fade, because the tick that ends the splash
// washes out from it.
void GameWindow::paintSplash() {
    // The splash picture goes into the BackBuffer and fades in from black.
    if (game_.pictures.splash) game_.backBuffer.blit(0, 0, 800, 600, *game_.pictures.splash, 0, 0);
    Platform& p = game_.platform;
    colourFade(p.windowSurface(), game_.backBuffer, FadeRequest{0, 0, 800, 600, 11, false, 0, true, true},
               [&p] { p.presentFadeStep(); });
}

std::int64_t GameWindow::keyDown(const Message& message) {
    ShellFlags& s = game_.shell;
    // A key an open dialog closed with and handed on: F2..F7 open their own dialog next.
    if (game_.stageNumber != -1 && message.lParam == ForwardedKey)
        functionKeyShortcut(game_, static_cast<int>(message.wParam), false);
    if (s.introVideoRunning || s.creditsTick >= 0) return 0;
    if (s.splashShowing) {
        // A key ends the splash two ticks later.
        s.splashTicks = TickState::SplashKeyTicks;
        return 0;
    }
    // The menu takes its keys from messages and answers 1 for handled. In play the press is left
    // alone here and 0 is returned.
    if (game_.stageNumber == -1) {
        menuKeyDown(game_, static_cast<int>(message.wParam));
        return 1;
    }
    return 0;
}

std::int64_t GameWindow::keyUp(const Message&) {
    const ShellFlags& s = game_.shell;
    if (s.introVideoRunning || s.creditsTick >= 0) return 0;
    if (game_.stageNumber == -1) {
        menuKeyUp(game_);
        return 1;
    }
    keyReleased(game_);
    return 0;
}

void GameWindow::command(std::int64_t id) {
    if (id == StartCommand) startGameFromMenu(game_);
    // The same path as a missing file, so quitting from the menu also saves the settings and
    // restores the desktop.
    if (id == QuitCommand) game_.platform.sendMessage(Message{MessageType::Destroy, 0, 0});
}

// The window object is local and the message callback refers to it, so it has to live until the
// loop returns. The code page is set before the main window is created, so the work done on Create
// already has it.
int runGame(Game& game) {
    GameWindow window(game);
    Platform& p = game.platform;
    p.setTextCodePage(game.codePage());
    p.createMainWindow("The Blixes", 800, 600, [&window](const Message& m) { return window.handle(m); });
    p.showMainWindow(ShowState::Maximized);
    return p.runMessageLoop();
}

}  // namespace blixes
