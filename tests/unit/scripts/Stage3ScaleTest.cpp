#include <gtest/gtest.h>

#include "ScriptWorld.h"
#include "scripts/Stage3Scale.h"

namespace blixes {
namespace {

using scripttest::ScriptWorld;

constexpr int DoorProp = 8;

// The scale: Mover 0 is the near pan at row 40, Mover 1 the far pan, rows 40 and 41; the two-way door is Prop 8 on
// Block 0, shut.
struct ScaleWorld : ScriptWorld {
    ScaleWorld() : ScriptWorld(3) {
        addProps(9);
        addBlock(10, 5, 3, 9);
        addMover(20, 40, 4, 1, MoverState::Resting);
        addMover(30, 40, 4, 2, MoverState::Resting);
    }
    // Character i stands on Mover m, as the Character step finds it.
    void standOn(int i, int m) {
        Character& c = party[i];
        c.cellX = mover(m).x;
        c.cellY = mover(m).y - c.cellH - 1;
        c.screenY = c.cellY * 10 - c.cameraY;
        c.moverIndex = m;
        c.onMover = true;
        mover(m).riders[static_cast<std::size_t>(i)] = true;
    }
    // One GameTick: the trigger steps, then the Character step's scale rule for each Character on a Mover.
    void gameTick() {
        tick();
        for (int i = 0; i < 3; ++i)
            if (party[i].onMover) stage3ScaleStep(context, party[i].moverIndex);
    }
    void gameTicks(int n) {
        for (int i = 0; i < n; ++i)
            gameTick();
    }
    bool farPanCells(int top, int bottom) {
        for (int r = 36; r <= 42; ++r) {
            const CellCode expected = r >= top && r <= bottom ? CellCode::MoverTop : CellCode::Empty;
            if (stage.grid.cell(r, 31) != expected) return false;
        }
        return true;
    }
};

TEST(ScriptStage3Scale, OneCharacterRaisesTheScaleAndASecondSinksItBackAndClosesTheDoor) {
    ScaleWorld w;
    w.standOn(LittleBlixIndex, 0);
    w.standOn(MrBlixIndex, 1);
    const Character& blix = w.party[MrBlixIndex];
    const int blixRow = blix.cellY;
    const int blixScreenY = blix.screenY;

    w.gameTick();
    EXPECT_EQ(w.mover(1).y, 39);
    EXPECT_EQ(w.mover(1).height, 3);
    EXPECT_TRUE(w.state.doorFlag);
    EXPECT_TRUE(w.prop(DoorProp).armed);
    EXPECT_EQ(w.prop(DoorProp).triggerValue, 1);
    w.gameTicks(5);
    // Two rows at most, the bottom row kept; the Character on the far pan rises with it.
    EXPECT_EQ(w.mover(1).y, 38);
    EXPECT_EQ(w.mover(1).height, 4);
    EXPECT_EQ(w.mover(1).riseCounter, 2);
    EXPECT_TRUE(w.farPanCells(38, 41));
    EXPECT_EQ(blix.cellY, blixRow - 2);
    EXPECT_EQ(blix.screenY, blixScreenY - 20);
    EXPECT_EQ(w.block(0).frame, 8) << "the door is opening";
    w.gameTicks(30);
    EXPECT_EQ(w.block(0).frame, Block::Removed);
    EXPECT_FALSE(w.prop(DoorProp).armed);

    w.standOn(ZurevaIndex, 1);
    w.gameTick();
    EXPECT_EQ(w.mover(1).y, 40);
    EXPECT_EQ(w.mover(1).height, 2);
    EXPECT_EQ(w.mover(1).riseCounter, 0);
    EXPECT_TRUE(w.farPanCells(40, 41)) << "back on its starting rows";
    EXPECT_FALSE(w.state.doorFlag);
    EXPECT_EQ(w.prop(DoorProp).triggerValue, 1);
    w.gameTick();
    EXPECT_EQ(w.block(0).frame, 1) << "the door starts closing at once, though the scale is still weighed";
    w.gameTicks(30);
    EXPECT_EQ(w.block(0).frame, 0);
    EXPECT_EQ(w.stage.grid.cell(5, 11), CellCode::Wall);
    EXPECT_FALSE(w.prop(DoorProp).armed);
    EXPECT_TRUE(w.farPanCells(40, 41));
}

TEST(ScriptStage3Scale, OnlyTheNearPanWeighs) {
    ScaleWorld w;
    w.standOn(MrBlixIndex, 1);
    w.gameTicks(3);
    EXPECT_EQ(w.mover(1).y, 40);
    EXPECT_FALSE(w.state.doorFlag);
    EXPECT_FALSE(w.prop(DoorProp).armed);
}

TEST(ScriptStage3Scale, TheScaleWorksWithoutItsDoor) {
    ScriptWorld w(3);
    w.addMover(20, 40, 4, 1, MoverState::Resting);
    stage3ScaleStep(w.context, 0);
    Mover& far = w.addMover(30, 40, 4, 2, MoverState::Resting);
    far.riders[MrBlixIndex] = true;
    stage3ScaleStep(w.context, 0);  // no Prop 8, no Block 0: the pan still rises
    EXPECT_EQ(far.y, 39);
    EXPECT_TRUE(w.state.doorFlag);
}

}  // namespace
}  // namespace blixes
