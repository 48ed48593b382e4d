#pragma once

#include <array>
#include <optional>

namespace blixes {

// The fixed adjustments the stage loader applies to each Stage after each of its sections.

// A run of list indices; last -1 means "to the end of the list".
struct IndexRange {
    int first = 0;
    int last = -1;
    bool contains(int index, int count) const { return index >= first && index <= (last < 0 ? count - 1 : last); }
};

// Whether Mover index of the Stage gets a BackdropStrip.
bool moverHasStrip(int stage, int index, int moverCount);
// Whether Machine index of the Stage gets a BackdropStrip.
bool machineHasStrip(int stage, int index);
// Whether the Stage's exit is closed when it loads.
bool exitClosedAtLoad(int stage);

// The keypad codes of a Stage: rows not given keep what they held.
using DigitRow = std::array<int, 10>;
struct StageDigits {
    std::optional<DigitRow> rows[3];
};
StageDigits digitSequencesOf(int stage);

}  // namespace blixes
