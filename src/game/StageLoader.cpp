/*
 * Builds a Stage from its background, its stage file and its pictures, and hands it to the game.
 * loadStage first drops the old Stage, then fills a local one section by section and moves it into
 * the game once every section has succeeded. One PictureLoader serves all sections, and its
 * failure flag stops the section loops. The order matters: the grid is laid before the objects
 * built against it, and the Characters are placed before the per-Stage state is reset.
 */
#include "game/StageLoader.h"

#include <algorithm>

#include "data/BackgroundFile.h"
#include "data/StageFile.h"
#include "data/StageFolder.h"
#include "data/StageValidation.h"
#include "drawing/Images.h"
#include "enemies/StageEnemies.h"
#include "game/Refusal.h"
#include "platform/RandomBetween.h"
#include "world/stages/LoaderAdjustments.h"
#include "world/stages/LoaderTables.h"

namespace blixes {
namespace {

// Reads the pictures the stage file names, from the Stage's folder.
class PictureLoader {
public:
    // The folder is put in front of a name as it stands, so it has to bring its own separator at
    // the end.
    PictureLoader(Game& game, std::string folder) : game_(game), folder_(std::move(folder)) {}
    bool failed() const { return failed_; }
    // After the first failure nothing more is read and each call gives an empty Picture, so one
    // load shows one picture refusal. An empty Picture is no sign of success or failure by itself;
    // callers ask failed().
    Picture load(const std::string& name) {
        if (failed_) return Picture{};
        const std::string path = folder_ + name;
        auto picture = readThd(path);
        // Every picture of a Stage is held to the size of strips, whether it becomes one or not.
        std::optional<DataError> refused = picture ? refuseOversizedStrips(*picture, path) : picture.error();
        if (!refused) return std::move(*picture);
        failed_ = true;
        reportRefusal(game_, *refused);
        return Picture{};
    }

private:
    Game& game_;
    std::string folder_;
    bool failed_ = false;
};

// The objects of each section are built from the highest index down to 0, as the file stores them.
template <typename Record, typename Build>
bool buildFromHighestIndex(const std::vector<Record>& records, PictureLoader& pictures, Build&& build) {
    // The index is signed so that it can pass 0 and end the loop; an empty list starts at -1 and
    // builds nothing. The flag is tested between records, so the record whose picture failed is
    // still built, with an empty Picture.
    for (int i = static_cast<int>(records.size()) - 1; i >= 0 && !pictures.failed(); --i)
        build(records[static_cast<std::size_t>(i)], i);
    return !pictures.failed();
}

// Shows why the Stage cannot be loaded; the game is closing afterwards.
bool refuse(Game& game, const DataError& error) {
    reportRefusal(game, error);
    return false;
}

}  // namespace

void applyDigitSequences(Game& game, int n) {
    const StageDigits digits = digitSequencesOf(n);
    for (std::size_t row = 0; row < 3; ++row)
        if (digits.rows[row]) game.digitSequences[row] = *digits.rows[row];
}

// A restart calls this too and then sets `arriving`, `frame` and `stageStartTicks` over again, so
// a change to those three here shows only after a load.
void resetStageState(Game& game) {
    game.tick.shownNote = -1;
    game.dialogs = DialogRequests{};
    game.tick.gameFinished = false;
    game.party.currentCharacter = 0;
    // Copied from what Character 0 holds at this moment, which is why both the load and the
    // restart place the Characters before they call this.
    game.camera = CameraView{game.party[0].cameraX, game.party[0].cameraY};
    for (int c = 0; c < 3; ++c) {
        Character& ch = game.party[c];
        ch.dead = false;
        ch.arriving = true;
        ch.frame = 12;
    }
    game.tick.stageStartTicks = 0;
    game.tick.keyHintBarVisible = true;
    game.hudRedrawRequested = true;
    game.switchInProgress = false;
    game.movement = MovementCounters{};
    game.keyboard.inventoryMode = false;
    game.keyboard.movingItem = false;
    game.keypad.resetForStage();
    game.tick.carryPhase = false;
    game.tick.stage2Count = 0;
    game.tick.stage2FirstDone = false;
    game.tick.stage2ThirdDone = false;
    game.abilities = AbilityState{};
    game.scripts = ScriptState{};
}

void unloadStage(Game& game) {
    // The Enemies are released while their list still exists; the reset below destroys it.
    if (game.stage) releaseEnemies(game.stage->enemies);
    game.stage.reset();
    // The Items held in the slots went with the Stage.
    for (Character& c : game.party.characters) c.items = {};
}

bool loadStage(Game& game, int n) {
    // Since the old Stage goes before anything is read, a refusal further down leaves the game
    // with no Stage, and restartStage then returns false.
    unloadStage(game);
    const std::string folder = stageFolder(n);

    auto background = readBackgroundFile(backgroundFilePath(n));
    if (!background) return refuse(game, background.error());
    auto file = readStageFile(stageFilePath(n));
    if (!file) return refuse(game, file.error());
    if (auto fault = validateStage(*file, static_cast<int>(game.enemyKinds.size()), stageFilePath(n)))
        return refuse(game, *fault);
    const StageFile& f = *file;

    Stage s;
    s.number = n;
    s.picture = surfaceOf(*background);
    s.pictureRect = ClipRect{0, 0, s.picture.width(), s.picture.height()};
    if (n == 13) {
        // Keeps the background's pixels from x 850 to 1179 and y 730 to 979, so that restartStage
        // can copy them back to the same place.
        Surface region(330, 250);
        region.blit(0, 0, 330, 250, s.picture, 850, 730);
        s.stage13Region = std::move(region);
    }
    // Props, Blocks, Movers and ladders are built against this grid, so its cells have to be there
    // first.
    s.grid = TileGrid::forStageSize(f.cols, f.rows);
    for (const GridRectRecord& r : f.gridRects) s.grid.fillCells(r.x1, r.y1, r.x2, r.y2, static_cast<CellCode>(r.code));

    PictureLoader pictures(game, folder);
    // The list gets its full length at once because the records are filled in from the back.
    s.props.resize(f.props.size());
    if (!buildFromHighestIndex(f.props, pictures, [&](const ObjectRecord& r, int i) {
            Picture p = pictures.load(r.name);
            s.props[static_cast<std::size_t>(i)] = Prop::fromRecord(s.grid, r, std::move(p), s.picture);
        }))
        return false;
    adjustProps(s);

    s.blocks.resize(f.blocks.size());
    if (!buildFromHighestIndex(f.blocks, pictures, [&](const ObjectRecord& r, int i) {
            Picture p = pictures.load(r.name);
            s.blocks[static_cast<std::size_t>(i)] = Block::fromRecord(s.grid, r, std::move(p), s.picture);
        }))
        return false;

    // Stage 13 makes 47 more Movers from record 20: the falling rocks, sharing one copy of its picture.
    s.movers.resize(f.movers.size());
    if (!buildFromHighestIndex(f.movers, pictures, [&](const MoverRecord& r, int i) {
            Mover& m = s.movers[static_cast<std::size_t>(i)];
            m = Mover::fromRecord(s.grid, r, i);
            m.picture = std::make_shared<const Picture>(pictures.load(r.name));
        }))
        return false;
    // Record 20 must be the last one, so that the rocks take the indices 21 to 67. The list then
    // holds 68 Movers, the length the restart looks for before it rebuilds them.
    if (n == 13 && s.movers.size() == 21) {
        auto shared = std::make_shared<const Picture>(*s.movers[20].picture);
        for (int i = 21; i <= 67; ++i) {
            // Each rock is built under index 20, not its own, so that it comes out like Mover 20.
            Mover rock = Mover::fromRecord(s.grid, f.movers[20], 20);
            rock.picture = shared;
            s.movers.push_back(std::move(rock));
        }
    }
    // Counted after the rocks were added: the strip table is asked with 68, not 21, when Stage 13
    // has them.
    const int moverCount = static_cast<int>(s.movers.size());
    for (int i = 0; i < moverCount; ++i)
        if (moverHasStrip(n, i, moverCount)) s.movers[static_cast<std::size_t>(i)].buildStrip(s.picture);
    adjustMovers(s);

    if (!f.markers.empty()) s.markerPicture = pictures.load(f.markerPictureName);
    // This load and the exit's stand outside the section loops, so the failure flag has to be
    // tested by hand after each.
    if (pictures.failed()) return false;
    for (const MarkerRecord& r : f.markers) s.markers.push_back(Marker::fromRecord(r));

    s.exit.picture = pictures.load(f.exit.name);
    if (pictures.failed()) return false;
    s.exit.left = f.exit.left;
    s.exit.top = f.exit.top;
    s.exit.right = f.exit.right;
    s.exit.bottom = f.exit.bottom;
    s.exit.painter.closed = exitClosedAtLoad(n);

    for (int c = 0; c < 3; ++c) {
        Character& ch = game.party[c];
        // The Characters belong to the game and not to `s`, so their places change even if a later
        // section is refused.
        ch.placeForStage(f.characters[static_cast<std::size_t>(c)], s.picture.width(), s.picture.height());
        ch.items = {};
        ch.selectedSlot = 0;
    }

    // The Enemies here and the Machines' adjustment below are handed the same generator, so
    // swapping them could change what a given seed produces.
    auto enemies = placeEnemies(f.enemies, n, game.enemyKinds, game.random);
    if (!enemies) return refuse(game, enemies.error());
    s.enemies = std::move(*enemies);
    // The set-up may have put an Enemy at a patrol range's end outside the grid.
    for (Enemy& e : s.enemies) e.keepInGrid(s.grid);

    s.machines.resize(f.machines.size());
    if (!buildFromHighestIndex(f.machines, pictures, [&](const ObjectRecord& r, int i) {
            Machine& m = s.machines[static_cast<std::size_t>(i)];
            m = Machine::fromRecord(r, i, pictures.load(r.name));
            if (machineHasStrip(n, i)) m.buildStrip(s.picture);
        }))
        return false;
    adjustMachines(s, [&game](double a, double b) { return randomBetween(game.random, a, b); });

    s.ladders.resize(f.ladders.size());
    if (!buildFromHighestIndex(f.ladders, pictures, [&](const LadderRecord& r, int i) {
            LadderObject& l = s.ladders[static_cast<std::size_t>(i)];
            l = LadderObject::fromRecord(s.grid, r, i);
            l.picture = pictures.load(r.name);
        }))
        return false;
    adjustLadders(s);

    s.items.resize(f.items.size());
    if (!buildFromHighestIndex(f.items, pictures, [&](const ItemRecord& r, int i) {
            // Each Item has its own allocation because the Characters' slots point at Items: a
            // restart sorts this list, and the pointers must still hold.
            s.items[static_cast<std::size_t>(i)] = std::make_unique<Item>(Item::fromRecord(r, i, pictures.load(r.name)));
        }))
        return false;
    adjustItems(s);
    s.itemCount = static_cast<int>(s.items.size());
    // Stays as the reference while `itemCount` changes: a restart from the stage file returns to
    // it, and a saved game with another count is refused.
    s.itemCountAtLoad = s.itemCount;

    applyDigitSequences(game, n);

    // `s` is moved from here, so everything below must go through the game.
    game.stage = std::move(s);
    game.stageNumber = n;

    resetStageState(game);
    // Not part of resetStageState, because a restart calls that as well and then adds one to this
    // count.
    game.restartCount = 0;
    return true;
}

}  // namespace blixes
