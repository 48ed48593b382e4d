// The option dialogs played headless from the main menu and from play, with what they leave in the Settings, in
// the display mode records and in res/keys.vnt at exit; and the pictures of the dialogs over the screen.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <limits>
#include <filesystem>
#include <optional>

#include "SimRun.h"
#include "data/Settings.h"
#include "game/dialogs/DialogTemplates.h"
#include "png/PngFile.h"

namespace blixes::test {
namespace {

constexpr int MenuTick = 75;
constexpr int FullScreenFlag = 4;
constexpr int ResetAsPrimaryFlags = 0x40000000 | 0x10;

std::vector<int> templatesOpened(const nlohmann::json& state) {
    std::vector<int> out;
    for (const auto& d : state["dialogsOpened"])
        out.push_back(d["template"]);
    return out;
}

Settings settingsFile(const SimFolder& folder) {
    return Settings::fromBytes(folder.readFile(Settings::FileName));
}

// Item 2 of the main menu opens the Options menu; its Enter only unpauses the game there.
KeyScript intoTheOptionsMenu() {
    return KeyScript(MenuTick).press("Down").press("Down").press("Return", 5);
}

// Enter on a Sound Settings row advances that volume one step round the cycle 0, 50, 150, 450, 650, 850, 1000; the
// volumes are in the Settings at once and in the file the shut-down writes, whether the program ends through the
// menu's Exit or because its window is closed during play.
TEST(DialogSettingsScenario, SoundSettingsVolumesReachTheFileAtExit) {
    struct Case {
        const char* name;
        bool fromPlay;
        int musicPresses, effectsPresses;
        int music, effects;
    };
    const Case cases[] = {
        {"one music step, effects round to off", false, 1, 2, 850, 0},
        {"a full cycle of each", false, 7, 7, 650, 850},
        {"in play, music round to off", true, 3, 5, 0, 450},
    };
    for (const Case& c : cases) {
        SimFolder folder;
        const Settings before = settingsFile(folder);
        ASSERT_EQ(before.musicVolume, 650);
        ASSERT_EQ(before.effectsVolume, 850);
        KeyScript keys =
            c.fromPlay ? KeyScript(50).press("F4", 5) : intoTheOptionsMenu().press("Down").press("Return", 5);
        for (int i = 0; i < c.musicPresses; ++i)
            keys.press("Return");
        keys.press("Down");
        for (int i = 0; i < c.effectsPresses; ++i)
            keys.press("Return");
        keys.press("Escape", 5);
        std::vector<std::string> arguments{"--ticks", std::to_string(keys.tick() + 20)};
        if (c.fromPlay)
            arguments.insert(arguments.end(), {"--stage", "1"});
        else
            keys.press("Down").press("Return");  // Exit, from the Options item
        auto r = folder.run(arguments, keys.text());
        ASSERT_EQ(r.exitCode, 0) << c.name << "\n" << r.stateText;
        const auto& s = r.state;
        EXPECT_EQ(templatesOpened(s), c.fromPlay ? std::vector<int>{152} : (std::vector<int>{146, 152})) << c.name;
        if (!c.fromPlay) {
            EXPECT_LT(s["tick"], keys.tick() + 20) << c.name << ": Exit ended the program";
        }
        EXPECT_EQ(s["Settings"]["MusicVolume"], c.music) << c.name;
        EXPECT_EQ(s["Settings"]["EffectsVolume"], c.effects) << c.name;
        EXPECT_EQ(s["Settings"]["MusicOn"], c.music != 0) << c.name;
        EXPECT_EQ(s["Settings"]["EffectsOn"], c.effects != 0) << c.name;

        Settings expected = before;
        expected.musicVolume = c.music;
        expected.effectsVolume = c.effects;
        EXPECT_EQ(folder.readFile(Settings::FileName), expected.toBytes()) << c.name;
    }
}

// Volumes far off the cycle, as a hand-edited res/keys.vnt may hold them, up to the largest an int holds: the Sound
// Settings show their levels and, with no Enter on a row, leave them as they were read, in the
// Settings and in the file written at exit.
TEST(DialogSettingsScenario, SoundSettingsShowVolumesOffTheCycleAndKeepThemAsRead) {
    SimFolder folder;
    Settings odd = settingsFile(folder);
    odd.musicVolume = std::numeric_limits<std::int32_t>::max();
    odd.effectsVolume = std::numeric_limits<std::int32_t>::max() - 149;
    folder.writeFile(Settings::FileName, odd.toBytes());
    const std::string keys = KeyScript(50).press("F4", 40).press("Escape", 5).text();
    auto r = folder.run({"--stage", "1", "--ticks", "100"}, keys);
    ASSERT_EQ(r.exitCode, 0) << r.stateText;
    EXPECT_EQ(templatesOpened(r.state), std::vector<int>{152});
    EXPECT_EQ(r.state["Settings"]["MusicVolume"], odd.musicVolume);
    EXPECT_EQ(r.state["Settings"]["EffectsVolume"], odd.effectsVolume);
    EXPECT_EQ(folder.readFile(Settings::FileName), odd.toBytes());
}

// While a Define Keys row waits for its key, of two letters held together the later letter of the alphabet is
// taken, whichever went down first; a digit wins over a letter, and the named keys over both. A used key among
// them is refused as a single one is: the row goes on waiting.
TEST(DialogSettingsScenario, DefineKeysTakesTheLaterOfTwoKeysHeldTogether) {
    struct Case {
        std::vector<std::string> held;  // in the order they go down, in one tick
        std::string then;               // a key pressed on its own afterwards, or none
        int bound;
    };
    const Case cases[] = {
        {{"A", "M"}, "", 'M'},       // the later letter, pressed last
        {{"M", "A"}, "", 'M'},       // the later letter, pressed first
        {{"K", "R", "C"}, "", 'R'},  // of three, the last in the alphabet
        {{"B", "7"}, "", '7'},       // a digit over a letter
        {{"Z", "Insert"}, "", 45},   // a named key over a letter
        {{"A", "W"}, "", 37},        // W is Change Right's: refused, Left Walk keeps its key
        {{"A", "W"}, "X", 'X'},      // still waiting for a free key
    };
    SimFolder folder;
    const auto settingsAtStart = folder.readFile(Settings::FileName);
    for (const Case& c : cases) {
        folder.writeFile(Settings::FileName, settingsAtStart);
        std::string names;
        KeyScript keys = KeyScript(MenuTick).press("F5").press("Return");
        for (const auto& key : c.held) {
            keys.down(key);
            names += key + " ";
        }
        keys.wait(2);
        for (const auto& key : c.held)
            keys.up(key);
        keys.wait(3);
        if (!c.then.empty()) keys.press(c.then);
        keys.press("Escape");
        auto r = folder.run({"--ticks", std::to_string(keys.tick() + 5)}, keys.text());
        ASSERT_EQ(r.exitCode, 0) << names << r.stateText;
        EXPECT_EQ(templatesOpened(r.state), std::vector<int>{147}) << names;
        EXPECT_EQ(settingsFile(folder).keyBindings[0], c.bound) << names << c.then;
        std::vector<int> bindings{37, 39, 38, 40, 17, 32, 'W', 'Q'};
        bindings[0] = c.bound;
        EXPECT_EQ(r.state["Settings"]["KeyBindings"], bindings) << names << c.then;
    }
}

// Choosing a refresh rate or a colour depth switches the display to the game's mode with that value at once, in
// full-screen; the Settings, the game's mode for later focus changes and the file written at exit follow.
TEST(DialogSettingsScenario, RefreshRateAndColourQualitySwitchTheDisplayMode) {
    struct Case {
        const char* dialogKey;
        int downs;
        const char* modeField;
        const char* settingsField;
        int value;
    };
    const Case cases[] = {
        {"F6", 0, "displayFrequency", "RefreshRate", 60},  {"F6", 1, "displayFrequency", "RefreshRate", 72},
        {"F6", 2, "displayFrequency", "RefreshRate", 75},  {"F6", 3, "displayFrequency", "RefreshRate", 85},
        {"F6", 4, "displayFrequency", "RefreshRate", 100}, {"F7", 0, "bitsPerPel", "ColourDepth", 32},
        {"F7", 1, "bitsPerPel", "ColourDepth", 16},
    };
    for (const Case& c : cases) {
        SimFolder folder;
        // A start from 85 Hz and 16 bits, so that every other choice is a change.
        Settings start = settingsFile(folder);
        start.refreshRate = 85;
        start.colourDepth = 16;
        folder.writeFile(Settings::FileName, start.toBytes());
        const std::string name = std::string(c.dialogKey) + " " + std::to_string(c.value);

        KeyScript keys = KeyScript(MenuTick).press(c.dialogKey, 5);
        for (int i = 0; i < c.downs; ++i)
            keys.press("Down");
        const int enter = keys.tick();
        keys.press("Return");
        const int escape = keys.tick();
        keys.press("Escape", 5);
        // Away from the game and back: the focus brings the new mode back.
        const std::string focus =
            std::to_string(keys.tick()) + " focus out\n" + std::to_string(keys.tick() + 3) + " focus in\n";
        auto r = folder.run({"--ticks", std::to_string(keys.tick() + 8)}, keys.text() + focus);
        ASSERT_EQ(r.exitCode, 0) << name << "\n" << r.stateText;
        const auto& s = r.state;
        EXPECT_EQ(templatesOpened(s), std::vector<int>{c.dialogKey == std::string("F6") ? 150 : 154}) << name;

        // The first focus, the choice, the focus back from the closed dialog, the focus lost and regained, the
        // shut-down.
        const auto& changes = s["displayChanges"];
        ASSERT_EQ(changes.size(), 6u) << name << changes.dump();
        nlohmann::json expectedMode = changes[0]["mode"];
        EXPECT_EQ(expectedMode["displayFrequency"], 85) << name;
        EXPECT_EQ(expectedMode["bitsPerPel"], 16) << name;
        expectedMode[c.modeField] = c.value;
        EXPECT_EQ(changes[1]["tick"], enter) << name << ": at the Enter's release";
        EXPECT_EQ(changes[1]["flags"], FullScreenFlag) << name;
        EXPECT_EQ(changes[1]["mode"], expectedMode) << name;
        EXPECT_EQ(changes[2]["tick"], escape) << name << ": the dialog closed";
        EXPECT_EQ(changes[2]["flags"], ResetAsPrimaryFlags) << name;
        EXPECT_EQ(changes[2]["mode"], expectedMode) << name;
        EXPECT_EQ(changes[3]["flags"], 0) << name << ": the focus lost";
        EXPECT_EQ(changes[3]["mode"], s["DesktopMode"]) << name;
        EXPECT_EQ(changes[4]["flags"], ResetAsPrimaryFlags) << name << ": the focus regained";
        EXPECT_EQ(changes[4]["mode"], expectedMode) << name;
        EXPECT_EQ(changes[5]["flags"], FullScreenFlag) << name << ": the shut-down";
        EXPECT_EQ(changes[5]["mode"], s["DesktopMode"]) << name;
        EXPECT_EQ(s["GameMode"], expectedMode) << name;
        EXPECT_EQ(s["Settings"][c.settingsField], c.value) << name;

        Settings expected = start;
        (c.modeField == std::string("bitsPerPel") ? expected.colourDepth : expected.refreshRate) = c.value;
        EXPECT_EQ(folder.readFile(Settings::FileName), expected.toBytes()) << name;
    }
}

// A button of a dialog, in its client coordinates.
struct Button {
    int x, y, width;
};

// How the window's picture changed from one shot to a later one, around a dialog and inside it.
struct PictureChange {
    int outsideChanged = 0;  // pixels outside the dialog's area that differ
    int inside = 0, insideChanged = 0;
    int background = 0, darker = 0;         // inside, away from the frame and the buttons
    long long sumBefore = 0, sumAfter = 0;  // the brightness of that background
};

PictureChange pictureChange(const Surface& before, const Surface& after, const Rect& area,
                            const std::vector<Button>& buttons) {
    auto underAButton = [&](int x, int y) {
        for (const Button& b : buttons)
            if (x >= area.left + b.x && x < area.left + b.x + b.width + 2 && y >= area.top + b.y &&
                y < area.top + b.y + 50)
                return true;
        return false;
    };
    auto brightness = [](Colour p) { return p.red() + p.green() + p.blue(); };
    constexpr int Border = 20;  // the frame's width along the edges, and then some
    PictureChange c;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) {
            const Colour was = before.pixelAt(x, y), is = after.pixelAt(x, y);
            if (x < area.left || x >= area.right || y < area.top || y >= area.bottom) {
                if (was != is) ++c.outsideChanged;
                continue;
            }
            ++c.inside;
            if (was != is) ++c.insideChanged;
            if (x < area.left + Border || x >= area.right - Border || y < area.top + Border ||
                y >= area.bottom - Border || underAButton(x, y))
                continue;
            ++c.background;
            if (brightness(is) < brightness(was)) ++c.darker;
            c.sumBefore += brightness(was);
            c.sumAfter += brightness(is);
        }
    return c;
}

// The shots of a run taken at two ticks: the run's --ticks is the later one, its --every the earlier.
struct Shots {
    SimFolder::Result result;
    std::optional<Surface> before, after;
};

Shots shotsAt(const SimFolder& folder, std::vector<std::string> arguments, const std::string& keys, int before,
              int after) {
    const auto shots = folder.root() / "shots";
    arguments.insert(arguments.end(),
                     {"--ticks", std::to_string(after), "--shots", shots.string(), "--every", std::to_string(before)});
    Shots out{folder.run(arguments, keys), {}, {}};
    char beforeName[32], afterName[32];
    std::snprintf(beforeName, sizeof beforeName, "tick-%06d.png", before);
    std::snprintf(afterName, sizeof afterName, "tick-%06d.png", after);
    out.before = readPng(shots / beforeName);
    out.after = readPng(shots / afterName);
    return out;
}

// The dialogs over the screen, in the window's pictures: the picture outside a dialog stays as it was; inside it
// the picture under the dialog is dimmed, and the frame and the buttons are drawn over it.
TEST(DialogSettingsScenario, ADialogShowsTheScreenUnderItDimmed) {
    struct Case {
        const char* name;
        int templateId;
        std::vector<std::string> arguments;
        std::string keys;
        int before, after;  // the ticks of the pictures compared
        std::vector<Button> buttons;
    };
    const std::vector<Case> cases = {
        {"Quit",
         144,
         {"--stage", "1"},
         KeyScript(50).press("Escape").text(),
         51,
         56,
         {{25, 15, 122}, {155, 15, 122}, {285, 15, 122}}},
        {"Options",
         146,
         {},
         intoTheOptionsMenu().text(),
         80,
         90,
         {{25, 15, 243}, {25, 75, 243}, {25, 135, 243}, {25, 195, 243}, {25, 255, 243}, {25, 315, 243}}},
        {"Stage complete", 151, {"--stage", "1"}, stage1SolutionKeys(), 1521, 1530, {{135, 150, 122}}},
    };
    for (const Case& c : cases) {
        SimFolder folder;
        if (c.templateId == 151) {
            // A Stage 11 (Stage 1's files under its name), so that the dialog stays up waiting for O.K.
            folder.copyStage1AsStage11();
        }
        const Shots shots = shotsAt(folder, c.arguments, c.keys, c.before, c.after);
        ASSERT_EQ(shots.result.exitCode, 0) << c.name << "\n" << shots.result.stateText;
        ASSERT_EQ(templatesOpened(shots.result.state), std::vector<int>{c.templateId}) << c.name;
        ASSERT_TRUE(shots.before && shots.after) << c.name;
        const PictureChange d = pictureChange(*shots.before, *shots.after, dialogArea(c.templateId), c.buttons);
        EXPECT_EQ(d.outsideChanged, 0) << c.name;
        EXPECT_GT(d.insideChanged, d.inside * 99 / 100) << c.name;
        ASSERT_GT(d.background, 500) << c.name;
        EXPECT_GT(d.darker, d.background * 9 / 10) << c.name << ": the picture under the dialog, dimmed";
        EXPECT_LT(d.sumAfter * 4, d.sumBefore * 3) << c.name;
    }
}

// A dialog opened from another, by a function key or by a button of the Options menu, is on the screen in the
// first picture after the switch, over the screen repainted where the first dialog was: around the new dialog the
// picture is the one from before the first dialog opened, and inside it that picture is dimmed.
TEST(DialogSettingsScenario, ADialogOpenedFromAnotherIsShownAtOnceOverTheRepaintedScreen) {
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        KeyScript keys;  // ends on the release that switches
        int before;      // a tick before the first dialog opened
        std::vector<int> opened;
        std::vector<Button> buttons;  // the new dialog's
    };
    const std::vector<Button> sound = {{25, 40, 243}, {25, 85, 243}};
    const std::vector<Button> refresh = {{35, 60, 122}, {35, 105, 122}, {35, 150, 122}, {35, 195, 122}, {35, 240, 122}};
    const std::vector<Button> colour = {{35, 60, 122}, {35, 105, 122}};
    const std::vector<Button> options = {{25, 15, 243},  {25, 75, 243},  {25, 135, 243},
                                         {25, 195, 243}, {25, 255, 243}, {25, 315, 243}};
    const std::vector<Case> cases = {
        {"F4 in the Options menu",
         {"--stage", "1"},
         KeyScript(50).press("F3", 6).press("F4", 1),
         50,
         {146, 152},
         sound},
        {"F6 in Sound Settings",
         {"--stage", "1"},
         KeyScript(50).press("F4", 6).press("F6", 1),
         50,
         {152, 150},
         refresh},
        {"F3 in Sound Settings",
         {"--stage", "1"},
         KeyScript(50).press("F4", 6).press("F3", 1),
         50,
         {152, 146},
         options},
        {"the Options menu's Sound Settings",
         {"--stage", "1"},
         KeyScript(50).press("F3", 5).press("Down", 5).press("Return", 1),
         50,
         {146, 152},
         sound},
        {"the Options menu's Refresh Rate, from the main menu",
         {},
         intoTheOptionsMenu().press("Down").press("Down").press("Down").press("Return", 1),
         80,
         {146, 150},
         refresh},
        {"F7 in the Options menu, from the main menu", {}, intoTheOptionsMenu().press("F7", 1), 80, {146, 154}, colour},
    };
    for (const Case& c : cases) {
        SimFolder folder;
        const Shots shots = shotsAt(folder, c.arguments, c.keys.text(), c.before, c.keys.tick());
        ASSERT_EQ(shots.result.exitCode, 0) << c.name << "\n" << shots.result.stateText;
        ASSERT_EQ(templatesOpened(shots.result.state), c.opened) << c.name;
        ASSERT_TRUE(shots.before && shots.after) << c.name;
        const PictureChange d = pictureChange(*shots.before, *shots.after, dialogArea(c.opened.back()), c.buttons);
        EXPECT_EQ(d.outsideChanged, 0) << c.name << ": nothing of the first dialog is left around the new one";
        // Black under a dialog stays black dimmed: the interface bar's empty slots under Refresh Rate.
        EXPECT_GT(d.insideChanged, d.inside * 9 / 10) << c.name << ": the new dialog is on the screen";
        ASSERT_GT(d.background, 500) << c.name;
        EXPECT_LT(d.sumAfter * 4, d.sumBefore * 3) << c.name << ": over the picture under it, dimmed";
    }
}

}  // namespace
}  // namespace blixes::test
