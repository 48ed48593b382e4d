/*
 * Runs the player as a blocking child program between killing and restarting the timer; a player
 * that cannot start ends the same way, with both flags cleared.
 */
#include "game/menu/StageVideo.h"

#include "game/GameWindow.h"
#include "platform/Files.h"

namespace blixes {

void playStageVideo(Game& game) {
    Platform& p = game.platform;
    game.shell.stageVideoRunning = true;
    game.sound.stopTunesForVideo();
    p.killTimer(GameWindow::TimerId);
    p.runProgramAndWait((executableFolder() / "vantor2").string(), game.videoPlayerArguments);
    p.setTimer(GameWindow::TimerId, GameWindow::TimerPeriodMs);
    game.shell.stageVideoRunning = false;
    game.shell.introVideoRunning = false;
}

}  // namespace blixes
