#include <gtest/gtest.h>

#include "DataTestFiles.h"
#include "data/TextPages.h"

namespace blixes {
namespace {

using datatest::Bytes;
using datatest::TempFolder;

// Three items: "one", 1600 bytes of 'x', and "three".
Bytes threeItems() {
    return Bytes().name("one").name(std::string(1600, 'x')).name("three");
}

// Item k of a help file is its k-th record; an item longer than 1500 bytes is cut; past the last record, before the
// first and in a file that is not there, there is no item.
TEST(HelpFile, ReadsItemKAsTheKthRecordCutTo1500Bytes) {
    TempFolder folder;
    const auto help = folder.write("res/Help", threeItems());
    struct Case {
        int item;
        std::optional<std::string> text;
    };
    const Case cases[] = {{1, "one"}, {2, std::string(1500, 'x')}, {3, "three"}, {4, std::nullopt},
                          {85, std::nullopt}, {0, std::nullopt}, {-1, std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(readHelpItem(help, c.item), c.text) << "item " << c.item;
    for (int item : {1, 2, 85}) EXPECT_EQ(readHelpItem(folder.path("res/hebrewHelp"), item), std::nullopt) << item;
}

// A file cut short: the item it cuts gives the bytes it holds, the items after it are not there; a count that claims
// more than the file holds is never followed past the end.
TEST(HelpFile, AFileCutShortGivesWhatItHolds) {
    TempFolder folder;
    const auto cutInItem2 = folder.write("a", Bytes().name("one").i32(10).text("abc"));
    EXPECT_EQ(readHelpItem(cutInItem2, 1), "one");
    EXPECT_EQ(readHelpItem(cutInItem2, 2), "abc");
    EXPECT_EQ(readHelpItem(cutInItem2, 3), std::nullopt);
    const auto hugeCount = folder.write("b", Bytes().u32(0xffffffffu).text("xy"));
    EXPECT_EQ(readHelpItem(hugeCount, 1), "xy");
    EXPECT_EQ(readHelpItem(hugeCount, 2), std::nullopt);
    const auto cutInCount = folder.write("c", Bytes().name("one").u8({5, 0}));
    EXPECT_EQ(readHelpItem(cutInCount, 2), std::nullopt);
    // A folder in the file's place opens nothing that can be read.
    std::filesystem::create_directories(folder.path("res/Help"));
    EXPECT_EQ(readHelpItem(folder.path("res/Help"), 1), std::nullopt);
}

TEST(CreditsFile, ReadsTheCountedTextWithItsLineFeeds) {
    TempFolder folder;
    EXPECT_EQ(readCreditsText(folder.write("credits", Bytes().name("The Blixes\n\nMade by\nus"))),
              "The Blixes\n\nMade by\nus");
    EXPECT_EQ(readCreditsText(folder.write("short", Bytes().i32(100).text("cut"))), "cut");
    EXPECT_EQ(readCreditsText(folder.write("empty", Bytes())), std::nullopt);
    EXPECT_EQ(readCreditsText(folder.path("HebrewCredits")), std::nullopt);
}

}  // namespace
}  // namespace blixes
