#include "drawing/Blitter.h"
#include "game/dialogs/DialogProcedures.h"
#include "game/dialogs/DialogShortcuts.h"
#include "game/dialogs/DialogTexts.h"
#include "platform/VirtualKeys.h"

namespace blixes {
namespace {

constexpr int SoundTemplate = 152;
enum SoundRow { MusicRow, EffectsRow };

// Six rings a row, filled up to the volume's level.
void drawLevelRows(Game& game, Surface& target) {
    const int levels[2] = {volumeLevel(game.settings.musicVolume), volumeLevel(game.settings.effectsVolume)};
    for (int r = 0; r < 2; ++r)
        for (int j = 0; j < 6; ++j) {
            const int x = 280 + 30 * j, y = 53 + 45 * r;
            drawPictureFrame(target, game.pictures.ring, 0, x, y);
            drawPictureFrame(target, game.pictures.life, j < levels[r] ? 1 : 2, x, y);
        }
}

// Advances the row's volume one step; the volume's on-flag follows it. Playing the sample and applying the
// volumes to the sounds is the sound system's part.
void advanceVolume(Settings& s, int row) {
    if (row == EffectsRow) {
        s.effectsVolume = nextVolumeStep(s.effectsVolume);
        s.effectsOn = s.effectsVolume != 0;
    } else {
        s.musicVolume = nextVolumeStep(s.musicVolume);
        s.musicOn = s.musicVolume != 0;
    }
}

}  // namespace

// F4 or the Options menu: the music and effects volumes, each stepped with Enter.
WindowProcedure soundSettingsDialog(Game& game, DialogStates& states) {
    return [&game, &states](const Message& m) -> std::int64_t {
        DialogState& d = states.sound;
        if (m.type == MessageType::Create) {
            beginDialog(states, d, SoundTemplate);
            game.dialogs.request(DialogKind::Sound) = true;
            resetButtons(d, ButtonSet::column(textsOf(game, dialog_text::SoundCaptions), 25, 40, 45, true));
            d.buttons.selected = 0;
        }
        const bool warming = warmingUp(d);
        if (!warming) navigate(game, d.view, d.buttons);
        if (m.type == MessageType::Paint) {
            paintDialogBackground(game, d.view, d.firstPaint, DialogFade{10, false});
            drawTitle(d.view.client, game.fonts.small.get(), 71, 9, textOf(game, dialog_text::SoundTitle));
            drawButtons(game, d.view.client, d.buttons);
            drawLevelRows(game, d.view.client);
            d.view.show(game.platform);
            endWarmUpWithOpening(d);
            return 0;
        }
        if (m.type != MessageType::KeyUp || warming) return 0;
        const int key = static_cast<int>(m.wParam);
        if (releasesLatch(d.buttons, key)) d.buttons.keyLatch = false;
        if (key == vk::Return) {
            advanceVolume(game.settings, d.buttons.selected);
            game.sound.applyVolumes();
            drawLevelRows(game, d.view.client);
            // The effects row plays Little Blix's voice as a sample of the new level.
            if (d.buttons.selected == 1) game.sound.playVoiceFromStart(LittleBlixIndex, 2);
            d.buttons.keyLatch = false;
            drawButton(game, d.view.client, d.buttons, d.buttons.selected, ButtonHighlighted);
            d.view.show(game.platform);
        } else if (key == vk::Escape || functionKeyShortcut(game, key, true)) {
            d.warmUp = 0;
            closeDialog(game, DialogKind::Sound, d, key);
        }
        return 0;
    };
}

}  // namespace blixes
