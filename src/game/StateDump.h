#pragma once

#include <nlohmann/json.hpp>

#include "game/Game.h"

namespace blixes {

// The game's state as JSON, every field under the game's own name.
nlohmann::ordered_json dumpGameState(const Game& game);
nlohmann::ordered_json dumpDisplayMode(const DisplayMode& mode);

}  // namespace blixes
