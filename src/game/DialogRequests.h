#pragma once

#include <array>
#include <optional>

namespace blixes {

// The modal dialogs the GameTick opens, in the order it looks at their requests.
enum class DialogKind { StageLost, Quit, StageComplete, Options, Help, Sound, Keys, Colour, Refresh, Count };

inline constexpr std::size_t DialogKindCount = static_cast<std::size_t>(DialogKind::Count);

struct DialogInfo {
    DialogKind kind;
    int templateId;
    const char* requestName;  // the name of its request flag in state dumps
    const char* latchName;
};

// Table order is the order of precedence; Stage complete has no request flag of its own.
extern const std::array<DialogInfo, DialogKindCount> DialogTable;

// One request flag and one one-shot latch per dialog. Other parts of the game raise the
// requests; the GameTick opens the dialog; closing any dialog clears every latch.
struct DialogRequests {
    std::array<bool, DialogKindCount> requested{};
    std::array<bool, DialogKindCount> latched{};

    bool& request(DialogKind k) { return requested[static_cast<std::size_t>(k)]; }
    bool& latch(DialogKind k) { return latched[static_cast<std::size_t>(k)]; }
    void clearLatches() { latched.fill(false); }
};

const DialogInfo& dialogInfo(DialogKind kind);

}  // namespace blixes
