/*
 * Maps function keys to dialogs, opens a dialog modally and closes it again. A dialog closed by a
 * function key passes that key to the main window after its own state is reset, so the next dialog
 * is opened from there and not from inside the closing one.
 */
#include "game/dialogs/DialogShortcuts.h"

#include "game/dialogs/DialogTemplates.h"
#include "platform/VirtualKeys.h"

namespace blixes {

void openDialogAt(Game& game, DialogKind kind) {
    const int templateId = dialogInfo(kind).templateId;
    auto factory = game.dialogFactories.find(templateId);
    if (factory == game.dialogFactories.end()) return;
    game.shell.screenOwned = false;
    // Both flags are set before runModal, because that call returns only after the dialog has
    // ended and its closing code has changed them again.
    game.dialogs.latch(kind) = true;
    game.platform.runModal(templateId, dialogArea(templateId), factory->second(templateId));
}

std::optional<DialogKind> functionKeyDialog(int virtualKey) {
    // F1 counts as 1, so F4 gives 4 and opens Sound. Other keys fall outside 2 to 7 and give no
    // dialog.
    switch (virtualKey - vk::F1 + 1) {
        case 2:
            return DialogKind::Help;
        case 3:
            return DialogKind::Options;
        case 4:
            return DialogKind::Sound;
        case 5:
            return DialogKind::Keys;
        case 6:
            return DialogKind::Refresh;
        case 7:
            return DialogKind::Colour;
        default:
            return std::nullopt;
    }
}

bool functionKeyShortcut(Game& game, int virtualKey, bool testOnly) {
    const auto kind = functionKeyDialog(virtualKey);
    // A dialog that has raised its own request is refused here, so F5 does not close Define Keys
    // while it is open.
    if (!kind || game.dialogs.request(*kind)) return false;
    if (!testOnly) openDialogAt(game, *kind);
    return true;
}

void forwardFunctionKey(Game& game, int virtualKey) {
    // The main window offers it to the shortcuts: during play as a forwarded key, in the menu as a key press.
    game.platform.sendMessage(Message{MessageType::KeyDown, virtualKey, ForwardedKey});
}

void closeDialog(Game& game, DialogKind kind, DialogState& dialog, int closingKey) {
    game.dialogs.request(kind) = false;
    game.dialogs.clearLatches();
    game.dialogs.request(DialogKind::Quit) = false;
    game.platform.endModal(0);
    game.shell.gamePaused = false;
    game.shell.screenOwned = true;
    game.menu.menuKeyArmed = true;
    dialog.firstPaint = true;
    game.platform.invalidate();
    // Comes last so that the resets above cannot undo the latch and screenOwned values the next
    // dialog sets. Escape names no dialog and forwards nothing.
    if (functionKeyDialog(closingKey)) forwardFunctionKey(game, closingKey);
}

}  // namespace blixes
