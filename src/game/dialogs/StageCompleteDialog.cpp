#include "game/StageLoader.h"
#include "game/dialogs/DialogProcedures.h"
#include "game/dialogs/DialogTexts.h"
#include "game/menu/StageVideo.h"
#include "platform/Files.h"
#include "platform/VirtualKeys.h"

namespace blixes {
namespace {

constexpr int StageCompleteTemplate = 151;
constexpr int TimerId = 0;
// After a Stage transition the GameTick runs a little faster, until the next focus change.
constexpr int TransitionTimerPeriodMs = 45;
constexpr int EndingStageNumber = 99;

void drawPasswordLines(Game& game, Surface& target, const std::string& password) {
    const Font* font = game.fonts.text.get();
    if (game.hebrew) {
        drawTitle(target, font, 240, 56, dialog_text::Password.hebrew);
        drawTitle(target, font, 190, 53, ":");
        drawTitle(target, font, 60, 56, password);
    } else {
        drawTitle(target, font, 60, 56, dialog_text::Password.english);
        drawTitle(target, font, 172, 53, ":");
        drawTitle(target, font, 180, 56, password);
    }
}

void drawTexts(Game& game, StageCompleteState& d) {
    Surface& target = d.view.client;
    const Font* font = game.fonts.text.get();
    const bool he = game.hebrew;
    if (game.tick.gameFinished) {
        drawTitle(target, font, he ? 70 : 30, 20, he ? "אנו מודים לכם ששיחקתם" : "Thank you for playing");
        drawTitle(target, font, he ? 130 : 70, 50, he ? "ומקווים שנהניתם" : "We Hope You Enjoyed");
        drawTitle(target, font, 80, 90, he ? "להתראות באתר שלנו" : "See Ya At....");
        drawTitle(target, font, 65, 120, EndingWebAddress);
    } else if (game.tick.stageComplete) {
        drawTitle(target, font, he ? 120 : 80, 13, he ? "כל הכבוד" : "Congratulations!!!");
        drawPasswordLines(game, target, d.shownPassword);
    } else {
        drawTitle(target, font, he ? 180 : 80, 13, he ? "סיסמא התקבלה" : "Password Accepted");
        drawPasswordLines(game, target, d.shownPassword);
        drawTitle(target, font, he ? 130 : 30, 99, he ? "...השלב בטעינה" : "Loading Stage Please Wait...");
    }
}

// A start from the main menu: the Stage loads while its password shows, then play begins.
// What the dialog leaves behind when play begins on the Stage it has loaded.
void resumePlay(Game& game, StageCompleteState& d) {
    game.sound.clearMenuTuneForced();
    game.dialogs.request(DialogKind::Quit) = false;
    game.dialogs.latch(DialogKind::StageComplete) = false;
    game.tick.stageComplete = false;
    d.firstPaint = true;
    game.shell.gamePaused = false;
    game.shell.screenOwned = true;
    game.tick.gameFinished = false;
}

void startFromMenu(Game& game, StageCompleteState& d) {
    Platform& p = game.platform;
    if (!loadStage(game, game.stageNumber)) {
        p.endModal(0);
        return;
    }
    p.endModal(0);
    p.invalidate();
    resumePlay(game, d);
    game.display.switchToGameMode(p, display_change::Reset | display_change::SetPrimary);
    p.invalidate();
    if (game.stageNumber == 1 && !game.menu.passwordRejected) playStageVideo(game);
    game.menu.passwordRejected = false;
}

// A finished Stage: the next entry's Stage is loaded while the dialog waits for O.K.
void loadNextStage(Game& game, StageCompleteState& d) {
    const int next = game.passwordIndex + 1;
    if (next >= static_cast<int>(game.passwords.size())) return;
    game.passwordIndex = next;
    game.stageNumber = game.passwords[static_cast<std::size_t>(next)].stage;
    if (!loadStage(game, game.stageNumber)) return;
    // The load clears every latch; this dialog stays open, and the ticks inside it must not open it again.
    game.dialogs.latch(DialogKind::StageComplete) = true;
    d.okPending = true;
}

void paint(Game& game, StageCompleteState& d) {
    const bool first = d.firstPaint;
    paintDialogBackground(game, d.view, d.firstPaint, DialogFade{10, true});
    drawTexts(game, d);
    drawButtons(game, d.view.client, d.buttons);
    d.view.show(game.platform);
    if (game.tick.gameFinished) {
        d.okPending = true;
        game.stageNumber = EndingStageNumber;
    } else if (first) {
        if (game.tick.stageComplete)
            loadNextStage(game, d);
        else
            startFromMenu(game, d);
    }
}

// O.K after the ending: the credits roll.
void closeEnding(Game& game, StageCompleteState& d) {
    game.dialogs.request(DialogKind::Options) = false;
    game.dialogs.latch(DialogKind::StageComplete) = false;
    game.dialogs.request(DialogKind::Quit) = false;
    d.firstPaint = true;
    game.menu.menuKeyArmed = true;
    game.tick.stageComplete = false;
    unloadStage(game);
    game.sound.clearMenuTuneForced();
    game.platform.endModal(0);
    game.shell.gamePaused = false;
    game.shell.screenOwned = true;
    game.stageNumber = -1;
    game.shell.creditsTick = 0;
    startCredits(game);
    game.tick.gameFinished = false;
}

// O.K with the next Stage loaded: play begins.
void closeIntoNextStage(Game& game, StageCompleteState& d) {
    Platform& p = game.platform;
    p.killTimer(TimerId);
    p.invalidate();
    resumePlay(game, d);
    p.endModal(0);
    game.display.switchToGameMode(p, display_change::Reset | display_change::SetPrimary);
    p.setTimer(TimerId, TransitionTimerPeriodMs);
}

}  // namespace

// The start of a game from the menu, the end of a Stage and the end of the game.
WindowProcedure stageCompleteDialog(Game& game, DialogStates& states) {
    return [&game, &states](const Message& m) -> std::int64_t {
        StageCompleteState& d = states.stageComplete;
        Platform& p = game.platform;
        if (m.type == MessageType::Create) {
            beginDialog(states, d, StageCompleteTemplate);
            resetButtons(d, ButtonSet::row({textOf(game, dialog_text::Ok)}, 135, 0, 150));
            d.buttons.selected = 0;
            d.okPending = false;
            // A finished Stage shows the password of the Stage that follows it, and the Stage-lost dialog later.
            const int shown = game.tick.stageComplete ? game.passwordIndex + 1 : game.passwordIndex;
            d.shownPassword.clear();
            if (!game.tick.gameFinished && shown >= 0 && shown < static_cast<int>(game.passwords.size())) {
                d.shownPassword = game.passwords[static_cast<std::size_t>(shown)].name;
                game.menu.typedPassword = d.shownPassword;
            }
        }
        if (d.okPending) {
            d.okPending = false;
            drawButton(game, d.view.client, d.buttons, 0, ButtonNormal);
            d.view.show(p);
        }
        if (game.tick.stageComplete && !p.keyDown(vk::Left) && !p.keyDown(vk::Right)) navigate(game, d.view, d.buttons);
        if (m.type == MessageType::Paint) {
            paint(game, d);
            return 0;
        }
        if (m.type != MessageType::KeyUp || m.wParam != vk::Return || !game.tick.stageComplete) return 0;
        d.buttons.keyLatch = false;
        drawButton(game, d.view.client, d.buttons, 0, ButtonHighlighted);
        d.view.show(p);
        if (game.stageNumber == EndingStageNumber)
            closeEnding(game, d);
        else
            closeIntoNextStage(game, d);
        return 0;
    };
}

}  // namespace blixes
