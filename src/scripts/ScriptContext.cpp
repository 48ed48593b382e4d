/*
 * Gathers the inputs of a Mover step from a script's context. The party entries are pointers to
 * the live Characters, so changes made through them reach the Party.
 */
#include "scripts/ScriptContext.h"

namespace blixes {

MoverStepContext ScriptContext::moverStepContext() {
    return MoverStepContext{.grid = stage.grid,
                            .party = {&party[0], &party[1], &party[2]},
                            .currentCharacter = party.currentCharacter,
                            .camera = camera,
                            .stageNumber = stage.number,
                            .stagePictureHeight = stage.picture.height(),
                            .climbKeyHeld = climbKeyHeld};
}

}  // namespace blixes
