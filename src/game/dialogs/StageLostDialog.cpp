#include "game/dialogs/DialogProcedures.h"
#include "game/dialogs/DialogTexts.h"
#include "platform/VirtualKeys.h"

namespace blixes {
namespace {

constexpr int StageLostTemplate = 145;
enum StageLostButton { StageLostQuit, StageLostRestart };

}  // namespace

// All three Characters are lost: back to the main menu, or the Stage once more. The password of the Stage being
// played is shown, to come back to it later.
WindowProcedure stageLostDialog(Game& game, DialogStates& states) {
    return [&game, &states](const Message& m) -> std::int64_t {
        DialogState& d = states.stageLost;
        // The Escape that may still be held from play must not act here.
        if (game.platform.keyDown(vk::Escape)) return 0;
        if (m.type == MessageType::Create) {
            beginDialog(states, d, StageLostTemplate);
            resetButtons(d, ButtonSet::row(textsOf(game, dialog_text::StageLostCaptions), 25, 130, 45));
            d.buttons.selected = StageLostRestart;
        }
        navigate(game, d.view, d.buttons);
        if (m.type == MessageType::Paint) {
            paintDialogBackground(game, d.view, d.firstPaint, DialogFade{10, false});
            const Font* font = game.fonts.text.get();
            drawTitle(d.view.client, font, 20, 13, textOf(game, dialog_text::Password));
            drawTitle(d.view.client, font, 136, 7, ":");
            drawTitle(d.view.client, font, 150, 13, game.menu.typedPassword);
            drawButtons(game, d.view.client, d.buttons);
            d.view.show(game.platform);
            return 0;
        }
        if (m.type != MessageType::KeyUp) return 0;
        const int key = static_cast<int>(m.wParam);
        if (releasesLatch(d.buttons, key)) d.buttons.keyLatch = false;
        if (key != vk::Return) return 0;
        d.buttons.keyLatch = false;
        drawButton(game, d.view.client, d.buttons, d.buttons.selected, ButtonHighlighted);
        d.view.show(game.platform);
        if (d.buttons.selected == StageLostQuit)
            quitToMainMenu(game, DialogKind::StageLost, d);
        else
            restartFromDialog(game, DialogKind::StageLost, d);
        return 0;
    };
}

}  // namespace blixes
