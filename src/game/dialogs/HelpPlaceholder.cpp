#include "game/dialogs/DialogProcedures.h"
#include "game/dialogs/DialogShortcuts.h"

namespace blixes {

// The Help pages are not drawn yet: the Help dialog closes as it opens, so that F2 leaves play as it was.
WindowProcedure helpPlaceholder(Game& game, DialogStates& states) {
    return [&game, &states](const Message& m) -> std::int64_t {
        if (m.type != MessageType::Create) return 0;
        ++states.openings;
        DialogState none;
        closeDialog(game, DialogKind::Help, none, 0);
        return 0;
    };
}

}  // namespace blixes
