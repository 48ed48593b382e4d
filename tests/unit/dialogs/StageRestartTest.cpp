// The restart of a loaded Stage from its stage file, on a small hand-built Stage 1.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <limits>

#include "../../support/SmallStage.h"
#include "../../support/TempFolder.h"
#include "game/StageLoader.h"
#include "game/StageRestart.h"
#include "platform/headless/HeadlessPlatform.h"

namespace blixes {
namespace {

namespace fs = std::filesystem;

struct RestartFixture {
    test::TempFolder folder{"stage-restart"};
    HeadlessPlatform platform{HeadlessOptions{}};
    Game game{platform};
    fs::path previous = fs::current_path();
    bool destroyed = false;

    explicit RestartFixture(const StageFile& stage = test::smallStage()) {
        test::writeSmallStage(folder.path("res"), stage);
        fs::current_path(folder.path());
        platform.createMainWindow("t", 800, 600, [this](const Message& m) -> std::int64_t {
            if (m.type == MessageType::Destroy) destroyed = true;
            return 0;
        });
    }
    ~RestartFixture() { fs::current_path(previous); }

    // Play has moved things about: a Character walked and died, a Mover travelled, a Prop was used, an Item was
    // picked up, the grid was changed, a dialog was requested.
    void play() {
        Stage& s = *game.stage;
        game.party[0].cellX += 17;
        game.party[2].dead = true;
        game.party.currentCharacter = 2;
        s.movers[0].x = 52;
        s.movers[0].state = MoverState::Resting;
        s.props[0].armed = true;
        s.props[0].visible = false;
        s.grid.fillCells(0, 0, 9, 9, CellCode::Deadly);
        s.items[0]->state = 2;
        // The Character gets a raw pointer while the Stage's slot keeps ownership, so a restart
        // has to clear what the party holds as well as reset the items.
        game.party[1].items[0] = s.items[0].get();
        s.itemCount = 0;
        game.dialogs.request(DialogKind::Quit) = true;
        game.tick.stageComplete = false;
    }
};

TEST(StageRestart, PutsEveryObjectAndCharacterBackAsTheStageFileHasThem) {
    RestartFixture fx;
    ASSERT_TRUE(loadStage(fx.game, 1));
    // The grid and the Characters are copied by value before play() runs, since references would
    // follow its changes and the comparisons below would prove nothing.
    const TileGrid loadedGrid = fx.game.stage->grid;
    const auto placed = fx.game.party.characters;
    const int moverX = fx.game.stage->movers[0].x;
    const int moverState = fx.game.stage->movers[0].state;
    fx.play();

    // The Stage is fetched again through game.stage after the restart, so the checks hold whether
    // the object was reset in place or replaced.
    ASSERT_TRUE(restartStage(fx.game));
    const Stage& s = *fx.game.stage;
    EXPECT_TRUE(s.grid == loadedGrid) << "the same terrain and stamps, the margin included";
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(fx.game.party[c].cellX, placed[static_cast<std::size_t>(c)].cellX) << c;
        EXPECT_EQ(fx.game.party[c].cellY, placed[static_cast<std::size_t>(c)].cellY) << c;
        EXPECT_FALSE(fx.game.party[c].dead);
        EXPECT_FALSE(fx.game.party[c].arriving) << "no second appearance";
        EXPECT_EQ(fx.game.party[c].frame, 0);
        for (Item* held : fx.game.party[c].items)
            EXPECT_EQ(held, nullptr);
    }
    EXPECT_EQ(fx.game.party.currentCharacter, 0);
    EXPECT_EQ(fx.game.tick.stageStartTicks, 100);
    EXPECT_EQ(s.movers[0].x, moverX);
    EXPECT_EQ(s.movers[0].state, moverState);
    EXPECT_TRUE(s.movers[0].strip.has_value()) << "strips are kept, not rebuilt";
    EXPECT_FALSE(s.props[0].armed);
    EXPECT_TRUE(s.props[0].visible);
    EXPECT_TRUE(s.props[0].strip.has_value());
    EXPECT_TRUE(s.props[1].note);
    ASSERT_EQ(s.itemCount, 1);
    EXPECT_EQ(s.items[0]->index, 0);
    EXPECT_EQ(s.items[0]->state, 0);
    EXPECT_FALSE(fx.game.dialogs.request(DialogKind::Quit));
    EXPECT_EQ(fx.game.stageNumber, 1);
}

// A pacer (kind 5) set up at the left end of a patrol range far left of the TileGrid: it is kept inside the grid at
// load and again when the restart sets it up afresh, before any step could bring it back.
TEST(StageRestart, AnEnemySetUpAgainStaysInsideTheGrid) {
    StageFile f = test::smallStage();
    f.enemies = {EnemyRecord{60, 46, 63, 49, 5, std::numeric_limits<std::int32_t>::min(), 10}};
    RestartFixture fx(f);
    // Every kind's sheet counts as loaded already: the Enemies draw nothing, and no enemy files are needed.
    fx.game.enemyKinds.resize(8);
    for (SpriteSheet& sheet : fx.game.enemyKinds) sheet.loaded = true;
    ASSERT_TRUE(loadStage(fx.game, 1));
    ASSERT_EQ(fx.game.stage->enemies.size(), 1u);
    EXPECT_EQ(fx.game.stage->enemies[0].x, 0.0) << "at the grid's left edge";
    fx.game.stage->enemies[0].x = 40;

    ASSERT_TRUE(restartStage(fx.game));
    const Enemy& e = fx.game.stage->enemies[0];
    EXPECT_EQ(e.leftBound, 60 + std::numeric_limits<std::int32_t>::min()) << "the range stays as the file gives it";
    EXPECT_EQ(e.x, 0.0) << "at the grid's left edge again";
    EXPECT_EQ(e.y, 46.0);
}

// An Item picked up a moment ago is still rising above its place when the Stage restarts: it lies at its place again.
TEST(StageRestart, AnItemRisingAtTheRestartLiesAtItsPlaceAgain) {
    RestartFixture fx;
    ASSERT_TRUE(loadStage(fx.game, 1));
    Item& item = *fx.game.stage->items[0];
    ASSERT_EQ(item.y, 47);
    fx.game.party[0].items[0] = &item;
    item.storedY = item.y;
    item.state = 1;
    item.riseCounter = 5;
    item.y -= 2;

    ASSERT_TRUE(restartStage(fx.game));
    EXPECT_EQ(item.y, 47);
    EXPECT_EQ(item.state, 0);
    EXPECT_EQ(item.riseCounter, 0);
    EXPECT_EQ(fx.game.stage->itemCount, 1);
}

TEST(StageRestart, AMissingStageFileShowsItsMessageAndResetsNothing) {
    RestartFixture fx;
    ASSERT_TRUE(loadStage(fx.game, 1));
    fx.play();
    const int walkedX = fx.game.party[0].cellX;
    // Removed only after a successful load, so the restart has to go back to the disk and fail
    // there, with a played Stage still in memory.
    fs::remove(fx.folder.path("res/Stage01/Stage01.vnt"));

    EXPECT_FALSE(restartStage(fx.game));
    ASSERT_EQ(fx.platform.record().messageBoxes.size(), 1u);
    EXPECT_EQ(fx.platform.record().messageBoxes[0].text, "Missing The File res/Stage01/Stage01.vnt");
    EXPECT_TRUE(fx.destroyed);
    // Still 17 columns from where the Stage placed him: a failed restart must not have half reset
    // the party.
    EXPECT_EQ(fx.game.party[0].cellX, walkedX);
}

}  // namespace
}  // namespace blixes
