/*
 * Checks the readers of the .ety file, which lists the names of an entity's animation pictures,
 * and of the Entities file, together with their writers. An .ety file is a 32-bit count followed
 * by that many length-prefixed names. parseEty works on bytes and readEty on a path;
 * readAnimations then takes the parsed definition and a picture folder and loads the named files.
 * Refusals in these tests end in ShutDown, and a parse refusal names the byte where the fault
 * lies.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "DataTestFiles.h"
#include "data/EntitiesFile.h"
#include "data/EntityDefinition.h"

namespace blixes {
namespace {

using datatest::Bytes;
using datatest::TempFolder;
using ::testing::HasSubstr;

TEST(EtyFile, ListsTheAnimationPicturesInOrderAndWritesThemBack) {
    // The longest name still accepted, so the limit is tested from the inside here and from the
    // outside, one byte longer, among the corrupt files.
    std::string longest(MaxDefinitionNameLength, 'w');
    Bytes file;
    file.i32(3).name("stand.thd").name("walk right.thd").name(longest);
    auto definition = parseEty(file.data(), "res/characters/baby/Little Blix.ety");
    ASSERT_TRUE(definition) << definition.error().detail;
    EXPECT_EQ(definition->animationNames, (std::vector<std::string>{"stand.thd", "walk right.thd", longest}));
    EXPECT_EQ(writeEty(*definition), file.data());

    // Bytes after the last name are no fault. They add no animation, but the definition must keep
    // them, or the file written back would be shorter than the one read.
    file.u8({0xde, 0xad});
    auto longer = parseEty(file.data(), "x.ety");
    ASSERT_TRUE(longer) << longer.error().detail;
    EXPECT_EQ(longer->animationNames.size(), 3u);
    EXPECT_EQ(writeEty(*longer), file.data());
}

TEST(EtyFile, NoAnimationsIsValid) {
    auto definition = parseEty(Bytes().i32(0).data(), "x.ety");
    ASSERT_TRUE(definition) << definition.error().detail;
    EXPECT_TRUE(definition->animationNames.empty());
}

TEST(EtyFile, RefusesCorruptFilesAndShutsDown) {
    struct Case {
        const char* fixture;
        Bytes bytes;
        const char* fault;
    };
    // The offsets follow from 4 bytes for the count and 4 for each length. In the negative length
    // case the first name takes bytes 4 to 8, so the second length is at 9. A count is checked
    // before any name is read: 3 names need at least 3 * 4 = 12 bytes even if all are empty, and
    // only 10 follow. For a name that holds a zero, the byte named is the zero itself, at 9, not
    // the start of the name at 8.
    const Case cases[] = {
        {"empty-file", Bytes(), "at byte 0, the animation count: asked for 4 bytes"},
        {"negative-animation-count", Bytes().i32(-1), "at byte 0, the animation count is -1, which is negative"},
        {"animation-count-past-end", Bytes().i32(3).name("a").name("b"),
         "at byte 0, the animation count is 3, which needs at least 12 bytes, but the file ends after 10"},
        {"name-longer-than-allowed", Bytes().i32(1).name(std::string(MaxDefinitionNameLength + 1, 'w')),
         "at byte 4, the length of the name of animation 0 is 239, longer than the 238 bytes a name may have"},
        {"negative-name-length", Bytes().i32(2).name("a").i32(-4), "at byte 9, the length of the name of animation 1 is -4"},
        {"name-past-end", Bytes().i32(1).i32(10).text("short"),
         "at byte 8, the name of animation 0: asked for 10 bytes, but the file ends after 5"},
        {"name-with-zero-byte", Bytes().i32(1).i32(3).u8({'a', 0, 'b'}), "at byte 9, the name of animation 0 holds a zero"},
    };
    for (const Case& c : cases) {
        auto definition = parseEty(c.bytes.data(), "res/enemies/enemy1/bad.ety");
        ASSERT_FALSE(definition) << c.fixture;
        const DataError& e = definition.error();
        EXPECT_FALSE(e.missing) << c.fixture;
        EXPECT_THAT(e.detail, HasSubstr(std::string("res/enemies/enemy1/bad.ety: ") + c.fault)) << c.fixture;
        // The player is shown the full detail, where a bad bitmap gives a fixed text.
        EXPECT_EQ(e.message.text, e.detail) << c.fixture;
        EXPECT_EQ(e.message.caption, "") << c.fixture;
        EXPECT_EQ(e.after, AfterRefusal::ShutDown) << c.fixture;
    }
}

TEST(EtyFile, AMissingFileGivesMissingTheFile) {
    TempFolder folder;
    auto path = folder.path("res/characters/red/Mr Blix.ety");
    auto definition = readEty(path);
    ASSERT_FALSE(definition);
    EXPECT_TRUE(definition.error().missing);
    // The path is shown with forward slashes on every platform, hence generic_string.
    EXPECT_EQ(definition.error().message.text, "Missing The File " + path.generic_string());
    EXPECT_EQ(definition.error().message.caption, "");
    EXPECT_TRUE(definition.error().message.errorIcon);
    EXPECT_EQ(definition.error().after, AfterRefusal::ShutDown);
}

// The digit just before the last "/" names the folder, whatever the folder is called.
TEST(EtyFile, AnEnemyKindsPicturesComeFromEnemyAndTheDigitBeforeTheLastSlash) {
    struct Case {
        const char* etyPath;
        const char* folder;  // nullptr: refused
    };
    // Only one character is looked at, so enemy12 gives folder 2, and the folders above it are
    // dropped from the result, as a/b shows. The refused paths cover a character that is not a
    // digit, a slash at the very start with nothing before it, and no slash at all.
    const Case cases[] = {
        {"res/enemies/enemy0/enemy.ety", "res/enemies/enemy0/"},
        {"res/enemies/monsters7/m.ety", "res/enemies/enemy7/"},
        {"res/enemies/a/b/enemy3/x.ety", "res/enemies/enemy3/"},
        {"res/enemies/enemy12/x.ety", "res/enemies/enemy2/"},
        {"res/enemies/x.ety", nullptr},
        {"res/enemies/enemyA/x.ety", nullptr},
        {"/x.ety", nullptr},
        {"x.ety", nullptr},
    };
    for (const Case& c : cases) {
        auto folder = enemyPictureFolder(c.etyPath);
        // A null folder must be tested before it is compared, since it marks the cases that expect
        // a refusal.
        if (c.folder) {
            ASSERT_TRUE(folder) << c.etyPath << ": " << folder.error().detail;
            EXPECT_EQ(*folder, c.folder) << c.etyPath;
        } else {
            ASSERT_FALSE(folder) << c.etyPath;
            EXPECT_THAT(folder.error().detail, HasSubstr(c.etyPath));
            EXPECT_EQ(folder.error().after, AfterRefusal::ShutDown);
        }
    }
}

TEST(EtyFile, ReadsEachAnimationFromTheGivenFolderUpToItsLastFrame) {
    TempFolder folder;
    // A Character's pictures come from its own folder, not from where its .ety file lies.
    auto etyPath = folder.write("elsewhere/Little Blix.ety", Bytes().i32(2).name("stand.thd").name("walk.thd"));
    Bytes stand;
    // The second word is the number of frames. This one frame has a point count of 1, then the
    // point as two 16-bit coordinates and a 32-bit colour. Two more words follow the frame.
    stand.i32(0).i32(1).i32(0).i32(0).i32(1).i16(-4).i16(2).u32(0x0000ff).i32(0).i32(0);
    Bytes walk;  // no trailing words: the animation reading never asks for them
    // Two frames, each with a point count of 0, and the file ends right there.
    walk.i32(0).i32(2).i32(0).i32(0).i32(0).i32(0);
    folder.write("res/characters/baby/stand.thd", stand);
    folder.write("res/characters/baby/walk.thd", walk);

    auto definition = readEty(etyPath);
    ASSERT_TRUE(definition) << definition.error().detail;
    // The slash at the end is needed, because the names are joined straight onto this string, as
    // the missing file's message below shows.
    std::string pictures = folder.path("res/characters/baby/").generic_string();
    auto animations = readAnimations(*definition, pictures);
    ASSERT_TRUE(animations) << animations.error().detail;
    ASSERT_EQ(animations->size(), 2u);
    EXPECT_EQ((*animations)[0].frames[0].points, (std::vector<PicturePoint>{{-4, 2, 0x0000ff}}));
    EXPECT_EQ((*animations)[1].frameCount(), 2);

    // The first picture exists and the second does not. One missing picture refuses the whole
    // list, and the message names that picture, not the .ety file.
    auto missing = readAnimations(EntityDefinition{{"stand.thd", "jump.thd"}, {}}, pictures);
    ASSERT_FALSE(missing);
    EXPECT_TRUE(missing.error().missing);
    EXPECT_EQ(missing.error().message.text, pictures + "jump.thd");
    EXPECT_EQ(missing.error().message.caption, "MissingFile");
    EXPECT_EQ(missing.error().after, AfterRefusal::ShutDown);

    // An animation becomes a strip of its frame size: one whose points span the 16-bit range is refused before.
    Bytes huge;
    // Two points at opposite corners cover 32767 + 32768 + 1 = 65536 pixels each way, and the size
    // in the message is 4 more, 65540. Its square is more than 32 bits can hold, so a check made
    // in 32-bit arithmetic could let this tiny file through.
    huge.i32(0).i32(1).i32(0).i32(0).i32(2).i16(-32768).i16(-32768).u32(0).i16(32767).i16(32767).u32(0);
    folder.write("res/characters/baby/huge.thd", huge);
    auto tooLarge = readAnimations(EntityDefinition{{"stand.thd", "huge.thd"}, {}}, pictures);
    ASSERT_FALSE(tooLarge);
    // The file is there, so missing is false, though the caption is the same as for a missing
    // picture.
    EXPECT_FALSE(tooLarge.error().missing);
    EXPECT_THAT(tooLarge.error().message.text, HasSubstr(pictures + "huge.thd: the frames cover 1 x 65540 x 65540"));
    EXPECT_EQ(tooLarge.error().message.caption, "MissingFile");
}

TEST(DataEntitiesFile, OnlyItsFirstWordIsReadAndEveryByteIsWrittenBack) {
    // A negative first word is accepted, and so are bytes after it. Both files must come back
    // whole.
    for (const Bytes& file : {Bytes().i32(-7), Bytes().i32(1).u8({1, 2, 3})}) {
        auto entities = parseEntitiesFile(file.data(), EntitiesFile::FileName);
        ASSERT_TRUE(entities) << entities.error().detail;
        EXPECT_EQ(writeEntitiesFile(*entities), file.data());
    }
    // Three bytes are one too few for the first word, the shortest way to fail.
    auto shortFile = parseEntitiesFile(Bytes().u8({1, 2, 3}).data(), EntitiesFile::FileName);
    ASSERT_FALSE(shortFile);
    EXPECT_THAT(shortFile.error().detail,
                HasSubstr("res/Entities.vnt: at byte 0, the first word: asked for 4 bytes, but the file ends after 3"));
    EXPECT_EQ(shortFile.error().after, AfterRefusal::ShutDown);
}

TEST(DataEntitiesFile, AMissingFileGivesMissingTheFileAndShutsDown) {
    TempFolder folder;
    auto path = folder.path("res/Entities.vnt");
    auto entities = readEntitiesFile(path);
    ASSERT_FALSE(entities);
    EXPECT_TRUE(entities.error().missing);
    EXPECT_EQ(entities.error().message.text, "Missing The File " + path.generic_string());
    EXPECT_EQ(entities.error().message.caption, "");
    EXPECT_TRUE(entities.error().message.errorIcon);
    EXPECT_TRUE(entities.error().message.ownedByMainWindow);
    EXPECT_EQ(entities.error().after, AfterRefusal::ShutDown);
    // The same path is readable once the file exists, so the refusal above came from its absence
    // and not from the path.
    ASSERT_TRUE(readEntitiesFile(folder.write("res/Entities.vnt", Bytes().i32(0))));
}

}  // namespace
}  // namespace blixes
