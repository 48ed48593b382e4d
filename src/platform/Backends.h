#pragma once

#include <memory>

#include "platform/Platform.h"

namespace blixes {

// The real machine's platform: an SDL window with sound. Throws when SDL cannot start.
std::unique_ptr<Platform> createSdlPlatform();

}  // namespace blixes
