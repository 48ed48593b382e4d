// The saved game of a checkpoint and the restart from it, on a small hand-built Stage 12 (the Stage with the
// checkpoint), run in-process on the headless backend.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "../../support/SmallStage.h"
#include "../../support/TempFolder.h"
#include "../data/DataTestFiles.h"
#include "data/SavedGameFile.h"
#include "game/GameContexts.h"
#include "game/SaveGame.h"
#include "game/StageLoader.h"
#include "game/StageRestart.h"
#include "platform/headless/HeadlessPlatform.h"

namespace blixes {
namespace {

namespace fs = std::filesystem;

using datatest::Bytes;

constexpr const char* SavedGamePath = "res/Stage12/Stage12.sav";

// The small Stage with four Items and a shooter whose patrol range runs from column 55 to 70.
StageFile checkpointStage() {
    StageFile f = test::smallStage();
    f.items = {
        {"i.thd", 25, 47, 27, 49}, {"i.thd", 30, 47, 32, 49}, {"i.thd", 35, 47, 37, 49}, {"i.thd", 45, 47, 47, 49}};
    f.enemies = {EnemyRecord{60, 46, 63, 49, 3, -5, 10}};
    return f;
}

std::vector<unsigned char> fileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct CheckpointFixture {
    test::TempFolder folder{"save-game"};
    HeadlessPlatform platform{HeadlessOptions{}};
    Game game{platform};
    fs::path previous = fs::current_path();
    bool destroyed = false;

    CheckpointFixture() {
        test::writeSmallStage(folder.path("res"), checkpointStage(), 1000, 600, 12);
        fs::current_path(folder.path());
        platform.createMainWindow("t", 800, 600, [this](const Message& m) -> std::int64_t {
            if (m.type == MessageType::Destroy) destroyed = true;
            return 0;
        });
        // Every kind's sheet counts as loaded already: the Enemies draw nothing, and no enemy files are needed.
        game.enemyKinds.resize(8);
        for (SpriteSheet& sheet : game.enemyKinds)
            sheet.loaded = true;
        EXPECT_TRUE(loadStage(game, 12));
    }
    ~CheckpointFixture() { fs::current_path(previous); }

    Stage& stage() { return *game.stage; }

    bool load() {
        // Every kind's sheet counts as loaded already (the unload of a Stage before releases them): the Enemies draw
        // nothing, and no enemy files are needed.
        unloadStage(game);
        game.enemyKinds.resize(8);
        for (SpriteSheet& sheet : game.enemyKinds) sheet.loaded = true;
        return loadStage(game, 12);
    }

    // The Character picks the Item up: into its first empty slot, off the list of Items lying in the Stage.
    void pickUp(int character, int itemIndex) {
        Stage& s = stage();
        auto lying = std::find_if(s.items.begin(), s.items.begin() + s.itemCount,
                                  [itemIndex](const auto& item) { return item->index == itemIndex; });
        ASSERT_NE(lying, s.items.begin() + s.itemCount) << "Item " << itemIndex << " lies in the Stage";
        Character& c = game.party[character];
        auto slot = std::find(c.items.begin(), c.items.end(), nullptr);
        ASSERT_NE(slot, c.items.end());
        *slot = lying->get();
        std::rotate(lying, lying + 1, s.items.begin() + s.itemCount);
        s.itemCount -= 1;
    }

    // Play after the load: Zureva died, the shuttle Mover 0 moved two columns right, the shooter stepped left,
    // Block 0 turned three frames, the terrain changed, and Little Blix walked.
    void play() {
        Stage& s = stage();
        game.party[ZurevaIndex].dead = true;
        Mover& shuttle = s.movers[0];
        shuttle.stamp(s.grid, CellCode::Empty);
        shuttle.x = 52;
        shuttle.stamp(s.grid, CellCode::MoverTop);
        s.enemies[0].x = 58.7;
        s.blocks[0].frame = 3;
        s.grid.fillCells(0, 0, 3, 3, CellCode::Solid);
        game.party[LittleBlixIndex].cellX = 30;
    }

    // Play after the save: everything moves on again.
    void playOn() {
        Stage& s = stage();
        s.grid.fillCells(0, 0, 9, 9, CellCode::Deadly);
        game.party[LittleBlixIndex].cellX = 70;
        game.party[MrBlixIndex].dead = true;
        s.movers[0].x = 49;
        s.movers[0].low = 0;
        s.enemies[0].x = 40;
        s.enemies[0].dead = true;
        s.props[0].armed = true;
        game.tick.stageStartTicks = 300;
    }
};

// The saved game holds the TileGrid as it is, cell by cell, then every section in the stage file's order with the
// saved game's differences: Props named by one zero byte, a Block's frame for its kind, a Mover's state with its
// travel bounds as cells, the Marker count alone, Mr Blix's place one cell up and left, the `dead` bytes, the
// Enemy's position cut to cells with its patrol bounds as columns, each Machine's last value repeated, a ladder's
// kind twice, and the Item count at load.
TEST(SaveGame, WritesTheStageInTheSavedGamesLayoutAndReadsItBack) {
    CheckpointFixture fx;
    fx.play();
    const Stage& s = fx.stage();

    Bytes expected;
    expected.i32(105).i32(65);
    for (int row = 0; row < 65; ++row)
        for (int column = 0; column < 105; ++column)
            expected.i32(static_cast<std::int32_t>(s.grid.cell(row, column)));
    const std::string zero(1, '\0');
    // One record a line, from the highest index down.
    // clang-format off
    expected.i32(2)
        .name(zero).i32(30).i32(40).i32(31).i32(41).i32(19)
        .name(zero).i32(20).i32(40).i32(22).i32(42).i32(0);
    expected.i32(1)
        .name("").i32(40).i32(30).i32(41).i32(49).i32(3);
    expected.i32(3)
        .name("").i32(70).i32(45).i32(4).i32(1).i32(0)
        .name("").i32(60).i32(45).i32(4).i32(1).i32(1)
        .name("").i32(52).i32(45).i32(4).i32(1).i32(2).i32(47).i32(54);
    expected.i32(0);
    expected.name("").i32(85).i32(38).i32(95).i32(49).i32(0);
    expected.name("").i32(30).i32(40).i32(2).i32(7).i32(0).u8({0})
        .name("").i32(8).i32(39).i32(4).i32(9).i32(0).u8({0})
        .name("").i32(14).i32(40).i32(3).i32(8).i32(0).u8({1});
    expected.i32(1)
        .i32(58).i32(46).i32(61).i32(49).i32(3).i32(55).i32(70);
    expected.i32(7);
    for (int i = 6; i >= 0; --i)
        expected.name("").i32(2 + i * 5).i32(2).i32(4 + i * 5).i32(5).i32(5);
    expected.i32(1)
        .name("").i32(80).i32(30).i32(81).i32(49).i32(0).i32(0);
    expected.i32(4);
    // clang-format on

    EXPECT_EQ(writeSavedGame(savedGameOf(fx.game)), expected.data());
    ASSERT_TRUE(saveGame(fx.game));
    EXPECT_EQ(fileBytes(SavedGamePath), expected.data()) << "StageNN.sav in the StageFolder";
    auto read = readSavedGame(SavedGamePath);
    ASSERT_TRUE(read) << read.error().detail;
    EXPECT_EQ(*read, savedGameOf(fx.game));
    EXPECT_FALSE(fx.stage().checkpointFlag) << "a save alone sets no flag";
}

// The checkpoint saves the game and sets the CheckpointFlag; the scripts reach it through their context.
TEST(SaveGame, TheCheckpointSavesTheGameAndSetsTheFlag) {
    CheckpointFixture fx;
    ScriptContext scripts = scriptContextOf(fx.game);
    EXPECT_TRUE(scripts.requestSaveGame());
    EXPECT_TRUE(fx.stage().checkpointFlag);
    EXPECT_TRUE(fs::is_regular_file(SavedGamePath));
}

// A restart with the CheckpointFlag set resumes where the game was saved, as often as it is asked for: the TileGrid
// as saved, the shuttle at its saved column between its saved bounds 47 and 54 (read relative to that column as a
// stage file's would be, they would be 49 and 56), the shooter at its saved cell with its range, the Characters at
// their saved places, all alive, without their appearance.
TEST(SaveGame, ARestartWithTheFlagSetResumesFromTheSavedGame) {
    CheckpointFixture fx;
    fx.play();
    ASSERT_TRUE(saveAtCheckpoint(fx.game));
    const TileGrid savedGrid = fx.stage().grid;
    const auto saved = fx.game.party.characters;

    for (int restart = 1; restart <= 2; ++restart) {
        fx.playOn();
        ASSERT_TRUE(restartStage(fx.game)) << restart;
        const Stage& s = fx.stage();
        EXPECT_TRUE(s.grid == savedGrid) << restart;
        const Mover& shuttle = s.movers[0];
        EXPECT_EQ(shuttle.x, 52);
        EXPECT_EQ(shuttle.state, MoverState::Shuttling);
        EXPECT_EQ(shuttle.low, 47);
        EXPECT_EQ(shuttle.high, 54);
        EXPECT_TRUE(shuttle.strip.has_value() || shuttle.picture) << "its picture is kept";
        EXPECT_EQ(s.movers[1].state, MoverState::Resting) << "Stage 12's Mover 1 rests";
        const Enemy& shooter = s.enemies[0];
        EXPECT_EQ(shooter.x, 58.0);
        EXPECT_EQ(shooter.leftBound, 55);
        EXPECT_EQ(shooter.rightBound, 70);
        EXPECT_FALSE(shooter.dead);
        EXPECT_FALSE(s.props[0].armed);
        for (int c = 0; c < 3; ++c) {
            const Character& ch = fx.game.party[c];
            EXPECT_EQ(ch.cellX, saved[static_cast<std::size_t>(c)].cellX) << c;
            EXPECT_EQ(ch.cellY, saved[static_cast<std::size_t>(c)].cellY) << c;
            EXPECT_FALSE(ch.dead) << c;
            EXPECT_FALSE(ch.arriving) << c;
            EXPECT_EQ(ch.frame, 0) << c;
        }
        EXPECT_EQ(fx.game.tick.stageStartTicks, 100);
        EXPECT_EQ(fx.game.restartCount, restart);
        EXPECT_TRUE(s.checkpointFlag) << "a restart keeps the checkpoint";
    }
    EXPECT_TRUE(fx.platform.record().messageBoxes.empty());
}

// The Items the Characters held at the save go back to them, in consecutive slots from each one's `selectedSlot`
// on; every other Item lies in the Stage, those picked up after the save among them. A Character given back all
// four keeps its last slot selected.
TEST(SaveGame, ARestartGivesTheHeldItemsBackInConsecutiveSlots) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> held;  // (Character, Item) in the order picked up
        std::array<std::vector<int>, 3> slots;  // the Items in each Character's slots after the restart
        std::array<int, 3> selectedSlots;
    };
    const Case cases[] = {
        {"Zureva holds two", {{2, 3}, {2, 1}}, {{{}, {}, {3, 1}}}, {0, 0, 2}},
        {"Little Blix and Mr Blix hold one each", {{1, 2}, {0, 0}}, {{{0}, {2}, {}}}, {1, 1, 0}},
        {"Little Blix holds all four", {{0, 0}, {0, 1}, {0, 2}, {0, 3}}, {{{0, 1, 2, 3}, {}, {}}}, {3, 0, 0}},
    };
    for (const Case& c : cases) {
        CheckpointFixture fx;
        for (auto [character, item] : c.held)
            fx.pickUp(character, item);
        ASSERT_TRUE(saveAtCheckpoint(fx.game)) << c.what;
        EXPECT_EQ(fx.stage().heldItems.size(), c.held.size()) << c.what;
        // After the save the first holder's Items are put into sockets, and an Item lying in the Stage is picked up.
        fx.game.party[c.held[0].first].items = {};
        std::vector<int> lying;
        for (int i = 0; i < fx.stage().itemCount; ++i)
            lying.push_back(fx.stage().items[static_cast<std::size_t>(i)]->index);
        if (!lying.empty()) fx.pickUp(2, lying[0]);

        ASSERT_TRUE(restartStage(fx.game)) << c.what;
        const Stage& s = fx.stage();
        for (int ch = 0; ch < 3; ++ch) {
            const Character& character = fx.game.party[ch];
            std::vector<int> slots;
            for (const Item* item : character.items)
                if (item) slots.push_back(item->index);
            EXPECT_EQ(slots, c.slots[static_cast<std::size_t>(ch)]) << c.what << ": Character " << ch;
            for (std::size_t j = slots.size(); j < 4; ++j)
                EXPECT_EQ(character.items[j], nullptr) << c.what << ": the slots after them are empty";
            EXPECT_EQ(character.selectedSlot, c.selectedSlots[static_cast<std::size_t>(ch)]) << c.what << ": " << ch;
        }
        ASSERT_EQ(s.itemCount, 4 - static_cast<int>(c.held.size())) << c.what;
        std::vector<int> lyingAfter;
        for (int i = 0; i < s.itemCount; ++i)
            lyingAfter.push_back(s.items[static_cast<std::size_t>(i)]->index);
        EXPECT_EQ(lyingAfter, lying) << c.what << ": the Items not held at the save lie in the Stage, in load order";
        for (const auto& item : s.items)
            EXPECT_EQ(item->state, 0) << c.what;
    }
}

// A restart at the checkpoint brings the Stage back as it stood at the save: a door opened before it stays open,
// an Item put into a socket before it stays used and the socket stays hidden and finished, while an Item eaten
// after it is held again and one picked up after it lies in the Stage again. A restart from the stage file after a
// new load brings everything back as built.
TEST(SaveGame, ARestartAtTheCheckpointBringsBackBlocksItemsAndPropsAsTheyWereAtTheSave) {
    CheckpointFixture fx;
    Stage& s = fx.stage();
    // Before the save: Block 0 opened, Zureva put Item 1 into the socket Prop 0, Little Blix picked up Item 0.
    Block& door = s.blocks[0];
    door.stamp(s.grid, CellCode::Empty);
    door.frame = Block::Removed;
    fx.pickUp(ZurevaIndex, 1);
    Item* socketed = fx.game.party[ZurevaIndex].items[0];
    fx.game.party[ZurevaIndex].items[0] = nullptr;
    Prop& socket = s.props[0];
    socket.heldItem = socketed;
    socket.stamp(s.grid, CellCode::Empty);
    socket.visible = false;
    socket.triggerValue = -1;
    socket.armed = true;
    s.props[1].read = true;
    fx.pickUp(LittleBlixIndex, 0);
    ASSERT_TRUE(saveAtCheckpoint(fx.game));
    const TileGrid savedGrid = s.grid;

    // After it: Little Blix eats Item 0, Mr Blix picks up Item 2, the note is shown again and the socket rearmed.
    fx.game.party[LittleBlixIndex].items[0] = nullptr;
    fx.pickUp(MrBlixIndex, 2);
    socket.triggerValue = 3;
    socket.visible = true;
    s.props[1].read = false;
    fx.playOn();

    ASSERT_TRUE(restartStage(fx.game));
    EXPECT_TRUE(fx.platform.record().messageBoxes.empty());
    EXPECT_EQ(door.frame, Block::Removed) << "the door opened before the save is open";
    EXPECT_TRUE(s.grid == savedGrid) << "its cells, and the hidden socket's, are as they were";
    EXPECT_FALSE(socket.visible);
    EXPECT_EQ(socket.triggerValue, -1);
    EXPECT_TRUE(socket.armed);
    EXPECT_EQ(socket.heldItem, socketed);
    EXPECT_TRUE(s.props[1].read) << "the note read before the save is not shown again";
    ASSERT_NE(fx.game.party[LittleBlixIndex].items[0], nullptr);
    EXPECT_EQ(fx.game.party[LittleBlixIndex].items[0]->index, 0) << "the Item eaten after the save is held again";
    EXPECT_EQ(fx.game.party[MrBlixIndex].items[0], nullptr);
    std::vector<int> lying;
    for (int i = 0; i < s.itemCount; ++i)
        lying.push_back(s.items[static_cast<std::size_t>(i)]->index);
    EXPECT_EQ(lying, (std::vector<int>{2, 3})) << "the socketed Item stays used; Item 2 lies in the Stage again";

    // A new load starts from the stage file: the door is closed and the socket as built.
    ASSERT_TRUE(fx.load());
    ASSERT_TRUE(restartStage(fx.game));
    EXPECT_EQ(fx.stage().blocks[0].frame, 0);
    EXPECT_TRUE(fx.stage().props[0].visible);
    EXPECT_EQ(fx.stage().itemCount, 4);
}

// A saved game that cannot be written (a folder stands where it would go) sets no CheckpointFlag and keeps no
// HeldItems: a later restart starts the Stage over from its stage file, and the game goes on.
TEST(SaveGame, AWriteThatFailsSetsNoFlag) {
    CheckpointFixture fx;
    fs::create_directories(SavedGamePath);
    fx.pickUp(0, 1);
    fx.play();
    EXPECT_FALSE(saveAtCheckpoint(fx.game));
    EXPECT_FALSE(fx.stage().checkpointFlag);
    EXPECT_TRUE(fx.stage().heldItems.empty());
    EXPECT_TRUE(fs::is_directory(SavedGamePath));

    ASSERT_TRUE(restartStage(fx.game));
    EXPECT_TRUE(fx.platform.record().messageBoxes.empty());
    EXPECT_FALSE(fx.destroyed);
    EXPECT_EQ(fx.game.party[LittleBlixIndex].cellX, 5) << "where the stage file puts her";
    EXPECT_EQ(fx.stage().movers[0].x, 50);
    EXPECT_EQ(fx.game.party[LittleBlixIndex].items[0], nullptr);
    EXPECT_EQ(fx.stage().itemCount, 4);
}

// Every load begins without a checkpoint: a restart after it starts the Stage over from its stage file.
TEST(SaveGame, ALoadClearsTheCheckpoint) {
    CheckpointFixture fx;
    fx.pickUp(0, 1);
    ASSERT_TRUE(saveAtCheckpoint(fx.game));
    ASSERT_TRUE(fx.load());
    EXPECT_FALSE(fx.stage().checkpointFlag);
    EXPECT_TRUE(fx.stage().heldItems.empty());
    fx.play();
    ASSERT_TRUE(restartStage(fx.game));
    EXPECT_EQ(fx.game.party[LittleBlixIndex].cellX, 5);
    EXPECT_EQ(fx.stage().movers[0].x, 50);
}

// A saved game that is cut short, corrupt, written for another Stage or gone is refused with the stage file's
// message, owned by the main window with an empty caption and the error icon; the game shuts down cleanly and
// nothing is reset.
TEST(SaveGame, ACorruptSavedGameIsRefusedWithTheStageFilesMessage) {
    struct Case {
        const char* fixture;
        std::function<void(const fs::path&)> spoil;
        std::string message;
    };
    const auto rewrite = [](std::function<void(SavedGame&)> change) {
        return [change](const fs::path& path) {
            auto saved = readSavedGame(path);
            ASSERT_TRUE(saved);
            change(*saved);
            const auto bytes = writeSavedGame(*saved);
            std::ofstream(path, std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        };
    };
    const std::string path = SavedGamePath;
    const Case cases[] = {
        {"cut-in-the-cells", [](const fs::path& p) { fs::resize_file(p, 1000); },
         path +
             ": at byte 8, the TileGrid of 105 x 65 cells needs 27300 bytes, but the file ends after 992 more bytes"},
        {"cut-in-the-machines", [](const fs::path& p) { fs::resize_file(p, fs::file_size(p) - 100); },
         path + ": at byte "},
        {"mover-count-not-the-stages", rewrite([](SavedGame& s) { s.movers.pop_back(); }),
         path + ": the Mover count is 2, but the Stage has 3"},
        {"grid-not-the-stages", rewrite([](SavedGame& s) {
             s.cols -= 1;
             s.cells.resize(static_cast<std::size_t>(s.cols) * static_cast<std::size_t>(s.rows));
         }),
         path + ": the TileGrid is 104 x 65 cells, but the Stage's is 105 x 65"},
        {"enemy-of-another-kind", rewrite([](SavedGame& s) { s.enemies[0].kind = 2; }),
         path + ": Enemy 0 is of kind 2, but the Stage's is of kind 3"},
        {"item-count-not-the-stages", rewrite([](SavedGame& s) { s.itemCount = 9; }),
         path + ": the Item count is 9, but the Stage had 4 Items at its load"},
        {"prop-outside-the-grid", rewrite([](SavedGame& s) { s.props[0].x2 = 105; }),
         path + ": Prop 0 (x1 20, y1 40, x2 105, y2 42) covers columns 20 to 105"},
        {"gone", [](const fs::path& p) { fs::remove(p); }, "Missing The File " + path},
    };
    for (const Case& c : cases) {
        CheckpointFixture fx;
        fx.pickUp(0, 1);
        ASSERT_TRUE(saveAtCheckpoint(fx.game)) << c.fixture;
        c.spoil(SavedGamePath);
        fx.playOn();
        const TileGrid played = fx.stage().grid;

        EXPECT_FALSE(restartStage(fx.game)) << c.fixture;
        ASSERT_EQ(fx.platform.record().messageBoxes.size(), 1u) << c.fixture;
        const auto& box = fx.platform.record().messageBoxes[0];
        EXPECT_EQ(box.text.substr(0, c.message.size()), c.message) << c.fixture << ": " << box.text;
        EXPECT_EQ(box.caption, "") << c.fixture;
        EXPECT_TRUE(fx.destroyed) << c.fixture << ": the game shuts down";
        EXPECT_EQ(fx.game.party[LittleBlixIndex].cellX, 70) << c.fixture << ": nothing is reset";
        EXPECT_TRUE(fx.stage().grid == played) << c.fixture;
        EXPECT_EQ(fx.game.restartCount, 0) << c.fixture;
    }
}

}  // namespace
}  // namespace blixes
