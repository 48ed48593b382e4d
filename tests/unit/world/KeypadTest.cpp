// The keypads: Little Blix types a code by walking along the keys.
#include <gtest/gtest.h>

#include "characters/Character.h"
#include "world/keypads/Keypad.h"

namespace blixes {
namespace {

// Drives keypadStep tick by tick in a small built world and checks what it leaves in the
// KeypadState, the display Machine and the Stage. A test places Little Blix on a key, ticks, and
// reads the result; six ticks make up one typed digit. Frame 11 is the blank display, and key 11
// stands for no key. Tests that move to another panel must change pad and selectedPanel together
// and size that Machine themselves, because the constructor sizes only the default one.
constexpr int KeypadX = 10;
constexpr int KeypadY = 20;
constexpr int KeyWidth = 3;  // cells per key: the keypad is 330 pixels wide

// The context works on the members declared above it, so it must stay below them. The codes are
// filled in after it is built, and the keypad still sees them.
struct KeypadWorld {
    Stage stage;
    Party party;
    KeypadState state;
    std::array<DigitRow, 3> codes{};
    KeypadContext context{stage, party[LittleBlixIndex], state, codes, {}};
    int pad = 0;

    explicit KeypadWorld(int stageNumber) {
        stage.number = stageNumber;
        stage.grid = TileGrid(200, 100);
        for (int i = 0; i < 3; ++i) {
            Character& c = party[i];
            // standOn subtracts cellH, so the size must be taken before a test places anyone.
            // Column 90 lies well right of the keypad's columns 10 to 42.
            c.takeCellSize();
            c.cellX = 90;
            c.cellY = 0;
        }
        // The Machine that is the keypad: 0 in stage 4, 10 in stage 5, and 3, the first of three
        // panels, in stage 20.
        pad = stageNumber == 4 ? 0 : stageNumber == 5 ? 10 : 3;
        for (int i = 0; i <= 11; ++i) stage.machines.emplace_back(KeypadX, KeypadY, KeypadX + 1, KeypadY + 1, i);
        // Stage 20's three panels begin blank, as the loader leaves them.
        if (stageNumber == 20)
            for (int i : {3, 4, 5}) stage.machines[static_cast<std::size_t>(i)].frame = 11;
        Machine& keypad = stage.machines[static_cast<std::size_t>(pad)];
        // Width and height are in pixels, ten to a cell: 11 keys x 3 cells x 10 = 330, and three
        // cells of height.
        keypad.width = 11 * KeyWidth * 10;
        keypad.height = 30;
        // Ten Props, so that the frame doors' indices 8 and 9 exist.
        for (int i = 0; i < 10; ++i) stage.props.emplace_back(stage.grid, 0, 0, 1, 1);
        // One row per code. Stage 4 uses row 0, stage 5 rows 0 and 1, and stage 20's panels 3, 4
        // and 5 use rows 0, 1 and 2.
        codes[0] = {2, 5, 1, 6};
        codes[1] = {3, 7, 9, 5};
        codes[2] = {1, 2, 3, 4};
        // A locked keypad takes no digits, so the tests start with it already unlocked.
        state.panelLocked = false;
        state.selectedPanel = pad;
    }
    Machine& display() { return stage.machines[static_cast<std::size_t>(pad)]; }
    // Little Blix stands on key k (11: beside the keypad).
    void standOn(int key) {
        Character& c = party[LittleBlixIndex];
        // The key's leftmost column: key 4 gives 10 + 4 x 3 = 22. Key 11 gives 50, past the last
        // key's columns 40 to 42.
        c.cellX = key == 11 ? KeypadX + 40 : KeypadX + key * KeyWidth;
        // Makes cellY + cellH equal 22, the lowest of the keypad's three rows, which keyUnder
        // requires.
        c.cellY = KeypadY + 3 - 1 - c.cellH;
    }
    void tick() { keypadStep(context, pad); }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) tick();
    }
    // Types one digit: she steps on it and waits out the blank.
    void type(int digit) {
        standOn(digit);
        // The digit goes in on the first tick, so type returns five ticks after the entry. Tests
        // that time something from the last digit must count those five.
        ticks(6);
    }
};

TEST(KeyUnder, TheKeyIsTheColumnOverTheKeyWidthOnTheKeypadsFloor) {
    KeypadWorld w(4);
    const Machine& m = w.display();
    for (int key : {0, 4, 10}) {
        w.standOn(key);
        EXPECT_EQ(keyUnder(w.party[0], m), key);
    }
    w.standOn(4);
    w.party[0].cellY -= 1;
    EXPECT_EQ(keyUnder(w.party[0], m), 11) << "not on the keypad's floor row";
    w.standOn(11);
    EXPECT_EQ(keyUnder(w.party[0], m), 11);
}

TEST(Keypad, StandingStillEntersADigitOnceAndShowsItOneTickInSix) {
    KeypadWorld w(4);
    w.standOn(2);
    std::string shown;
    for (int t = 0; t < 12; ++t) {
        w.tick();
        // A blank display is written as a dot, so the string shows the ticks between the digits
        // too.
        shown += w.display().frame == 11 ? '.' : static_cast<char>('0' + w.display().frame);
    }
    EXPECT_EQ(shown, "2.....2.....");
    EXPECT_EQ(w.state.enteredDigits, (std::vector<int>{2}));
}

TEST(Keypad, SteppingOffAndBackOnTheSameKeyDoesNotTypeItAgain) {
    KeypadWorld w(4);
    w.type(2);
    // Key 11 is beside the keypad: this steps off for six ticks without typing anything.
    w.type(11);
    w.type(2);
    EXPECT_EQ(w.state.enteredDigits, (std::vector<int>{2}));
    w.type(5);
    EXPECT_EQ(w.state.enteredDigits, (std::vector<int>{2, 5}));
}

TEST(Keypad, AWrongFirstDigitEndsTheEntryAtOnceAndBlinksFor44Ticks) {
    KeypadWorld w(4);
    // No code in the fixture begins with 7, so the first digit is already wrong.
    w.standOn(7);
    w.tick();
    EXPECT_TRUE(w.state.wrongEntry);
    EXPECT_TRUE(w.state.enteredDigits.empty());
    w.ticks(44);
    EXPECT_FALSE(w.state.wrongEntry);
    EXPECT_TRUE(w.state.panelLocked) << "until its unlock button is pressed again";
    // 2 is the right first digit, so only the lock can keep it out.
    w.type(2);
    EXPECT_TRUE(w.state.enteredDigits.empty()) << "a locked keypad takes nothing";
}

TEST(Keypad, Stage4sCodeRunsMachine4FortyTwoTicksLater) {
    KeypadWorld w(4);
    for (int d : {2, 5, 1}) w.type(d);
    // The last digit is entered with a single tick instead of type, so the count starts on the
    // very tick that completes the code.
    w.standOn(6);
    w.tick();
    ASSERT_EQ(w.state.completedRow, 0);
    w.ticks(41);
    EXPECT_FALSE(w.stage.machines[4].running);
    w.tick();
    EXPECT_TRUE(w.stage.machines[4].running);
    EXPECT_FALSE(w.state.completedRow.has_value());
}

TEST(Keypad, InStage5OneCodeLowersTheExitAndTheOtherRaisesIt) {
    struct Case {
        std::array<int, 4> code;
        // Rows grow downwards: 7 moves the exit's top from 50 to 57, -3 moves it up to 47.
        int rows;
    };
    for (const Case& k : {Case{{2, 5, 1, 6}, 7}, Case{{3, 7, 9, 5}, -3}}) {
        KeypadWorld w(5);
        w.stage.exit.top = 50;
        w.stage.exit.bottom = 60;
        w.stage.exit.painter.closed = true;
        for (int d : k.code) w.type(d);
        // With the five ticks left over from type, this is 45 ticks after the code.
        w.ticks(40);
        EXPECT_EQ(w.stage.exit.top, 50 + k.rows);
        EXPECT_EQ(w.stage.exit.bottom, 60 + k.rows);
        EXPECT_FALSE(w.stage.exit.painter.closed);
    }
}

TEST(Keypad, AScriptButtonsRequestSpellsTheCodeOutAtTicks5To35) {
    KeypadWorld w(4);
    w.state.digitRequestB = true;
    std::vector<int> shownAt;
    std::string digits;
    for (int t = 1; t <= 44; ++t) {
        w.tick();
        // Only lit ticks are collected: four digits of five ticks each give the 20 characters
        // expected below.
        if (w.display().frame != 11) {
            shownAt.push_back(t);
            digits += static_cast<char>('0' + w.display().frame);
        }
    }
    EXPECT_EQ(digits.substr(0, 1), "2");
    EXPECT_EQ(shownAt.front(), 5);
    EXPECT_FALSE(w.state.digitRequestB);
    EXPECT_TRUE(w.state.panelLocked);
    // Each digit stands from its tick to the next multiple of 5.
    EXPECT_EQ(digits, "22222555551111166666");
}

TEST(Keypad, Stage20Panel5TakesFourDigitsBeforeItsVerdictAndShowsAHint) {
    KeypadWorld w(20);
    w.pad = 5;
    w.state.selectedPanel = 5;
    Machine& panel = w.stage.machines[5];
    panel.width = 11 * KeyWidth * 10;
    panel.height = 30;
    // 7 is already wrong in second place, where the code 1 2 3 4 has 2, yet the entry goes on.
    for (int d : {1, 7, 3}) w.type(d);
    EXPECT_FALSE(w.state.layered.on) << "no verdict before the fourth digit";
    w.standOn(8);
    w.tick();
    EXPECT_TRUE(w.state.layered.on);
    // A digit that is right in its place is kept, a wrong one has 100 added: against 1 2 3 4, the
    // 7 becomes 107 and the 8 becomes 108.
    EXPECT_EQ(w.state.layered.values, (std::array<int, 4>{1, 107, 3, 108}));
    w.tick();
    EXPECT_TRUE(w.state.panelLocked);
}

// The keypad opens a frame door by arming the door's Prop through the trigger it is given, ten ticks after the code.
TEST(Keypad, Stage20sFirstTwoCodesArmTheirFrameDoorsThroughTheGivenTrigger) {
    for (int row : {0, 1}) {
        KeypadWorld w(20);
        w.pad = 3 + row;
        w.state.selectedPanel = w.pad;
        Machine& panel = w.display();
        panel.width = 11 * KeyWidth * 10;
        panel.height = 30;
        std::vector<std::ptrdiff_t> armed;
        // Records the Prop's index by its distance from the first one and arms nothing, so the
        // check on armed below sees only what the keypad did.
        w.context.triggerProp = [&w, &armed](Prop& p) { armed.push_back(&p - w.stage.props.data()); };
        const DigitRow& code = w.codes[static_cast<std::size_t>(row)];
        for (int i = 0; i < 4; ++i) w.type(code[static_cast<std::size_t>(i)]);
        // Five ticks from type and these four make nine; the trigger comes on the next.
        w.ticks(4);
        EXPECT_TRUE(armed.empty()) << "row " << row << ": nine ticks after the code";
        w.tick();
        EXPECT_EQ(armed, (std::vector<std::ptrdiff_t>{8 + row})) << "row " << row;
        EXPECT_FALSE(w.stage.props[static_cast<std::size_t>(8 + row)].armed) << "the keypad arms no Prop itself";
        EXPECT_FALSE(w.state.exitUnlocked);
    }
}

TEST(Keypad, Stage20Panel5sCodeUnlocksTheExit) {
    KeypadWorld w(20);
    w.pad = 5;
    w.state.selectedPanel = 5;
    Machine& panel = w.stage.machines[5];
    panel.width = 11 * KeyWidth * 10;
    panel.height = 30;
    // Hidden beforehand so that the code's effect of showing Machine 7 can be seen.
    w.stage.machines[7].hidden = true;
    for (int d : {1, 2, 3, 4}) w.type(d);
    w.ticks(10);
    EXPECT_TRUE(w.state.exitUnlocked);
    EXPECT_FALSE(w.stage.machines[7].hidden);
}

}  // namespace
}  // namespace blixes
