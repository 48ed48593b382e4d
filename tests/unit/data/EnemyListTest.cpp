/*
 * Feeds hand-built enemy lists to the parser and compares the resulting paths, the bytes written
 * back and the refusals. A list is a 32-bit kind count followed by one length-prefixed name per
 * kind, with no padding between them. Parsing works on bytes in memory; the last test alone goes
 * through the disk, in a temporary folder.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "DataTestFiles.h"
#include "data/EnemyList.h"
#include "data/EntityDefinition.h"

namespace blixes {
namespace {

using datatest::Bytes;
using datatest::TempFolder;
using ::testing::HasSubstr;

TEST(EnemyList, NamesEachKindsDefinitionBelowTheEnemiesFolder) {
    Bytes file;
    file.i32(2).name("enemy0/enemy.ety").name("bats4/bat.ety");
    auto list = parseEnemyList(file.data(), EnemyList::FileName);
    ASSERT_TRUE(list) << list.error().detail;
    ASSERT_EQ(list->kindCount(), 2);
    EXPECT_EQ(list->etyPath(0), "res/enemies/enemy0/enemy.ety");
    EXPECT_EQ(list->etyPath(1), "res/enemies/bats4/bat.ety");
    // The picture folder keeps only the digit of the kind's own folder: bats4 leads to enemy4, not
    // back to bats4.
    EXPECT_EQ(*enemyPictureFolder(list->etyPath(0)), "res/enemies/enemy0/");
    EXPECT_EQ(*enemyPictureFolder(list->etyPath(1)), "res/enemies/enemy4/");
    EXPECT_EQ(writeEnemyList(*list), file.data());

    // A byte after the last name is neither refused nor dropped, so the longer list must also be
    // written back exactly.
    file.u8({0});
    auto longer = parseEnemyList(file.data(), EnemyList::FileName);
    ASSERT_TRUE(longer) << longer.error().detail;
    EXPECT_EQ(writeEnemyList(*longer), file.data());

    auto none = parseEnemyList(Bytes().i32(0).data(), EnemyList::FileName);
    ASSERT_TRUE(none) << none.error().detail;
    EXPECT_EQ(none->kindCount(), 0);
}

TEST(EnemyList, RefusesCorruptListsAndShutsDown) {
    struct Case {
        const char* fixture;
        Bytes bytes;
        const char* fault;
    };
    // The offsets follow from the layout: 4 bytes of count, 4 of the first length and 12 of
    // "enemy0/a.ety" put the second length at byte 20. In the truncated case the name starts at
    // byte 8 and only 11 of its 12 bytes are left.
    const Case cases[] = {
        {"empty-file", Bytes(), "at byte 0, the kind count: asked for 4 bytes"},
        {"negative-kind-count", Bytes().i32(-3), "at byte 0, the kind count is -3, which is negative"},
        {"kind-count-past-end", Bytes().i32(1000).name("enemy0/a.ety"), "at byte 0, the kind count is 1000"},
        {"name-longer-than-allowed", Bytes().i32(2).name("enemy0/a.ety").name(std::string(239, 'e')),
         "at byte 20, the length of the name of kind 1 is 239, longer than the 238"},
        {"truncated-name", Bytes().i32(1).name("enemy0/a.ety").cut(1), "at byte 8, the name of kind 0: asked for 12"},
    };
    for (const Case& c : cases) {
        auto list = parseEnemyList(c.bytes.data(), EnemyList::FileName);
        ASSERT_FALSE(list) << c.fixture;
        const DataError& e = list.error();
        EXPECT_FALSE(e.missing) << c.fixture;
        EXPECT_THAT(e.detail, HasSubstr(std::string("res/enemies/Enemies.emy: ") + c.fault)) << c.fixture;
        EXPECT_EQ(e.message.text, e.detail) << c.fixture;
        EXPECT_EQ(e.after, AfterRefusal::ShutDown) << c.fixture;
    }
}

TEST(EnemyList, AMissingListGivesItsOwnMessage) {
    TempFolder folder;
    auto list = readEnemyList(folder.path("res/enemies/Enemies.emy"));
    ASSERT_FALSE(list);
    EXPECT_TRUE(list.error().missing);
    EXPECT_EQ(list.error().message.text, "missing Enemies List, should be in res/enemies/Enemies.emy");
    EXPECT_EQ(list.error().message.caption, "");
    EXPECT_FALSE(list.error().message.errorIcon);
    EXPECT_TRUE(list.error().message.ownedByMainWindow);
    EXPECT_EQ(list.error().after, AfterRefusal::ShutDown);
    // The same path now holds a list of no kinds, so the refusal above came from the absent file
    // alone.
    ASSERT_TRUE(readEnemyList(folder.write("res/enemies/Enemies.emy", Bytes().i32(0))));
}

}  // namespace
}  // namespace blixes
