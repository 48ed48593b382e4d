#pragma once

#include <optional>

#include "game/Game.h"
#include "game/dialogs/DialogStates.h"

namespace blixes {

// Opens a dialog from its template: ScreenOwned is cleared, its latch set, and the call returns when the dialog
// ends. A template without a dialog built for it opens nothing.
void openDialogAt(Game& game, DialogKind kind);

// The dialog F2..F7 open: F2 Help, F3 Options, F4 Sound, F5 Keys, F6 Refresh, F7 Colour.
std::optional<DialogKind> functionKeyDialog(int virtualKey);

// True when the key names a dialog whose request is not raised; unless testOnly, that dialog is then opened.
// The main menu offers it every key press, the main window the keys a dialog forwards.
bool functionKeyShortcut(Game& game, int virtualKey, bool testOnly);

// The close every dialog's Escape path shares: its request and every latch (and the Quit request) cleared, the
// dialog ended, the game resumed and the screen owned again, the first-paint flag set for the next opening and
// the main window repainted. A function key that closed it is forwarded to the main window, which opens that
// dialog.
void closeDialog(Game& game, DialogKind kind, DialogState& dialog, int closingKey);

// Sends the key to the main window as a dialog's forwarded key.
void forwardFunctionKey(Game& game, int virtualKey);

}  // namespace blixes
