#include <gtest/gtest.h>

#include <algorithm>

#include "ScriptWorld.h"
#include "scripts/Stage3Crank.h"

namespace blixes {
namespace {

using scripttest::ScriptWorld;

// Zureva's crank of lift Mover 5 (rows 20 to 40), standing on it at row 30.
struct CrankWorld : ScriptWorld {
    // The five inactive Movers take indices 0 to 4, so that the lift added after them becomes
    // Mover 5. Zureva's row is worked out from the lift's row and her own height, which puts her
    // lowest cell directly above row 30.
    CrankWorld() : ScriptWorld(3) {
        addProps(5);
        addInactiveMovers(5);
        addMover(20, 30, 3, 1, MoverState::Resting, 20, 40);
        Character& zureva = party[ZurevaIndex];
        zureva.cellX = 20;
        zureva.cellY = 30 - zureva.cellH - 1;
    }
    Mover& lift() { return mover(5); }
};

// Follows one crank from the press to its release. Nothing but the change of current character
// ends the run here, so the lift has to stop between its limits and become solid again where it
// is.
TEST(ScriptStage3, TheCrankRaisesTheLiftWithZurevaOnItUntilAnotherCharacterIsCurrent) {
    CrankWorld w;
    Character& zureva = w.holdOut(ZurevaIndex, w.addItem(1));
    const int zurevaRow = zureva.cellY;
    EXPECT_TRUE(w.press(3));
    EXPECT_TRUE(zureva.working);
    EXPECT_EQ(zureva.frame, -1);
    EXPECT_EQ(w.lift().state, MoverState::Lift);
    EXPECT_EQ(w.lift().travelDirection, -1);
    EXPECT_EQ(w.stage.grid.cell(30, 20), CellCode::Empty);
    EXPECT_NE(zureva.items[0], nullptr) << "the handle stays with Zureva";

    // Five moves in ten calls take the lift from row 30 to 25. The Prop's frame goes from 0 to 5
    // in the same time, and Zureva's from -1 to 4, which keeps hers one behind.
    w.ticks(10);  // calls 2 .. 11: one Mover step each, a row every second step
    EXPECT_EQ(w.lift().y, 25);
    EXPECT_EQ(zureva.cellY, zurevaRow - 5);
    EXPECT_EQ(zureva.frame, 4);
    EXPECT_EQ(w.prop(3).frame, 5);

    // The stop is noticed by the next trigger step, not by the assignment itself, so one tick has
    // to follow before anything can be checked.
    w.party.currentCharacter = LittleBlixIndex;
    w.tick();
    EXPECT_FALSE(w.prop(3).armed);
    EXPECT_EQ(w.prop(3).triggerValue, -1);
    EXPECT_FALSE(zureva.working);
    EXPECT_EQ(zureva.frame, 0);
    EXPECT_EQ(w.lift().state, MoverState::Resting);
    EXPECT_EQ(w.lift().frame, 0);
    EXPECT_EQ(w.stage.grid.cell(25, 20), CellCode::MoverTop) << "the lift rests where it stopped";
    EXPECT_FALSE(propTriggerStep(w.context, 4)) << "the other crank is released too";
}

TEST(ScriptStage3, TheCrankFramesRunOneToTwelve) {
    CrankWorld w;
    // The run needs 13 rows at a row every second call, so the lift starts at 39 with its limit
    // moved to 60. With the fixture's limit of 40 it would have a single row left to go down.
    w.lift().y = 39;
    w.lift().high = 60;
    w.holdOut(ZurevaIndex, w.addItem(0));  // item 0 turns it down
    w.press(4);
    EXPECT_EQ(w.lift().travelDirection, 1);
    std::vector<int> frames;
    // Odd calls 3 to 27 give 13 samples, one more than the cycle is long, so the last one shows
    // that 12 is followed by 1 and not by 0.
    for (int call = 2; call <= 27; ++call) {
        w.tick();
        if (call % 2 == 1) frames.push_back(w.prop(4).frame);
    }
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1}));
}

// Tells two refusals apart. A wrong character or a wrong item releases the Prop, while a throw in
// progress leaves it armed so that a later tick can try again. In neither case does Zureva start
// working or the lift leave its rest.
TEST(ScriptStage3, TheCrankWantsZurevaWithAHandle) {
    struct Case {
        int current;
        int item;
        bool throwing;
        bool released;
    };
    for (const Case c : {Case{LittleBlixIndex, 1, false, true}, Case{ZurevaIndex, 2, false, true},
                         Case{ZurevaIndex, 1, true, false}}) {
        SCOPED_TRACE(testing::Message() << c.current << " " << c.item << " " << c.throwing);
        CrankWorld w;
        w.holdOut(c.current, w.addItem(c.item));
        w.party[ZurevaIndex].throwing = c.throwing;
        EXPECT_FALSE(w.press(3));
        EXPECT_EQ(w.prop(3).armed, !c.released);
        EXPECT_FALSE(w.party[ZurevaIndex].working);
        EXPECT_EQ(w.lift().state, MoverState::Resting);
    }
}

// The lift is put in its moving state by hand while no crank has been pressed. The stop must
// therefore not take the lift's state as a sign of a running crank, or it would reset Zureva's
// idle count and frame for nothing.
TEST(ScriptStage3, StoppingWithoutARunningCrankChangesNothing) {
    CrankWorld w;
    Character& zureva = w.party[ZurevaIndex];
    zureva.idleTicks = 30;
    zureva.frame = 3;
    w.lift().state = MoverState::Lift;
    stopStage3Crank(w.context);
    EXPECT_EQ(zureva.idleTicks, 30);
    EXPECT_EQ(zureva.frame, 3);
    EXPECT_EQ(w.lift().state, MoverState::Lift);
}

// The collection point, Prop 5 at cells (15, 1) to (16, 2); the StagePicture under it, 30 x 30 pixels, kept blue.
struct CollectionWorld : ScriptWorld {
    static constexpr Colour Blue{0x0000ff};
    // Six Props make the collection point index 5, and eleven Machines reach index 10, which
    // starts hidden because it is the one revealed at the end.
    CollectionWorld() : ScriptWorld(3) {
        addProps(6);
        addMachines(11);
        machine(10).hidden = true;
        stage.collectionPicture.emplace(30, 30, Blue);
    }
    // Little Blix brings item i: its press and the calls up to the point's release.
    void bring(int i) {
        // An ASSERT that fails in here leaves this helper but not the test that called it. The
        // press leaves the trigger value at 3, so seven ticks handle the values 3 to 9 with the
        // item still held, and the eighth handles 10, where the item is taken and the Prop
        // released.
        holdOut(LittleBlixIndex, addItem(i));
        ASSERT_TRUE(press(5));
        ASSERT_EQ(prop(5).triggerValue, 3) << "the first call counts two";
        ticks(7);  // 3 .. 9
        ASSERT_TRUE(prop(5).armed);
        ASSERT_NE(party[LittleBlixIndex].items[0], nullptr);
        tick();  // 10
        ASSERT_FALSE(prop(5).armed);
    }
};

TEST(ScriptStage3, TheCollectionPointKeepsEachItemAndOpensOnceAllEightAreIn) {
    CollectionWorld w;
    // Item i sets flag i - 2, so items 2 to 9 fill flags 0 to 7. The order of delivery is simply
    // ascending here, and the last item, 9, is the one that opens the point.
    for (int i = 2; i <= 9; ++i) {
        SCOPED_TRACE(i);
        const int draws = w.frameDraws;
        w.bring(i);
        EXPECT_EQ(w.frameDraws, draws + 1);
        EXPECT_EQ(w.party[LittleBlixIndex].items[0], nullptr);
        EXPECT_TRUE(w.state.collectionFlags[static_cast<std::size_t>(i - 2)]);
        // While an item is still to come nothing may change in sight: the point stays visible,
        // Machine 2 stays shown although its item may be in, and Machine 10 stays hidden.
        if (i < 9) {
            EXPECT_TRUE(w.prop(5).visible);
            EXPECT_FALSE(w.machine(2).hidden);
            EXPECT_TRUE(w.machine(10).hidden);
        }
    }
    EXPECT_FALSE(w.prop(5).visible);
    EXPECT_EQ(w.stage.grid.cell(1, 15), CellCode::Empty);
    for (int m = 2; m <= 9; ++m)
        EXPECT_TRUE(w.machine(m).hidden) << m;
    EXPECT_FALSE(w.machine(10).hidden);
    // Machine 1 lies just below the range 2 to 9 that is hidden, so it guards the lower end of
    // that range.
    EXPECT_FALSE(w.machine(1).hidden);
    // The picture under the point is put back at its pixel position.
    EXPECT_EQ(w.stage.picture.pixelAt(150, 10), CollectionWorld::Blue);
    // Cell (15, 1) begins at pixel (150, 10), and 30 pixels from there end at (179, 39). The two
    // checks below look just outside that square, so a picture that is too large or shifted left
    // is noticed.
    EXPECT_EQ(w.stage.picture.pixelAt(179, 39), CollectionWorld::Blue);
    EXPECT_NE(w.stage.picture.pixelAt(180, 40), CollectionWorld::Blue);
    EXPECT_NE(w.stage.picture.pixelAt(149, 10), CollectionWorld::Blue);
}

// Item 1 is the nearest index below the accepted 2 to 9. It is refused on the first call: the Prop
// is released at once, the item stays in the hand and no frame is drawn.
TEST(ScriptStage3, TheCollectionPointRefusesOtherItems) {
    CollectionWorld w;
    Item* item = w.addItem(1);
    w.holdOut(LittleBlixIndex, item);
    EXPECT_FALSE(w.press(5));
    EXPECT_FALSE(w.prop(5).armed);
    EXPECT_EQ(w.party[LittleBlixIndex].items[0], item);
    EXPECT_EQ(w.frameDraws, 0);
}

// The item offered at 1 is the one kept at 10, taken from the Character that offered it wherever it now lies in
// that Character's slots, whoever is current at 10; an item that has left its giver in between is not taken.
TEST(ScriptStage3, TheCollectionPointKeepsTheOfferedItemFromItsGiver) {
    struct Case {
        const char* what;
        bool handedOn;  // the giver handed the offered item to Zureva in between
        bool taken;
    };
    const Case cases[] = {{"kept from the giver", false, true}, {"no longer with the giver", true, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        CollectionWorld w;
        Item* offered = w.addItem(3);
        Item* first = w.addItem(0);
        Item* other = w.addItem(4);
        Character& mr = w.holdOut(MrBlixIndex, offered);
        ASSERT_TRUE(w.press(5));
        w.ticks(3);
        // Zureva takes control holding out another item the point accepts; Mr Blix's offered item moves on a slot.
        Character& zureva = w.holdOut(ZurevaIndex, other);
        mr.items[0] = first;
        mr.items[1] = k.handedOn ? nullptr : offered;
        if (k.handedOn) zureva.items[1] = offered;
        w.ticks(4);  // 6 .. 9
        ASSERT_TRUE(w.prop(5).armed);
        w.tick();  // 10
        EXPECT_FALSE(w.prop(5).armed);
        EXPECT_EQ(w.state.collectionFlags[3 - 2], k.taken);
        EXPECT_FALSE(w.state.collectionFlags[4 - 2]) << "nothing taken from the current Character";
        EXPECT_EQ(mr.items[0], first);
        EXPECT_EQ(mr.items[1], nullptr);
        EXPECT_EQ(zureva.items[0], other);
        EXPECT_EQ(zureva.items[1], k.handedOn ? offered : nullptr);
    }
}

}  // namespace
}  // namespace blixes
