#include "game/GameTick.h"


#include "drawing/ColourFade.h"
#include "game/GameFrame.h"
#include "game/PlayStep.h"
#include "game/dialogs/DialogShortcuts.h"
#include "platform/VirtualKeys.h"

namespace blixes {
namespace {

// The note shown full-screen waits for a key. Returns false when the tick must end here.
bool noteWait(Game& game) {
    TickState& t = game.tick;
    if (game.shell.splashShowing || t.shownNote < 0) return true;
    Platform& p = game.platform;
    const int action2 = game.settings.keyBindings[Settings::Action2];
    const bool action2Down = p.keyDown(action2);
    if (!action2Down) t.noteLatch = false;
    const bool dismiss =
        p.keyDown(vk::Return) || p.keyDown(vk::Escape) || p.keyDown(vk::Space) || (action2Down && !t.noteLatch);
    if (!dismiss) return false;
    if (action2Down) t.noteLatch = true;
    t.noteDismissed = true;
    t.shownNote = -1;
    return true;
}

// The head of the tick, run in every phase. Returns false when the tick ends after it.
bool tickHead(Game& game) {
    if (!noteWait(game)) return false;
    if (game.shell.stageVideoRunning) return false;
    if (game.shell.creditsTick >= 0) {
        creditsStep(game);
        return false;
    }
    if (game.shell.splashShowing) {
        game.shell.splashTicks += 1;
        if (game.shell.splashTicks >= TickState::SplashLength) {
            // The splash washes out over 15 big steps from the picture the BackBuffer holds.
            Platform& p = game.platform;
            colourFade(p.windowSurface(), game.backBuffer, FadeRequest{0, 0, 800, 600, 15, true, 0, false, true},
                       [&p] { p.presentFadeStep(); });
            game.shell.splashShowing = false;
            game.pictures.splash.reset();
            p.invalidate();
        }
        return false;
    }
    serviceMusic(game);
    if (game.stageNumber == -1) return false;
    if (game.stage) appearanceStep(game);
    if (game.shell.gamePaused) return false;
    return true;
}

bool dialogCondition(const Game& game, const DialogInfo& info) {
    if (info.kind == DialogKind::StageComplete) return game.tick.stageComplete || exitTestPasses(game);
    return game.dialogs.requested[static_cast<std::size_t>(info.kind)];
}

// The first row of the dialog table whose condition holds decides. Returns true when the
// table ended the tick (a dialog was opened, or its latch was already set).
bool dialogRequests(Game& game) {
    for (const DialogInfo& info : DialogTable) {
        if (!dialogCondition(game, info)) continue;
        if (game.dialogs.latch(info.kind)) return true;
        if (info.kind == DialogKind::StageComplete) {
            game.tick.stageComplete = true;
            if (game.stageNumber == 13) game.tick.gameFinished = true;
            game.sound.stageEndStep(game.stageNumber);
        }
        openDialog(game, info.kind);
        return true;
    }
    return false;
}

void keyHintTimer(Game& game) {
    TickState& t = game.tick;
    if (game.stageNumber == 1 || t.keyHintTimer == -1) return;
    if (t.keyHintTimer < TickState::KeyHintLength) t.keyHintTimer += 1;
    if (t.keyHintTimer == TickState::KeyHintLength && t.keyHintBarVisible) {
        t.keyHintBarVisible = false;
        t.keyHintTimer = -1;
    }
}

void playStep(Game& game) {
    keyHintTimer(game);
    worldStep(game);
}

}  // namespace

bool exitTestPasses(const Game& game) {
    if (!game.stage) return false;
    const StageExit& exit = game.stage->exit;
    if (exit.closed()) return false;
    if (game.stageNumber == 20 && !game.keypad.exitUnlocked) return false;
    const auto inside = [&exit](int x, int y) {
        return exit.left <= x && x <= exit.right && exit.top <= y && y <= exit.bottom;
    };
    for (const Character& c : game.party.characters) {
        const CellBounds b = c.bounds();
        if (!inside(b.left, b.top) || !inside(b.right, b.top) || !inside(b.left, b.bottom) ||
            !inside(b.right, b.bottom))
            return false;
    }
    return true;
}

void openDialog(Game& game, DialogKind kind) { openDialogAt(game, kind); }

void gameTick(Game& game) {
    if (!tickHead(game)) return;
    if (dialogRequests(game)) return;
    playStep(game);
}

}  // namespace blixes
