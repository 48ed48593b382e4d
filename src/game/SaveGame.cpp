/*
 * Copies the live Stage and Party into a SavedGame, writes it to disk and then brings the
 * checkpoint data in memory into line with it. savedGameOf only reads, and needs a loaded Stage,
 * which saveGame checks first. saveGame changes heldItems, checkpointRecord and the Items' holder
 * only after the file is written, and saveAtCheckpoint sets its flag only after saveGame succeeds,
 * so a failed write leaves all of these alone.
 */
#include "game/SaveGame.h"

#include <algorithm>

#include "data/StageFolder.h"
#include "platform/Files.h"

namespace blixes {

namespace {

// The saved game's name of a Prop: one zero byte.
const std::string PropName(1, '\0');

// An Enemy's position cut to a cell, toward zero.
std::int32_t cutToCell(double position) {
    // The clamp comes first because converting a double outside the 32-bit range is undefined. The
    // cast then drops the fraction: -2.7 becomes -2, not -3.
    return static_cast<std::int32_t>(std::clamp(position, -2147483648.0, 2147483647.0));
}

}  // namespace

std::vector<Item*> itemsHeld(const Party& party) {
    std::vector<Item*> held;
    for (const Character& c : party.characters)
        for (Item* item : c.items)
            if (item != nullptr) held.push_back(item);
    return held;
}

SavedGame savedGameOf(const Game& game) {
    const Stage& s = *game.stage;
    SavedGame saved;
    saved.cols = s.grid.cols();
    saved.rows = s.grid.rows();
    saved.cells.reserve(static_cast<std::size_t>(saved.cols) * static_cast<std::size_t>(saved.rows));
    for (int row = 0; row < s.grid.rows(); ++row)
        for (int column = 0; column < s.grid.cols(); ++column)
            saved.cells.push_back(static_cast<std::int32_t>(s.grid.cell(row, column)));

    for (const Prop& p : s.props)
        saved.props.push_back({PropName, p.x, p.y, p.farX, p.farY, p.note ? Prop::NoteKind : 0});
    for (const Block& b : s.blocks)
        saved.blocks.push_back({"", b.x, b.y, b.x + b.width, b.y + b.height, b.frame});
    for (const Mover& m : s.movers) {
        SavedMoverRecord r{"", m.x, m.y, m.width, m.height, m.state, 0, 0};
        if (SavedMoverRecord::storesTravelBounds(m.state)) {
            r.low = m.low;
            r.high = m.high;
        }
        saved.movers.push_back(r);
    }
    saved.markerCount = static_cast<std::int32_t>(s.markers.size());
    saved.exit = {"", s.exit.left, s.exit.top, s.exit.right, s.exit.bottom, 0};

    for (std::size_t i = 0; i < saved.characters.size(); ++i) {
        const Character& c = game.party.characters[i];
        // The loader puts Mr Blix one cell right of and below his place.
        const int shift = c.index == MrBlixIndex ? 1 : 0;
        // Taking the shift off undoes the loader's, so Mr Blix at 11, 6 is saved as 10, 5 and
        // comes back at 11, 6 instead of drifting with each save.
        saved.characters[i] = {{"", c.cellX - shift, c.cellY - shift, c.cellW, c.cellH, 0},
                               static_cast<std::uint8_t>(c.dead ? 1 : 0)};
    }

    for (const Enemy& e : s.enemies) {
        const std::int32_t x = cutToCell(e.x);
        const std::int32_t y = cutToCell(e.y);
        saved.enemies.push_back({x, y, x + e.width, y + e.height, e.kind, e.leftBound, e.rightBound});
    }
    for (const Machine& m : s.machines) {
        const CellBounds cells = m.cellRect();
        saved.machines.push_back({"", cells.left, cells.top, cells.right, cells.bottom, cells.bottom});
    }
    for (const LadderObject& l : s.ladders) {
        LadderRecord r{"", l.x, l.y, l.x + l.width, l.y + l.height, l.kind, l.kind, 0, 0};
        if (LadderRecord::storesTravelBounds(l.kind)) {
            // Travel bounds are saved relative to the ladder's present y: with y 20, low 15 and
            // high 30 the record holds -5 and 10. Kinds that store no bounds keep 0 and 0.
            r.low = l.low - l.y;
            r.high = l.high - l.y;
        }
        saved.ladders.push_back(r);
    }
    // The count at load, not s.itemCount, which itemRiseStep lowers as collected Items leave the
    // active list.
    saved.itemCount = s.itemCountAtLoad;
    return saved;
}

bool saveGame(Game& game) {
    if (!game.stage) return false;
    Stage& s = *game.stage;
    if (!writeFileAtomically(savedGamePath(s.number), writeSavedGame(savedGameOf(game)))) return false;
    s.heldItems = itemsHeld(game.party);
    s.checkpointRecord = recordCheckpoint(s);
    for (const Character& c : game.party.characters)
        for (Item* item : c.items)
            if (item != nullptr) item->holder = c.index;
    return true;
}

bool saveAtCheckpoint(Game& game) {
    if (!saveGame(game)) return false;
    game.stage->checkpointFlag = true;
    return true;
}

}  // namespace blixes
