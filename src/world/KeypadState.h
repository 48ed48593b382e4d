#pragma once

#include <optional>
#include <vector>

#include "world/LayeredDisplay.h"

namespace blixes {

// The program-wide state of the keypads of Stages 4, 5 and 20. The Stage script buttons unlock the keypad and ask
// its display to spell out a code; the keypad step reads and clears the requests.
struct KeypadState {
    bool panelLocked = true;     // no digit is taken while set; every Stage begins with its keypad locked
    bool digitRequestA = false;  // a button asks for code row 1 to be spelled out
    bool digitRequestB = false;  // a button asks for code row 0 to be spelled out
    int selectedPanel = -1;      // the keypad Machine in use (Stage 20: chosen by Props 3 to 5)
    std::vector<int> enteredDigits;
    std::optional<int> completedRow;  // the code row just completed
    bool wrongEntry = false;          // the wrong-entry blink runs
    bool entryPending = false;        // the short blank after a taken or repeated key runs
    int keypadTicks = 0;              // ticks of the sequence that runs
    int rememberedKey = 11;           // the key the wrong-entry blink shows
    LayeredDisplay layered;           // Stage 20: panel 5's hint
    int exitSteps = 0;                // Stage 5: rows the exit has moved since the last completed code
    bool exitUnlocked = false;        // Stage 20: panel 5's code has been entered

    // What every Stage begins with: the keypad locked, no entry, no request, no hint, the exit not unlocked.
    void resetForStage() {
        panelLocked = true;
        enteredDigits.clear();
        keypadTicks = 0;
        digitRequestA = false;
        digitRequestB = false;
        layered.on = false;
        wrongEntry = false;
        entryPending = false;
        exitUnlocked = false;
    }
};

}  // namespace blixes
