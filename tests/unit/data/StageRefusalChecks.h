#pragma once

#include <gtest/gtest.h>

#include <string>

#include "data/DataError.h"

namespace blixes::datatest {

// The message box of a refused stage file or saved game: no caption, the error icon, owned by the main window, and
// the game shuts down after it.
inline void expectStageRefusalBox(const DataError& e, const std::string& context = "") {
    EXPECT_EQ(e.message.caption, "") << context;
    EXPECT_TRUE(e.message.errorIcon) << context;
    EXPECT_TRUE(e.message.ownedByMainWindow) << context;
    EXPECT_EQ(e.after, AfterRefusal::ShutDown) << context;
}

}  // namespace blixes::datatest
