#pragma once

#include <array>

namespace blixes {

// The Stage 20 keypad's display, drawn in place of Machine 5 while it is switched on: four values, each a frame of
// Machine 5 (below 100) or of Machine 6 (100 and above, less 100).
struct LayeredDisplay {
    bool on = false;
    std::array<int, 4> values{};
};

}  // namespace blixes
