#pragma once

#include "characters/Abilities.h"
#include "game/Game.h"
#include "scripts/ScriptContext.h"
#include "world/machines/MachineContext.h"

namespace blixes {

// The Stage scripts' context over the loaded Stage and the game.
ScriptContext scriptContextOf(Game& game);

// The Stage script's trigger step for Prop p of the loaded Stage; true when the Prop reacted.
bool runPropTrigger(Game& game, int p);

// The machines' context over the loaded Stage and the game.
MachineContext machineContextOf(Game& game);

// The abilities' context over the loaded Stage and the game.
AbilityContext abilityContextOf(Game& game);

}  // namespace blixes
