#pragma once

#include <cstddef>
#include <string>

namespace blixes {

// The main menu's state that outlives a visit to it.
struct MainMenuState {
    static constexpr std::size_t MaxPasswordLength = 7;

    int menuSelection = 0;  // 0 new game, 1 password, 2 options, 3 exit
    bool passwordEntry = false;
    std::string typedPassword;  // at most 7 capital letters
    bool menuKeyArmed = true;  // a key release has been seen since the last press acted
    bool menuFadedIn = false;
    bool passwordRejected = false;  // the last start used a password that matched no entry
};

}  // namespace blixes
