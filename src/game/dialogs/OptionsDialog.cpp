#include "game/dialogs/DialogProcedures.h"
#include "game/dialogs/DialogShortcuts.h"
#include "game/dialogs/DialogTexts.h"
#include "platform/VirtualKeys.h"

namespace blixes {
namespace {

constexpr int OptionsTemplate = 146;
// Key releases wait for this many messages of an opening.
constexpr int ReleaseWarmUpMessages = 5;

// What each button opens; Back opens nothing.
std::optional<DialogKind> chosenDialog(int button) {
    switch (button) {
        case 0:
            return DialogKind::Help;
        case 1:
            return DialogKind::Sound;
        case 2:
            return DialogKind::Keys;
        case 3:
            return DialogKind::Refresh;
        case 4:
            return DialogKind::Colour;
        default:
            return std::nullopt;
    }
}

void choose(Game& game, DialogState& d) {
    drawButton(game, d.view.client, d.buttons, d.buttons.selected, ButtonHighlighted);
    d.view.show(game.platform);
    game.dialogs.request(DialogKind::Options) = false;
    game.dialogs.latch(DialogKind::Options) = false;
    game.dialogs.request(DialogKind::Quit) = false;
    d.firstPaint = true;
    game.menu.menuKeyArmed = true;
    d.warmUp = 0;
    game.platform.endModal(0);
    if (auto kind = chosenDialog(d.buttons.selected)) openDialogAt(game, *kind);
}

// Leaves ScreenOwned as it is: another dialog's close or a Stage start gives the screen back.
void leave(Game& game, DialogState& d, int key) {
    game.dialogs.request(DialogKind::Options) = false;
    game.dialogs.clearLatches();
    game.dialogs.request(DialogKind::Quit) = false;
    d.firstPaint = true;
    game.menu.menuKeyArmed = true;
    game.platform.endModal(0);
    game.platform.invalidate();
    game.shell.gamePaused = false;
    d.warmUp = 0;
    if (functionKeyDialog(key)) forwardFunctionKey(game, key);
}

}  // namespace

// F3 during play or the main menu's options item: a column of the other dialogs.
WindowProcedure optionsDialog(Game& game, DialogStates& states) {
    return [&game, &states](const Message& m) -> std::int64_t {
        DialogState& d = states.options;
        if (m.type == MessageType::Create) {
            beginDialog(states, d, OptionsTemplate);
            game.dialogs.request(DialogKind::Options) = true;
            resetButtons(d, ButtonSet::column(textsOf(game, dialog_text::OptionsCaptions), 25, 15, 60, true));
            d.buttons.selected = 0;
        }
        if (!warmingUp(d)) navigate(game, d.view, d.buttons);
        if (m.type == MessageType::Paint) {
            paintDialogBackground(game, d.view, d.firstPaint, DialogFade{10, true});
            drawButtons(game, d.view.client, d.buttons);
            d.view.show(game.platform);
            endWarmUpWithOpening(d);
            return 0;
        }
        if (m.type != MessageType::KeyUp || d.warmUp <= ReleaseWarmUpMessages) return 0;
        const int key = static_cast<int>(m.wParam);
        if (releasesLatch(d.buttons, key)) d.buttons.keyLatch = false;
        if (key == vk::Return) {
            d.buttons.keyLatch = false;
            // The Enter that opened the menu from the main menu.
            if (game.shell.gamePaused) {
                game.shell.gamePaused = false;
                return 0;
            }
            choose(game, d);
        } else if (key == vk::Escape || functionKeyShortcut(game, key, true)) {
            leave(game, d, key);
        }
        return 0;
    };
}

}  // namespace blixes
