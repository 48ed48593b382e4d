#pragma once

#include "game/Game.h"

namespace blixes {

// Opens the modal dialog built from a template: ScreenOwned is cleared, the dialog's latch is set, and the call
// returns when the dialog ends. Returns false, and opens nothing, when no dialog is built from the template.
bool openDialogByTemplate(Game& game, int templateId);

// The function-key shortcuts F2..F7: a key whose dialog is not already requested opens that dialog. Returns whether
// the key was such a shortcut.
bool openShortcutDialog(Game& game, int key);

}  // namespace blixes
