/*
 * Ties a function key to a dialog kind, the kind to a template and the template to a procedure
 * factory, then runs that dialog modally, so both functions block until it closes.
 */
#include "game/menu/MenuDialogs.h"

#include "platform/VirtualKeys.h"

namespace blixes {
namespace {

struct Shortcut {
    int key;
    DialogKind kind;
};

// The codes count up from F1, so F1 + 1 is F2 and F1 + 6 is F7.
constexpr Shortcut Shortcuts[] = {
    {vk::F1 + 1, DialogKind::Help}, {vk::F1 + 2, DialogKind::Options}, {vk::F1 + 3, DialogKind::Sound},
    {vk::F1 + 4, DialogKind::Keys}, {vk::F1 + 5, DialogKind::Refresh}, {vk::F1 + 6, DialogKind::Colour},
};

}  // namespace

bool openDialogByTemplate(Game& game, int templateId) {
    auto factory = game.dialogFactories.find(templateId);
    if (factory == game.dialogFactories.end()) return false;
    for (const DialogInfo& info : DialogTable)
        if (info.templateId == templateId) game.dialogs.latch(info.kind) = true;
    game.shell.screenOwned = false;
    game.platform.runModal(templateId, Rect{0, 0, 800, 600}, factory->second(templateId));
    return true;
}

bool openShortcutDialog(Game& game, int key) {
    for (const Shortcut& s : Shortcuts) {
        if (s.key != key) continue;
        // A shortcut whose dialog is already requested gives false, like a key outside the table.
        if (game.dialogs.request(s.kind)) return false;
        openDialogByTemplate(game, dialogInfo(s.kind).templateId);
        return true;
    }
    return false;
}

}  // namespace blixes
