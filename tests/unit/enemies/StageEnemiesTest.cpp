#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../../support/TempFolder.h"
#include "GeneratorSeeds.h"
#include "data/EntityDefinition.h"
#include "data/Picture.h"
#include "enemies/StageEnemies.h"

namespace blixes {
namespace {

namespace fs = std::filesystem;
using enemytest::seededWith;
using ::testing::HasSubstr;

// Runs the test from a folder of its own: the game finds res/ in the working folder.
class InFolder {
public:
    explicit InFolder(const fs::path& folder) : previous_(fs::current_path()) { fs::current_path(folder); }
    ~InFolder() {
        std::error_code ignored;
        fs::current_path(previous_, ignored);
    }
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;

private:
    fs::path previous_;
};

Picture framesOf(int count) {
    Picture picture;
    for (int i = 0; i < count; ++i)
        picture.frames.push_back(PictureFrame{{PicturePoint{0, 0, 0x0000ff}}});
    return picture;
}

// The enemy list of these tests, kind by kind. Kind 1's definition lies in a folder whose last character, 3, names
// its picture folder enemy3/; kind 3's folder ends in no digit; kinds 4 and 5 lack a file.
const std::vector<std::string> kindPaths = {
    "res/enemies/enemy0/crawler.ety", "res/enemies/defs3/thrower.ety",  "res/enemies/enemy2/walker.ety",
    "res/enemies/nodigit/x.ety",      "res/enemies/enemy4/missing.ety", "res/enemies/enemy5/pacer.ety",
    "res/enemies/enemy6/lobber.ety",  "res/enemies/enemy7/stomper.ety",
};

class StageEnemies : public ::testing::Test {
protected:
    StageEnemies() : here_(folder_.path()) {
        writeKind("res/enemies/enemy0/crawler.ety", "res/enemies/enemy0/", {2});
        writeKind("res/enemies/defs3/thrower.ety", "res/enemies/enemy3/", {3});
        writeKind("res/enemies/enemy2/walker.ety", "res/enemies/enemy2/", {4, 1});
        writeKind("res/enemies/nodigit/x.ety", "res/enemies/nodigit/", {1});
        // Kind 5's definition names a picture that is not there.
        folder_.write("res/enemies/enemy5/pacer.ety", writeEty(EntityDefinition{{"gone.thd"}, {}}));
        writeKind("res/enemies/enemy6/lobber.ety", "res/enemies/enemy6/", {1});
        writeKind("res/enemies/enemy7/stomper.ety", "res/enemies/enemy7/", {16});
        for (const std::string& path : kindPaths)
            kinds_.push_back(SpriteSheet{path, {}, false});
    }

    // A definition whose animations have the given frame counts, their pictures in pictureFolder.
    void writeKind(const std::string& etyPath, const std::string& pictureFolder, const std::vector<int>& frames) {
        EntityDefinition definition;
        for (std::size_t i = 0; i < frames.size(); ++i) {
            std::string name = "anim" + std::to_string(i) + ".thd";
            definition.animationNames.push_back(name);
            folder_.write(pictureFolder + name, writeThd(framesOf(frames[i])));
        }
        folder_.write(etyPath, writeEty(definition));
    }

    SpriteSheet& kind(int k) { return kinds_[static_cast<std::size_t>(k)]; }

    test::TempFolder folder_{"enemies"};
    InFolder here_;
    std::vector<SpriteSheet> kinds_;
    GameRandom random_ = seededWith(1);
};

EnemyRecord recordOf(int kind, int x = 20) {
    return EnemyRecord{x, 10, x + 2, 13, kind, 0, 10};
}

TEST_F(StageEnemies, EachRecordBecomesTheEnemyOfItsSlotBuiltFromTheFilesFirstRecordDown) {
    // Records in index order: the file's first record is the last here and holds slot 2. Seed 4 draws 51, 17945
    // and 27159, which give a stomper 1, 2 and 3 cycles: the first draw goes to the file's first record.
    const std::vector<EnemyRecord> records = {recordOf(7, 10), recordOf(7, 20), recordOf(7, 30)};
    GameRandom random = seededWith(4);
    auto enemies = placeEnemies(records, 1, kinds_, random);
    ASSERT_TRUE(enemies) << enemies.error().detail;
    ASSERT_EQ(enemies->size(), 3u);
    const int cycles[] = {3, 2, 1};
    for (int slot = 0; slot < 3; ++slot) {
        const Enemy& e = (*enemies)[static_cast<std::size_t>(slot)];
        EXPECT_EQ(e.slot, slot);
        EXPECT_DOUBLE_EQ(e.x, records[static_cast<std::size_t>(slot)].x1) << "slot " << slot;
        EXPECT_EQ(e.cyclesBeforeChoice, cycles[slot]) << "slot " << slot;
        EXPECT_EQ(e.stageNumber, 1);
    }
}

TEST_F(StageEnemies, InStageFourTheFilesLastRecordChargesAndTheOneBeforeItPauses) {
    const std::vector<EnemyRecord> records = {recordOf(0), recordOf(0), recordOf(0)};
    auto enemies = placeEnemies(records, 4, kinds_, random_);
    ASSERT_TRUE(enemies) << enemies.error().detail;
    EXPECT_EQ((*enemies)[0].mode, 0);
    EXPECT_EQ((*enemies)[1].mode, 1);
    EXPECT_EQ((*enemies)[2].mode, 1);
}

TEST_F(StageEnemies, AKindsSheetIsLoadedOnceForAllItsEnemiesAndAgainAfterTheStageIsReleased) {
    const std::vector<EnemyRecord> records = {recordOf(2), recordOf(0), recordOf(2), recordOf(2)};
    auto enemies = placeEnemies(records, 1, kinds_, random_);
    ASSERT_TRUE(enemies) << enemies.error().detail;
    ASSERT_TRUE(kind(2).loaded);
    ASSERT_EQ(kind(2).animationCount(), 2);
    EXPECT_EQ(kind(2).strips[0].frameCount(), 4);
    for (int k : {1, 3, 4, 5, 6, 7})
        EXPECT_FALSE(kind(k).loaded) << "kind " << k;
    for (const Enemy& e : *enemies)
        EXPECT_EQ(e.sheet, &kind(e.kind));

    // While the Stage runs the sheets are not read again: without their files they are still there.
    fs::remove_all("res");
    EXPECT_FALSE(ensureEnemyKindSheet(kinds_, 2));
    EXPECT_EQ(kind(2).animationCount(), 2);

    // Dead Enemies stay in their slots until the Stage is released.
    for (Enemy& e : *enemies)
        e.hurt();
    EXPECT_EQ(enemies->size(), 4u);
    releaseEnemies(*enemies);
    EXPECT_TRUE(enemies->empty());
    for (int k : {0, 2}) {
        EXPECT_FALSE(kind(k).loaded) << "kind " << k;
        EXPECT_TRUE(kind(k).strips.empty()) << "kind " << k;
    }

    // The next Stage with the kind loads it again, from its files as they are then.
    writeKind("res/enemies/enemy2/walker.ety", "res/enemies/enemy2/", {5});
    auto next = placeEnemies(std::vector<EnemyRecord>{recordOf(2)}, 2, kinds_, random_);
    ASSERT_TRUE(next) << next.error().detail;
    ASSERT_EQ(kind(2).animationCount(), 1);
    EXPECT_EQ(kind(2).strips[0].frameCount(), 5);
}

TEST_F(StageEnemies, AKindsPicturesComeFromTheFolderTheDigitBeforeTheLastSlashNames) {
    // thrower.ety lies in defs3/; its pictures are those of enemy3/.
    ASSERT_FALSE(ensureEnemyKindSheet(kinds_, 1));
    ASSERT_EQ(kind(1).animationCount(), 1);
    EXPECT_EQ(kind(1).strips[0].frameCount(), 3);
}

TEST_F(StageEnemies, ReleasingTheStageLeavesTheKindsItDidNotUse) {
    ASSERT_FALSE(ensureEnemyKindSheet(kinds_, 6));
    auto enemies = placeEnemies(std::vector<EnemyRecord>{recordOf(2)}, 1, kinds_, random_);
    ASSERT_TRUE(enemies) << enemies.error().detail;
    releaseEnemies(*enemies);
    EXPECT_FALSE(kind(2).loaded);
    EXPECT_TRUE(kind(6).loaded);
}

TEST_F(StageEnemies, AKindThatCannotBeLoadedRefusesTheStageAndLeavesNothingItLoaded) {
    struct Case {
        const char* fixture;
        int kind;
        bool missing;
        const char* text;  // in the message box
    };
    const Case cases[] = {
        {"kind-past-the-list", 8, false, "an Enemy is of kind 8, but the list has 8 kinds"},
        {"negative-kind", -1, false, "an Enemy is of kind -1, but the list has 8 kinds"},
        {"definition-folder-without-digit", 3, false, "not the digit that names the enemy picture folder"},
        {"definition-missing", 4, true, "Missing The File res/enemies/enemy4/missing.ety"},
        {"animation-picture-missing", 5, true, "res/enemies/enemy5/gone.thd"},
    };
    ASSERT_FALSE(ensureEnemyKindSheet(kinds_, 0));  // loaded before this Stage
    for (const Case& c : cases) {
        // The higher slot is placed first, so kind 2 is loaded when the other kind is refused.
        const std::vector<EnemyRecord> records = {recordOf(c.kind), recordOf(2)};
        auto enemies = placeEnemies(records, 1, kinds_, random_);
        ASSERT_FALSE(enemies) << c.fixture;
        EXPECT_EQ(enemies.error().missing, c.missing) << c.fixture;
        EXPECT_THAT(enemies.error().message.text, HasSubstr(c.text)) << c.fixture;
        EXPECT_EQ(enemies.error().after, AfterRefusal::ShutDown) << c.fixture;
        EXPECT_FALSE(kind(2).loaded) << c.fixture;
        EXPECT_TRUE(kind(0).loaded) << c.fixture;
    }
}

TEST_F(StageEnemies, AStageWithoutEnemiesLoadsNoSheet) {
    auto enemies = placeEnemies(std::vector<EnemyRecord>{}, 1, kinds_, random_);
    ASSERT_TRUE(enemies) << enemies.error().detail;
    EXPECT_TRUE(enemies->empty());
    for (const SpriteSheet& sheet : kinds_)
        EXPECT_FALSE(sheet.loaded);
}

}  // namespace
}  // namespace blixes
