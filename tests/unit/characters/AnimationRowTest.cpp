// The row and frame each Character shows in the world, and its InterfaceBar portrait.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "characters/AnimationRow.h"

namespace blixes {
namespace {

// A fresh Character with only the direction set. Tests add their state flags to it, so every flag
// not named has its default value.
Character standing(int index, bool right) {
    Character c(index);
    c.facingRight = right;
    return c;
}

// Each state is tried with all three Characters in both directions. A state that a Character has
// no row for falls through to walking, such as hitting for Mr Blix, which gives 3 to the right and
// 4 to the left.
TEST(ChooseRow, EveryStateLineGivesEachCharactersRow) {
    struct Case {
        std::string state;
        std::function<void(Character&)> set;
        int little, mrBlix, zureva;  // facing right
        int littleL, mrBlixL, zurevaL;  // facing left
    };
    // Some rows mark limits: fallTicks 26 is a long fall and 25 still shows walking. Others mark
    // precedence: a Character both hurt and dead shows the hurt row, not 8.
    const Case cases[] = {
        {"arriving", [](Character& c) { c.arriving = true; c.frame = 5; }, 11, 27, 20, 11, 27, 20},
        {"working", [](Character& c) { c.working = true; }, 19, 19, 19, 19, 19, 19},
        {"dead", [](Character& c) { c.dead = true; }, 8, 8, 8, 8, 8, 8},
        {"drowned", [](Character& c) { c.dead = true; c.drowned = true; }, 14, 8, 25, 14, 8, 25},
        {"hurt", [](Character& c) { c.hurt = true; }, 10, 9, 10, 9, 10, 9},
        {"hurt head up", [](Character& c) { c.hurt = true; c.headUp = true; }, 10, 28, 10, 9, 29, 9},
        {"hurt guarding", [](Character& c) { c.hurt = true; c.guarding = true; }, 10, 11, 10, 9, 12, 9},
        {"dead while hurt", [](Character& c) { c.hurt = true; c.dead = true; }, 10, 9, 10, 9, 10, 9},
        {"recovering", [](Character& c) { c.hurt = true; c.recovering = true; }, 12, 30, 23, 12, 30, 23},
        {"idle", [](Character& c) { c.idleTicks = 150; }, 1, 1, 1, 2, 2, 2},
        {"idle climbing", [](Character& c) { c.idleTicks = 150; c.climbing = true; }, 13, 35, 24, 13, 35, 24},
        {"idle head up", [](Character& c) { c.idleTicks = 150; c.headUp = true; }, 1, 25, 1, 2, 26, 2},
        {"idle guarding", [](Character& c) { c.idleTicks = 150; c.guarding = true; }, 1, 23, 1, 2, 24, 2},
        {"idle surfing", [](Character& c) { c.idleTicks = 150; c.surfing = true; }, 1, 31, 1, 2, 32, 2},
        {"idle surfing with Little",
         [](Character& c) { c.idleTicks = 150; c.surfing = true; c.ridingSurf = true; }, 1, 33, 1, 2, 34, 2},
        {"climbing", [](Character& c) { c.climbing = true; }, 5, 5, 5, 5, 5, 5},
        {"hitting", [](Character& c) { c.hitting = true; }, 3, 3, 15, 4, 4, 16},
        {"head up", [](Character& c) { c.headUp = true; }, 3, 13, 3, 4, 14, 4},
        {"head up falling", [](Character& c) { c.headUp = true; c.falling = true; }, 3, 17, 3, 4, 18, 4},
        {"guarding", [](Character& c) { c.guarding = true; }, 3, 15, 3, 4, 16, 4},
        {"surfing", [](Character& c) { c.surfing = true; }, 3, 20, 3, 4, 19, 4},
        {"surfing with Little", [](Character& c) { c.surfing = true; c.ridingSurf = true; }, 3, 22, 3, 4, 21, 4},
        {"throwing", [](Character& c) { c.throwing = true; }, 3, 3, 11, 4, 4, 12},
        {"throw walking", [](Character& c) { c.throwing = true; c.throwWalk = true; }, 3, 3, 21, 4, 4, 22},
        {"sliding", [](Character& c) { c.sliding = true; }, 3, 3, 17, 4, 4, 18},
        {"long fall", [](Character& c) { c.falling = true; c.fallTicks = 26; }, 6, 6, 6, 6, 6, 6},
        {"short fall", [](Character& c) { c.falling = true; c.fallTicks = 25; }, 3, 3, 3, 4, 4, 4},
        {"walking", [](Character&) {}, 3, 3, 3, 4, 4, 4},
    };
    for (const Case& k : cases) {
        const int right[3] = {k.little, k.mrBlix, k.zureva};
        const int left[3] = {k.littleL, k.mrBlixL, k.zurevaL};
        for (int i = 0; i < 3; ++i)
            for (bool facingRight : {true, false}) {
                // Made anew for each check, because chooseRow writes to the Character, for example
                // when it sets idleShown.
                Character c = standing(i, facingRight);
                k.set(c);
                EXPECT_EQ(chooseRow(c).row, facingRight ? right[i] : left[i])
                    << k.state << ", Character " << i << (facingRight ? " facing right" : " facing left");
            }
    }
}

// Sets several states at once to fix their order. The second Character replaces the first
// entirely, so no flag carries over.
TEST(ChooseRow, TheFirstMatchingStateWins) {
    Character c = standing(ZurevaIndex, true);
    c.arriving = true;
    c.working = true;
    c.hurt = true;
    EXPECT_EQ(chooseRow(c).row, 20) << "arriving before working and hurt";
    c = standing(MrBlixIndex, true);
    c.climbing = true;
    c.headUp = true;
    EXPECT_EQ(chooseRow(c).row, 5) << "climbing before the head";
}

// A frame lasts two ticks from 150, so 152 gives frame 1 and 158 frame 4. Frame 4 is held until
// 179, and from 180 the two-tick steps go on: 188 gives 5 + 8 / 2 = 9.
TEST(ChooseRow, IdleFramesRunTheirScheduleAndEndAt190) {
    struct Case {
        int ticks, frame;
    };
    const Case schedule[] = {{150, 0}, {151, 0}, {152, 1}, {158, 4}, {159, 4}, {160, 4}, {170, 4}, {179, 4},
                             {180, 5}, {181, 5}, {182, 6}, {188, 9}, {189, 9}};
    for (const Case& k : schedule) {
        EXPECT_EQ(idleFrame(k.ticks), k.frame) << k.ticks;
        Character c = standing(LittleBlixIndex, true);
        c.idleTicks = k.ticks;
        const WorldAnimation a = chooseRow(c);
        EXPECT_EQ(a.frame, k.frame) << k.ticks;
        EXPECT_TRUE(c.idleShown);
    }
    Character c = standing(LittleBlixIndex, true);
    // The first tick past the schedule. The counter and idleShown are cleared and the walking row
    // returns at frame 0, so the last idle frame, 9, is not carried into a row where it may not
    // exist.
    c.idleTicks = 190;
    c.idleShown = true;
    c.frame = 9;
    const WorldAnimation a = chooseRow(c);
    EXPECT_EQ(a.row, 3);
    EXPECT_EQ(a.frame, 0);
    EXPECT_EQ(c.idleTicks, 0);
    EXPECT_FALSE(c.idleShown);
}

TEST(ChooseRow, FrameRulesOfTheSlideAndTheLongFall) {
    Character z = standing(ZurevaIndex, true);
    z.sliding = true;
    z.frame = 8;
    // Calling chooseRow advances the slide and stores the frame, so the two calls give 9 and then
    // 0. It should be called once per tick.
    EXPECT_EQ(chooseRow(z).frame, 9);
    EXPECT_EQ(chooseRow(z).frame, 0) << "the slide cycles 0..9";
    Character f = standing(MrBlixIndex, false);
    f.falling = true;
    f.fallTicks = 30;
    // A long fall has just one frame, so whatever frame was left from before must become 0.
    f.frame = 2;
    EXPECT_EQ(chooseRow(f).frame, 0);
}

// A sheet of `rows` rows of three one-point frames.
SpriteSheet smallSheet(int rows) {
    SpriteSheet sheet;
    Picture threeFrames;
    threeFrames.frames.resize(3, PictureFrame{{{0, 0, 1}}});
    for (int row = 0; row < rows; ++row) sheet.strips.emplace_back(threeFrames);
    return sheet;
}

TEST(WorldAnimation, TheGateHidesBlinkingStepsAndTheCharactersTheWorldDoesNotShow) {
    // Rows 0 to 35, enough for the highest row in the table above, so a picture can be hidden only
    // by the gate and not by a missing row.
    SpriteSheet sheet = smallSheet(36);
    std::string shownTicks;
    Character c = standing(LittleBlixIndex, true);
    c.sprites = &sheet;
    // Any value but 0 means blinking. The counter grows before it is tested, so the first call
    // sees 2 and is drawn, and the next two see 3 and 4 and are hidden.
    c.blinkTicks = 1;
    for (int tick = 0; tick < 40; ++tick) shownTicks += worldAnimation(c).drawn ? 'x' : '.';
    // Hidden when the counter, after growing, ends in 3 or 4 or 8 or 9; back to 0 at 40.
    EXPECT_EQ(shownTicks.substr(0, 10), "x..xxx..xx");
    // The 39th call reaches 40 and clears the counter. The 40th finds 0 and must not start the
    // blinking again.
    EXPECT_EQ(c.blinkTicks, 0);

    for (auto hide : std::initializer_list<std::function<void(Character&)>>{
             [](Character& k) { k.visible = false; }, [](Character& k) { k.steering = true; },
             [](Character& k) { k.inMachine = true; }}) {
        Character k = standing(MrBlixIndex, true);
        k.sprites = &sheet;
        hide(k);
        EXPECT_FALSE(worldAnimation(k).drawn);
    }
}

// A steering Character is not drawn, yet its blow is dealt with in worldAnimation, which clears
// hurt as it takes the point. The second call must therefore cost nothing.
TEST(WorldAnimation, ASteeringCharacterHurtLosesOnePointAndDiesWithTheLast) {
    Character c = standing(LittleBlixIndex, true);
    c.steering = true;
    c.hurt = true;
    c.energy = 3;
    worldAnimation(c);
    EXPECT_EQ(c.energy, 2);
    EXPECT_FALSE(c.hurt) << "one point per blow, not one per tick";
    EXPECT_TRUE(c.hudDirty);
    worldAnimation(c);
    EXPECT_EQ(c.energy, 2);

    c.hurt = true;
    c.energy = 1;
    // Left over from earlier, to show that dying starts the count again: it goes to 0 and then to
    // 1 within the same call. Steering ends too, since it would keep the death animation hidden.
    c.deathTicks = 12;
    worldAnimation(c);
    EXPECT_TRUE(c.dead);
    EXPECT_FALSE(c.steering);
    EXPECT_EQ(c.deathTicks, 1) << "the death animation starts and is drawn at once";
}

// The sheet has rows 0 to 4 with frames 0 to 2. Frame -4 is corrected to 0, also in the Character,
// and drawn; frame 3 is too high and is simply not drawn.
TEST(WorldAnimation, AFrameOutsideItsRowIsNotDrawnAndANegativeOneBecomesZero) {
    SpriteSheet sheet = smallSheet(5);
    Character c = standing(LittleBlixIndex, true);
    c.sprites = &sheet;
    c.frame = -4;
    WorldAnimation a = worldAnimation(c);
    EXPECT_TRUE(a.drawn);
    EXPECT_EQ(a.frame, 0);
    EXPECT_EQ(c.frame, 0);
    c.frame = 3;
    EXPECT_FALSE(worldAnimation(c).drawn);
    c.climbing = true;  // row 5, which this sheet does not have
    // Back to a valid frame, so that only the missing row 5 can prevent the drawing.
    c.frame = 0;
    EXPECT_FALSE(worldAnimation(c).drawn);
}

// The current portrait returns its counter and then steps, so it starts at 0 and stays at 9 while
// the counter rests at 10. The others step first: from 10 they show 9 down to 0, and once the
// counter is at -1 they show frame 10.
TEST(PortraitFrame, TheCurrentGrowsToNineTheOthersFallToTenTheDeadShowEleven) {
    Character c(0);
    std::vector<int> current;
    for (int i = 0; i < 13; ++i) current.push_back(portraitFrame(c, true));
    EXPECT_EQ(current, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9, 9}));
    EXPECT_EQ(c.portraitFrame, 10);
    std::vector<int> other;
    for (int i = 0; i < 13; ++i) other.push_back(portraitFrame(c, false));
    EXPECT_EQ(other, (std::vector<int>{9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 10, 10, 10}));
    EXPECT_EQ(c.portraitFrame, -1);
    c.dead = true;
    EXPECT_EQ(portraitFrame(c, true), 11);
    EXPECT_EQ(c.portraitFrame, -1) << "a dead Character's portrait does not step";
}

}  // namespace
}  // namespace blixes
