/*
 * Runs the dialog that interrupts play: Create sets up the button row, Paint draws it, and key
 * releases pick an outcome. Enter acts on the selected button, while Escape takes the same path as
 * Cancel. A function key also resumes play first and is then passed on. State lives in the shared
 * DialogStates record, so closing must put it back for the next opening.
 */
#include "game/dialogs/DialogProcedures.h"
#include "game/dialogs/DialogShortcuts.h"
#include "game/dialogs/DialogTexts.h"
#include "platform/VirtualKeys.h"

namespace blixes {
namespace {

constexpr int QuitTemplate = 144;
// These are positions in the button row, compared with d.buttons.selected, so they must keep the
// order of the captions.
enum QuitButton { QuitButtonQuit, QuitButtonCancel, QuitButtonRestart };

// Play goes on exactly as it was.
void resume(Game& game, DialogState& d) {
    game.dialogs.request(DialogKind::Quit) = false;
    game.dialogs.latch(DialogKind::Quit) = false;
    // The record outlives the dialog; without this the next opening would fade the old picture
    // instead of taking a new one from the BackBuffer.
    d.firstPaint = true;
    game.platform.endModal(0);
    game.shell.gamePaused = false;
    game.shell.screenOwned = true;
}

}  // namespace

// Escape released during play: quit to the main menu, go on, or start the Stage over.
WindowProcedure quitDialog(Game& game, DialogStates& states) {
    return [&game, &states](const Message& m) -> std::int64_t {
        DialogState& d = states.quit;
        if (m.type == MessageType::Create) {
            beginDialog(states, d, QuitTemplate);
            game.dialogs.request(DialogKind::Quit) = true;
            resetButtons(d, ButtonSet::row(textsOf(game, dialog_text::QuitCaptions), 25, 130, 15));
            d.buttons.selected = QuitButtonCancel;
        }
        navigate(game, d.view, d.buttons);
        if (m.type == MessageType::Paint) {
            paintDialogBackground(game, d.view, d.firstPaint, DialogFade{10, false});
            drawButtons(game, d.view.client, d.buttons);
            d.view.show(game.platform);
            return 0;
        }
        if (m.type != MessageType::KeyUp) return 0;
        const int key = static_cast<int>(m.wParam);
        if (releasesLatch(d.buttons, key)) d.buttons.keyLatch = false;
        if (key == vk::Return) {
            d.buttons.keyLatch = false;
            drawButton(game, d.view.client, d.buttons, d.buttons.selected, ButtonHighlighted);
            d.view.show(game.platform);
            switch (d.buttons.selected) {
                case QuitButtonQuit:
                    quitToMainMenu(game, DialogKind::Quit, d);
                    break;
                case QuitButtonCancel:
                    resume(game, d);
                    break;
                // Only QuitButtonRestart is left for this case.
                default:
                    restartFromDialog(game, DialogKind::Quit, d);
                    break;
            }
        } else if (key == vk::Escape) {
            resume(game, d);
        } else if (functionKeyShortcut(game, key, true)) {
            // Close and unpause first, so that the Quit request and latch are already clear when
            // the key is forwarded.
            resume(game, d);
            forwardFunctionKey(game, key);
        }
        return 0;
    };
}

}  // namespace blixes
