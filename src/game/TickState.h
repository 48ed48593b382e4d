#pragma once

#include <array>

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
    bool carryPhase = false;     // flips each time a carrying Mover advances; on true its riders rise a row
    // How far each Character is carried left per advance of a carrying Mover, and the part of a column not yet taken.
    std::array<double, 3> carryRate{};
    std::array<double, 3> carryRemainder{};

    // Stage 2's three platforms: how long the Characters have held an arrangement, and which have been solved.
    int stage2Count = 0;
    bool stage2FirstDone = false;
    bool stage2ThirdDone = false;

    static constexpr int SplashLength = 70;
    static constexpr int SplashKeyTicks = 68;  // a key ends the splash two ticks later
    static constexpr int KeyHintLength = 150;
};

}  // namespace blixes
