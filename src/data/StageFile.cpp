/*
 * Translates a stage file between its bytes and a StageFile. parseStageFile leads one reader
 * through the sections in a fixed order, each starting where the one before it ended, and the
 * first fault skips the rest and is reported once at the end. writeStageFile repeats the same
 * order and layouts by hand, so a change to a section's fields must be made on both sides. In
 * memory the records stand in index order, while many sections store them from the highest index
 * down, so both sides reverse those.
 */
#include "data/StageFile.h"

#include <algorithm>

#include "data/ByteReader.h"
#include "data/ByteWriter.h"
#include "data/FileBytes.h"

namespace blixes {

namespace {

// The sizes below are the smallest a record of each section can be. They let a stored count be
// checked against the bytes that remain before a vector is sized from it.
constexpr std::size_t ValueSize = 4;
constexpr std::size_t NameSize = 4;  // the length of an empty name

constexpr std::size_t GridRectSize = 5 * ValueSize;
// 24 bytes with an empty name; the text of a longer name comes on top.
constexpr std::size_t ObjectRecordSize = NameSize + 5 * ValueSize;
// A kind that stores bounds takes 8 bytes more. Including them here would refuse valid files whose
// Movers have none.
constexpr std::size_t MoverRecordSize = NameSize + 5 * ValueSize;  // without the travel bounds
// The Markers share one picture name stored ahead of the records, so a record is four values.
constexpr std::size_t MarkerRecordSize = 4 * ValueSize;
// An enemy record has no name and no optional part, so it is exactly 28 bytes.
constexpr std::size_t EnemyRecordSize = 7 * ValueSize;
constexpr std::size_t LadderRecordSize = NameSize + 6 * ValueSize;  // without the travel bounds
constexpr std::size_t ItemRecordSize = NameSize + 4 * ValueSize;

// Reads the fields of one record, naming each in a fault: "the x1 of Prop 3".
class RecordReader {
public:
    // Holds a reference to the shared reader, so it must not outlive it. One is made for each
    // record.
    RecordReader(ByteReader& in, std::string record) : in_(in), record_(std::move(record)) {}

    // Each call consumes the next 4 bytes. The field text serves the fault message alone, so it is
    // the order of the calls that must match the file.
    std::int32_t value(std::string_view field) { return in_.readInt32("the " + std::string(field) + " of " + record_); }
    std::string name() { return in_.readName("the name of " + record_, MaxStageNameLength); }

private:
    ByteReader& in_;
    std::string record_;
};

// The index is the place in memory, not in the file: the first stored of 5 Props is reported as
// "Prop 4".
std::string recordName(std::string_view section, std::size_t index) {
    return std::string(section) + " " + std::to_string(index);
}

// The count of a section whose count of 0 or less means none: the stored value is kept in emptyCount when it says
// none, else the count is checked against the rest of the file.
std::size_t readCountOrNone(ByteReader& in, std::string_view what, std::size_t minRecordSize,
                            std::int32_t& emptyCount) {
    // Taken before the count is read, so that it is the offset of the count itself.
    std::size_t at = in.offset();
    std::int32_t count = in.readInt32(what);
    // A count that could not be read must not be recorded as a none-count.
    if (!in.ok()) return 0;
    if (count <= 0) {
        // A stored -1 is remembered as -1, which lets putCountOrNone write the same value back
        // instead of 0.
        emptyCount = count;
        return 0;
    }
    return in.checkCount(count, at, what, minRecordSize);
}

// The object sections other than the Markers store their records from the highest index down to 0.
template <typename Record, typename ReadOne>
void readFromHighestIndex(ByteReader& in, std::vector<Record>& records, std::size_t count, ReadOne readOne) {
    records.resize(count);
    // The test comes before the decrement, so 3 records are visited as 2, 1, 0, and a count of 0
    // skips the body without the unsigned index wrapping.
    for (std::size_t i = count; i-- > 0 && in.ok();)
        readOne(records[i], i);
}

void readObjects(ByteReader& in, std::string_view section, std::vector<ObjectRecord>& records,
                 std::int32_t& emptyCount) {
    // Props, Blocks and Machines share this record layout; the section text merely tells them
    // apart in faults.
    std::size_t count = readCountOrNone(in, "the " + std::string(section) + " count", ObjectRecordSize, emptyCount);
    readFromHighestIndex(in, records, count, [&](ObjectRecord& r, std::size_t i) {
        RecordReader field(in, recordName(section, i));
        r.name = field.name();
        r.x1 = field.value("x1");
        r.y1 = field.value("y1");
        r.x2 = field.value("x2");
        r.y2 = field.value("y2");
        r.kind = field.value("kind");
    });
}

void readGridSize(ByteReader& in, StageFile& stage) {
    stage.cols = in.readInt32("the stage's width in cells");
    stage.rows = in.readInt32("the stage's height in cells");
    // Sizes from a failed read must not be judged, or a second fault would be raised about them.
    if (!in.ok()) return;
    std::string size = std::to_string(stage.cols) + " x " + std::to_string(stage.rows);
    // Negative sizes are sorted out first, so the grid product below is computed just for sizes of
    // 0 or more.
    if (stage.cols < 0 || stage.rows < 0) {
        in.fail(0, "the stage's size in cells is " + size + ", which is negative");
    } else if (stage.gridCols() * stage.gridRows() > MaxTileGridCells) {
        in.fail(0, "the stage's size in cells is " + size + ", which makes a TileGrid of more than the " +
                       std::to_string(MaxTileGridCells) + " cells allowed");
    }
}

void readGridRects(ByteReader& in, StageFile& stage) {
    // This count has no none-form: the writer puts the plain size, so no stored value needs to be
    // kept aside.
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
        // The kind just read decides whether two more values follow. A wrong answer here would
        // shift every later field of the file. For other kinds low and high keep their initial
        // values.
        if (MoverRecord::storesTravelBounds(r.kind)) {
            r.low = field.value("low");
            r.high = field.value("high");
        }
    });
}

void readMarkers(ByteReader& in, StageFile& stage) {
    // Kept because the count is checked only after the shared name has been read, when the reader
    // stands further on.
    std::size_t at = in.offset();
    std::int32_t count = in.readInt32("the Marker count");
    if (!in.ok()) return;
    // With no Markers the shared name is absent too, so the StageExit follows the count directly.
    if (count <= 0) {
        stage.emptyCounts.markers = count;
        return;
    }
    // Read before the count is checked, so that the check measures the bytes after the name: 10
    // Markers need 160 of them.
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

void readExit(ByteReader& in, StageFile& stage) {
    // A stage has one exit, stored without a count.
    RecordReader field(in, "the StageExit");
    StageExitRecord& r = stage.exit;
    r.name = field.name();
    r.left = field.value("left");
    r.top = field.value("top");
    r.right = field.value("right");
    r.bottom = field.value("bottom");
    // Kept so that the record can be written back in full.
    r.unused = field.value("unused value");
}

void readCharacters(ByteReader& in, StageFile& stage) {
    // Used for fault texts. It needs an entry for each element of stage.characters, whose size
    // bounds the loop below.
    static constexpr std::array<const char*, 3> names = {"Little Blix", "Mr Blix", "Zureva"};
    // Stored in Party order.
    for (std::size_t i = 0; i < stage.characters.size() && in.ok(); ++i) {
        RecordReader field(in, std::string("the place of ") + names[i]);
        CharacterPlaceRecord& r = stage.characters[i];
        r.name = field.name();
        r.x = field.value("x");
        r.y = field.value("y");
        r.width = field.value("width");
        r.height = field.value("height");
        r.unused = field.value("unused value");
    }
}

void readEnemies(ByteReader& in, StageFile& stage) {
    // No "0 or less means none" here: a negative count is a fault.
    std::size_t count = in.readCount("the Enemy count", EnemyRecordSize);
    // Like the object sections, the last enemy comes first in the file, but without a name.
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

void readLadders(ByteReader& in, StageFile& stage) {
    std::size_t count = readCountOrNone(in, "the LadderObject count", LadderRecordSize, stage.emptyCounts.ladders);
    readFromHighestIndex(in, stage.ladders, count, [&](LadderRecord& r, std::size_t i) {
        RecordReader field(in, recordName("LadderObject", i));
        r.name = field.name();
        r.x1 = field.value("x1");
        r.y1 = field.value("y1");
        r.x2 = field.value("x2");
        r.y2 = field.value("y2");
        // Here the unused value stands before the kind. Swapping the two reads would pick the
        // travel bounds by the wrong value.
        r.unused = field.value("unused value");
        r.kind = field.value("kind");
        // As with Movers, the kind must be known by now, since it tells whether this record is 8
        // bytes longer.
        if (LadderRecord::storesTravelBounds(r.kind)) {
            r.low = field.value("low");
            r.high = field.value("high");
        }
    });
}

void readItems(ByteReader& in, StageFile& stage) {
    std::size_t count = readCountOrNone(in, "the Item count", ItemRecordSize, stage.emptyCounts.items);
    // Items store no kind, so the record ends with the rectangle.
    readFromHighestIndex(in, stage.items, count, [&](ItemRecord& r, std::size_t i) {
        RecordReader field(in, recordName("Item", i));
        r.name = field.name();
        r.x1 = field.value("x1");
        r.y1 = field.value("y1");
        r.x2 = field.value("x2");
        r.y2 = field.value("y2");
    });
}

// The count of a list that may be empty: its number of records, or the stored none-count (0 or less) when empty.
void putCountOrNone(ByteWriter& out, std::size_t size, std::int32_t emptyCount) {
    if (size == 0) {
        // A positive leftover is turned into 0, since it would announce records that do not
        // follow: -1 stays -1, but 5 becomes 0.
        out.putInt32(std::min(emptyCount, 0));
    } else {
        // Once a list has records its none-count is ignored, so records may be added to a list
        // that was read as empty.
        out.putCount(size);
    }
}

void putObjects(ByteWriter& out, const std::vector<ObjectRecord>& records, std::int32_t emptyCount) {
    putCountOrNone(out, records.size(), emptyCount);
    // Backwards, so that readFromHighestIndex puts each record at its old index again.
    for (auto r = records.rbegin(); r != records.rend(); ++r) {
        out.putName(r->name);
        for (std::int32_t v : {r->x1, r->y1, r->x2, r->y2, r->kind})
            out.putInt32(v);
    }
}

}  // namespace

Result<StageFile> parseStageFile(std::span<const unsigned char> bytes, std::string_view fileName) {
    ByteReader in(bytes, std::string(fileName));
    StageFile stage;
    readGridSize(in, stage);
    // After a fault the reader no longer stands at the start of a section, so the remaining ones
    // are left out.
    if (in.ok()) readGridRects(in, stage);
    if (in.ok()) readObjects(in, "Prop", stage.props, stage.emptyCounts.props);
    if (in.ok()) readObjects(in, "Block", stage.blocks, stage.emptyCounts.blocks);
    if (in.ok()) readMovers(in, stage);
    if (in.ok()) readMarkers(in, stage);
    if (in.ok()) readExit(in, stage);
    if (in.ok()) readCharacters(in, stage);
    if (in.ok()) readEnemies(in, stage);
    // Machines have the layout of Props and Blocks but are stored after the Enemies.
    if (in.ok()) readObjects(in, "Machine", stage.machines, stage.emptyCounts.machines);
    if (in.ok()) readLadders(in, stage);
    if (in.ok()) readItems(in, stage);
    // The partly filled stage is dropped here, and the caller gets the reader's fault as the
    // detail.
    if (!in.ok()) return corruptFileError(DataFileKind::Stage, fileName, in.error());
    stage.unread = in.readRest();
    return stage;
}

Result<StageFile> readStageFile(const std::filesystem::path& path) {
    auto bytes = readFileBytes(path, DataFileKind::Stage);
    if (!bytes) return bytes.error();
    return parseStageFile(*bytes, path.generic_string());
}

std::vector<unsigned char> writeStageFile(const StageFile& stage) {
    ByteWriter out;
    out.putInt32(stage.cols);
    out.putInt32(stage.rows);

    // Written forwards, because the rectangles are stored in the order in which they are applied.
    out.putCount(stage.gridRects.size());
    for (const GridRectRecord& r : stage.gridRects)
        for (std::int32_t v : {r.x1, r.y1, r.x2, r.y2, r.code})
            out.putInt32(v);

    putObjects(out, stage.props, stage.emptyCounts.props);
    putObjects(out, stage.blocks, stage.emptyCounts.blocks);

    putCountOrNone(out, stage.movers.size(), stage.emptyCounts.movers);
    for (auto r = stage.movers.rbegin(); r != stage.movers.rend(); ++r) {
        out.putName(r->name);
        for (std::int32_t v : {r->x, r->y, r->width, r->height, r->kind})
            out.putInt32(v);
        // The same test as in readMovers. Bounds set on a kind that does not store them are not
        // written.
        if (MoverRecord::storesTravelBounds(r->kind)) {
            out.putInt32(r->low);
            out.putInt32(r->high);
        }
    }

    putCountOrNone(out, stage.markers.size(), stage.emptyCounts.markers);
    // The name goes out only with records, as readMarkers expects. A picture name set on an empty
    // list is therefore lost on writing.
    if (!stage.markers.empty()) {
        out.putName(stage.markerPictureName);
        for (const MarkerRecord& r : stage.markers)
            for (std::int32_t v : {r.x1, r.y1, r.x2, r.y2})
                out.putInt32(v);
    }

    out.putName(stage.exit.name);
    for (std::int32_t v : {stage.exit.left, stage.exit.top, stage.exit.right, stage.exit.bottom, stage.exit.unused})
        out.putInt32(v);

    // Forwards and without a count: the reader takes as many places as stage.characters has
    // elements.
    for (const CharacterPlaceRecord& r : stage.characters) {
        out.putName(r.name);
        for (std::int32_t v : {r.x, r.y, r.width, r.height, r.unused})
            out.putInt32(v);
    }

    // A plain count even when there are no enemies, since readEnemies takes a negative one as a
    // fault.
    out.putCount(stage.enemies.size());
    for (auto r = stage.enemies.rbegin(); r != stage.enemies.rend(); ++r)
        for (std::int32_t v : {r->x1, r->y1, r->x2, r->y2, r->kind, r->leftOffset, r->rightOffset})
            out.putInt32(v);

    putObjects(out, stage.machines, stage.emptyCounts.machines);

    putCountOrNone(out, stage.ladders.size(), stage.emptyCounts.ladders);
    for (auto r = stage.ladders.rbegin(); r != stage.ladders.rend(); ++r) {
        out.putName(r->name);
        // Unused value first, then kind, matching readLadders and unlike the other object records.
        for (std::int32_t v : {r->x1, r->y1, r->x2, r->y2, r->unused, r->kind})
            out.putInt32(v);
        if (LadderRecord::storesTravelBounds(r->kind)) {
            out.putInt32(r->low);
            out.putInt32(r->high);
        }
    }

    putCountOrNone(out, stage.items.size(), stage.emptyCounts.items);
    for (auto r = stage.items.rbegin(); r != stage.items.rend(); ++r) {
        out.putName(r->name);
        for (std::int32_t v : {r->x1, r->y1, r->x2, r->y2})
            out.putInt32(v);
    }

    // The tail must come last, as it was whatever stood behind the Items.
    out.putBytes(stage.unread);
    return out.take();
}

}  // namespace blixes
