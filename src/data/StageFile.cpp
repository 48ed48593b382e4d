/*
 * Reads a stage file into a StageFile and writes it back, walking the sections in one fixed order.
 * Nothing marks where a section begins, so parseStageFile goes on to the next one only while the
 * ByteReader is without a fault, and reports the fault at the end. Props, Blocks, the exit,
 * Characters' places, Machines and ladders use the stagesections helpers that the saved game uses
 * too; the other sections are read here. Grid rectangles and Markers are stored in index order,
 * while Movers, Enemies and Items are stored from the highest index down, and writeStageFile has
 * to keep to that.
 */
#include "data/StageFile.h"

#include <algorithm>

#include "data/FileBytes.h"
#include "data/StageSections.h"

namespace blixes {

namespace {

using namespace stagesections;

// Five values: two corners and a code. This size and the two below go with the counts when they
// are checked against what the file can hold.
constexpr std::size_t GridRectSize = 5 * ValueSize;
constexpr std::size_t MarkerRecordSize = 4 * ValueSize;
constexpr std::size_t ItemRecordSize = NameSize + 4 * ValueSize;

// Reads the size alone; no cells follow it as they do in a saved game, but a list of rectangles.
// Faults in the size are reported at offset 0, where it is stored.
void readGridSize(ByteReader& in, StageFile& stage) {
    stage.cols = in.readInt32("the stage's width in cells");
    stage.rows = in.readInt32("the stage's height in cells");
    if (!in.ok()) return;
    std::string size = std::to_string(stage.cols) + " x " + std::to_string(stage.rows);
    // The sign comes first, so that the product below is formed from sizes of 0 or more. The limit
    // applies to gridCols() by gridRows(), the size of the TileGrid, and not to the stored cols
    // and rows.
    if (stage.cols < 0 || stage.rows < 0) {
        in.fail(0, "the stage's size in cells is " + size + ", which is negative");
    } else if (stage.gridCols() * stage.gridRows() > MaxTileGridCells) {
        in.fail(0, "the stage's size in cells is " + size + ", which makes a TileGrid of more than the " +
                       std::to_string(MaxTileGridCells) + " cells allowed");
    }
}

void readGridRects(ByteReader& in, StageFile& stage) {
    // The count is checked as it is read, and the vector gets its full length before the loop,
    // which stops at the first fault.
    stage.gridRects.resize(in.readCount("the grid rectangle count", GridRectSize));
    // Stored in the order they are applied, unlike the object sections.
    for (std::size_t i = 0; i < stage.gridRects.size() && in.ok(); ++i) {
        RecordReader field(in, recordName("grid rectangle", i));
        GridRectRecord& r = stage.gridRects[i];
        r.x1 = field.value("x1");
        r.y1 = field.value("y1");
        r.x2 = field.value("x2");
        r.y2 = field.value("y2");
        r.code = field.value("code");
    }
}

void readMovers(ByteReader& in, StageFile& stage) {
    std::size_t count = readCountOrNone(in, "the Mover count", MoverRecordSize, stage.emptyCounts.movers);
    readFromHighestIndex(in, stage.movers, count, [&](MoverRecord& r, std::size_t i) {
        RecordReader field(in, recordName("Mover", i));
        r.name = field.name();
        r.x = field.value("x");
        r.y = field.value("y");
        r.width = field.value("width");
        r.height = field.value("height");
        r.kind = field.value("kind");
        // The kind decides whether two more values belong to this record. Reading them for the
        // wrong kind, or leaving them out, would misplace all that follows; without them low and
        // high keep their defaults.
        if (MoverRecord::storesTravelBounds(r.kind)) {
            r.low = field.value("low");
            r.high = field.value("high");
        }
    });
}

// The Markers share one picture name, stored once between the count and the records. That is why
// the count is read here in two steps, the number first and its check against the file's length
// later.
void readMarkers(ByteReader& in, StageFile& stage) {
    // Remembered so that a fault in the count can be reported where the count stands, although the
    // name has been read by the time it is checked.
    std::size_t at = in.offset();
    std::int32_t count = in.readInt32("the Marker count");
    if (!in.ok()) return;
    // With no Markers the section ends here, without a name. The count is kept as it was read, so
    // -1 is not turned into 0 when the file is written again.
    if (count <= 0) {
        stage.emptyCounts.markers = count;
        return;
    }
    stage.markerPictureName = in.readName("the name of the Markers' picture", MaxStageNameLength);
    // The records follow the shared name.
    stage.markers.resize(in.checkCount(count, at, "the Marker count", MarkerRecordSize));
    // Stored in index order.
    for (std::size_t i = 0; i < stage.markers.size() && in.ok(); ++i) {
        RecordReader field(in, recordName("Marker", i));
        MarkerRecord& r = stage.markers[i];
        r.x1 = field.value("x1");
        r.y1 = field.value("y1");
        r.x2 = field.value("x2");
        r.y2 = field.value("y2");
    }
}

void readCharacters(ByteReader& in, StageFile& stage) {
    // Stored in Party order.
    for (std::size_t i = 0; i < stage.characters.size() && in.ok(); ++i)
        readCharacterPlace(in, i, stage.characters[i], NameBytes::FileName);
}

void readEnemies(ByteReader& in, StageFile& stage) {
    // No "0 or less means none" here: a negative count is a fault.
    std::size_t count = in.readCount("the Enemy count", EnemyRecordSize);
    // The callback gets the record and its index, the highest index being stored first. An Enemy
    // has no name and no optional values, so its seven values are the whole record.
    readFromHighestIndex(in, stage.enemies, count, [&](EnemyRecord& r, std::size_t i) {
        RecordReader field(in, recordName("Enemy", i));
        r.x1 = field.value("x1");
        r.y1 = field.value("y1");
        r.x2 = field.value("x2");
        r.y2 = field.value("y2");
        r.kind = field.value("kind");
        r.leftOffset = field.value("leftOffset");
        r.rightOffset = field.value("rightOffset");
    });
}

// The last section the parser knows: what follows it goes into unread. An Item is a name and four
// values, without the kind that Movers and Enemies have.
void readItems(ByteReader& in, StageFile& stage) {
    std::size_t count = readCountOrNone(in, "the Item count", ItemRecordSize, stage.emptyCounts.items);
    readFromHighestIndex(in, stage.items, count, [&](ItemRecord& r, std::size_t i) {
        RecordReader field(in, recordName("Item", i));
        r.name = field.name();
        r.x1 = field.value("x1");
        r.y1 = field.value("y1");
        r.x2 = field.value("x2");
        r.y2 = field.value("y2");
    });
}

}  // namespace

Result<StageFile> parseStageFile(std::span<const unsigned char> bytes, std::string_view fileName) {
    ByteReader in(bytes, std::string(fileName));
    StageFile stage;
    readGridSize(in, stage);
    if (in.ok()) readGridRects(in, stage);
    // Names are read as NameBytes::FileName here, where the saved game's reader passes
    // NameBytes::Any because its names are not used.
    if (in.ok()) readObjects(in, "Prop", stage.props, stage.emptyCounts.props, NameBytes::FileName);
    if (in.ok()) readObjects(in, "Block", stage.blocks, stage.emptyCounts.blocks, NameBytes::FileName);
    if (in.ok()) readMovers(in, stage);
    if (in.ok()) readMarkers(in, stage);
    if (in.ok()) readExit(in, stage.exit, NameBytes::FileName);
    if (in.ok()) readCharacters(in, stage);
    if (in.ok()) readEnemies(in, stage);
    if (in.ok()) readObjects(in, "Machine", stage.machines, stage.emptyCounts.machines, NameBytes::FileName);
    if (in.ok()) readLadders(in, stage.ladders, stage.emptyCounts.ladders, NameBytes::FileName);
    if (in.ok()) readItems(in, stage);
    // Reached after a fault in any section, since those behind it are skipped. The half-filled
    // StageFile is dropped and unread is not taken.
    if (!in.ok()) return corruptFileError(DataFileKind::Stage, fileName, in.error());
    stage.unread = in.readRest();
    return stage;
}

Result<StageFile> readStageFile(const std::filesystem::path& path) {
    auto bytes = readFileBytes(path, DataFileKind::Stage);
    if (!bytes) return bytes.error();
    return parseStageFile(*bytes, path.generic_string());
}

// Mirrors parseStageFile section by section, and does not check what it is given: sizes, names and
// counts that the reader would refuse are not refused here.
std::vector<unsigned char> writeStageFile(const StageFile& stage) {
    using namespace stagesections;
    ByteWriter out;
    out.putInt32(stage.cols);
    out.putInt32(stage.rows);

    out.putCount(stage.gridRects.size());
    // Forwards, because the rectangles are stored in the order they are applied.
    for (const GridRectRecord& r : stage.gridRects)
        for (std::int32_t v : {r.x1, r.y1, r.x2, r.y2, r.code})
            out.putInt32(v);

    putObjects(out, stage.props, stage.emptyCounts.props);
    putObjects(out, stage.blocks, stage.emptyCounts.blocks);

    putCountOrNone(out, stage.movers.size(), stage.emptyCounts.movers);
    // Backwards, so that the highest index comes first in the file, where readMovers looks for it.
    for (auto r = stage.movers.rbegin(); r != stage.movers.rend(); ++r) {
        out.putName(r->name);
        for (std::int32_t v : {r->x, r->y, r->width, r->height, r->kind})
            out.putInt32(v);
        // Must be the test readMovers uses, or the two would disagree on where the next record
        // starts.
        if (MoverRecord::storesTravelBounds(r->kind)) {
            out.putInt32(r->low);
            out.putInt32(r->high);
        }
    }

    putCountOrNone(out, stage.markers.size(), stage.emptyCounts.markers);
    // Without Markers the name is left out even if one is set, as readMarkers stops after a count
    // of 0 or less and would take the name for the start of the exit.
    if (!stage.markers.empty()) {
        out.putName(stage.markerPictureName);
        for (const MarkerRecord& r : stage.markers)
            for (std::int32_t v : {r.x1, r.y1, r.x2, r.y2})
                out.putInt32(v);
    }

    putExit(out, stage.exit);
    for (const CharacterPlaceRecord& r : stage.characters) putCharacterPlace(out, r);

    // A plain count, unlike the Movers' and Items': readEnemies keeps no separate value for an
    // empty list.
    out.putCount(stage.enemies.size());
    for (auto r = stage.enemies.rbegin(); r != stage.enemies.rend(); ++r)
        for (std::int32_t v : {r->x1, r->y1, r->x2, r->y2, r->kind, r->leftOffset, r->rightOffset})
            out.putInt32(v);

    putObjects(out, stage.machines, stage.emptyCounts.machines);

    putLadders(out, stage.ladders, stage.emptyCounts.ladders);

    putCountOrNone(out, stage.items.size(), stage.emptyCounts.items);
    for (auto r = stage.items.rbegin(); r != stage.items.rend(); ++r) {
        out.putName(r->name);
        for (std::int32_t v : {r->x1, r->y1, r->x2, r->y2})
            out.putInt32(v);
    }

    // Comes last, so that bytes found behind the Items return to the same place.
    out.putBytes(stage.unread);
    return out.take();
}

}  // namespace blixes
