/*
 * Collects from the loaded Stage and the game what a Character's movement and a Mover's step work
 * on. The arguments go by position, so their order must follow the context types.
 */
#include "game/WorldContexts.h"

namespace blixes {

MovementContext movementContextOf(Game& game) {
    Stage& s = *game.stage;
    Platform& p = game.platform;
    // The key is copied into the callback, while the platform is held by reference: a key bound
    // later is not seen by a context already made, and the callback must not outlive the platform.
    const int walkLeftKey = game.settings.keyBindings[Settings::WalkLeft];
    return MovementContext{s.grid,
                           game.party,
                           s.movers,
                           s.machines,
                           game.camera,
                           game.movement,
                           s.number,
                           s.picture.width(),
                           s.picture.height(),
                           game.tick.stageStartTicks == 100,
                           [&p, walkLeftKey] { return p.keyDown(walkLeftKey); }};
}

MoverStepContext moverStepContextOf(Game& game) {
    Stage& s = *game.stage;
    Platform& p = game.platform;
    // Either climbing key makes the callback true.
    const int up = game.settings.keyBindings[Settings::ClimbUp];
    const int down = game.settings.keyBindings[Settings::ClimbDown];
    return MoverStepContext{s.grid,
                            bodiesOf(game.party),
                            game.party.currentCharacter,
                            game.camera,
                            s.number,
                            s.picture.height(),
                            [&p, up, down] { return p.keyDown(up) || p.keyDown(down); }};
}

}  // namespace blixes
