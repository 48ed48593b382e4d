#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace blixes {

// One scripted event of a headless run, applied just before the GameTick numbered tick.
struct ScriptEvent {
    enum class Kind { KeyDown, KeyUp, FocusIn, FocusOut };
    std::int64_t tick = 0;
    Kind kind = Kind::KeyDown;
    int key = 0;
};

// Parses an input script: one event a line, "TICK down KEY", "TICK up KEY", "TICK focus in"
// or "TICK focus out"; '#' starts a comment. Throws std::runtime_error naming the line at fault.
std::vector<ScriptEvent> parseInputScript(const std::string& text, const std::string& name);

}  // namespace blixes
