/*
 * Fills the game's table of dialog factories, keyed by template id, and opens the stage-complete
 * dialog for loading. The factories share one state record, through which a dialog's settings
 * outlast its closing.
 */
#include "game/dialogs/RegisterDialogs.h"

#include <memory>

#include "game/dialogs/DialogProcedures.h"
#include "game/dialogs/DialogShortcuts.h"

namespace blixes {

void registerDialogs(Game& game) {
    auto states = std::make_shared<DialogStates>();
    using Procedure = WindowProcedure (*)(Game&, DialogStates&);
    const std::pair<int, Procedure> procedures[] = {
        {144, quitDialog},          {145, stageLostDialog},     {146, optionsDialog},
        {147, defineKeysDialog},    {148, helpDialog},     {150, refreshRateDialog},
        {151, stageCompleteDialog}, {152, soundSettingsDialog}, {154, colourQualityDialog},
    };
    // Each factory's copy of the shared pointer keeps the record alive; the procedures hold only
    // references to it.
    for (const auto& [templateId, procedure] : procedures)
        game.dialogFactories[templateId] = [&game, states, p = procedure](int) { return p(game, *states); };
}

void openLoadingDialog(Game& game) {
    openDialogAt(game, DialogKind::StageComplete);
}

}  // namespace blixes
