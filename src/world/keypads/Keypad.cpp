/*
 * Advances a keypad one tick at a time: keypadStep plays one pending sequence, or else shows the
 * key under Little Blix and passes it through evaluateEntry to enterDigit. The result is left in
 * KeypadState, where it picks the branch of the next tick. All sequences share the counter
 * keypadTicks and test it for exact values, so each must put it back to 0 when it ends.
 */
#include "world/keypads/Keypad.h"

#include <algorithm>

namespace blixes {
namespace {

// One past the last key, 10: as a digit it means no key, as a display frame that none is shown.
constexpr int Blank = 11;
constexpr int CodeLength = 4;

// The buttons that unlock the keypad of the Stage.
std::vector<int> unlockProps(int stage) {
    switch (stage) {
        case 4: return {4};
        case 5: return {7};
        case 20: return {3, 4, 5};
        default: return {};
    }
}

// Called on every tick of a sequence, so a button frame changed in between returns to 0. The lock
// outlasts the sequence, and evaluateEntry takes no digit while it is set.
void lockAndReleaseButtons(KeypadContext& context) {
    context.state.panelLocked = true;
    for (int p : unlockProps(context.stage.number))
        if (Prop* prop = context.stage.prop(p)) prop->frame = 0;
}

// Whether the digits entered so far begin code row r.
bool entryMatches(const KeypadContext& context, int r) {
    const std::vector<int>& digits = context.state.enteredDigits;
    const DigitRow& code = context.codes[static_cast<std::size_t>(r)];
    for (std::size_t i = 0; i < digits.size() && i < CodeLength; ++i)
        if (digits[i] != code[i]) return false;
    return true;
}

void moveExit(StageExit& exit, int rows) {
    exit.top += rows;
    exit.bottom += rows;
}

// completedRow must hold a value, as keypadStep has checked, because the Stage 5 and 20 cases
// dereference it.
void successSequence(KeypadContext& context, Machine& display) {
    KeypadState& k = context.state;
    Stage& s = context.stage;
    lockAndReleaseButtons(context);
    k.keypadTicks += 1;
    display.frame = k.keypadTicks % 11;
    switch (s.number) {
        case 4:
            if (k.keypadTicks == 42) {
                if (Machine* door = s.machine(4)) door->running = true;
                k.completedRow.reset();
                k.keypadTicks = 0;
            }
            break;
        case 20:
            // The effect comes at tick 10, while the display runs on to 42. Row 0 triggers Prop 8
            // and row 1 Prop 9; row 2 unlocks the exit.
            if (k.keypadTicks == 10) {
                const int row = *k.completedRow;
                if (row == 0 || row == 1) {
                    Prop* frameDoor = s.prop(8 + row);
                    if (frameDoor && context.triggerProp) context.triggerProp(*frameDoor);
                } else if (!k.exitUnlocked) {
                    k.exitUnlocked = true;
                    if (Machine* sign = s.machine(7)) sign->hidden = false;
                }
            }
            if (k.keypadTicks == 42) {
                k.completedRow.reset();
                k.keypadTicks = 0;
            }
            break;
        case 5:
            // Ticks 5, 10 .. 35 give seven chances to move: row 1 raises the exit three rows by
            // tick 15, row 0 lowers it seven by tick 35. The end at tick 37 must come after the
            // last of them.
            if (k.keypadTicks % 5 == 0) {
                if (*k.completedRow == 1 && k.exitSteps < 3) {
                    moveExit(s.exit, -1);
                    k.exitSteps += 1;
                } else if (*k.completedRow == 0 && k.exitSteps < 7) {
                    moveExit(s.exit, 1);
                    k.exitSteps += 1;
                }
            }
            if (k.keypadTicks == 37) {
                k.completedRow.reset();
                k.keypadTicks = 0;
                if (s.exit.top == 102) {
                    // The exit has reached its place: the keypad is out of use for the rest of the Stage.
                    if (Machine* m = s.machine(11)) m->hidden = false;
                    if (Prop* button = s.prop(7)) {
                        button->triggerValue = -1;
                        button->stamp(s.grid, CellCode::Empty);
                        button->visible = false;
                    }
                    k.panelLocked = true;
                }
            }
            break;
        default:
            break;
    }
}

void wrongEntrySequence(KeypadContext& context, Machine& display) {
    KeypadState& k = context.state;
    lockAndReleaseButtons(context);
    // Read on the first tick only, so the flashing key stays the same if Little Blix walks off it.
    if (k.keypadTicks == 0) k.rememberedKey = keyUnder(context.littleBlix, display);
    k.keypadTicks += 1;
    // Starting from a shown key, the display goes blank at ticks 5, 15, 25 and 35 and shows the
    // key at 10, 20, 30 and 40.
    if (k.keypadTicks % 5 == 0) display.frame = display.frame == Blank ? k.rememberedKey : Blank;
    if (k.keypadTicks == 44) {
        k.wrongEntry = false;
        k.keypadTicks = 0;
    }
}

void spellOut(KeypadContext& context, Machine& display) {
    KeypadState& k = context.state;
    // With both requests set, row 0 is spelt first; only its own flag is cleared at the end, so
    // row 1 follows.
    const bool rowZero = k.digitRequestB;
    const DigitRow& code = context.codes[rowZero ? 0 : 1];
    lockAndReleaseButtons(context);
    if (k.keypadTicks == 0) display.frame = Blank;
    k.keypadTicks += 1;
    if (k.keypadTicks % 5 == 0) {
        // Each digit takes ten ticks: digit 0 appears at tick 5 and goes at 10, digit 3 appears at
        // 35 and goes at 40. At tick 40 the index is 4, which the bound below keeps from being
        // read.
        const int digit = k.keypadTicks / 10;
        display.frame = display.frame == Blank && digit < CodeLength ? code[static_cast<std::size_t>(digit)] : Blank;
    }
    if (k.keypadTicks == 44) {
        (rowZero ? k.digitRequestB : k.digitRequestA) = false;
        k.keypadTicks = 0;
        k.enteredDigits.clear();
    }
}

// Panel 5's hint: each entered digit as it is when it belongs to the code, else marked to be drawn as a wrong one.
void buildHint(KeypadContext& context, const std::vector<int>& digits) {
    KeypadState& k = context.state;
    const DigitRow& code = context.codes[2];
    k.layered.on = true;
    for (std::size_t i = 0; i < k.layered.values.size(); ++i) {
        const int v = i < digits.size() ? digits[i] : Blank;
        // Position does not count: with the code 3 1 4 2, the entry 3 5 4 1 gives 3, 105, 4, 1.
        const bool inCode = std::find(code.begin(), code.begin() + CodeLength, v) != code.begin() + CodeLength;
        k.layered.values[i] = inCode ? v : v + 100;
    }
    if (Prop* button = context.stage.prop(5)) button->frame = 0;
    if (Machine* m = context.stage.machine(5)) m->frame = Blank;
}

void evaluateEntry(KeypadContext& context) {
    KeypadState& k = context.state;
    Stage& s = context.stage;
    if (k.panelLocked) return;
    int digit = Blank;
    if (s.number == 4) {
        if (Machine* m = s.machine(0)) digit = m->frame;
    } else if (s.number == 5) {
        if (Machine* m = s.machine(10)) digit = m->frame;
    } else if (s.number == 20) {
        for (int i = 3; i <= 5 && digit == Blank; ++i)
            if (Machine* m = s.machine(i); m && m->frame != Blank) digit = m->frame;
    }
    if (digit == Blank) return;
    k.completedRow.reset();
    k.wrongEntry = false;
    // enterDigit empties the digits on a wrong entry, so the hint is built from this copy with the
    // last digit added again.
    const std::vector<int> before = k.enteredDigits;
    const DigitResult r = enterDigit(context, digit);
    switch (r.kind) {
        case DigitResult::Refused:
            break;
        case DigitResult::Pending:
            k.entryPending = true;
            break;
        case DigitResult::Wrong:
            if (s.number == 20 && k.selectedPanel == 5) {
                std::vector<int> typed = before;
                typed.push_back(digit);
                buildHint(context, typed);
            } else {
                k.wrongEntry = true;
            }
            break;
        case DigitResult::Completed:
            k.completedRow = r.row;
            if (s.number == 5) {
                // Each completed code counts its steps from 0; with an earlier total kept, the
                // exit would stop short.
                k.exitSteps = 0;
                if (Machine* m = s.machine(11)) m->hidden = true;
                s.exit.painter.closed = false;
            }
            break;
    }
}

}  // namespace

// The Machine's size is in pixels and the body's place in cells, so 110 is eleven keys of ten
// pixels. A width of 330 gives keys of 3 cells, and a body 7 cells right of the Machine's x is on
// key 2. A Machine narrower than 110 pixels has no keys.
int keyUnder(const CharacterBody& c, const Machine& m) {
    const int keyWidth = m.width / 110;
    if (keyWidth <= 0) return Blank;
    const int k = (c.cellX - m.x) / keyWidth;
    if (k < 0 || k > 10) return Blank;
    return c.cellY + c.cellH + 1 == m.y + m.height / 10 ? k : Blank;
}

DigitResult enterDigit(KeypadContext& context, int digit) {
    KeypadState& k = context.state;
    const int stage = context.stage.number;
    if (digit == Blank || k.panelLocked) return {DigitResult::Refused};
    std::vector<int>& digits = k.enteredDigits;
    // A code never holds the same digit twice in a row: staying on a key does not type it again.
    if (!digits.empty() && digits.back() == digit) return {DigitResult::Pending};
    digits.push_back(digit);
    if (stage == 20 && k.selectedPanel == 5) {
        // Panel 5 is judged only when four digits are in; the other keypads reject the first digit
        // that fits no row.
        if (digits.size() < CodeLength) return {DigitResult::Pending};
        const bool right = entryMatches(context, 2);
        digits.clear();
        return right ? DigitResult{DigitResult::Completed, 2} : DigitResult{DigitResult::Wrong};
    }
    std::vector<int> rows;
    if (stage == 4) rows = {0};
    if (stage == 5) rows = {0, 1};
    if (stage == 20) rows = {k.selectedPanel - 3};
    int matching = -1;
    // The rows are tried afresh for each digit. With rows 1 2 3 4 and 1 2 5 6, the entry 1 2
    // matches row 0, and a 5 after it moves the match to row 1.
    for (int r : rows)
        if (r >= 0 && r < 3 && entryMatches(context, r)) {
            matching = r;
            break;
        }
    if (matching < 0) {
        digits.clear();
        return {DigitResult::Wrong};
    }
    if (digits.size() >= CodeLength) {
        digits.clear();
        return {DigitResult::Completed, matching};
    }
    return {DigitResult::Pending};
}

void keypadStep(KeypadContext& context, int index) {
    KeypadState& k = context.state;
    Stage& s = context.stage;
    Machine* display = s.machine(index);
    if (!display) return;
    if (s.number == 5) k.selectedPanel = 10;
    if (s.number == 4) k.selectedPanel = 0;
    if (k.layered.on) {
        k.panelLocked = true;
        return;
    }
    // In Stage 20 rows 0 to 2 belong to panels 3 to 5, so a completed row plays only while its own
    // panel is selected.
    const bool succeeded = k.completedRow.has_value() &&
                           (s.number != 20 || *k.completedRow == k.selectedPanel - 3);
    if (succeeded) {
        successSequence(context, *display);
    } else if (k.wrongEntry) {
        wrongEntrySequence(context, *display);
    } else if (k.digitRequestB || k.digitRequestA) {
        spellOut(context, *display);
    } else if (k.entryPending) {
        // Keeps the display blank for five ticks before a key is read again. Staying on the same
        // key gives Pending each time, so that key blinks.
        k.keypadTicks += 1;
        if (k.keypadTicks < 5) display->frame = Blank;
        if (k.keypadTicks == 5) {
            k.entryPending = false;
            k.keypadTicks = 0;
        }
    } else {
        // The frame must be set first, because evaluateEntry takes the digit from the Machine's
        // frame.
        display->frame = keyUnder(context.littleBlix, *display);
        evaluateEntry(context);
    }
}

}  // namespace blixes
