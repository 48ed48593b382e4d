#pragma once

#include <string>
#include <vector>

namespace blixes {

// Starts a program with the given argument list (its first entry fills the program-name
// slot) and waits until it ends. No shell is involved. False when it could not be started.
bool spawnAndWait(const std::string& program, const std::vector<std::string>& arguments);

}  // namespace blixes
