#include <array>

#include "game/dialogs/DialogProcedures.h"
#include "game/dialogs/DialogShortcuts.h"
#include "game/dialogs/DialogTexts.h"
#include "platform/VirtualKeys.h"

namespace blixes {
namespace {

// The Refresh Rate and the Colour Quality dialogs: a column of narrow buttons, each choosing one value of the
// display mode, which is switched at once; the dialog stays open.
struct DisplayChoice {
    int templateId;
    DialogKind kind;
    std::array<PlacedText, 2> titles;
    void (*choose)(Game& game, int button);
};

const std::array<int, 5> RefreshRates = {60, 72, 75, 85, 100};

void chooseRefreshRate(Game& game, int button) {
    game.display.setRefreshRate(game.platform, game.settings, RefreshRates[static_cast<std::size_t>(button)]);
}

void chooseColourDepth(Game& game, int button) {
    game.display.setColourDepth(game.platform, game.settings, button == 0 ? 32 : 16);
}

const DisplayChoice RefreshChoice{
    150,
    DialogKind::Refresh,
    {{{{"Choose the Screen", "בחר את קצב"}, 21, 9, 44, 9}, {{"Refresh Rate", "רענון המסך"}, 44, 34, 44, 34}}},
    chooseRefreshRate};
const DisplayChoice ColourChoice{
    154,
    DialogKind::Colour,
    {{{{"Choose the Screen", "בחר את"}, 21, 9, 64, 9}, {{"Color Quality", "איכות הצבע"}, 44, 34, 54, 34}}},
    chooseColourDepth};

// The first paint fades the picture under the dialog; a later one draws one darkened copy of the dialog.
void paint(Game& game, DialogState& d, const DisplayChoice& choice) {
    const bool first = d.firstPaint;
    paintDialogBackground(game, d.view, d.firstPaint, first ? DialogFade{10, true} : DialogFade{0, false});
    for (const PlacedText& t : choice.titles) {
        const bool he = game.hebrew;
        drawTitle(d.view.client, game.fonts.small.get(), he ? t.hebrewX : t.englishX, he ? t.hebrewY : t.englishY,
                  textOf(game, t.text));
    }
    drawButtons(game, d.view.client, d.buttons);
    d.view.show(game.platform);
}

// A new display mode repaints the screen: the main window under the dialog first, then the dialog.
void repaintAfterModeSwitch(Game& game, DialogState& d, const DisplayChoice& choice) {
    game.platform.sendMessage(Message{MessageType::Paint, 0, 0});
    game.platform.validate();
    paint(game, d, choice);
}

WindowProcedure displayChoiceDialog(Game& game, DialogStates& states, DialogState& d, const DisplayChoice& choice,
                                    std::vector<std::string> captions) {
    return [&game, &states, &d, &choice, captions](const Message& m) -> std::int64_t {
        if (m.type == MessageType::Create) {
            beginDialog(states, d, choice.templateId);
            game.dialogs.request(choice.kind) = true;
            resetButtons(d, ButtonSet::column(captions, 35, 60, 45, false));
            d.buttons.selected = 0;
        }
        navigate(game, d.view, d.buttons);
        if (m.type == MessageType::Paint) {
            paint(game, d, choice);
            return 0;
        }
        if (m.type != MessageType::KeyUp) return 0;
        const int key = static_cast<int>(m.wParam);
        if (releasesLatch(d.buttons, key)) d.buttons.keyLatch = false;
        if (key == vk::Return) {
            if (game.shell.gamePaused) {
                game.shell.gamePaused = false;
                return 0;
            }
            d.buttons.keyLatch = false;
            drawButton(game, d.view.client, d.buttons, d.buttons.selected, ButtonHighlighted);
            d.view.show(game.platform);
            choice.choose(game, d.buttons.selected);
            repaintAfterModeSwitch(game, d, choice);
        } else if (key == vk::Escape || functionKeyShortcut(game, key, true)) {
            closeDialog(game, choice.kind, d, key);
        }
        return 0;
    };
}

}  // namespace

// F6 or the Options menu.
WindowProcedure refreshRateDialog(Game& game, DialogStates& states) {
    return displayChoiceDialog(game, states, states.refresh, RefreshChoice,
                               textsOf(game, dialog_text::RefreshCaptions));
}

// F7 or the Options menu.
WindowProcedure colourQualityDialog(Game& game, DialogStates& states) {
    return displayChoiceDialog(game, states, states.colour, ColourChoice, textsOf(game, dialog_text::ColourCaptions));
}

}  // namespace blixes
