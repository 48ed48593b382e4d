#pragma once

namespace blixes {

// The program-wide state of the keypads of Stages 4, 5 and 20. The Stage script buttons unlock the keypad and ask
// its display to spell out a code; the keypad step reads and clears the requests.
struct KeypadState {
    bool panelLocked = true;     // no digit is taken while set; every Stage begins with its keypad locked
    bool digitRequestA = false;  // a button asks for code row 1 to be spelled out
    bool digitRequestB = false;  // a button asks for code row 0 to be spelled out
};

}  // namespace blixes
