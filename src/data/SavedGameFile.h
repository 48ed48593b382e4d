#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/Result.h"
#include "data/StageFile.h"

namespace blixes {

// A Mover as the saved game holds it: its state where the stage file has its kind, and, for a shuttle or a lift in
// motion (state 2 or 3), its travel bounds as cells rather than offsets.
struct SavedMoverRecord {
    std::string name;
    std::int32_t x = 0, y = 0, width = 0, height = 0;
    std::int32_t state = 0;
    std::int32_t low = 0, high = 0;  // 0 unless the state stores them

    static bool storesTravelBounds(std::int32_t state) { return state == 2 || state == 3; }

    bool operator==(const SavedMoverRecord&) const = default;
};

// A Character's place as the saved game holds it: Mr Blix one cell left and up of where he stands, as the loader
// expects of a place, and then the byte of its `dead` flag.
struct SavedCharacterRecord {
    CharacterPlaceRecord place;
    std::uint8_t dead = 0;

    bool operator==(const SavedCharacterRecord&) const = default;
};

// An Enemy as the saved game holds it: its body at its position cut to cells, and its patrol bounds as columns
// rather than offsets.
struct SavedEnemyRecord {
    std::int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::int32_t kind = 0;
    std::int32_t leftBound = 0, rightBound = 0;

    bool operator==(const SavedEnemyRecord&) const = default;
};

// A saved game, StageNN.sav: the Stage as it stood at its checkpoint, in almost the stage file's layout. The grid
// is stored cell by cell, the Markers by their count alone, the Items by the count of Items the Stage had at its
// load. Every list is in index order, as in StageFile.
struct SavedGame {
    // The TileGrid's size as it is in memory, the margin included.
    std::int32_t cols = 0;
    std::int32_t rows = 0;
    // rows x cols cell codes, row by row from row 0, each row from column 0.
    std::vector<std::int32_t> cells;
    // Each named by one zero byte; the kind is 19 for a note, 0 otherwise.
    std::vector<ObjectRecord> props;
    // Each unnamed; x2 and y2 are x + width and y + height, and the last value is the Block's `frame`.
    std::vector<ObjectRecord> blocks;
    std::vector<SavedMoverRecord> movers;
    std::int32_t markerCount = 0;
    StageExitRecord exit;
    // Little Blix, Mr Blix and Zureva.
    std::array<SavedCharacterRecord, 3> characters;
    std::vector<SavedEnemyRecord> enemies;
    // x2 and y2 are the far corner of cellRect(); the last value repeats y2.
    std::vector<ObjectRecord> machines;
    // The unused value repeats the kind; a travelling ladder's bounds are offsets from where it is.
    std::vector<LadderRecord> ladders;
    std::int32_t itemCount = 0;  // the Item count at the Stage's load
    // Props, Blocks, Movers, Machines and LadderObjects: a count of 0 or less means none, as in the stage file.
    EmptySectionCounts emptyCounts;
    // Whatever follows the Item count; the game does not read it.
    std::vector<unsigned char> unread;

    bool operator==(const SavedGame&) const = default;
};

// Reads every section with its bounds checked as the stage file's reader checks its own: a negative TileGrid size
// or one of more than MaxTileGridCells cells, cells or records the rest of the file cannot hold (refused before
// anything is allocated for them), a negative Enemy count, a name longer than MaxStageNameLength, a record cut
// short. The names are not used and may hold any bytes. Refusals carry the stage file's messages ("Missing The
// File " and the path for a file that cannot be opened, the fault otherwise), after which the game shuts down.
Result<SavedGame> parseSavedGame(std::span<const unsigned char> bytes, std::string_view fileName);
Result<SavedGame> readSavedGame(const std::filesystem::path& path);
std::vector<unsigned char> writeSavedGame(const SavedGame& saved);

}  // namespace blixes
