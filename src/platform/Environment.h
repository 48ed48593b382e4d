#pragma once

#include <string>

namespace blixes {

// Sets or removes an environment variable of this process; false when that failed.
// Reading one needs no help: std::getenv.
bool setEnvironmentVariable(const std::string& name, const std::string& value);
bool unsetEnvironmentVariable(const std::string& name);

}  // namespace blixes
