/*
 * Reads a saved game into a SavedGame and writes it back, section by section in one fixed order. A
 * section starts where the one before it ended, with nothing in between to find it by, so
 * parseSavedGame stops at the first fault instead of reading on from a wrong place. Sections laid
 * out as in the stage file go through the stagesections helpers, while the grid, Movers,
 * Characters and Enemies are read here. A change to the order or length of anything read needs the
 * same change in writeSavedGame.
 */
#include "data/SavedGameFile.h"

#include "data/FileBytes.h"
#include "data/StageSections.h"

namespace blixes {

namespace {

using namespace stagesections;

constexpr std::size_t CellSize = ValueSize;

// Takes the size and then all the cells in one read. The checks build on one another: the sign
// makes the product meaningful, the limit keeps it small, and the comparison with the remaining
// bytes comes before the cells are allocated.
void readGrid(ByteReader& in, SavedGame& saved) {
    saved.cols = in.readInt32("the TileGrid's width in cells");
    saved.rows = in.readInt32("the TileGrid's height in cells");
    if (!in.ok()) return;
    const std::string size = std::to_string(saved.cols) + " x " + std::to_string(saved.rows);
    // Both signs are tested before multiplying, since -2 x -3 would otherwise pass as a grid of 6
    // cells.
    if (saved.cols < 0 || saved.rows < 0) {
        in.fail(0, "the TileGrid's size in cells is " + size + ", which is negative");
        return;
    }
    // Widened first, because two 32-bit sizes such as 65536 x 65536 have a product that 32 bits
    // cannot hold.
    const std::int64_t cells = std::int64_t{saved.cols} * saved.rows;
    if (cells > MaxTileGridCells) {
        in.fail(0, "the TileGrid's size in cells is " + size + ", more than the " + std::to_string(MaxTileGridCells) +
                       " cells allowed");
        return;
    }
    const auto n = static_cast<std::size_t>(cells);
    // A size with a 0 in it needs no bytes, passes here and leaves the cells empty.
    if (n * CellSize > in.remaining()) {
        in.fail("the TileGrid of " + size + " cells needs " + std::to_string(n * CellSize) +
                " bytes, but the file ends after " + std::to_string(in.remaining()) + " more bytes");
        return;
    }
    const std::span<const unsigned char> bytes = in.readBytes(n * CellSize, "the TileGrid's cells");
    saved.cells.resize(n);
    for (std::size_t i = 0; i < n; ++i)
        saved.cells[i] = static_cast<std::int32_t>(uint32At(bytes, i * CellSize));
}

void readMovers(ByteReader& in, SavedGame& saved) {
    std::size_t count = readCountOrNone(in, "the Mover count", MoverRecordSize, saved.emptyCounts.movers);
    readFromHighestIndex(in, saved.movers, count, [&](SavedMoverRecord& r, std::size_t i) {
        RecordReader field(in, recordName("Mover", i), NameBytes::Any);
        r.name = field.name();
        r.x = field.value("x");
        r.y = field.value("y");
        r.width = field.value("width");
        r.height = field.value("height");
        r.state = field.value("state");
        // The length of a record depends on the state just read: states 2 and 3 are followed by
        // two more values, and the others leave low and high at 0. A wrong choice here would shift
        // everything read after it.
        if (SavedMoverRecord::storesTravelBounds(r.state)) {
            r.low = field.value("low");
            r.high = field.value("high");
        }
    });
}

void readCharacters(ByteReader& in, SavedGame& saved) {
    // Stored in Party order, each followed by its `dead` byte.
    for (std::size_t i = 0; i < saved.characters.size() && in.ok(); ++i) {
        // The number of Characters is fixed by the array and is not stored in the file.
        readCharacterPlace(in, i, saved.characters[i].place, NameBytes::Any);
        const std::span<const unsigned char> dead = in.readBytes(1, std::string("the dead flag of ") + partyName(i));
        // The byte is taken only after a good read, and is kept as it is rather than reduced to 0
        // or 1, so that it is written back unchanged.
        if (in.ok()) saved.characters[i].dead = dead[0];
    }
}

void readEnemies(ByteReader& in, SavedGame& saved) {
    // No "0 or less means none" here, as in the stage file: a negative count is a fault.
    std::size_t count = in.readCount("the Enemy count", EnemyRecordSize);
    readFromHighestIndex(in, saved.enemies, count, [&](SavedEnemyRecord& r, std::size_t i) {
        // An Enemy has no name, so no NameBytes is given; its record is seven values.
        RecordReader field(in, recordName("Enemy", i));
        r.x1 = field.value("x1");
        r.y1 = field.value("y1");
        r.x2 = field.value("x2");
        r.y2 = field.value("y2");
        r.kind = field.value("kind");
        r.leftBound = field.value("leftBound");
        r.rightBound = field.value("rightBound");
    });
}

}  // namespace

Result<SavedGame> parseSavedGame(std::span<const unsigned char> bytes, std::string_view fileName) {
    ByteReader in(bytes, std::string(fileName));
    SavedGame saved;
    readGrid(in, saved);
    if (in.ok()) readObjects(in, "Prop", saved.props, saved.emptyCounts.props, NameBytes::Any);
    if (in.ok()) readObjects(in, "Block", saved.blocks, saved.emptyCounts.blocks, NameBytes::Any);
    if (in.ok()) readMovers(in, saved);
    // The Markers keep their count only: no shared name and no records follow it.
    if (in.ok()) saved.markerCount = in.readInt32("the Marker count");
    if (in.ok()) readExit(in, saved.exit, NameBytes::Any);
    if (in.ok()) readCharacters(in, saved);
    if (in.ok()) readEnemies(in, saved);
    if (in.ok()) readObjects(in, "Machine", saved.machines, saved.emptyCounts.machines, NameBytes::Any);
    if (in.ok()) readLadders(in, saved.ladders, saved.emptyCounts.ladders, NameBytes::Any);
    // The Items keep the count they had at the Stage's load: no records follow it.
    if (in.ok()) saved.itemCount = in.readInt32("the Item count");
    // One test covers the last section as well as those skipped after an earlier fault. What was
    // filled in up to then is dropped with the SavedGame.
    if (!in.ok()) return corruptFileError(DataFileKind::Stage, fileName, in.error());
    saved.unread = in.readRest();
    return saved;
}

Result<SavedGame> readSavedGame(const std::filesystem::path& path) {
    auto bytes = readFileBytes(path, DataFileKind::Stage);
    if (!bytes) return bytes.error();
    return parseSavedGame(*bytes, path.generic_string());
}

// Writes without checking, so the caller must keep cells.size() equal to cols x rows. With 4 x 3
// and 11 cells, a reader would take the Props' first word as the twelfth cell and go wrong from
// there.
std::vector<unsigned char> writeSavedGame(const SavedGame& saved) {
    // The cells are written as they are held: rows x cols of them, so that the file reads back as it was.
    ByteWriter out;
    out.putInt32(saved.cols);
    out.putInt32(saved.rows);
    for (std::int32_t code : saved.cells)
        out.putInt32(code);

    putObjects(out, saved.props, saved.emptyCounts.props);
    putObjects(out, saved.blocks, saved.emptyCounts.blocks);

    putCountOrNone(out, saved.movers.size(), saved.emptyCounts.movers);
    // Backwards, because readMovers takes the highest index first while the vector is in index
    // order.
    for (auto r = saved.movers.rbegin(); r != saved.movers.rend(); ++r) {
        out.putName(r->name);
        for (std::int32_t v : {r->x, r->y, r->width, r->height, r->state})
            out.putInt32(v);
        // The same test as in readMovers, on the same value, so that both agree on the record's
        // length.
        if (SavedMoverRecord::storesTravelBounds(r->state)) {
            out.putInt32(r->low);
            out.putInt32(r->high);
        }
    }

    out.putInt32(saved.markerCount);
    putExit(out, saved.exit);
    for (const SavedCharacterRecord& r : saved.characters) {
        putCharacterPlace(out, r.place);
        const unsigned char dead = r.dead;
        out.putBytes(std::span<const unsigned char>(&dead, 1));
    }

    // A plain count, as readEnemies expects: there is no kept value for an empty Enemy list.
    out.putCount(saved.enemies.size());
    for (auto r = saved.enemies.rbegin(); r != saved.enemies.rend(); ++r)
        for (std::int32_t v : {r->x1, r->y1, r->x2, r->y2, r->kind, r->leftBound, r->rightBound})
            out.putInt32(v);

    putObjects(out, saved.machines, saved.emptyCounts.machines);
    putLadders(out, saved.ladders, saved.emptyCounts.ladders);
    out.putInt32(saved.itemCount);

    out.putBytes(saved.unread);
    return out.take();
}

}  // namespace blixes
