#include "game/menu/MenuStart.h"

#include "game/dialogs/RegisterDialogs.h"

namespace blixes {
void startGameFromMenu(Game& game) {
    MainMenuState& menu = game.menu;
    const PasswordTable& table = game.passwords;
    if (menu.typedPassword.empty()) {
        game.stageNumber = table[0].stage;
        menu.typedPassword = table[0].name;
        game.passwordIndex = 0;
    } else if (const int index = lookUpPassword(table, game.edition, menu.typedPassword); index >= 0) {
        game.stageNumber = table[static_cast<std::size_t>(index)].stage;
        game.passwordIndex = index;
    } else {
        // An unknown password is not refused: the first entry's Stage starts.
        menu.passwordRejected = true;
        game.passwordIndex = 0;
        game.stageNumber = table[0].stage;
    }
    game.tick.stageComplete = false;
    game.shell.screenOwned = false;
    game.shell.gamePaused = true;
    // The stage video is due once the Stage is loaded; meanwhile the GameTick and the paints wait.
    if (game.stageNumber == 1 && !menu.passwordRejected) game.shell.stageVideoRunning = true;

    game.sound.stageEndStep(game.stageNumber);
    // The loading dialog loads the Stage, plays the due stage video and starts play.
    openLoadingDialog(game);
}

}  // namespace blixes
