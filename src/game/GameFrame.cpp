/*
 * Composes and shows frames of play and keeps the music going. drawGameFrame gathers a FrameScene
 * from the Game, draws it to the window, presents it and then services the music; repaintInFull
 * first renews what an ordinary frame takes as already painted.
 */
#include "game/GameFrame.h"

#include "enemies/EnemyDrawing.h"
#include "render/StaticObjects.h"

namespace blixes {

InterfaceBarPictures interfaceBarPictures(const Game& game) {
    return InterfaceBarPictures{game.pictures.facesBar1, game.pictures.facesBar2, game.pictures.life};
}

std::function<void(Surface&, CameraView, const ClipRect&)> enemyDrawing(Game& game) {
    // The pointer is taken when the function is built, so the result must not be called once that
    // Stage has been unloaded. Built without a Stage, it draws nothing.
    Stage* stage = game.stage ? &*game.stage : nullptr;
    return [stage](Surface& target, CameraView camera, const ClipRect& clip) {
        if (!stage) return;
        for (Enemy& e : stage->enemies) drawEnemy(target, e, camera, clip);
    };
}

FrameScene frameSceneOf(Game& game) {
    return FrameScene{*game.stage,
                      game.party,
                      game.camera,
                      game.backBuffer,
                      game.interfaceBar,
                      interfaceBarPictures(game),
                      game.keyboard,
                      game.keypad.layered,
                      game.tick.keyHintBarVisible,
                      &game.keyHints,
                      game.fonts.surfaceDefault.get(),
                      game.tick.shownNote,
                      game.hudRedrawRequested,
                      enemyDrawing(game)};
}

void drawGameFrame(Game& game) {
    if (!game.stage || game.stageNumber == 99) return;
    FrameScene scene = frameSceneOf(game);
    drawFrame(scene, game.platform.windowSurface());
    game.platform.present();
    serviceMusic(game);
}

void repaintInFull(Game& game) {
    if (!game.stage || game.stageNumber == 99) return;
    // The StagePicture is painted before the frame that is drawn from it.
    paintStaticObjects(*game.stage);
    game.interfaceBar.drawWhole(interfaceBarPictures(game), game.party, game.platform.windowSurface());
    game.hudRedrawRequested = true;
    drawGameFrame(game);
}

// Called from the tick, from each drawn frame and from each step of the Camera's slide, which runs
// while the timer is stopped. Without a Stage, Zureva counts as not working.
void serviceMusic(Game& game) {
    game.sound.musicStep(MusicStepInputs{game.stageNumber, game.shell.stageVideoRunning,
                                         game.stage.has_value() && game.party[ZurevaIndex].working});
}

void drawEnergyToWindow(Game& game, int i) {
    game.interfaceBar.drawEnergy(interfaceBarPictures(game), game.party[i], &game.platform.windowSurface());
}

}  // namespace blixes
