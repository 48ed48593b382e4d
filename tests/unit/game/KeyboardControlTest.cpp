// The keys during play, polled once per tick for the current Character, and the inventory.
#include <gtest/gtest.h>

#include "game/KeyboardControl.h"
#include "platform/VirtualKeys.h"
#include "platform/headless/HeadlessPlatform.h"
#include "../../support/PlaceCharacter.h"
#include "../../support/PlainStage.h"
#include "world/Item.h"

namespace blixes {
namespace {

// The enum is unscoped so that its values convert to int, both in the settings' bindings and in
// press() and release(). The tests go through these names for play keys, and through the vk
// constants for fixed keys such as Escape and Tab.
enum Binding { Left = 37, Right = 39, Up = 38, Down = 40, Action1 = 17, Action2 = 32, ChangeR = 87, ChangeL = 81 };

// A game in play on the headless backend, with no window and no stage files. A pressed key stays
// down across ticks until release() is called, so two ticks after one press() stand for a held
// key. The platform is declared before the game because the game is constructed from it.
// Characters get plain pointers to Items, while the `items` vector owns them.
struct KeyFixture {
    HeadlessPlatform platform{HeadlessOptions{}};
    Game game{platform};
    std::vector<std::unique_ptr<Item>> items;

    // The stage number is a parameter because some keys act differently by Stage. The bindings are
    // listed in the order left, right, up, down, the two actions, then the two changes of
    // Character.
    explicit KeyFixture(int stageNumber = 1) {
        game.settings.keyBindings = {Left, Right, Up, Down, Action1, Action2, ChangeR, ChangeL};
        game.stage = test::plainStage(stageNumber, 2000, 1000);
        game.stageNumber = stageNumber;
        game.shell.splashShowing = false;
        game.tick.stageStartTicks = 100;
        game.camera = CameraView{100, 100};
        // The three stand on row 30 at columns 40, 46 and 52, which the expected positions below
        // build on. The camera is set first because the placing takes it.
        for (int i = 0; i < 3; ++i) test::placeCharacter(game.party[i], 40 + 6 * i, 30, game.camera);
    }
    Character& current() { return game.party[game.party.currentCharacter]; }
    void press(int key) { platform.setKeyState(key, true); }
    void release(int key) { platform.setKeyState(key, false); }
    void tick() { keyboardStep(game); }
    // The pointer returned stays good while the fixture lives, even as the vector grows, because
    // each Item is a separate allocation. The picture is given a single default frame so that its
    // list of frames is not empty.
    Item* item(int index) {
        items.push_back(std::make_unique<Item>());
        items.back()->index = index;
        items.back()->picture.frames.resize(1);
        return items.back().get();
    }
};

// With both walk keys down the left one wins, taking her from column 40 to 39.
TEST(KeyboardStep, BothWalkKeysWalkLeftAndAWalkKeyKeepsTheClimbWaiting) {
    KeyFixture f;
    f.press(Left);
    f.press(Right);
    f.tick();
    EXPECT_EQ(f.current().cellX, 39);
    EXPECT_FALSE(f.current().facingRight);
    f.release(Left);
    // Right is still held from the first half, so this tick sees a walk key and a climb key
    // together: she goes back from column 39 to 40 and her row stays.
    f.press(Up);
    const int row = f.current().cellY;
    f.tick();
    EXPECT_EQ(f.current().cellX, 40) << "the walk key acts";
    EXPECT_EQ(f.current().cellY, row) << "the climb waits";
}

// Two ticks with the key down show that neither the press nor the holding raises the request; the
// first tick that finds it up again does.
TEST(KeyboardStep, EscapeAsksToQuitOnlyWhenReleased) {
    KeyFixture f;
    f.press(vk::Escape);
    f.tick();
    f.tick();
    EXPECT_FALSE(f.game.dialogs.request(DialogKind::Quit));
    f.release(vk::Escape);
    f.tick();
    EXPECT_TRUE(f.game.dialogs.request(DialogKind::Quit));
}

// Two separate flags each swallow one Escape, and the press and release that they swallow also
// clear them, so that the next Escape counts again. Each flag gets its own fixture so that neither
// can hide a failure of the other.
TEST(KeyboardStep, AnEscapeThatDismissedANoteOrClosedHelpOpensNothing) {
    KeyFixture f;
    f.game.tick.noteDismissed = true;
    f.press(vk::Escape);
    f.tick();
    f.release(vk::Escape);
    f.tick();
    EXPECT_FALSE(f.game.dialogs.request(DialogKind::Quit));
    EXPECT_FALSE(f.game.tick.noteDismissed);

    KeyFixture g;
    g.game.keyboard.escapeSwallow = true;
    g.press(vk::Escape);
    g.tick();
    g.release(vk::Escape);
    g.tick();
    EXPECT_FALSE(g.game.dialogs.request(DialogKind::Quit));
    EXPECT_FALSE(g.game.keyboard.escapeSwallow);
}

TEST(KeyboardStep, FunctionKeysRaiseTheirRequestsOncePerPress) {
    const std::pair<int, DialogKind> keys[] = {{vk::F1 + 1, DialogKind::Help},   {vk::F1 + 2, DialogKind::Options},
                                               {vk::F1 + 3, DialogKind::Sound},  {vk::F1 + 4, DialogKind::Keys},
                                               {vk::F1 + 5, DialogKind::Refresh}, {vk::F1 + 6, DialogKind::Colour}};
    for (const auto& [key, kind] : keys) {
        KeyFixture f;
        f.press(key);
        f.tick();
        EXPECT_TRUE(f.game.dialogs.request(kind)) << key;
        // The request is cleared by hand, as if it had been served, so that a second one raised by
        // the held key would show.
        f.game.dialogs.request(kind) = false;
        f.tick();
        EXPECT_FALSE(f.game.dialogs.request(kind)) << "held, it does not ask again";
    }
    KeyFixture f;
    const bool shown = f.game.tick.keyHintBarVisible;
    f.press(vk::F1);
    f.tick();
    // A toggle on every tick would bring the bar back to where it began after two ticks, so a
    // changed value proves that it was switched once.
    f.tick();
    EXPECT_NE(f.game.tick.keyHintBarVisible, shown);
}

// Opening takes the cursor from the Character's own selected slot, here 2, and closing leaves that
// slot selected.
TEST(KeyboardStep, TabOpensTheInventoryOnReleaseAndAgainClosesIt) {
    KeyFixture f;
    f.current().selectedSlot = 2;
    f.press(vk::Tab);
    f.tick();
    EXPECT_FALSE(f.game.keyboard.inventoryMode);
    f.release(vk::Tab);
    f.tick();
    EXPECT_TRUE(f.game.keyboard.inventoryMode);
    EXPECT_EQ(f.game.keyboard.selectedSlot, 2);
    f.press(vk::Tab);
    // While the inventory is open its own step reads the keys, so the second Tab goes through
    // inventoryStep instead of the fixture's tick.
    inventoryStep(f.game);
    EXPECT_TRUE(f.game.keyboard.inventoryMode);
    f.release(vk::Tab);
    inventoryStep(f.game);
    EXPECT_FALSE(f.game.keyboard.inventoryMode);
    EXPECT_EQ(f.current().selectedSlot, 2);
}

// The first pass sets only `dead` and the second only `arriving`, so each flag must block the keys
// by itself, the function keys included.
TEST(KeyboardStep, NothingActsForADeadOrArrivingCharacter) {
    for (bool dead : {true, false}) {
        KeyFixture f;
        f.current().dead = dead;
        f.current().arriving = !dead;
        f.press(Left);
        f.press(vk::F1 + 2);
        f.tick();
        EXPECT_EQ(f.current().cellX, 40);
        EXPECT_FALSE(f.game.dialogs.request(DialogKind::Options));
    }
}

// The four slots form two rows of two: right goes from 0 to 1, down adds 2 to reach 3, and left
// goes back to 2.
TEST(Inventory, TheCursorMovesAndUpDownWaitWhileAnItemIsMoved) {
    KeyFixture f;
    f.game.keyboard.inventoryMode = true;
    // One step with the key down and one with it up make a whole keystroke, whether the key acts
    // on its press or on its release.
    const auto tap = [&f](int key) {
        f.press(key);
        inventoryStep(f.game);
        f.release(key);
        inventoryStep(f.game);
    };
    tap(vk::Right);
    EXPECT_EQ(f.game.keyboard.selectedSlot, 1);
    tap(vk::Down);
    EXPECT_EQ(f.game.keyboard.selectedSlot, 3);
    tap(vk::Left);
    EXPECT_EQ(f.game.keyboard.selectedSlot, 2);
    // The Item must lie in the slot under the cursor, now 2, for Space to start moving it. Up
    // would otherwise lead from there to slot 0.
    f.current().items[2] = f.item(5);
    tap(vk::Space);
    EXPECT_TRUE(f.game.keyboard.movingItem);
    EXPECT_EQ(f.game.keyboard.giverIndex, 0);
    tap(vk::Up);
    EXPECT_EQ(f.game.keyboard.selectedSlot, 2) << "up and down wait while an item is moved";
}

// The giver stands at column 40, so columns 50 and 55 are 10 and 15 away and within reach, while
// 61 and 19 are both 21 away and out of it. Forward tries Character 1 and then 2; backward starts
// with 2.
TEST(HandOver, TheItemGoesToTheNextCharacterWithinReachAndItsFreeSlot) {
    struct Case {
        const char* what;
        int mrBlixX, zurevaX;
        bool forward;
        int receiver;  // -1: nobody
    };
    const Case cases[] = {{"forward to Mr Blix", 50, 55, true, 1},
                          {"Mr Blix too far, on to Zureva", 61, 55, true, 2},
                          {"backward to Zureva first", 50, 55, false, 2},
                          {"both out of reach", 61, 19, true, -1}};
    for (const Case& k : cases) {
        KeyFixture f;
        f.game.party[1].cellX = k.mrBlixX;
        f.game.party[2].cellX = k.zurevaX;
        Character& giver = f.game.party[0];
        giver.cellX = 40;
        Item* given = f.item(3);
        Item* kept = f.item(4);
        giver.items = {kept, given, nullptr, nullptr};
        giver.selectedSlot = 1;
        // Mr Blix's first slot is taken, so an Item handed to him must land in slot 1; Zureva's
        // slots are empty and hers lands in slot 0.
        f.game.party[1].items = {f.item(9), nullptr, nullptr, nullptr};
        // These two fields are what Space in the inventory sets; handOver is called directly, so
        // the test fills them in.
        f.game.keyboard.movingItem = true;
        f.game.keyboard.giverIndex = 0;
        handOver(f.game, k.forward);
        if (k.receiver < 0) {
            EXPECT_EQ(giver.items[1], given) << k.what;
            continue;
        }
        const Character& r = f.game.party[k.receiver];
        const int slot = k.receiver == 1 ? 1 : 0;
        EXPECT_EQ(r.items[static_cast<std::size_t>(slot)], given) << k.what;
        EXPECT_EQ(r.selectedSlot, slot) << k.what;
        EXPECT_EQ(f.game.keyboard.selectedSlot, slot) << k.what;
        // The receiver becomes the new giver and the cursor follows to the slot filled, so the
        // Item can be passed on from there.
        EXPECT_EQ(f.game.keyboard.giverIndex, k.receiver) << k.what;
        EXPECT_EQ(giver.items[0], kept) << k.what;
        EXPECT_EQ(giver.items[1], nullptr) << k.what;
        EXPECT_EQ(giver.selectedSlot, 0) << k.what;
        EXPECT_TRUE(f.game.hudRedrawRequested) << k.what;
    }
}

// usePropTest arms the first unarmed Prop that the current Character overlaps and returns its
// index, or -1 for none. In Stage 5 an overlapped Prop 2 ends the search with -1, so Prop 3 is not
// reached.
TEST(UsePropTest, TheFirstOverlappedPropIsArmedExceptStage5sProp2) {
    for (int stage : {1, 5}) {
        KeyFixture f(stage);
        TileGrid& g = f.game.stage->grid;
        // The first two Props lie away from her and only take up indices 0 and 1, so that the
        // overlapped ones become 2 and 3.
        f.game.stage->props.emplace_back(g, 0, 0, 1, 1);
        f.game.stage->props.emplace_back(g, 100, 0, 1, 1);
        f.game.stage->props.emplace_back(g, 41, 31, 2, 2);  // under Little Blix
        f.game.stage->props.emplace_back(g, 40, 30, 2, 2);  // under her too
        const int used = usePropTest(f.game);
        if (stage == 5) {
            EXPECT_EQ(used, -1) << "Prop 2 hides the usable Prop after it";
            EXPECT_FALSE(f.game.stage->props[3].armed);
        } else {
            EXPECT_EQ(used, 2);
            EXPECT_TRUE(f.game.stage->props[2].armed);
            EXPECT_EQ(f.game.stage->props[2].triggerValue, 1);
            EXPECT_EQ(usePropTest(f.game), 3) << "an armed Prop is skipped";
        }
    }
}

// Action Key 2 on a Stage 12 socket: the right item goes in; with a wrong one the socket takes nothing and Mr Blix's
// second action, guarding, runs instead.
TEST(UsePropTest, AStage12SocketOfferedTheWrongItemLetsTheSecondActionRun) {
    for (const int offered : {0, 1}) {
        SCOPED_TRACE(offered);
        KeyFixture f(12);
        f.game.stage->props.emplace_back(f.game.stage->grid, 47, 31, 2, 2);  // socket 0, under Mr Blix
        // The Prop under test is looked up for the current Character, and guarding is Mr Blix's
        // action, so he must be the current one before the tick.
        f.game.party.currentCharacter = MrBlixIndex;
        Item* item = f.item(offered);
        f.current().items[0] = item;
        f.current().selectedSlot = 0;
        f.press(Action2);
        f.tick();
        const bool taken = offered == 0;
        EXPECT_EQ(f.current().items[0], taken ? nullptr : item);
        EXPECT_EQ(f.current().guarding, !taken);
        EXPECT_EQ(f.game.stage->props[0].armed, taken);
    }
}

// In Stages 10, 11, 12, 13 and 20 a climb key held on the Stage's driven lift (Mover 0, or 1 in Stage 13) sets it
// going that way instead of climbing; elsewhere, and on other Movers, the Character climbs.
TEST(KeyboardStep, TheClimbKeysDriveTheStagesLift) {
    struct Case {
        int stage;
        int mover;
        int key;
        bool drives;
    };
    const Case cases[] = {
        {10, 0, Up, true}, {11, 0, Down, true}, {12, 0, Up, true}, {13, 1, Down, true},
        {20, 0, Up, true}, {12, 1, Up, false},  {1, 0, Up, false}, {13, 2, Down, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Stage " << c.stage << " Mover " << c.mover << " key " << c.key);
        KeyFixture f(c.stage);
        Stage& s = *f.game.stage;
        Character& blix = f.current();
        // The first row below her feet, so that she stands exactly on the lift's top.
        const int liftRow = blix.cellY + blix.cellH;
        // Resting Movers placed higher up take the lower indices, so that the lift gets index
        // c.mover. It is added last, as a later addition could move the vector's storage and leave
        // the `lift` reference dangling.
        for (int m = 0; m < c.mover; ++m)
            s.movers.emplace_back(s.grid, 0, 5 + 3 * m, 3, 1, MoverState::Resting, 0, 0, m);
        Mover& lift =
            s.movers.emplace_back(s.grid, blix.cellX - 2, liftRow, 20, 2, MoverState::Resting, 20, 60, c.mover);
        // Riding is recorded on both sides, in the Mover's riders and in the Character's own
        // fields, and the two must agree.
        lift.riders[LittleBlixIndex] = true;
        blix.onMover = true;
        blix.moverIndex = c.mover;
        f.press(c.key);
        f.tick();
        f.tick();
        if (c.drives) {
            EXPECT_EQ(lift.state, MoverState::Lift);
            EXPECT_EQ(lift.travelDirection, c.key == Up ? -1 : 1);
            // Up gives direction -1, so after two ticks the lift is at liftRow - 1, and her feet
            // must have moved with it.
            EXPECT_EQ(lift.y, liftRow + lift.travelDirection) << "one row in two steps";
            EXPECT_EQ(blix.cellY + blix.cellH, lift.y) << "she rides it";
        } else {
            EXPECT_EQ(lift.state, MoverState::Resting);
            EXPECT_EQ(lift.y, liftRow);
        }
    }
}

// The frame goes from 7 to 0 for a Character who is well, but a hurt one keeps frame 7.
TEST(KeyReleased, AfterTheAppearanceTheCurrentCharacterStandsInFrameZero) {
    KeyFixture f;
    f.current().frame = 7;
    keyReleased(f.game);
    EXPECT_EQ(f.current().frame, 0);
    f.current().frame = 7;
    f.current().hurt = true;
    keyReleased(f.game);
    EXPECT_EQ(f.current().frame, 7);
}

}  // namespace
}  // namespace blixes
