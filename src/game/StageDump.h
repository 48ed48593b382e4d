#pragma once

#include <nlohmann/json.hpp>

#include "game/Game.h"

namespace blixes {

// The loaded Stage and the Party as JSON, every field of every record under its own name, in list order.
void dumpStageState(const Game& game, nlohmann::ordered_json& out);

}  // namespace blixes
