// The hurt and death sequences, counted in the ticks a Character is drawn.
#include <gtest/gtest.h>

#include "characters/AnimationRow.h"
#include "characters/DamageSequences.h"

namespace blixes {
namespace {

// Energy and the hurt flag set the starting point, while idleTicks and climbing get values that
// the sequence has to clear, so that the first test can see them reset.
Character hitCharacter(int index, int energy) {
    Character c(index);
    c.energy = energy;
    c.hurt = true;  // as a blow leaves it: frame 0
    c.frame = 0;
    c.idleTicks = 40;
    c.climbing = true;
    return c;
}

TEST(HurtSequence, ABlowCostsAPoint24TicksLaterThenRecoversFor25TicksAndBlinks) {
    Character c = hitCharacter(MrBlixIndex, 3);
    int tick = 0;
    // One chooseRow call stands for one drawn tick, and the loop ends on the call that takes the
    // point. The limit of 100 keeps the test from hanging if the energy never changes.
    while (c.energy == 3) {
        chooseRow(c);
        ++tick;
        ASSERT_LE(tick, 100);
    }
    EXPECT_EQ(tick, 24);
    EXPECT_TRUE(c.recovering);
    EXPECT_TRUE(c.hudDirty);
    EXPECT_EQ(c.frame, 0);
    EXPECT_EQ(c.idleTicks, 0);
    EXPECT_FALSE(c.climbing);

    int recoverTicks = 0;
    WorldAnimation last;
    // The row is compared only while hurt is still set: the 25th call clears the flag and already
    // returns the walking row, which last keeps for the check below.
    while (c.hurt) {
        last = chooseRow(c);
        ++recoverTicks;
        if (c.hurt) {
            EXPECT_EQ(last.row, 30);
        }
        ASSERT_LE(recoverTicks, 100);
    }
    EXPECT_EQ(recoverTicks, 25);
    EXPECT_EQ(last.row, 4) << "the tick the recovery ends shows the walking pose";
    EXPECT_EQ(c.blinkTicks, 1);
    EXPECT_FALSE(c.recovering);
}

TEST(HurtSequence, TheRecoverFramesCycleZeroToTwoAtTwoTicksEach) {
    Character c = hitCharacter(LittleBlixIndex, 2);
    c.recovering = true;
    std::vector<int> frames;
    // The comma expression runs chooseRow before the frame is read. Frame 0 is listed once at the
    // start because the second call already moves on to 1.
    for (int i = 0; i < 8; ++i) frames.push_back((chooseRow(c), c.frame));
    EXPECT_EQ(frames, (std::vector<int>{0, 1, 1, 2, 2, 0, 0, 1}));
}

TEST(HurtSequence, WithOnePointLeftTheCharacterDies24TicksLaterAndVanishes8TicksAfter) {
    Character c = hitCharacter(LittleBlixIndex, 1);
    for (int tick = 1; tick <= 23; ++tick) chooseRow(c);
    EXPECT_FALSE(c.dead);
    c.facingRight = true;
    const WorldAnimation dying = chooseRow(c);
    EXPECT_TRUE(c.dead);
    EXPECT_EQ(c.energy, 0);
    // The death count starts at 27 here, not at 0: 27 and the 8 ticks still drawn make the 35 at
    // which the death sequence ends.
    EXPECT_EQ(c.deathTicks, 27);
    EXPECT_EQ(dying.row, 10) << "the hurt row is shown on the tick of death";
    int drawn = 0;
    while (chooseRow(c).drawn) {
        EXPECT_EQ(c.frame, 9);
        ++drawn;
        ASSERT_LE(drawn, 20);
    }
    EXPECT_EQ(drawn, 8);
}

TEST(DeathSequence, FramesRunAtTwoTicksEachThenNineUntilTick35) {
    Character c(ZurevaIndex);
    c.dead = true;
    std::vector<int> frames;
    for (int i = 0; i < 35; ++i) {
        ASSERT_TRUE(deathSequence(c)) << i;
        frames.push_back(c.frame);
    }
    // Ten frames of two ticks fill entries 0 to 19, and frame 9 then stays for the remaining 15.
    EXPECT_EQ(frames[0], 0);
    EXPECT_EQ(frames[1], 0);
    EXPECT_EQ(frames[2], 1);
    EXPECT_EQ(frames[19], 9);
    EXPECT_EQ(frames[20], 9);
    EXPECT_EQ(c.energy, 0) << "the hearts empty at 20";
    EXPECT_TRUE(c.hudDirty);
    EXPECT_EQ(c.deathTicks, DeathHandOverTicks);
    EXPECT_FALSE(deathSequence(c));
}

}  // namespace
}  // namespace blixes
