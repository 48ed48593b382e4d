#pragma once

#include "game/Game.h"
#include "game/dialogs/DialogStates.h"

namespace blixes {

// The procedures of the in-game dialogs, one per template. Each keeps its state in the dialog's record of states.
WindowProcedure quitDialog(Game& game, DialogStates& states);           // 144
WindowProcedure stageLostDialog(Game& game, DialogStates& states);      // 145
WindowProcedure optionsDialog(Game& game, DialogStates& states);        // 146
WindowProcedure defineKeysDialog(Game& game, DialogStates& states);     // 147
WindowProcedure helpDialog(Game& game, DialogStates& states);           // 148
WindowProcedure refreshRateDialog(Game& game, DialogStates& states);    // 150
WindowProcedure stageCompleteDialog(Game& game, DialogStates& states);  // 151
WindowProcedure soundSettingsDialog(Game& game, DialogStates& states);  // 152
WindowProcedure colourQualityDialog(Game& game, DialogStates& states);  // 154

// What every dialog does as it opens: its picture made ready, its first-paint flag set, the opening counted.
void beginDialog(DialogStates& states, DialogState& dialog, int templateId);
// Start-up's new buttons; the key latch carries over from the last opening.
void resetButtons(DialogState& dialog, ButtonSet buttons);

// The keyboard warm-up of the Options menu and the Sound Settings: the first messages of an opening leave the
// keyboard alone. The window system sends an opening dialog a burst of some twenty messages before any key can
// reach it; this platform sends its Create, SetFocus and Paint, so the opening paint counts as the whole warm-up.
inline constexpr int WarmUpMessages = 20;
// Counts the message; true while the warm-up lasts (the navigate step is skipped and the latch held clear).
bool warmingUp(DialogState& dialog);
// The first paint ends the warm-up.
inline void endWarmUpWithOpening(DialogState& dialog) {
    if (dialog.warmUp < WarmUpMessages) dialog.warmUp = WarmUpMessages;
}

// Quit and Stage lost: the Stage is unloaded and the main menu comes back; ownLatch is the closing dialog's latch.
void quitToMainMenu(Game& game, DialogKind ownLatch, DialogState& dialog);
// Quit and Stage lost: the Stage starts over; the dialog ends.
void restartFromDialog(Game& game, DialogKind ownLatch, DialogState& dialog);

}  // namespace blixes
