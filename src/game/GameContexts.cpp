/*
 * Gathers the parts of one Game into the narrower contexts that scripts, machines and abilities
 * work through, with callbacks that lead back into drawing, sound, the Camera and the Character
 * switch. An ability that touches a Prop comes back through runPropTrigger, which builds a script
 * context for that one step. The contexts read the loaded Stage through game.stage, so a Stage
 * must be present before they are built. Their callbacks hold references to the Game and must not
 * outlive it.
 */
#include "game/GameContexts.h"

#include "game/CharacterSwitch.h"
#include "game/GameFrame.h"
#include "game/SaveGame.h"
#include "game/WorldContexts.h"
#include "scripts/PropTrigger.h"
#include "world/keypads/Keypad.h"

namespace blixes {

ScriptContext scriptContextOf(Game& game) {
    Platform& p = game.platform;
    // The key codes are copied into the callback, so a context kept past a change of bindings
    // would still ask for the old keys.
    const int up = game.settings.keyBindings[Settings::ClimbUp];
    const int down = game.settings.keyBindings[Settings::ClimbDown];
    return ScriptContext{*game.stage,
                         game.party,
                         game.camera,
                         game.tick.shownNote,
                         game.scripts,
                         game.keypad,
                         game.hudRedrawRequested,
                         [&game] { drawGameFrame(game); },
                         [&game] { cameraPan(game); },
                         [&p, up, down] { return p.keyDown(up) || p.keyDown(down); },
                         [&game] { return saveAtCheckpoint(game); }};
}

bool runPropTrigger(Game& game, int p) {
    ScriptContext context = scriptContextOf(game);
    return propTriggerStep(context, p);
}

MachineContext machineContextOf(Game& game) {
    const ScriptState& scripts = game.scripts;
    return MachineContext{*game.stage,
                          bodiesOf(game.party),
                          game.party.currentCharacter,
                          game.camera,
                          game.random,
                          [&scripts](int listIndex) {
                              // Collected items follow one another in the list from
                              // FirstCollectedItem on: that index plus 2 reads flag 2. An index
                              // below it gives a negative flag and one past the end fails the size
                              // test; both count as not collected.
                              const int flag = listIndex - ScriptState::FirstCollectedItem;
                              return flag >= 0 && flag < static_cast<int>(scripts.collectionFlags.size()) &&
                                     scripts.collectionFlags[static_cast<std::size_t>(flag)];
                          },
                          [&game](int machine) {
                              // Built when a machine calls it, and with Little Blix whichever
                              // Character is current.
                              KeypadContext keypad{*game.stage, game.party[LittleBlixIndex], game.keypad,
                                                   game.digitSequences, triggerProp};
                              keypadStep(keypad, machine);
                          },
                          game.keypad.selectedPanel,
                          [&game] { return moverStepContextOf(game); }};
}

AbilityContext abilityContextOf(Game& game) {
    // The switch callback can run a whole Camera slide before it returns and may change
    // party.currentCharacter, so a Character index read before the call can be stale after it.
    return AbilityContext{*game.stage,
                          game.party,
                          game.camera,
                          game.abilities,
                          game.keyboard,
                          game.hudRedrawRequested,
                          [&game](int p) { return runPropTrigger(game, p); },
                          [&game](int effect) { game.sound.playEffect(effect); },
                          [&game](bool forward) { switchCharacter(game, forward); },
                          [&game](int i) { drawEnergyToWindow(game, i); }};
}

}  // namespace blixes
