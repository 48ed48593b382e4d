// The players' four kept values: reading them with their defaults, writing the volume back
// without disturbing the rest of the file, and where the file lives.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

#include "FakePlayback.h"
#include "PlayerTestFiles.h"
#include "platform/VirtualKeys.h"
#include "player/VideoPlayerProgram.h"

namespace blixes {
namespace {

TEST(PlayerSettings, ReadsTheFourValuesWithTheirDefaults) {
    struct Case {
        const char* name;
        const char* text;
        // In the order volume, autoStart, loop, rewind.
        PlayerSettings expected;
    };
    // A value must be a number from end to end, so 300ms gives the default 1000 and not 300.
    // Numbers out of range go to the nearest limit instead: 5000 reads as 1000 and -20 as 0. A key
    // counts only under its own section, and the first of two wins.
    const Case cases[] = {
        {"empty file", "", {1000, false, false, false}},
        {"all four", "[Settings]\nVolume=300\n[Play]\nAutoStart=1\nLoop=1\nRewind=1\n", {300, true, true, true}},
        {"only Loop", "[Play]\nLoop=1\n", {1000, false, true, false}},
        {"names in any case, spaces around",
         "[ settings ]\n  volume = 250 \n[PLAY]\nrewind=1\n",
         {250, false, false, true}},
        {"Windows line ends", "[Settings]\r\nVolume=650\r\n[Play]\r\nLoop=1\r\n", {650, false, true, false}},
        {"any number but 0 is set", "[Play]\nLoop=2\nRewind=-1\nAutoStart=0\n", {1000, false, true, true}},
        {"outside its section", "Volume=300\n[Play]\nVolume=200\n[Settings]\nLoop=1\n", {1000, false, false, false}},
        {"not a number", "[Settings]\nVolume=loud\n[Play]\nLoop=yes\n", {1000, false, false, false}},
        {"number with trailing text", "[Settings]\nVolume=300ms\n", {1000, false, false, false}},
        {"empty value", "[Settings]\nVolume=\n", {1000, false, false, false}},
        {"above the range", "[Settings]\nVolume=5000\n", {1000, false, false, false}},
        {"below the range", "[Settings]\nVolume=-20\n", {0, false, false, false}},
        {"the first of two", "[Settings]\nVolume=100\nVolume=900\n", {100, false, false, false}},
        {"comments", "; Volume=5\n[Settings]\n# Volume=7\nVolume=+80\n", {80, false, false, false}},
        {"no final line end", "[Settings]\nVolume=420", {420, false, false, false}},
    };
    for (const Case& c : cases) {
        // Parses the text directly, so no file takes part in these cases.
        PlayerSettings s = readPlayerSettings(Profile::parse(c.text));
        EXPECT_EQ(s.volume, c.expected.volume) << c.name;
        EXPECT_EQ(s.autoStart, c.expected.autoStart) << c.name;
        EXPECT_EQ(s.loop, c.expected.loop) << c.name;
        EXPECT_EQ(s.rewind, c.expected.rewind) << c.name;
    }
}

TEST(PlayerSettings, StoringTheVolumeKeepsTheRestOfTheFile) {
    struct Case {
        const char* name;
        std::optional<std::string> before;  // nothing: no file yet
        const char* after;
    };
    // Only the volume's line is rewritten, and it keeps the spelling of its key while losing the
    // spaces round the equals sign. Play keys that are missing are added as 0 at the end of their
    // section, and those present keep their values. A missing section goes at the end of the file
    // after a blank line.
    const Case cases[] = {
        {"no file yet", std::nullopt, "[Settings]\nVolume=850\n\n[Play]\nAutoStart=0\nLoop=0\nRewind=0\n"},
        {"a full file", "[Settings]\nVolume=300\n\n[Play]\nAutoStart=0\nLoop=1\nRewind=1\n",
         "[Settings]\nVolume=850\n\n[Play]\nAutoStart=0\nLoop=1\nRewind=1\n"},
        {"comments, other sections and odd spelling stay",
         "; my player\n[Other]\nx = 1\n[settings]\nvolume = 300\nColour=red\n[Play]\nloop=1\n",
         "; my player\n[Other]\nx = 1\n[settings]\nvolume=850\nColour=red\n[Play]\nloop=1\nAutoStart=0\nRewind=0\n"},
        {"a section without the volume", "[Play]\nLoop=1\nAutoStart=1\nRewind=0\n\n[Settings]\n\n",
         "[Play]\nLoop=1\nAutoStart=1\nRewind=0\n\n[Settings]\nVolume=850\n\n"},
        {"Windows line ends stay, and new lines take them", "[Settings]\r\nVolume=300\r\n;\r\r\n",
         "[Settings]\r\nVolume=850\r\n;\r\r\n\r\n[Play]\r\nAutoStart=0\r\nLoop=0\r\nRewind=0\r\n"},
        {"a garbled volume is replaced", "[Settings]\nVolume=loud\n",
         "[Settings]\nVolume=850\n\n[Play]\nAutoStart=0\nLoop=0\nRewind=0\n"},
    };
    for (const Case& c : cases) {
        test::TemporaryFolder folder;
        // With no file to begin with, the test does not make the V&M folder itself, so storing has
        // to create it.
        auto file = folder.path() / "V&M" / "vantor.ini";
        if (c.before) test::writeText(file, *c.before);
        ASSERT_TRUE(storePlayerVolume(file, 850)) << c.name;
        EXPECT_EQ(test::readText(file), c.after) << c.name;
        // Reads the file back through the loader, so that writer and reader are held to the same
        // format.
        EXPECT_EQ(loadPlayerSettings(file).volume, 850) << c.name;
        for (const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
            EXPECT_EQ(entry.path(), file) << c.name << ": no temporary file is left";
    }
}

TEST(PlayerSettings, AMissingFileGivesTheDefaults) {
    test::TemporaryFolder folder;
    // Here the folder is missing as well as the file, and loading must still not fail.
    PlayerSettings s = loadPlayerSettings(folder.path() / "none" / "vantor.ini");
    EXPECT_EQ(s.volume, 1000);
    EXPECT_FALSE(s.loop || s.rewind || s.autoStart);
    // An empty path stands for having no place to keep settings: loading falls back on the
    // defaults, and storing reports false.
    EXPECT_EQ(loadPlayerSettings({}).volume, 1000);
    EXPECT_FALSE(storePlayerVolume({}, 500));
}

TEST(PlayerSettings, TheFileLivesInTheUsersConfigurationFolder) {
    test::ScopedEnvironment xdg("XDG_CONFIG_HOME");
    test::ScopedEnvironment home("HOME");
    struct Case {
        // Holding nothing means the variable is unset, which is a different case from one set to
        // an empty text.
        std::optional<std::string> xdg;
        std::optional<std::string> home;
        const char* program;
        std::string expected;
    };
    // An absolute XDG_CONFIG_HOME goes before HOME, while a relative one is passed over for
    // .config under HOME. The program's name becomes the file's name, so the two players keep
    // separate settings.
    const Case cases[] = {
        {"/cfg", "/home/u", "vantor", "/cfg/V&M/vantor.ini"},
        {"/cfg", std::nullopt, "vantor2", "/cfg/V&M/vantor2.ini"},
        {std::nullopt, "/home/u", "vantor", "/home/u/.config/V&M/vantor.ini"},
        {"", "/home/u", "vantor2", "/home/u/.config/V&M/vantor2.ini"},
        {"relative/cfg", "/home/u", "vantor", "/home/u/.config/V&M/vantor.ini"},
        {std::nullopt, std::nullopt, "vantor", ""},
    };
    for (const Case& c : cases) {
        // Both variables are set anew for each case, so nothing is carried over from the one
        // before.
        xdg.set(c.xdg);
        home.set(c.home);
        EXPECT_EQ(playerSettingsFile(c.program).string(), c.expected)
            << "XDG_CONFIG_HOME=" << c.xdg.value_or("(unset)") << " HOME=" << c.home.value_or("(unset)");
    }
}

// The whole program on the fake window: the volume raised in one run is where the next starts.
TEST(PlayerSettings, TheVolumeOfOneRunIsWhereTheNextStarts) {
    test::TemporaryFolder folder;
    auto file = folder.path() / "V&M" / "vantor2.ini";
    test::writeText(file, "[Settings]\nVolume=600\n[Play]\nRewind=1\n");
    int started[2] = {};
    // Clock, playback and errors are new in each round, which leaves the settings file as the only
    // thing the second run can learn from.
    for (int round = 0; round < 2; ++round) {
        test::FakeClock clock;
        test::FakePlayback playback(clock);
        playback.files["res/logo 2.avi"] = 3700;
        // Ten presses, at 100, 110 and so on up to 190, take the first run from 600 to 1000. The
        // second starts at 1000, where further presses must leave it.
        for (int i = 0; i < 10; ++i)
            playback.pressAt(100 + 10 * i, vk::Up);
        test::RecordingErrors errors;
        PlayerRun run = runVideoPlayer(vantor2Variant(), playback, clock, errors, file);
        // Stops the test here, because front() on an empty list is undefined.
        ASSERT_FALSE(playback.volumes.empty());
        // The first volume the playback was given is the one the run started with, before any key
        // press.
        started[round] = playback.volumes.front();
        EXPECT_EQ(run.volume, 1000);
        EXPECT_EQ(run.position, 0) << "Rewind is read from the file";
    }
    EXPECT_EQ(started[0], 600);
    EXPECT_EQ(started[1], 1000);
    // Volume and Rewind stay where they stood, and the two missing keys follow them. The second
    // run stores the same volume and must not add the keys again.
    EXPECT_EQ(test::readText(file), "[Settings]\nVolume=1000\n[Play]\nRewind=1\nAutoStart=0\nLoop=0\n");
}

}  // namespace
}  // namespace blixes
