/*
 * Drives Stage 10 Props through run() and checks the world after each call, the press being call 1
 * and each later call one tick. One test times the Movers that Prop 0 brings. The other fills
 * three sockets in different orders and looks for LadderObject 3 at every call. Filled sockets add
 * up within one world, so each order starts with a new one.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "ScriptWorld.h"

namespace blixes {
namespace {

using scripttest::ScriptWorld;

TEST(ScriptStage10, ThePlatformsComeOneByOneEveryFiveTicksFromFifteen) {
    // Prop 0 brings Movers 2 to 14, in that order, and finishes five ticks after the last.
    ScriptWorld w(10);
    w.addProps(1);
    w.addInactiveMovers(15);
    std::vector<int> arrivals(15, 0);
    int finishedAt = 0;
    w.run(0, 90, [&](int call) {
        if (call == 1) {
            EXPECT_EQ(w.prop(0).frame, 1);
            EXPECT_EQ(w.stage.grid.cell(1, 0), CellCode::Empty) << "thrown";
        }
        for (int m = 0; m < 15; ++m) {
            const Mover& platform = w.mover(m);
            // Only the first call that finds a Mover Resting is kept, so a 0 left at the end means
            // it never came. The cell is checked on that same call, so state and grid have to
            // change together.
            if (arrivals[static_cast<std::size_t>(m)] == 0 && platform.state == MoverState::Resting) {
                arrivals[static_cast<std::size_t>(m)] = call;
                EXPECT_EQ(w.stage.grid.cell(platform.y, platform.x), CellCode::MoverTop) << m;
            }
        }
        if (finishedAt == 0 && w.prop(0).triggerValue == -1) finishedAt = call;
    });
    // Mover m comes at 15 + 5 * (m - 2): Mover 2 at 15, Mover 14 at 75. Movers 0 and 1 must stay
    // Inactive and keep their 0.
    EXPECT_EQ(arrivals, (std::vector<int>{0, 0, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75}));
    EXPECT_EQ(finishedAt, 80);
    EXPECT_TRUE(w.prop(0).armed);
}

// Props 3, 4 and 5 take Items 0, 1 and 2; LadderObject 3 lies hidden with its cells cleared, as the loader leaves it.
struct SocketWorld : ScriptWorld {
    static constexpr int LadderX = 30;
    static constexpr int LadderY = 30;
    SocketWorld() : ScriptWorld(10) {
        addProps(6);
        for (int l = 0; l < 3; ++l)
            addLadder(5 * l, LadderY, 1, 5, LadderObject::TravellingKind);
        // The three ladders before it give this one index 3. It starts as TravellingKind, so
        // ladderThere() also proves that the script changed its kind.
        LadderObject& ladder = addLadder(LadderX, LadderY, 1, 5, LadderObject::TravellingKind);
        ladder.hidden = true;
        ladder.unstamp(stage.grid);
        for (int i = 0; i < 3; ++i)
            addItem(i);
    }
    const LadderObject& ladder() const { return stage.ladders[3]; }
    bool ladderThere() const {
        return !ladder().hidden && ladder().kind == LadderObject::FixedKind &&
               stage.grid.cell(LadderY + 2, LadderX) == CellCode::Ladder &&
               stage.grid.cell(LadderY - 2, LadderX) == CellCode::LadderTop;
    }
    // Little Blix hands the socket's own item into it.
    void handIn(int socket) { holdOut(LittleBlixIndex, stage.items[static_cast<std::size_t>(socket - 3)].get()); }
};

TEST(ScriptStage10, EachSocketTakesItsItemAndHidesAtTenAndTheThirdBringsTheLadder) {
    // Each socket comes last in one of the orders, so the ladder cannot hang on one particular
    // Prop.
    for (const std::array<int, 3> order : {std::array{3, 4, 5}, std::array{5, 3, 4}, std::array{4, 5, 3}}) {
        SCOPED_TRACE(testing::Message() << order[0] << order[1] << order[2]);
        SocketWorld w;
        for (std::size_t n = 0; n < order.size(); ++n) {
            const int socket = order[n];
            w.handIn(socket);
            Character& giver = w.party[LittleBlixIndex];
            const Prop& prop = w.prop(socket);
            const bool last = n + 1 == order.size();
            // The world never clears this itself; a request left by the previous socket would pass
            // the check at call 1.
            w.hudRedrawRequested = false;
            w.run(socket, 12, [&](int call) {
                if (call == 1) {
                    EXPECT_EQ(giver.items[0], nullptr) << "the item leaves the Character";
                    EXPECT_TRUE(w.hudRedrawRequested);
                    EXPECT_EQ(prop.frame, 0) << "a socket shows one frame";
                }
                EXPECT_EQ(prop.visible, call < 10) << socket << " at " << call;
                EXPECT_EQ(w.stage.grid.cell(prop.y, prop.x), call < 10 ? CellCode::Target : CellCode::Empty);
                // Call 9 leaves 10; call 10 ends the script with -1, which calls 11 and 12 must
                // leave alone.
                EXPECT_EQ(prop.triggerValue, call < 10 ? call + 1 : -1) << socket << " at " << call;
                EXPECT_EQ(w.ladderThere(), last && call >= 10) << socket << " at " << call;
                if (!w.ladderThere()) {
                    EXPECT_TRUE(w.ladder().hidden);
                    EXPECT_EQ(w.stage.grid.cell(SocketWorld::LadderY + 2, SocketWorld::LadderX), CellCode::Empty);
                }
            });
            EXPECT_TRUE(prop.armed) << "finished: it cannot be used again";
        }
    }
}

}  // namespace
}  // namespace blixes
