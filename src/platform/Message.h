#pragma once

#include <cstdint>
#include <functional>

namespace blixes {

enum class MessageType { Create, Destroy, SetFocus, KillFocus, Paint, Timer, KeyDown, KeyUp, Command, Close };

// One message to a window: for Timer wParam is the timer id, for keys the virtual-key
// code and lParam the key data (ForwardedKey marks a key a dialog passed on), for
// Command wParam is the command identifier.
struct Message {
    MessageType type = MessageType::Paint;
    std::int64_t wParam = 0;
    std::int64_t lParam = 0;
};

// The key data a dialog puts on a key it forwards to the main window.
inline constexpr std::int64_t ForwardedKey = 666;

// A window's procedure: handles a message and returns its result.
using WindowProcedure = std::function<std::int64_t(const Message&)>;

}  // namespace blixes
