/*
 * Draws the bar into bar_ and copies it to the window from there. drawWhole has to run first: it
 * paints the background and saves the clean patch behind each portrait, which
 * drawPortraitsAndSlots puts back before each new portrait. It leaves portraits and slots out
 * itself, so a drawPortraitsAndSlots call has to follow before they are seen. drawEnergy can
 * redraw one Character's hearts alone.
 */
#include "render/InterfaceBar.h"

#include "characters/AnimationRow.h"
#include "drawing/Blitter.h"
#include "world/Item.h"

namespace blixes {
namespace {

constexpr int FullHeart = 0;
constexpr int LowestHeart = 1;
constexpr int EmptyHeart = 2;
constexpr int SelectedSlotFrame = 0;
constexpr int OtherSlotFrame = 1;

const InterfaceBarLayout& layoutOf(int i) { return InterfaceBarLayouts[static_cast<std::size_t>(i)]; }

}  // namespace

InterfaceBar::InterfaceBar() : bar_(Width, Height) {
    for (Surface& patch : patches_) patch = Surface(PatchSize, PatchSize);
}

Point InterfaceBar::slotPosition(int i, int j) {
    // Two columns 48 apart and two rows: Character 0's slot 3 is at x 39 + 110 + 48 = 197, y 51.
    return Point{layoutOf(i).slotsX + 110 + 48 * (j % 2), j < 2 ? 3 : 51};
}

void InterfaceBar::drawWhole(const InterfaceBarPictures& pictures, const Party& party, Surface& target) {
    drawPictureFrame(bar_, pictures.background, 0, 0, 0);
    // Taken straight after the background, so that no portrait ends up in a patch.
    for (int i = 0; i < 3; ++i)
        patches_[static_cast<std::size_t>(i)].blit(0, 0, PatchSize, PatchSize, bar_, layoutOf(i).patchX, PatchY);
    for (int i = 0; i < 3; ++i) drawEnergy(pictures, party[i], nullptr);
    copyTo(target);
}

void InterfaceBar::drawEnergy(const InterfaceBarPictures& pictures, const Character& c, Surface* target) {
    const int energy = c.energy < 0 ? 0 : (c.energy > 4 ? 4 : c.energy);
    const int x = layoutOf(c.index).heartsX;
    // From the top: the lost hearts, then the full ones, the lowest of them drawn as the last heart.
    for (int h = 0; h < 4; ++h) {
        int frame = EmptyHeart;
        // With energy 3, h 0 is empty, 1 and 2 are full and 3 is the lowest heart; with energy 0
        // all four are empty.
        if (h >= 4 - energy) frame = h == 3 ? LowestHeart : FullHeart;
        drawPictureFrame(bar_, pictures.hearts, frame, x, HeartRows[static_cast<std::size_t>(h)]);
    }
    if (target) copyTo(*target);
}

void InterfaceBar::drawPortraitsAndSlots(const InterfaceBarPictures& pictures, Party& party, const SlotView& view,
                                         bool portraitsOnly, Surface& window) {
    for (int i = 0; i < 3; ++i) {
        const InterfaceBarLayout& at = layoutOf(i);
        bar_.blit(at.patchX, PatchY, PatchSize, PatchSize, patches_[static_cast<std::size_t>(i)], 0, 0);
        Character& c = party[i];
        const int frame = portraitFrame(c, i == view.currentCharacter);
        if (c.sprites && c.sprites->animationCount() > AnimationRows::Portrait) {
            const SpriteStrip& strip = c.sprites->strips[AnimationRows::Portrait];
            if (frame < strip.frameCount()) strip.draw(bar_, frame, at.portraitX, at.portraitY);
        }
        if (!portraitsOnly) drawSlots(pictures, c, view);
    }
    copyTo(window);
}

void InterfaceBar::drawSlots(const InterfaceBarPictures& pictures, const Character& c, const SlotView& view) {
    const KeyboardState* k = view.keyboard;
    // Without a keyboard state nothing counts as being handed over, and the tests below read k
    // only once handing is true.
    const bool handing = k && k->movingItem;
    for (int j = 0; j < 4; ++j) {
        const Point at = slotPosition(c.index, j);
        // Every Character's selected slot is highlighted, and while an item moves the giver's moving slot too.
        const bool selected = j == c.selectedSlot || (handing && c.index == k->giverIndex && j == k->selectedSlot);
        drawPictureFrame(bar_, pictures.slotFrame, selected ? SelectedSlotFrame : OtherSlotFrame, at.x, at.y);
        // Blacking out the 40 x 40 inside removes the old icon, so an empty slot, or a blinking
        // one in its off phase, stays black.
        bar_.fillRect(Rect{at.x + 3, at.y + 3, at.x + 43, at.y + 43}, Colour{0});
        const Item* item = c.items[static_cast<std::size_t>(j)];
        if (!item) continue;
        // The item being handed over blinks.
        const bool handedItem = handing && c.index == k->giverIndex && j == c.selectedSlot;
        if (handedItem && !k->movingIconShown) continue;
        item->drawIcon(bar_, at.x + 4, at.y + 4, view.stageNumber);
    }
}

}  // namespace blixes
