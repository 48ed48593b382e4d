#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/Result.h"

namespace blixes {

// The longest picture name in a stage file, so that the StageFolder and the name fit in a path of 260 bytes with
// its terminator.
inline constexpr std::size_t MaxStageNameLength = 247;
// The TileGrid is the stage's size plus this many cells each way.
inline constexpr int TileGridMargin = 5;
// The most cells a TileGrid may have, margin included (2048 x 2048).
inline constexpr std::int64_t MaxTileGridCells = std::int64_t{1} << 22;

// A rectangle of terrain: rows y1 to y2 and columns x1 to x2, both ends included, filled with one cell code.
struct GridRectRecord {
    std::int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::int32_t code = 0;

    bool operator==(const GridRectRecord&) const = default;
};

// A Prop, a Block or a Machine: its picture and its corner cells. A Prop of kind 19 is a help note; the kind of a
// Block or a Machine is not used.
struct ObjectRecord {
    std::string name;
    std::int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::int32_t kind = 0;

    bool operator==(const ObjectRecord&) const = default;
};

// A Mover: unlike the other objects it is stored with its width and height, not its far corner. Only a shuttle
// (kind 2) or a lift (kind 3) stores its travel bounds, as offsets added to x for a shuttle and to y for a lift.
struct MoverRecord {
    std::string name;
    std::int32_t x = 0, y = 0, width = 0, height = 0;
    std::int32_t kind = 0;
    std::int32_t low = 0, high = 0;  // 0 unless the kind stores them

    static bool storesTravelBounds(std::int32_t kind) { return kind == 2 || kind == 3; }

    bool operator==(const MoverRecord&) const = default;
};

// A Marker's four values; only the number of Markers is ever used.
struct MarkerRecord {
    std::int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;

    bool operator==(const MarkerRecord&) const = default;
};

struct StageExitRecord {
    std::string name;
    std::int32_t left = 0, top = 0, right = 0, bottom = 0;
    std::int32_t unused = 0;

    bool operator==(const StageExitRecord&) const = default;
};

// Where a Character starts the Stage. The name is not used, and the width and height give way to the Character's
// own size.
struct CharacterPlaceRecord {
    std::string name;
    std::int32_t x = 0, y = 0, width = 0, height = 0;
    std::int32_t unused = 0;

    bool operator==(const CharacterPlaceRecord&) const = default;
};

// An Enemy: body corners, EnemyKind (its index in the enemy list) and its patrol range as offsets added to x1.
struct EnemyRecord {
    std::int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::int32_t kind = 0;
    std::int32_t leftOffset = 0, rightOffset = 0;

    bool operator==(const EnemyRecord&) const = default;
};

// A LadderObject: kind 0 is a fixed ladder; only kind 1, a travelling one, stores its travel bounds, as offsets
// added to y1.
struct LadderRecord {
    std::string name;
    std::int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::int32_t unused = 0;
    std::int32_t kind = 0;
    std::int32_t low = 0, high = 0;  // 0 unless the kind stores them

    static bool storesTravelBounds(std::int32_t kind) { return kind == 1; }

    bool operator==(const LadderRecord&) const = default;
};

struct ItemRecord {
    std::string name;
    std::int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;

    bool operator==(const ItemRecord&) const = default;
};

// The count stored for each section whose count of 0 or less means none, kept while the section is empty so that
// the file is written back as read. A section with records stores their number instead.
struct EmptySectionCounts {
    std::int32_t props = 0;
    std::int32_t blocks = 0;
    std::int32_t movers = 0;
    std::int32_t markers = 0;
    std::int32_t machines = 0;
    std::int32_t ladders = 0;
    std::int32_t items = 0;

    bool operator==(const EmptySectionCounts&) const = default;
};

// A Stage's stage file, StageNN.vnt, with every value it holds. Every list is in index order: element 0 is the
// object with index 0, although most sections store their records from the highest index down.
struct StageFile {
    // The stage's size in cells; the TileGrid is TileGridMargin cells larger each way.
    std::int32_t cols = 0;
    std::int32_t rows = 0;
    // Applied in this order: a later rectangle wins where two overlap.
    std::vector<GridRectRecord> gridRects;
    std::vector<ObjectRecord> props;
    std::vector<ObjectRecord> blocks;
    std::vector<MoverRecord> movers;
    // The Picture shared by every Marker; stored only when there is at least one Marker.
    std::string markerPictureName;
    std::vector<MarkerRecord> markers;
    StageExitRecord exit;
    // Little Blix, Mr Blix and Zureva.
    std::array<CharacterPlaceRecord, 3> characters;
    std::vector<EnemyRecord> enemies;
    std::vector<ObjectRecord> machines;
    std::vector<LadderRecord> ladders;
    std::vector<ItemRecord> items;
    EmptySectionCounts emptyCounts;
    // Whatever follows the Items; the game does not read it.
    std::vector<unsigned char> unread;

    std::int64_t gridCols() const { return std::int64_t{cols} + TileGridMargin; }
    std::int64_t gridRows() const { return std::int64_t{rows} + TileGridMargin; }

    bool operator==(const StageFile&) const = default;
};

// Reads every section with its bounds checked: a count the rest of the file cannot hold (refused before anything
// is allocated for it), a negative count where the section has no "0 or less means none", a negative stage size
// or a TileGrid of more than MaxTileGridCells, a name longer than MaxStageNameLength, a record cut short. What the
// reader cannot see alone, such as objects outside the TileGrid, is for validateStage. Refusals carry the
// "Missing The File " message for a file that cannot be opened, the fault otherwise, and the game shuts down.
Result<StageFile> parseStageFile(std::span<const unsigned char> bytes, std::string_view fileName);
Result<StageFile> readStageFile(const std::filesystem::path& path);
std::vector<unsigned char> writeStageFile(const StageFile& stage);

}  // namespace blixes
