#pragma once

#include <string>

namespace blixes {

// The main menu's state that outlives a visit to it.
struct MainMenuState {
    int menuSelection = 0;  // 0 new game, 1 password, 2 options, 3 exit
    bool passwordEntry = false;
    std::string typedPassword;  // at most 7 capital letters
    bool menuKeyArmed = true;
    bool menuFadedIn = false;
    bool passwordRejected = false;
};

}  // namespace blixes
