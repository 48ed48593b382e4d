/*
 * Sets and removes variables in this process's own environment; setting replaces a value already
 * there, and failure returns false.
 */
#include "platform/Environment.h"

#include <cstdlib>

namespace blixes {

bool setEnvironmentVariable(const std::string& name, const std::string& value) {
    return ::setenv(name.c_str(), value.c_str(), 1) == 0;
}

bool unsetEnvironmentVariable(const std::string& name) {
    return ::unsetenv(name.c_str()) == 0;
}

}  // namespace blixes
