#pragma once

#include <array>
#include <functional>

#include "world/CharacterBody.h"
#include "world/KeypadState.h"
#include "world/Stage.h"
#include "world/stages/LoaderTables.h"

namespace blixes {

// Everything the keypad of Stages 4, 5 and 20 reads and changes.
struct KeypadContext {
    Stage& stage;
    const CharacterBody& littleBlix;  // the keys are typed by Little Blix standing on them
    KeypadState& state;
    const std::array<DigitRow, 3>& codes;  // the Stage's DigitSequences; the first four digits of each row count
    // Arms a Prop's script, as Stage 20's first two codes open their frame doors; left empty, no Prop is armed.
    std::function<void(Prop&)> triggerProp;
};

// The key of keypad Machine m under Character c (0 to 10), or 11 when c does not stand on one.
int keyUnder(const CharacterBody& c, const Machine& m);

// What one typed digit does to the entry.
struct DigitResult {
    enum Kind { Refused, Pending, Wrong, Completed } kind = Refused;
    int row = -1;  // the completed row
};
DigitResult enterDigit(KeypadContext& context, int digit);

// One tick of keypad Machine `index`: the success, wrong-entry, spell-out and blank sequences, or else the key
// under Little Blix read into the entry.
void keypadStep(KeypadContext& context, int index);

}  // namespace blixes
