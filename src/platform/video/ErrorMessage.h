#pragma once

#include <string>

namespace blixes {

// Shows an error in a message box and waits until it is closed; without a display the text
// goes to the standard error stream instead.
void showErrorMessage(const std::string& caption, const std::string& text);

}  // namespace blixes
