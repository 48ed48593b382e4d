/*
 * Checks how clip file names are derived from the name of clip 0, and that the full list of sound
 * files has the expected size, ends and members and no duplicates.
 */
#include <gtest/gtest.h>

#include <set>

#include "sound/SoundFiles.h"

namespace blixes {
namespace {

TEST(SoundFiles, ClipNReplacesTheDigitBeforeTheExtension) {
    struct Case {
        const char* clip0;
        int n;
        const char* expected;
    };
    // The digit is the fifth character from the end, just before a four-character extension: in
    // "x0.wav" that is index 1. A name of four characters has no such place and comes back
    // unchanged.
    const Case cases[] = {
        {"Little/l0.mp3", 6, "Little/l6.mp3"}, {"Blix/d0.mp3", 3, "Blix/d3.mp3"}, {"Zureva/w0.mp3", 0, "Zureva/w0.mp3"},
        {"fail/f0.mp3", 5, "fail/f5.mp3"},     {"x0.wav", 9, "x9.wav"},           {"0.mp", 4, "0.mp"},  // too short
    };
    for (const Case& c : cases)
        EXPECT_EQ(clipFileName(c.clip0, c.n), c.expected) << c.clip0 << " clip " << c.n;
}

TEST(SoundFiles, TheGameOpensFiftyDistinctFiles) {
    const auto files = allSoundFiles();
    // Three characters have 7 selection and 4 idle voices each, which makes 33; with 4 + 6 other
    // files and 7 fail voices the sum is 50.
    EXPECT_EQ(files.size(), 4u + 6u + 3u * (7u + 4u) + 7u);
    // A set drops duplicates, so equal sizes mean that no name occurs twice.
    EXPECT_EQ(std::set<std::string>(files.begin(), files.end()).size(), files.size());
    EXPECT_EQ(files.front(), "menuSound.mp3");
    EXPECT_EQ(files.back(), "fail/f6.mp3");
    for (const char* expected :
         {"electric Guitar.mp3", "switchSound.wav", "Little/l6.mp3", "Blix/w3.mp3", "Zureva/g0.mp3"})
        EXPECT_NE(std::find(files.begin(), files.end(), expected), files.end()) << expected;
}

}  // namespace
}  // namespace blixes
