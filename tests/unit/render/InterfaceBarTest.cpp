// The InterfaceBar: hearts, portraits and item slots.
#include <gtest/gtest.h>

#include "render/InterfaceBar.h"
#include "world/Item.h"

namespace blixes {
namespace {

// A picture of `frames` frames, each one point at (0, 0) whose colour names the frame.
Picture markers(int frames, std::uint32_t base) {
    Picture p;
    for (int f = 0; f < frames; ++f) p.frames.push_back(PictureFrame{{{0, 0, base + static_cast<std::uint32_t>(f)}}});
    return p;
}

// The pictures start at 0x100, 0x200, 0x300 and 0x400, so a colour read back names both the
// picture and its frame. Members are initialised in the order written, so pictures has to stay
// below the three Pictures it is built from. The Characters point at the sheet inside this same
// object, so in a copied fixture they would still point at the sheet of the old one.
struct BarFixture {
    Picture background = markers(1, 0x100);
    Picture slots = markers(2, 0x200);
    Picture hearts = markers(3, 0x300);
    InterfaceBarPictures pictures{background, slots, hearts};
    InterfaceBar bar;
    Party party;
    Surface window{800, 600};
    SpriteSheet sheet;

    BarFixture() {
        // Twelve frames, because portraits are expected to reach frames 10 and 11, read back as
        // 0x40a and 0x40b.
        Picture portraits = markers(12, 0x400);
        sheet.strips.emplace_back(portraits);
        for (Character& c : party.characters) c.sprites = &sheet;
    }
    std::uint32_t barAt(int x, int y) const { return bar.surface().pixelAt(x, y).bgr; }
};

TEST(InterfaceBar, HeartsShowTheEnergyFromTheTopLostFirstAndTheLowestFullOneLast) {
    struct Case {
        int energy;
        std::array<std::uint32_t, 4> frames;  // top to bottom
    };
    // Frame 0 is a full heart, 1 the lowest full one and 2 a lost one. With energy 3 the column
    // reads 0x302, 0x300, 0x300, 0x301 from the top; with energy 0 no heart is full, so frame 1
    // does not appear.
    const Case cases[] = {{0, {2, 2, 2, 2}}, {1, {2, 2, 2, 1}}, {3, {2, 0, 0, 1}}, {4, {0, 0, 0, 1}}};
    for (const Case& k : cases) {
        // A new fixture for each energy starts from a fresh bar, so a heart that was not drawn
        // cannot pass on a mark left by the case before.
        BarFixture f;
        for (int i = 0; i < 3; ++i) {
            f.party[i].energy = k.energy;
            f.bar.drawEnergy(f.pictures, f.party[i], nullptr);
            for (std::size_t h = 0; h < 4; ++h)
                EXPECT_EQ(f.barAt(InterfaceBarLayouts[static_cast<std::size_t>(i)].heartsX,
                                  InterfaceBar::HeartRows[h]),
                          0x300 + k.frames[h])
                    << "energy " << k.energy << ", Character " << i << ", heart " << h;
        }
    }
}

TEST(InterfaceBar, DrawingTheWholeBarCopiesItToRow500OfTheTarget) {
    BarFixture f;
    f.bar.drawWhole(f.pictures, f.party, f.window);
    EXPECT_EQ(f.window.pixelAt(0, 500).bgr, 0x100u);
    // Row 512 of the window is row 12 of the bar. The energy is not set here, so this also relies
    // on the 3 that a new Party starts with.
    EXPECT_EQ(f.window.pixelAt(130, 512).bgr, 0x302u) << "Little Blix's top heart is empty with 3 energy";
    // The row just above keeps the window's initial 0, which shows that the copy starts no higher.
    EXPECT_EQ(f.window.pixelAt(0, 499).bgr, 0u);
}

TEST(InterfaceBar, PortraitsStepTheirFramesAndTheSlotsShowTheSelectionAndTheItems) {
    BarFixture f;
    Item item;
    item.picture = markers(3, 0x500);
    f.party[1].items[0] = &item;
    // The item lies in slot 0 while slot 1 is selected, so the highlight and the contents are
    // checked on different slots.
    f.party[1].selectedSlot = 1;
    f.party[2].dead = true;
    f.bar.drawPortraitsAndSlots(f.pictures, f.party, InterfaceBar::SlotView{0, 1, nullptr}, false, f.window);

    // A portrait frame is a single point, so these coordinates pin the exact place of the
    // portrait: a shift of one pixel would fail.
    EXPECT_EQ(f.barAt(30, 12), 0x400u) << "the current Character's portrait begins at frame 0";
    EXPECT_EQ(f.barAt(288, 12), 0x40au) << "the others rest at frame 10";
    EXPECT_EQ(f.barAt(560, 15), 0x40bu) << "a dead Character shows frame 11";
    const Point slot0 = InterfaceBar::slotPosition(1, 0);
    const Point slot1 = InterfaceBar::slotPosition(1, 1);
    EXPECT_EQ(slot0, (Point{299 + 110, 3}));
    // Slot 3 lies 48 pixels right of and 48 below the place of slot 0, giving 557 + 110 + 48 = 715
    // and 3 + 48 = 51.
    EXPECT_EQ(InterfaceBar::slotPosition(2, 3), (Point{557 + 110 + 48, 51}));
    EXPECT_EQ(f.barAt(slot0.x, slot0.y), 0x201u);
    EXPECT_EQ(f.barAt(slot1.x, slot1.y), 0x200u) << "the selected slot";
    EXPECT_EQ(f.barAt(slot0.x + 4, slot0.y + 4), 0x502u) << "an item shows its last frame";
    EXPECT_EQ(f.barAt(slot1.x + 4, slot1.y + 4), 0u) << "an empty slot is black inside";
    // The call also copies the bar to the window: the item's point is at (409 + 4, 500 + 3 + 4) =
    // (413, 507).
    EXPECT_EQ(f.window.pixelAt(slot0.x + 4, 500 + slot0.y + 4).bgr, 0x502u);
}

TEST(InterfaceBar, TheItemBeingHandedOverBlinksAndItsGiversSlotIsHighlighted) {
    BarFixture f;
    Item item;
    item.picture = markers(2, 0x500);
    f.party[0].items[2] = &item;
    f.party[0].selectedSlot = 2;
    KeyboardState keys;
    keys.movingItem = true;
    keys.giverIndex = 0;
    keys.selectedSlot = 2;
    // The icon starts off, which leaves black at the item's point. The 0x501 read after the second
    // draw therefore cannot be left over from the first.
    keys.movingIconShown = false;
    const Point slot = InterfaceBar::slotPosition(0, 2);
    f.bar.drawPortraitsAndSlots(f.pictures, f.party, InterfaceBar::SlotView{1, 1, &keys}, false, f.window);
    EXPECT_EQ(f.barAt(slot.x, slot.y), 0x200u);
    EXPECT_EQ(f.barAt(slot.x + 4, slot.y + 4), 0u) << "hidden while the icon blinks off";
    keys.movingIconShown = true;
    f.bar.drawPortraitsAndSlots(f.pictures, f.party, InterfaceBar::SlotView{1, 1, &keys}, false, f.window);
    EXPECT_EQ(f.barAt(slot.x + 4, slot.y + 4), 0x501u);
}

// While an item moves, the giver's moving slot is highlighted and every Character's selected slot stays so, the
// giver's own included.
TEST(InterfaceBar, DuringAHandOverTheOtherCharactersKeepTheirSelectedSlotsHighlighted) {
    BarFixture f;
    Item item;
    item.picture = markers(2, 0x500);
    f.party[0].items[2] = &item;
    // The giver's selected slot, 0, differs from the moving slot, 2, so the two reasons for a
    // highlight can be told apart.
    f.party[0].selectedSlot = 0;
    f.party[1].selectedSlot = 1;
    f.party[2].selectedSlot = 3;
    KeyboardState keys;
    keys.movingItem = true;
    keys.giverIndex = 0;
    keys.selectedSlot = 2;
    keys.movingIconShown = true;
    f.bar.drawPortraitsAndSlots(f.pictures, f.party, InterfaceBar::SlotView{0, 1, &keys}, false, f.window);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 4; ++j) {
            const Point slot = InterfaceBar::slotPosition(i, j);
            // Four of the twelve slots come out highlighted: 0 and 2 of Character 0, 1 of
            // Character 1 and 3 of Character 2. The other eight must read 0x201, so one highlight
            // too many fails as well.
            const bool highlighted = j == f.party[i].selectedSlot || (i == 0 && j == 2);
            EXPECT_EQ(f.barAt(slot.x, slot.y), highlighted ? 0x200u : 0x201u) << "Character " << i << ", slot " << j;
        }
}

}  // namespace
}  // namespace blixes
