#include "game/StageRestart.h"

#include "game/StageLoader.h"

#include <algorithm>

#include "data/StageFile.h"
#include "data/StageFolder.h"
#include "data/StageValidation.h"
#include "game/Refusal.h"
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
    for (std::size_t i = n; i-- > 0;)
        reset(objects[i], records[i], static_cast<int>(i));
}

void resetMovers(Stage& s, const StageFile& f) {
    resetEach(s.movers, f.movers, [&s](Mover& m, const MoverRecord& r, int i) {
        Mover fresh = Mover::fromRecord(s.grid, r, i);
        fresh.picture = std::move(m.picture);
        fresh.strip = std::move(m.strip);
        m = std::move(fresh);
    });
    // Stage 13's falling rocks are all built like Mover 20 and wait, unstarted.
    if (s.number == 13 && s.movers.size() == 68 && f.movers.size() == 21) {
        for (std::size_t i = 21; i < 68; ++i) {
            Mover fresh = Mover::fromRecord(s.grid, f.movers[20], 20);
            fresh.picture = std::move(s.movers[i].picture);
            fresh.strip = std::move(s.movers[i].strip);
            s.movers[i] = std::move(fresh);
        }
    }
    if (!f.movers.empty()) adjustMovers(s);
    if (s.number == 13)
        for (std::size_t i = 20; i < s.movers.size(); ++i)
            s.movers[i].state = MoverState::Inactive;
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
    for (auto& item : s.items) {
        item->frame = 0;
        item->state = 0;
    }
    s.itemCount = s.itemCountAtLoad;
}

}  // namespace

bool restartStage(Game& game) {
    if (!game.stage) return false;
    Stage& s = *game.stage;
    const int n = s.number;

    if (n == 13 && s.stage13Region) s.picture.blit(850, 730, 330, 250, *s.stage13Region, 0, 0);

    auto file = readStageFile(stageFilePath(n));
    if (!file) {
        reportRefusal(game, file.error());
        return false;
    }
    if (auto fault = validateStage(*file, static_cast<int>(game.enemyKinds.size()), stageFilePath(n))) {
        reportRefusal(game, *fault);
        return false;
    }
    const StageFile& f = *file;

    s.grid = TileGrid::forStageSize(f.cols, f.rows);
    for (const GridRectRecord& r : f.gridRects)
        s.grid.fillCells(r.x1, r.y1, r.x2, r.y2, static_cast<CellCode>(r.code));

    resetEach(s.props, f.props, [&s](Prop& p, const ObjectRecord& r, int) { p.restart(s.grid, r); });
    if (!f.props.empty()) adjustProps(s);
    resetEach(s.blocks, f.blocks, [&s](Block& b, const ObjectRecord& r, int) { b.restart(s.grid, r); });
    resetMovers(s, f);

    s.exit.left = f.exit.left;
    s.exit.top = f.exit.top;
    s.exit.right = f.exit.right;
    s.exit.bottom = f.exit.bottom;
    s.exit.painter.closed = exitClosedAtLoad(n);

    for (int c = 0; c < 3; ++c)
        game.party[c].placeForStage(f.characters[static_cast<std::size_t>(c)], s.picture.width(), s.picture.height());

    resetEach(s.enemies, f.enemies, [&game, &s, n](Enemy& e, const EnemyRecord& r, int slot) {
        e.setUp(r, n, slot, game.random);
        e.keepInGrid(s.grid);
    });

    resetEach(s.machines, f.machines, [](Machine& m, const ObjectRecord& r, int) { m.restart(r); });
    if (!f.machines.empty())
        adjustMachines(s, [&game](double a, double b) { return randomBetween(game.random, a, b); });

    resetEach(s.ladders, f.ladders, [&s](LadderObject& l, const LadderRecord& r, int i) {
        LadderObject fresh = LadderObject::fromRecord(s.grid, r, i);
        fresh.picture = std::move(l.picture);
        l = std::move(fresh);
    });
    if (!f.ladders.empty()) adjustLadders(s);

    resetItems(game, s);
    s.machineShots.clear();

    applyDigitSequences(game, n);
    // The per-Stage state as a load leaves it, except that the Characters are already there.
    resetStageState(game);
    for (Character& c : game.party.characters) {
        c.arriving = false;
        c.frame = 0;
    }
    game.tick.stageStartTicks = 100;
    game.restartCount += 1;
    return true;
}

}  // namespace blixes
