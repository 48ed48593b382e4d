#include "game/dialogs/DialogProcedures.h"
#include "game/dialogs/DialogShortcuts.h"
#include "game/screens/HelpPages.h"
#include "platform/VirtualKeys.h"

namespace blixes {
namespace {

constexpr int HelpTemplate = 148;
// The wait before the Help dialog lets the game go on.
constexpr int CloseWaitMs = 50;

// The page goes into the BackBuffer with the buttons over it, then into the dialog.
void paintPage(Game& game, HelpState& d) {
    drawHelpPage(game, game.backBuffer, d.page);
    drawButtons(game, game.backBuffer, d.buttons);
    d.view.client.blit(0, 0, 800, 600, game.backBuffer, 0, 0);
    d.view.visible = true;
    d.view.show(game.platform);
}

// The close button's close. It also raises the flag that has the keyboard step ignore the next Escape release, so
// that an Escape held down in play before the dialog opened does not open the Quit dialog once it is released.
void close(Game& game, HelpState& d) {
    game.dialogs.request(DialogKind::Help) = false;
    game.dialogs.latch(DialogKind::Help) = false;
    game.dialogs.request(DialogKind::Quit) = false;
    game.dialogs.latch(DialogKind::Quit) = false;
    game.platform.sleep(CloseWaitMs);
    game.menu.menuKeyArmed = true;
    game.platform.endModal(0);
    game.shell.gamePaused = false;
    game.shell.screenOwned = true;
    d.warmUp = 0;
    game.keyboard.escapeSwallow = true;
}

// Escape or a function key: the same close, every dialog latch cleared and the main window repainted, and the
// function key handed on to open its dialog.
void leave(Game& game, HelpState& d, int key) {
    close(game, d);
    game.dialogs.clearLatches();
    game.platform.invalidate();
    if (functionKeyDialog(key)) forwardFunctionKey(game, key);
}

void pressButton(Game& game, HelpState& d) {
    d.buttons.keyLatch = false;
    drawButton(game, d.view.client, d.buttons, d.buttons.selected, ButtonHighlighted);
    d.view.show(game.platform);
    switch (d.buttons.selected) {
        case 0:
            d.page = d.page == 0 ? HelpPageCount - 1 : d.page - 1;
            paintPage(game, d);
            break;
        case 1:
            d.page = (d.page + 1) % HelpPageCount;
            paintPage(game, d);
            break;
        default:
            close(game, d);
            break;
    }
}

}  // namespace

// F2, or Help in the Options menu: seven pages turned with the previous- and next-page buttons.
WindowProcedure helpDialog(Game& game, DialogStates& states) {
    return [&game, &states](const Message& m) -> std::int64_t {
        HelpState& d = states.help;
        if (m.type == MessageType::Create) {
            beginDialog(states, d, HelpTemplate);
            game.dialogs.request(DialogKind::Help) = true;
            d.page = 0;
            ButtonSet buttons = ButtonSet::row({"", "", ""}, 600, 60, 15);
            buttons.pictures = {&game.pictures.buttonLeft, &game.pictures.buttonRight, &game.pictures.buttonClose};
            resetButtons(d, std::move(buttons));
            d.buttons.selected = 1;
        }
        if (!warmingUp(d)) navigate(game, d.view, d.buttons);
        if (m.type == MessageType::Paint) {
            paintPage(game, d);
            endWarmUpWithOpening(d);
            return 0;
        }
        if (m.type != MessageType::KeyUp) return 0;
        const int key = static_cast<int>(m.wParam);
        if (releasesLatch(d.buttons, key)) d.buttons.keyLatch = false;
        if (key == vk::Return)
            pressButton(game, d);
        else if (key == vk::Escape || functionKeyShortcut(game, key, true))
            leave(game, d, key);
        return 0;
    };
}

}  // namespace blixes
