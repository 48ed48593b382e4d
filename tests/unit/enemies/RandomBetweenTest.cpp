/*
 * Checks that randomBetween turns one generator value v, 0 .. 32767, into a + v / 32767 * (b - a).
 * The tests choose the generator's state through a seed, then compare results with worked values,
 * with a second generator in step, or with a known sequence.
 */
#include <gtest/gtest.h>

#include "GeneratorSeeds.h"
#include "platform/RandomBetween.h"

namespace blixes {
namespace {

using enemytest::generatorGiving;
using enemytest::seededWith;

// Dividing by 32767, not 32768, is what makes b reachable. A reversed range needs no special case:
// 70 + 1 * (30 - 70) = 30.
TEST(RandomBetween, ScalesTheGeneratorsValueOntoTheRangeWithBothEndsReachable) {
    struct Case {
        const char* what;
        int value;  // the generator's next value
        double a, b;
        double expected;
    };
    const Case cases[] = {
        {"the smallest value gives a", 0, 1.0, 4.0, 1.0},
        {"the largest value gives b", 32767, 1.0, 4.0, 4.0},
        {"the middle of the generator's range", 16384, 0.0, 32767.0, 16384.0},
        {"a reversed range runs from a down to b", 32767, 70.0, 30.0, 30.0},
        {"an empty range", 1234, 0.5, 0.5, 0.5},
        {"a negative range", 0, -3.0, -1.0, -3.0},
    };
    for (const Case& c : cases) {
        // A new generator for each case, since only its first draw is known to be c.value.
        GameRandom random = generatorGiving(c.value);
        EXPECT_DOUBLE_EQ(randomBetween(random, c.a, c.b), c.expected) << c.what;
    }
}

TEST(RandomBetween, StaysWithinItsEndsAndDrawsOneValuePerCall) {
    GameRandom random = seededWith(12345);
    GameRandom reference = seededWith(12345);
    for (int i = 0; i < 5000; ++i) {
        double r = randomBetween(random, 0.2, 1.4);
        ASSERT_GE(r, 0.2);
        ASSERT_LE(r, 1.4);
        ASSERT_DOUBLE_EQ(r, 0.2 + reference.next() / 32767.0 * 1.2) << "draw " << i;
    }
    // Equal states after 5000 rounds show that no call drew an extra value.
    EXPECT_EQ(random.state(), reference.state());
}

TEST(RandomBetween, AFixedSeedGivesTheSameSequence) {
    // Seed 1 gives the classic sequence 41, 18467, 6334.
    GameRandom random = seededWith(1);
    // Over 0 .. 32767 the scaling cancels out, so the result is the raw draw.
    EXPECT_DOUBLE_EQ(randomBetween(random, 0, 32767), 41.0);
    EXPECT_DOUBLE_EQ(randomBetween(random, 0, 32767), 18467.0);
    EXPECT_DOUBLE_EQ(randomBetween(random, 0, 32767), 6334.0);

    GameRandom first = seededWith(987);
    GameRandom second = seededWith(987);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(randomBetween(first, 30, 70), randomBetween(second, 30, 70));
}

}  // namespace
}  // namespace blixes
