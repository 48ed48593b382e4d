#include <gtest/gtest.h>

#include <memory>

#include "../../support/TempFolder.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "data/EnemyList.h"
#include "data/EntitiesFile.h"
#include "data/EntityDefinition.h"
#include "resources/enemies/Enemies.h"
#include "resources/enemies/EnemyArt.h"

namespace blixes {
namespace {

namespace fs = std::filesystem;

// What the enemy behaviours and drawing ask of each strip: the frames they reach, and whether the body stands on
// the floor (its lowest point on the body's bottom pixel row) in every frame.
struct StripNeed {
    int strip;
    int minFrames;
    bool grounded;
};

struct KindNeeds {
    int kind;
    int stripCount;
    std::vector<StripNeed> strips;
};

// "Any count" strips (walking, rolling) are held to a full step cycle, so that they read as motion.
constexpr int Cycle = 8;

const std::vector<KindNeeds> Needs = {
    // walk; notice and turn; attack (frame 9 held); death; falling (fallTicks 0..9); long fall and its death; shot.
    {0,
     13,
     {{0, 10, true},
      {1, 10, true},
      {2, 10, true},
      {3, 10, true},
      {4, 10, true},
      {5, 10, true},
      {6, 10, false},
      {7, 10, false},
      {8, 10, false},
      {9, 10, false},
      {10, 10, false},
      {11, 10, false},
      {12, 1, false}}},
    // walk; turn around (a count of 6 never ends, 7 plays every frame); throw 0..6; shot; death.
    {1,
     9,
     {{0, Cycle, true},
      {1, Cycle, true},
      {2, 7, true},
      {3, 7, true},
      {4, 7, true},
      {5, 7, true},
      {6, 1, false},
      {7, 10, false},
      {8, 10, false}}},
    {2,
     9,
     {{0, Cycle, true},
      {1, Cycle, true},
      {2, 7, true},
      {3, 7, true},
      {4, 7, true},
      {5, 7, true},
      {6, 1, false},
      {7, 10, false},
      {8, 10, false}}},
    // idle (mod 6); firing 0..1; death; shots by facing.
    {3,
     8,
     {{0, 6, true},
      {1, 6, true},
      {2, 2, true},
      {3, 2, true},
      {4, 10, false},
      {5, 10, false},
      {6, 1, false},
      {7, 1, false}}},
    // walk; attack 0..11; death; shots.
    {4,
     8,
     {{0, Cycle, true},
      {1, Cycle, true},
      {2, 12, true},
      {3, 12, true},
      {4, 10, false},
      {5, 10, false},
      {6, 1, false},
      {7, 1, false}}},
    // move; death (deathTicks 0..9).
    {5, 4, {{0, Cycle, true}, {1, Cycle, true}, {2, 10, false}, {3, 10, false}}},
    // move; attack 0..6; death (deathTicks div 2, then 5); the arcing shot.
    {6,
     7,
     {{0, Cycle, true}, {1, Cycle, true}, {2, 7, true}, {3, 7, true}, {4, 6, false}, {5, 6, false}, {6, 1, false}}},
    // stomp 0..15 (the reach table and the three camera shakes); sink and death; hide; rise.
    {7,
     8,
     {{0, 16, true},
      {1, 16, true},
      {2, 10, true},
      {3, 10, true},
      {4, 2, true},
      {5, 2, true},
      {6, 10, true},
      {7, 10, true}}},
};

// Where a shot's points must stay, relative to the point it is drawn at: its hit box starts there and is 3 x 3
// cells for kind 0 and 2 x 2 cells for the others. The arcing seed is tested at its point + (5, 5).
struct ShotBox {
    int kind;
    int strip;
    int left, top, right, bottom;  // inclusive
    int flies;                     // -1 left, +1 right, 0 either way
};

const std::vector<ShotBox> Shots = {
    {0, 12, 0, 0, 29, 29, 0}, {1, 6, 0, 0, 19, 19, 0},  {2, 6, 0, 0, 19, 19, 0},  {3, 6, 0, 0, 19, 19, -1},
    {3, 7, 0, 0, 19, 19, +1}, {4, 6, 0, 0, 19, 19, -1}, {4, 7, 0, 0, 19, 19, +1}, {6, 6, -5, -5, 15, 15, 0},
};

// The strip pair whose frame 0 shows each kind walking or waiting: kinds 0 to 3 list the one facing left first,
// kinds 4 to 7 the one facing right.
struct FacingPair {
    int kind;
    int left;
    int right;
};
const std::vector<FacingPair> Facings = {{0, 0, 1}, {1, 0, 1}, {2, 0, 1}, {3, 0, 1},
                                         {4, 1, 0}, {5, 1, 0}, {6, 1, 0}, {7, 1, 0}};

struct Extent {
    int minX = 1 << 30, minY = 1 << 30, maxX = -(1 << 30), maxY = -(1 << 30);
    double sumX = 0, sumY = 0;
    int count = 0;

    void add(const PicturePoint& p) {
        minX = std::min<int>(minX, p.x);
        maxX = std::max<int>(maxX, p.x);
        minY = std::min<int>(minY, p.y);
        maxY = std::max<int>(maxY, p.y);
        sumX += p.x;
        sumY += p.y;
        ++count;
    }
    double meanX() const { return sumX / count; }
    double meanY() const { return sumY / count; }
};

Extent extentOf(const PictureFrame& frame) {
    Extent e;
    for (const PicturePoint& p : frame.points)
        e.add(p);
    return e;
}

std::uint32_t pointColour(art::Rgb c) {
    auto byte = [](double v) { return static_cast<std::uint32_t>(std::lround(v * 255)); };
    return byte(c.r) | (byte(c.g) << 8) | (byte(c.b) << 16);
}

void build(const fs::path& root) {
    fs::remove_all(root);
    buildEnemies(ResWriter(root / "res"));
}

std::map<std::string, std::vector<char>> filesUnder(const fs::path& root) {
    std::map<std::string, std::vector<char>> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        files[fs::relative(entry.path(), root).generic_string()] =
            std::vector<char>(std::istreambuf_iterator<char>(in), {});
    }
    return files;
}

class EnemiesRes : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = std::make_unique<test::TempFolder>("enemies-res");
        root_ = folder_->path();
        build(root_ / "a");
        // Read everything back the way the game does: the list, each kind's folder, its definition, its strips.
        auto list = readEnemyList(root_ / "a" / EnemyList::FileName);
        ASSERT_TRUE(list.ok()) << list.error().detail;
        list_ = *list;
        for (int kind = 0; kind < list_.kindCount(); ++kind) {
            auto folder = enemyPictureFolder(list_.etyPath(kind));
            ASSERT_TRUE(folder.ok()) << list_.etyPath(kind);
            auto definition = readEty(root_ / "a" / list_.etyPath(kind));
            ASSERT_TRUE(definition.ok()) << definition.error().detail;
            auto strips = readAnimations(*definition, (root_ / "a" / *folder).string());
            ASSERT_TRUE(strips.ok()) << strips.error().detail;
            folders_.push_back(*folder);
            sheets_.push_back(*strips);
        }
    }
    static void TearDownTestSuite() { folder_.reset(); }

    static const std::vector<Picture>& sheet(int kind) { return sheets_.at(static_cast<std::size_t>(kind)); }

    static inline std::unique_ptr<test::TempFolder> folder_;
    static inline fs::path root_;
    static inline EnemyList list_;
    static inline std::vector<std::string> folders_;
    static inline std::vector<std::vector<Picture>> sheets_;
};

TEST_F(EnemiesRes, ListsEightKindsEachInTheFolderOfItsDigit) {
    ASSERT_EQ(list_.kindCount(), EnemyKindCount);
    ASSERT_EQ(folders_.size(), 8u);
    for (int kind = 0; kind < EnemyKindCount; ++kind)
        EXPECT_EQ(folders_[static_cast<std::size_t>(kind)], "res/enemies/enemy" + std::to_string(kind) + "/");
    auto entities = readEntitiesFile(root_ / "a" / EntitiesFile::FileName);
    EXPECT_TRUE(entities.ok());
}

TEST_F(EnemiesRes, EveryStripTheGameDrawsHasItsFrames) {
    ASSERT_EQ(sheets_.size(), Needs.size());
    for (const KindNeeds& needs : Needs) {
        SCOPED_TRACE("kind " + std::to_string(needs.kind));
        const auto& strips = sheet(needs.kind);
        ASSERT_EQ(static_cast<int>(strips.size()), needs.stripCount);
        for (const StripNeed& need : needs.strips) {
            SCOPED_TRACE("strip " + std::to_string(need.strip));
            const Picture& strip = strips.at(static_cast<std::size_t>(need.strip));
            EXPECT_GE(strip.frameCount(), need.minFrames);
            for (int f = 0; f < strip.frameCount(); ++f)
                EXPECT_FALSE(strip.frames[static_cast<std::size_t>(f)].points.empty()) << "frame " << f;
        }
    }
}

TEST_F(EnemiesRes, BodiesStandOnTheirBottomRowAndNothingGoesBelowIt) {
    for (const KindNeeds& needs : Needs) {
        const int bottom = enemyBodySize(needs.kind).heightPixels() - 1;
        for (const StripNeed& need : needs.strips) {
            const bool shot = std::any_of(Shots.begin(), Shots.end(), [&](const ShotBox& s) {
                return s.kind == needs.kind && s.strip == need.strip;
            });
            if (shot) continue;
            const Picture& strip = sheet(needs.kind).at(static_cast<std::size_t>(need.strip));
            for (int f = 0; f < strip.frameCount(); ++f) {
                SCOPED_TRACE("kind " + std::to_string(needs.kind) + " strip " + std::to_string(need.strip) + " frame " +
                             std::to_string(f));
                const Extent e = extentOf(strip.frames[static_cast<std::size_t>(f)]);
                EXPECT_LE(e.maxY, bottom);
                if (need.grounded) {
                    EXPECT_EQ(e.maxY, bottom);
                }
            }
        }
    }
}

TEST_F(EnemiesRes, EachFacingStripLooksTheWayItFaces) {
    const std::uint32_t eyeWhite = pointColour(art::enemyPalette::EyeWhite);
    for (const FacingPair& pair : Facings) {
        const double centre = enemyBodySize(pair.kind).widthPixels() / 2.0;
        for (int strip : {pair.left, pair.right}) {
            SCOPED_TRACE("kind " + std::to_string(pair.kind) + " strip " + std::to_string(strip));
            Extent eyes;
            for (const PicturePoint& p : sheet(pair.kind).at(static_cast<std::size_t>(strip)).frames.at(0).points)
                if (p.colour == eyeWhite) eyes.add(p);
            ASSERT_GT(eyes.count, 4);
            if (strip == pair.right) {
                EXPECT_GT(eyes.meanX(), centre + 1);
            } else {
                EXPECT_LT(eyes.meanX(), centre - 1);
            }
        }
    }
}

TEST_F(EnemiesRes, ShotsStayInsideTheirHitBoxesAndLeadWithTheirHead) {
    for (const ShotBox& box : Shots) {
        SCOPED_TRACE("kind " + std::to_string(box.kind) + " strip " + std::to_string(box.strip));
        const Picture& shot = sheet(box.kind).at(static_cast<std::size_t>(box.strip));
        ASSERT_GE(shot.frameCount(), 1);
        const Extent e = extentOf(shot.frames[0]);
        ASSERT_GT(e.count, 20);
        EXPECT_GE(e.minX, box.left);
        EXPECT_GE(e.minY, box.top);
        EXPECT_LE(e.maxX, box.right);
        EXPECT_LE(e.maxY, box.bottom);
        // A shot that flies one way has its bulk ahead and its trail behind.
        const double middle = (e.minX + e.maxX) / 2.0;
        if (box.flies > 0) {
            EXPECT_GT(e.meanX(), middle);
        } else if (box.flies < 0) {
            EXPECT_LT(e.meanX(), middle);
        }
    }
    // The game finds the arcing seed's cell from its point + (5, 5).
    const Extent seed = extentOf(sheet(6).at(6).frames[0]);
    EXPECT_NEAR(seed.meanX(), 5, 2);
    EXPECT_NEAR(seed.meanY(), 5, 2);
}

TEST_F(EnemiesRes, TheStompReachesAsFarAsItStrikes) {
    // Reach ahead of the body, in cells, by frame of the stomp strip; the strike covers the body's columns and this
    // many more.
    constexpr int Reach[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 6, 6, 7, 6, 3, 1};
    const int width = enemyBodySize(7).widthPixels();
    for (int strip : {0, 1}) {
        const bool right = strip == 0;
        const Picture& stomp = sheet(7).at(static_cast<std::size_t>(strip));
        for (int f = 0; f < 16; ++f) {
            SCOPED_TRACE("strip " + std::to_string(strip) + " frame " + std::to_string(f));
            const Extent e = extentOf(stomp.frames.at(static_cast<std::size_t>(f)));
            // How far the picture reaches beyond the front edge of the body.
            const int ahead = right ? e.maxX + 1 - width : -e.minX;
            EXPECT_NEAR(ahead, Reach[f] * 10, 10);
        }
    }
}

TEST_F(EnemiesRes, TwoBuildsWriteTheSameBytes) {
    build(root_ / "b");
    const auto first = filesUnder(root_ / "a"), second = filesUnder(root_ / "b");
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.size(), second.size());
    for (const auto& [name, bytes] : first) {
        auto other = second.find(name);
        ASSERT_NE(other, second.end()) << name;
        EXPECT_TRUE(bytes == other->second) << name;
    }
}

}  // namespace
}  // namespace blixes
