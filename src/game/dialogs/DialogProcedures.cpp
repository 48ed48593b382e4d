/*
 * Shared steps for opening a dialog and for the two ways of leaving one that end or restart the
 * Stage. Both ways lower the Quit and Stage lost requests and the dialog's own latch, end the
 * modal loop, then resume the game and take the screen back.
 */
#include "game/dialogs/DialogProcedures.h"

#include "game/StageLoader.h"
#include "game/StageRestart.h"

namespace blixes {

void beginDialog(DialogStates& states, DialogState& dialog, int templateId) {
    dialog.view.open(templateId);
    dialog.firstPaint = true;
    ++states.openings;
}

void resetButtons(DialogState& dialog, ButtonSet buttons) {
    // A new set starts with the latch clear, so without this a key still held from before would
    // act at once in the new buttons.
    const bool latch = dialog.buttons.keyLatch;
    dialog.buttons = std::move(buttons);
    dialog.buttons.keyLatch = latch;
}

bool warmingUp(DialogState& dialog) {
    // From 0, the first 20 messages return true and the 21st, raising the count to 21, returns
    // false. The count stops there.
    if (dialog.warmUp <= WarmUpMessages) ++dialog.warmUp;
    if (dialog.warmUp <= WarmUpMessages) {
        dialog.buttons.keyLatch = false;
        return true;
    }
    return false;
}

void quitToMainMenu(Game& game, DialogKind ownLatch, DialogState& dialog) {
    unloadStage(game);
    game.stageNumber = -1;
    game.platform.invalidate();
    game.dialogs.latch(ownLatch) = false;
    game.dialogs.request(DialogKind::Quit) = false;
    game.dialogs.request(DialogKind::StageLost) = false;
    game.menu.menuKeyArmed = true;
    dialog.firstPaint = true;
    game.platform.endModal(0);
    game.shell.gamePaused = false;
    game.shell.screenOwned = true;
}

void restartFromDialog(Game& game, DialogKind ownLatch, DialogState& dialog) {
    restartStage(game);
    game.platform.invalidate();
    game.dialogs.request(DialogKind::StageLost) = false;
    game.dialogs.request(DialogKind::Quit) = false;
    game.dialogs.latch(ownLatch) = false;
    dialog.firstPaint = true;
    game.platform.endModal(0);
    game.shell.gamePaused = false;
    game.shell.screenOwned = true;
    // After many restarts of a Stage a voice sighs about it.
    if (ownLatch == DialogKind::Quit) game.sound.failVoice(game.stageNumber, game.restartCount);
}

}  // namespace blixes
