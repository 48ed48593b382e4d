#pragma once

#include <string>

#include "game/dialogs/ButtonSet.h"
#include "game/dialogs/DialogView.h"

namespace blixes {

// What one dialog keeps from one opening to the next, and its picture while it is open.
struct DialogState {
    ButtonSet buttons;
    bool firstPaint = true;  // set when the dialog opens, cleared by its first paint
    int warmUp = 0;          // messages received since the keyboard warm-up began
    DialogView view;
};

struct StageCompleteState : DialogState {
    bool okPending = false;  // the O.K button is to be drawn at rest with the next message
    std::string shownPassword;
};

struct HelpState : DialogState {
    int page = 0;  // 0..6, page 0 at every opening
};

struct DefineKeysState : DialogState {
    static constexpr int NoCandidate = -1000;
    int editIndex = -1;  // the KeyBindings index being edited, -1 when none
    int candidate = NoCandidate;
    Surface background;  // the faded picture under the rows, kept for the later paints
};

// Every dialog's state, one record per dialog for the whole run.
struct DialogStates {
    DialogState quit, stageLost, options, sound, refresh, colour;
    StageCompleteState stageComplete;
    DefineKeysState keys;
    HelpState help;
    int openings = 0;  // dialogs opened so far: tells a closing dialog whether its forwarded key opened one
};

}  // namespace blixes
