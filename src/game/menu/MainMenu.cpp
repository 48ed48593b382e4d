/*
 * Turns key presses in the main menu into changes of game.menu, start and destroy messages or the
 * Options dialog, and paints the screen from that same state. The key handlers draw nothing
 * themselves: they change the state and invalidate, and paintMainMenu rebuilds the whole picture
 * from it. menuKeyDown and menuKeyUp work as a pair through menuKeyArmed, which the first clears
 * and the second sets.
 */
#include "game/menu/MainMenu.h"

#include "drawing/Blitter.h"
#include "drawing/ColourFade.h"
#include "game/GameWindow.h"
#include "game/dialogs/DialogShortcuts.h"
#include "platform/VirtualKeys.h"

namespace blixes {
namespace {

constexpr int ScreenWidth = 800;
constexpr int ScreenHeight = 600;
constexpr int ItemCount = 4;

// Where each item's picture goes; the Hebrew pictures of the lower items start further left.
Point itemPlace(int item, bool hebrew) {
    const int h = hebrew ? 1 : 0;
    switch (item) {
        case 0:
            return {517, 315};
        case 1:
            return {540 - 22 * h, 376};
        case 2:
            return {560 - 43 * h, 432};
        default:
            return {590 - 75 * h, 492};
    }
}

// The pen moves by each letter's own width plus 2 pixels, so the caret lands just after the last
// letter, or at x 546 when nothing is typed.
void drawTypedPassword(Surface& target, const LaunchPictures& pics, const std::string& typed) {
    int x = 546;
    for (char c : typed) {
        // Skipping other characters keeps the letter within 0 to 25 for both the picture frame and
        // the width lookup.
        if (c < 'A' || c > 'Z') continue;
        const int letter = c - 'A';
        drawPictureFrame(target, pics.letters, letter, x, 565);
        x += pics.letterWidths[static_cast<std::size_t>(letter)] + 2;
    }
    target.frameRect(Rect{x, 567, x + 1, 590}, Colour::rgb(255, 50, 50));
}

void sendCommand(Game& game, int id) {
    game.platform.sendMessage(Message{MessageType::Command, id, 0});
}

void enterPressed(Game& game) {
    MainMenuState& menu = game.menu;
    Platform& p = game.platform;
    switch (menu.menuSelection) {
        case 0:
            // The stage dialogs also write typedPassword, so an old one may still be here; an
            // empty password makes the start begin at the first entry.
            menu.typedPassword.clear();
            sendCommand(game, GameWindow::StartCommand);
            break;
        case 1:
            // The first Enter opens the password box and the second starts with what has been
            // typed.
            if (menu.passwordEntry) {
                sendCommand(game, GameWindow::StartCommand);
                menu.passwordEntry = false;
            } else {
                menu.passwordEntry = true;
                p.invalidate();
            }
            break;
        case 2:
            // The Options dialog shows the menu under it.
            game.shell.gamePaused = true;
            game.shell.screenOwned = false;
            game.backBuffer.blit(0, 0, ScreenWidth, ScreenHeight, p.windowSurface(), 0, 0);
            openDialogAt(game, DialogKind::Options);
            break;
        default:
            p.sendMessage(Message{MessageType::Destroy, 0, 0});
            break;
    }
}

}  // namespace

void paintMainMenu(Game& game) {
    const LaunchPictures& pics = game.pictures;
    const MainMenuState& menu = game.menu;
    Platform& p = game.platform;

    Surface picture(ScreenWidth, ScreenHeight);
    if (pics.menuBackground) picture.blit(0, 0, ScreenWidth, ScreenHeight, *pics.menuBackground, 0, 0);
    for (int item = 0; item < ItemCount; ++item) {
        const Point at = itemPlace(item, game.hebrew);
        drawPictureFrame(picture, pics.menuItems[static_cast<std::size_t>(item)], menu.menuSelection == item ? 1 : 0,
                         at.x, at.y);
    }
    drawPictureFrame(picture, pics.passwordBricks, menu.passwordEntry ? 0 : 1, 512, 543);
    if (menu.passwordEntry) drawTypedPassword(picture, pics, menu.typedPassword);

    Surface& window = p.windowSurface();
    game.backBuffer.blit(0, 0, ScreenWidth, ScreenHeight, picture, 0, 0);
    if (!menu.menuFadedIn) {
        // Set before the fade, so that a paint arriving during a fade step would take the plain
        // copy below.
        game.menu.menuFadedIn = true;
        colourFade(window, game.backBuffer, FadeRequest{0, 0, ScreenWidth, ScreenHeight, 11, false, 0, true, true},
                   [&p] { p.presentFadeStep(); });
    } else {
        window.blit(0, 0, ScreenWidth, ScreenHeight, picture, 0, 0);
    }
    // Drawn straight on the window after the picture, so the text is in neither the fade nor the
    // back buffer.
    if (game.fonts.small) game.fonts.small->draw(window, 10, 580, "ver 1.5", Colour::rgb(255, 255, 255));
    p.present();
}

void menuKeyDown(Game& game, int key) {
    MainMenuState& menu = game.menu;
    if (!menu.menuKeyArmed) return;
    // Disarmed before the key is examined, so a key without a meaning here uses up the press too.
    menu.menuKeyArmed = false;
    if (functionKeyShortcut(game, key, false)) return;

    Platform& p = game.platform;
    if (key == vk::Up || key == vk::Down) {
        menu.passwordEntry = false;
        // Up adds 3 instead of subtracting 1, which keeps the remainder from going negative: from
        // item 0 it gives 3, and Down from 3 gives 0.
        menu.menuSelection = (menu.menuSelection + (key == vk::Up ? ItemCount - 1 : 1)) % ItemCount;
        p.invalidate();
    } else if (key == vk::Return) {
        enterPressed(game);
    } else if (key == vk::Back) {
        if (menu.passwordEntry && !menu.typedPassword.empty()) {
            menu.typedPassword.pop_back();
            p.invalidate();
        }
    } else if (key >= vk::LetterA && key <= vk::LetterA + 25) {
        if (menu.passwordEntry && menu.typedPassword.size() < MainMenuState::MaxPasswordLength) {
            menu.typedPassword.push_back(static_cast<char>('A' + (key - vk::LetterA)));
            p.invalidate();
        }
    }
}

void menuKeyUp(Game& game) {
    game.menu.menuKeyArmed = true;
}

}  // namespace blixes
