#pragma once

namespace blixes {

// What the GameTick keeps between ticks.
struct TickState {
    int shownNote = -1;          // index of the Prop shown as a note, -1 when none
    bool noteLatch = false;      // the action-2 key must be released before it dismisses a note
    bool noteDismissed = false;  // a note was dismissed; the keyboard step reads and clears it
    int stageStartTicks = 0;     // counts to 100 while the Characters appear
    bool keyHintBarVisible = false;
    int keyHintTimer = 0;        // counts to 150, then -1 for the rest of the run
    bool stageComplete = false;
    bool gameFinished = false;
    bool carryPhase = false;

    static constexpr int SplashLength = 70;
    static constexpr int SplashKeyTicks = 68;  // a key ends the splash two ticks later
    static constexpr int KeyHintLength = 150;
};

}  // namespace blixes
