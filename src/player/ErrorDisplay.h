#pragma once

#include <string>

namespace blixes {

// Where a player reports a video it cannot play.
class ErrorDisplay {
public:
    virtual ~ErrorDisplay() = default;
    // Shows the message and returns when the user has seen it.
    virtual void showError(const std::string& text) = 0;
};

}  // namespace blixes
