#include "game/StageRestart.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "data/SavedGameFile.h"
#include "data/StageFile.h"
#include "data/StageFolder.h"
#include "data/StageValidation.h"
#include "game/Refusal.h"
#include "game/StageLoader.h"
#include "platform/RandomBetween.h"
#include "world/stages/LoaderAdjustments.h"
#include "world/stages/LoaderTables.h"

namespace blixes {
namespace {

// The objects of a list and their records are paired by index; a list and its section have the same length
// for the file the Stage was loaded from.
template <typename Object, typename Record, typename Reset>
void resetEach(std::vector<Object>& objects, const std::vector<Record>& records, Reset&& reset) {
    const std::size_t n = std::min(objects.size(), records.size());
    // The index is tested before it is lowered, so an unsigned counter ends properly at 0. With 68
    // Movers and 21 records it runs 20 down to 0 and leaves the other 47 to resetMovers.
    for (std::size_t i = n; i-- > 0;)
        reset(objects[i], records[i], static_cast<int>(i));
}

// A difference of two record values, kept within 32 bits even for values no Stage would hold.
std::int32_t saturatedDifference(std::int32_t a, std::int32_t b) {
    const std::int64_t d = std::int64_t{a} - b;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(d, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// The Mover built afresh takes the place of the old one, keeping its Picture and strip.
void replaceMover(Mover& old, Mover fresh) {
    fresh.picture = std::move(old.picture);
    fresh.strip = std::move(old.strip);
    old = std::move(fresh);
}

// After the Movers' records: the Mover initial-state table when there was at least one record, and Stage 13's
// falling rocks (Movers 20 to 67) waiting, unstarted.
void finishMovers(Stage& s, std::size_t recordCount) {
    if (recordCount > 0) adjustMovers(s);
    if (s.number == 13)
        for (std::size_t i = 20; i < s.movers.size(); ++i)
            s.movers[i].state = MoverState::Inactive;
}

void resetMovers(Stage& s, const StageFile& f) {
    resetEach(s.movers, f.movers,
              [&s](Mover& m, const MoverRecord& r, int i) { replaceMover(m, Mover::fromRecord(s.grid, r, i)); });
    // Stage 13's falling rocks are all built like Mover 20.
    if (s.number == 13 && s.movers.size() == 68 && f.movers.size() == 21)
        for (std::size_t i = 21; i < 68; ++i)
            replaceMover(s.movers[i], Mover::fromRecord(s.grid, f.movers[20], 20));
    finishMovers(s, f.movers.size());
}

// A saved Mover is built with its state for a kind and its travel bounds as they were. It stays the Mover of its
// stage-file kind: a carrying Mover (kind 7) saved at rest is still armed for carrying, and a lift saved at rest,
// whose record holds no bounds, keeps the travel it has, so that it can be driven or started again.
void resetMovers(Stage& s, const SavedGame& saved) {
    resetEach(s.movers, saved.movers, [&s](Mover& m, const SavedMoverRecord& r, int i) {
        const bool saysBounds = SavedMoverRecord::storesTravelBounds(r.state);
        Mover fresh(s.grid, r.x, r.y, r.width, r.height, r.state, saysBounds ? r.low : m.low,
                    saysBounds ? r.high : m.high, i);
        fresh.kind = m.kind;
        fresh.carryArmed = m.carryArmed;
        replaceMover(m, std::move(fresh));
    });
    finishMovers(s, saved.movers.size());
}

void resetProps(Stage& s, const std::vector<ObjectRecord>& records) {
    resetEach(s.props, records, [&s](Prop& p, const ObjectRecord& r, int) { p.restart(s.grid, r); });
    if (!records.empty()) adjustProps(s);
}

void resetBlocks(Stage& s, const std::vector<ObjectRecord>& records) {
    resetEach(s.blocks, records, [&s](Block& b, const ObjectRecord& r, int) { b.restart(s.grid, r); });
}

void resetExit(Stage& s, const StageExitRecord& r) {
    s.exit.left = r.left;
    s.exit.top = r.top;
    s.exit.right = r.right;
    s.exit.bottom = r.bottom;
    s.exit.painter.closed = exitClosedAtLoad(s.number);
}

void resetEnemies(Game& game, Stage& s, const std::vector<EnemyRecord>& records) {
    resetEach(s.enemies, records, [&game, &s](Enemy& e, const EnemyRecord& r, int slot) {
        e.setUp(r, s.number, slot, game.random);
        e.keepInGrid(s.grid);
    });
}

void resetMachines(Game& game, Stage& s, const std::vector<ObjectRecord>& records) {
    resetEach(s.machines, records, [](Machine& m, const ObjectRecord& r, int) { m.restart(r); });
    if (!records.empty())
        adjustMachines(s, [&game](double a, double b) { return randomBetween(game.random, a, b); });
}

void resetLadders(Stage& s, const std::vector<LadderRecord>& records) {
    resetEach(s.ladders, records, [&s](LadderObject& l, const LadderRecord& r, int i) {
        LadderObject fresh = LadderObject::fromRecord(s.grid, r, i);
        fresh.picture = std::move(l.picture);
        l = std::move(fresh);
    });
    if (!records.empty()) adjustLadders(s);
}

// Every Item lies still: none is rising any more, and one that was rising is back at its place.
void stillItems(Stage& s) {
    for (auto& item : s.items) {
        if (item->state > 0) item->y = item->storedY;
        item->riseCounter = 0;
        item->frame = 0;
        item->state = 0;
    }
}

// The Items held by the Characters go back to the Stage, and the list is in its load order again.
void resetItems(Game& game, Stage& s) {
    for (Character& c : game.party.characters) {
        c.items = {};
        c.selectedSlot = 0;
    }
    std::stable_sort(
        s.items.begin(), s.items.end(),
        [](const std::unique_ptr<Item>& a, const std::unique_ptr<Item>& b) { return a->index < b->index; });
    stillItems(s);
    s.itemCount = s.itemCountAtLoad;
}

// The HeldItems go back to their holders, each into the holder's slot `selectedSlot`, which then moves on, so that
// a Character gets what it held in consecutive slots; every other Item lies in the Stage, in load order. A
// Character given back all four keeps its last slot selected, as there is no slot after it.
void giveBackHeldItems(Game& game, Stage& s, std::int32_t savedItemCount) {
    const auto held = [&s](const std::unique_ptr<Item>& item) {
        return std::find(s.heldItems.begin(), s.heldItems.end(), item.get()) != s.heldItems.end();
    };
    std::stable_sort(s.items.begin(), s.items.end(),
                     [&held](const std::unique_ptr<Item>& a, const std::unique_ptr<Item>& b) {
                         if (held(a) != held(b)) return held(b);
                         return !held(a) && a->index < b->index;
                     });
    stillItems(s);
    s.itemCount = savedItemCount;
    constexpr int LastSlot = 3;
    for (Item* item : s.heldItems) {
        if (item->holder < 0 || item->holder > 2) continue;
        Character& c = game.party[item->holder];
        c.items[static_cast<std::size_t>(c.selectedSlot)] = item;
        c.selectedSlot = std::min(c.selectedSlot + 1, LastSlot);
        s.itemCount -= 1;
    }
}

// The per-Stage state as a load leaves it, except that the Characters are already there and do not appear again.
void finishRestart(Game& game, Stage& s) {
    s.machineShots.clear();
    applyDigitSequences(game, s.number);
    resetStageState(game);
    for (Character& c : game.party.characters) {
        c.arriving = false;
        c.frame = 0;
    }
    game.tick.stageStartTicks = 100;
    game.restartCount += 1;
}

// Shows why the Stage cannot be restarted; the game is closing afterwards, and nothing is reset.
bool refuse(Game& game, const DataError& error) {
    reportRefusal(game, error);
    return false;
}

bool restartFromStageFile(Game& game, Stage& s) {
    const int n = s.number;
    auto file = readStageFile(stageFilePath(n));
    if (!file) return refuse(game, file.error());
    if (auto fault = validateStage(*file, static_cast<int>(game.enemyKinds.size()), stageFilePath(n)))
        return refuse(game, *fault);
    const StageFile& f = *file;

    s.grid = TileGrid::forStageSize(f.cols, f.rows);
    for (const GridRectRecord& r : f.gridRects)
        s.grid.fillCells(r.x1, r.y1, r.x2, r.y2, static_cast<CellCode>(r.code));
    resetProps(s, f.props);
    resetBlocks(s, f.blocks);
    resetMovers(s, f);
    resetExit(s, f.exit);
    for (int c = 0; c < 3; ++c)
        game.party[c].placeForStage(f.characters[static_cast<std::size_t>(c)], s.picture.width(), s.picture.height());
    resetEnemies(game, s, f.enemies);
    resetMachines(game, s, f.machines);
    resetLadders(s, f.ladders);
    resetItems(game, s);
    finishRestart(game, s);
    return true;
}

std::string countText(std::string_view what, std::size_t saved, std::size_t stage) {
    return std::string(what) + " is " + std::to_string(saved) + ", but the Stage has " + std::to_string(stage);
}

// What makes a saved game, sound in itself, unfit for the loaded Stage: it was written from this Stage, so its
// TileGrid, its lists and its Enemies' kinds are the Stage's, and its HeldItems can go back.
std::optional<std::string> misfit(const SavedGame& saved, const Stage& s) {
    if (saved.cols != s.grid.cols() || saved.rows != s.grid.rows())
        return "the TileGrid is " + std::to_string(saved.cols) + " x " + std::to_string(saved.rows) +
               " cells, but the Stage's is " + std::to_string(s.grid.cols()) + " x " + std::to_string(s.grid.rows());
    const std::pair<const char*, std::pair<std::size_t, std::size_t>> counts[] = {
        {"the Prop count", {saved.props.size(), s.props.size()}},
        {"the Block count", {saved.blocks.size(), s.blocks.size()}},
        {"the Mover count", {saved.movers.size(), s.movers.size()}},
        {"the Enemy count", {saved.enemies.size(), s.enemies.size()}},
        {"the Machine count", {saved.machines.size(), s.machines.size()}},
        {"the LadderObject count", {saved.ladders.size(), s.ladders.size()}},
    };
    for (const auto& [what, count] : counts)
        if (count.first != count.second) return countText(what, count.first, count.second);
    for (std::size_t i = 0; i < saved.enemies.size(); ++i)
        if (saved.enemies[i].kind != s.enemies[i].kind)
            return "Enemy " + std::to_string(i) + " is of kind " + std::to_string(saved.enemies[i].kind) +
                   ", but the Stage's is of kind " + std::to_string(s.enemies[i].kind);
    if (saved.itemCount != s.itemCountAtLoad)
        return "the Item count is " + std::to_string(saved.itemCount) + ", but the Stage had " +
               std::to_string(s.itemCountAtLoad) + " Items at its load";
    return std::nullopt;
}

// The grid as it was at the save, stamps and all.
void layGrid(Stage& s, const SavedGame& saved) {
    s.grid = TileGrid(saved.rows, saved.cols);
    for (int row = 0; row < saved.rows; ++row)
        for (int column = 0; column < saved.cols; ++column)
            s.grid.set(row, column,
                       static_cast<CellCode>(saved.cells[static_cast<std::size_t>(row) * saved.cols + column]));
}

bool restartFromSavedGame(Game& game, Stage& s) {
    const std::string path = savedGamePath(s.number);
    auto file = readSavedGame(path);
    if (!file) return refuse(game, file.error());
    if (auto fault = validateSavedGame(*file, static_cast<int>(game.enemyKinds.size()), path))
        return refuse(game, *fault);
    if (auto fault = misfit(*file, s))
        return refuse(game, corruptFileError(DataFileKind::Stage, path, path + ": " + *fault));
    const SavedGame& saved = *file;

    layGrid(s, saved);
    resetProps(s, saved.props);
    resetBlocks(s, saved.blocks);
    // Each Block takes the frame it had: an opened door stays open.
    resetEach(s.blocks, saved.blocks, [](Block& b, const ObjectRecord& r, int) { b.frame = r.kind; });
    resetMovers(s, saved);
    resetExit(s, saved.exit);
    // A place gives the Character its cell; its `dead` flag is read with it, and every Character begins alive.
    for (int c = 0; c < 3; ++c)
        game.party[c].placeForStage(saved.characters[static_cast<std::size_t>(c)].place, s.picture.width(),
                                    s.picture.height());
    // The patrol bounds are offsets from x for the Enemy's set-up.
    std::vector<EnemyRecord> enemies;
    for (const SavedEnemyRecord& r : saved.enemies)
        enemies.push_back({r.x1, r.y1, r.x2, r.y2, r.kind, saturatedDifference(r.leftBound, r.x1),
                           saturatedDifference(r.rightBound, r.x1)});
    resetEnemies(game, s, enemies);
    resetMachines(game, s, saved.machines);
    resetLadders(s, saved.ladders);
    giveBackHeldItems(game, s, saved.itemCount);
    if (s.checkpointRecord) {
        restoreCheckpoint(s, *s.checkpointRecord);
        // The restarts above stamped their objects as built (doors closed, every Prop touchable): the grid as it
        // was at the save goes back over them.
        layGrid(s, saved);
    }
    finishRestart(game, s);
    return true;
}

}  // namespace

bool restartStage(Game& game) {
    if (!game.stage) return false;
    Stage& s = *game.stage;
    if (s.number == 13 && s.stage13Region) s.picture.blit(850, 730, 330, 250, *s.stage13Region, 0, 0);
    return s.checkpointFlag ? restartFromSavedGame(game, s) : restartFromStageFile(game, s);
}

}  // namespace blixes
