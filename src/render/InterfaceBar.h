#pragma once

#include <array>

#include "characters/Character.h"
#include "characters/KeyboardState.h"
#include "data/Picture.h"
#include "platform/Surface.h"

namespace blixes {

// The pictures of the InterfaceBar, loaded at launch.
struct InterfaceBarPictures {
    const Picture& background;  // res/facesBar1.thd
    const Picture& slotFrame;   // res/facesBar2.thd: frame 0 the selected slot, 1 the others
    const Picture& hearts;      // res/life.thd: frame 0 full, 1 the lowest full one, 2 empty
};

// Where each Character's part of the bar lies, in bar pixels.
struct InterfaceBarLayout {
    int portraitX, portraitY;
    int patchX;  // the 80 x 80 patch behind the portrait, at row PatchY
    int slotsX;
    int heartsX;
};
inline constexpr std::array<InterfaceBarLayout, 3> InterfaceBarLayouts{{
    {30, 12, 38, 39, 130},
    {288, 12, 298, 299, 391},
    {560, 15, 556, 557, 649},
}};

// The 100-pixel bar under the view: portraits, energy hearts and item slots of the three Characters. It is drawn
// in its own surface and copied to the window's row 500.
class InterfaceBar {
public:
    static constexpr int Width = 800;
    static constexpr int Height = 100;
    static constexpr int Row = 500;  // where the bar is shown
    static constexpr int PatchY = 18;
    static constexpr int PatchSize = 80;
    static constexpr std::array<int, 4> HeartRows = {12, 35, 58, 81};

    InterfaceBar();

    // What the slots show and which Character counts as current.
    struct SlotView {
        int currentCharacter = 0;
        int stageNumber = 0;
        const KeyboardState* keyboard = nullptr;  // the inventory's hand-over, if any
    };

    // The whole bar: the background, the patches behind the portraits taken from it, and every Character's hearts;
    // then copied to the target's row 500.
    void drawWhole(const InterfaceBarPictures& pictures, const Party& party, Surface& target);
    // Character i's four hearts; copied to the target's row 500 when there is one.
    void drawEnergy(const InterfaceBarPictures& pictures, const Character& c, Surface* target);
    // The portraits (stepping their portrait frames) and, unless portraitsOnly, the item slots; then copied to the
    // window's row 500.
    void drawPortraitsAndSlots(const InterfaceBarPictures& pictures, Party& party, const SlotView& view,
                               bool portraitsOnly, Surface& window);

    const Surface& surface() const { return bar_; }
    void copyTo(Surface& target) const { target.blit(0, Row, Width, Height, bar_, 0, 0); }

    // The top-left corner of item slot j of Character i in the bar.
    static Point slotPosition(int i, int j);

private:
    void drawSlots(const InterfaceBarPictures& pictures, const Character& c, const SlotView& view);

    Surface bar_;
    std::array<Surface, 3> patches_;
};

}  // namespace blixes
