#include <array>

#include "game/dialogs/DialogProcedures.h"
#include "game/dialogs/DialogShortcuts.h"
#include "game/dialogs/DialogTexts.h"
#include "platform/VirtualKeys.h"

namespace blixes {
namespace {

constexpr int KeysTemplate = 147;

// The keys a binding can take besides letters and digits, in the order they are looked for.
constexpr std::array<int, 8> NamedKeys = {vk::Space, vk::Left,   vk::Right,   vk::Up,
                                          vk::Down,  vk::Insert, vk::Control, vk::Shift};

// The key held now for a binding: the first named key found; else the last letter held, a digit winning over any
// letter. None when nothing is held.
int heldKeyCandidate(Platform& p) {
    for (int key : NamedKeys)
        if (p.keyDown(key)) return key;
    int candidate = DefineKeysState::NoCandidate;
    for (int key = vk::LetterA; key < vk::LetterA + 26; ++key)
        if (p.keyDown(key)) candidate = key;
    for (int key = vk::Digit0; key < vk::Digit0 + 10; ++key)
        if (p.keyDown(key)) candidate = key;
    return candidate;
}

bool usedByAnotherBinding(const Settings& s, int editIndex, int key) {
    for (int i = 0; i < Settings::KeyCount; ++i)
        if (i != editIndex && s.keyBindings[static_cast<std::size_t>(i)] == key) return true;
    return false;
}

void drawRows(Game& game, DefineKeysState& d, Surface& target) {
    drawButtons(game, target, d.buttons);
    for (int i = 0; i < Settings::KeyCount; ++i) {
        const std::string name =
            i == d.editIndex ? "|" : keyName(game.settings.keyBindings[static_cast<std::size_t>(i)], game.hebrew);
        drawTitle(target, game.fonts.text.get(), 279, 21 + 45 * i, name);
    }
}

// The first paint fades the picture under the dialog straight into it; later ones are composed apart from the
// faded background and put into the dialog whole.
void paint(Game& game, DefineKeysState& d) {
    if (d.firstPaint) {
        fadeDialogPicture(game, d.view, d.firstPaint, DialogFade{10, true});
        d.background = d.view.client;
        drawDialogBorder(game, d.view.client);
        drawRows(game, d, d.view.client);
    } else {
        Surface composed = d.background;
        drawDialogBorder(game, composed);
        drawRows(game, d, composed);
        d.view.client = std::move(composed);
    }
    d.view.show(game.platform);
}

// While a row is edited: the key to bind is taken when it is released, unless another binding has it.
void captureKey(Game& game, DefineKeysState& d) {
    Platform& p = game.platform;
    if (d.candidate == DefineKeysState::NoCandidate) {
        d.candidate = heldKeyCandidate(p);
        return;
    }
    if (p.keyDown(d.candidate)) return;
    if (!usedByAnotherBinding(game.settings, d.editIndex, d.candidate)) {
        game.settings.keyBindings[static_cast<std::size_t>(d.editIndex)] = d.candidate;
        d.editIndex = -1;
    }
    d.candidate = DefineKeysState::NoCandidate;
    paint(game, d);
}

}  // namespace

// F5 or the Options menu: each KeyBindings row takes a new key on Enter.
WindowProcedure defineKeysDialog(Game& game, DialogStates& states) {
    return [&game, &states](const Message& m) -> std::int64_t {
        DefineKeysState& d = states.keys;
        if (m.type == MessageType::Create) {
            beginDialog(states, d, KeysTemplate);
            game.dialogs.request(DialogKind::Keys) = true;
            d.editIndex = -1;
            d.candidate = DefineKeysState::NoCandidate;
            resetButtons(d, ButtonSet::column(textsOf(game, dialog_text::KeyCaptions), 25, 15, 45, true));
            d.buttons.selected = 0;
        }
        if (d.editIndex < 0)
            navigate(game, d.view, d.buttons);
        else if (d.view.visible)
            captureKey(game, d);
        if (m.type == MessageType::Paint) {
            paint(game, d);
            return 0;
        }
        if (m.type != MessageType::KeyUp) return 0;
        const int key = static_cast<int>(m.wParam);
        if (releasesLatch(d.buttons, key)) d.buttons.keyLatch = false;
        if (key == vk::Return && d.editIndex < 0) {
            d.buttons.keyLatch = false;
            d.editIndex = d.buttons.selected;
            paint(game, d);
        } else if (key == vk::Escape || functionKeyShortcut(game, key, true)) {
            d.editIndex = -1;
            d.candidate = DefineKeysState::NoCandidate;
            closeDialog(game, DialogKind::Keys, d, key);
        }
        return 0;
    };
}

}  // namespace blixes
