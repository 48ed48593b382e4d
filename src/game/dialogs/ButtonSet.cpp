/*
 * Lays out a dialog's buttons, draws them and moves the selection by keyboard. navigate polls the
 * keys, redraws just the buttons a key affects and shows the view if it drew. It sets `keyLatch`
 * so that a held key acts once; nothing here clears the latch, and releasesLatch tells which keys'
 * release may.
 */
#include "game/dialogs/ButtonSet.h"

#include "drawing/Blitter.h"
#include "platform/VirtualKeys.h"

namespace blixes {

ButtonSet ButtonSet::row(std::vector<std::string> captions, int firstX, int step, int y) {
    ButtonSet set;
    // The count is read here, before the captions are moved away. With firstX 100, step 90 and
    // three captions, the buttons stand at 100, 190 and 280.
    for (std::size_t i = 0; i < captions.size(); ++i)
        set.x.push_back(firstX + step * static_cast<int>(i));
    set.captions = std::move(captions);
    set.y = y;
    return set;
}

ButtonSet ButtonSet::column(std::vector<std::string> captions, int x, int firstY, int spacing, bool wide) {
    ButtonSet set;
    set.x.assign(captions.size(), x);
    set.captions = std::move(captions);
    set.y = firstY;
    set.vertical = true;
    set.spacing = spacing;
    set.wide = wide;
    return set;
}

void drawButton(const Game& game, Surface& target, const ButtonSet& set, int index, int frame) {
    if (index < 0 || index >= set.count()) return;
    const int x = set.x[static_cast<std::size_t>(index)];
    const int y = set.buttonY(index);
    const auto i = static_cast<std::size_t>(index);
    // The set's own pictures may be fewer than its captions; a button with none, or with a null
    // one, takes the shared picture.
    const Picture* own = i < set.pictures.size() ? set.pictures[i] : nullptr;
    const Picture& shared = set.wide ? game.pictures.dialogWideButton : game.pictures.dialogNarrowButton;
    const Picture& picture = own ? *own : shared;
    drawPictureFrame(target, picture, frame, x, y);
    const std::string& caption = set.captions[i];
    const Font* font = game.fonts.text.get();
    // The picture is already drawn by now, so a button without a caption or a font still shows its
    // box.
    if (caption.empty() || !font) return;
    // Centred across the box, from its top.
    const int left = x + 1, top = y + 6;
    const int right = x + (set.wide ? ButtonSet::WideCaptionWidth : ButtonSet::NarrowCaptionWidth);
    // With 100 pixels between left and right and a caption 40 wide, the text begins 30 pixels in.
    // A caption wider than the box begins left of it.
    const int textX = left + (right - left - font->extent(caption).x) / 2;
    // Drawn first and one pixel lower and further right, so that it shows as a shadow under the
    // caption.
    font->draw(target, textX, top, caption, Colour{});
    font->draw(target, textX - 1, top - 1, caption, CaptionColour);
}

void drawButtons(const Game& game, Surface& target, const ButtonSet& set) {
    for (int i = 0; i < set.count(); ++i)
        drawButton(game, target, set, i, i == set.selected ? ButtonHighlighted : ButtonNormal);
}

bool navigate(Game& game, DialogView& view, ButtonSet& set) {
    if (set.count() == 0) return false;
    Platform& p = game.platform;
    const int previousKey = set.vertical ? vk::Up : vk::Left;
    const int nextKey = set.vertical ? vk::Down : vk::Right;
    bool drew = false;
    // Each branch sets the latch the next ones test, so one call acts on one key at most: Return
    // first, then the previous key, then the next.
    if (p.keyDown(vk::Return) && !set.keyLatch) {
        set.keyLatch = true;
        drawButton(game, view.client, set, set.selected, ButtonPressed);
        drew = true;
    }
    if (p.keyDown(previousKey) && !set.keyLatch) {
        set.keyLatch = true;
        drawButton(game, view.client, set, set.selected, ButtonNormal);
        // The selection wraps at both ends: of three buttons, going back from 0 gives 2, and going
        // on from 2 gives 3 % 3 = 0.
        set.selected = set.selected == 0 ? set.count() - 1 : set.selected - 1;
        drawButton(game, view.client, set, set.selected, ButtonHighlighted);
        drew = true;
    }
    if (p.keyDown(nextKey) && !set.keyLatch) {
        set.keyLatch = true;
        drawButton(game, view.client, set, set.selected, ButtonNormal);
        set.selected = (set.selected + 1) % set.count();
        drawButton(game, view.client, set, set.selected, ButtonHighlighted);
        drew = true;
    }
    if (drew) view.show(p);
    return drew;
}

bool releasesLatch(const ButtonSet& set, int virtualKey) {
    // Left and Right count for a column too, although navigate moves it by Up and Down. Return
    // gives false for both layouts.
    if (virtualKey == vk::Left || virtualKey == vk::Right) return true;
    return set.vertical && (virtualKey == vk::Up || virtualKey == vk::Down);
}

}  // namespace blixes
