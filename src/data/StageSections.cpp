/*
 * Turns the shared sections into records and back. Each read function has a put function that
 * handles the same fields in the same order, so a change to one needs the same change to the
 * other. A list is a count followed by its records, last index first, while the StageExit and a
 * Character's place stand alone without a count. The readers return no error: a failure shows only
 * in the ByteReader's ok().
 */
#include "data/StageSections.h"

#include <algorithm>
#include <array>

namespace blixes::stagesections {

std::size_t readCountOrNone(ByteReader& in, std::string_view what, std::size_t minRecordSize,
                            std::int32_t& emptyCount) {
    // Taken before the read moves past the count, so that checkCount is given the position of the
    // count itself.
    std::size_t at = in.offset();
    std::int32_t count = in.readInt32(what);
    if (!in.ok()) return 0;
    // A stored -1 yields no records but stays in emptyCount, from which putCountOrNone writes -1
    // again.
    if (count <= 0) {
        emptyCount = count;
        return 0;
    }
    return in.checkCount(count, at, what, minRecordSize);
}

void readObjects(ByteReader& in, std::string_view section, std::vector<ObjectRecord>& records, std::int32_t& emptyCount,
                 NameBytes names) {
    // ObjectRecordSize is 24 bytes, an empty name and five values: the least a record can take, so
    // longer names never make a valid count look too large.
    std::size_t count = readCountOrNone(in, "the " + std::string(section) + " count", ObjectRecordSize, emptyCount);
    readFromHighestIndex(in, records, count, [&](ObjectRecord& r, std::size_t i) {
        RecordReader field(in, recordName(section, i), names);
        r.name = field.name();
        r.x1 = field.value("x1");
        r.y1 = field.value("y1");
        r.x2 = field.value("x2");
        r.y2 = field.value("y2");
        r.kind = field.value("kind");
    });
}

void readExit(ByteReader& in, StageExitRecord& exit, NameBytes names) {
    RecordReader field(in, "the StageExit", names);
    exit.name = field.name();
    exit.left = field.value("left");
    exit.top = field.value("top");
    exit.right = field.value("right");
    exit.bottom = field.value("bottom");
    exit.unused = field.value("unused value");
}

const char* partyName(std::size_t partyIndex) {
    static constexpr std::array<const char*, 3> names = {"Little Blix", "Mr Blix", "Zureva"};
    // at() throws std::out_of_range for an index above 2.
    return names.at(partyIndex);
}

void readCharacterPlace(ByteReader& in, std::size_t partyIndex, CharacterPlaceRecord& place, NameBytes names) {
    RecordReader field(in, std::string("the place of ") + partyName(partyIndex), names);
    place.name = field.name();
    place.x = field.value("x");
    place.y = field.value("y");
    place.width = field.value("width");
    place.height = field.value("height");
    place.unused = field.value("unused value");
}

void readLadders(ByteReader& in, std::vector<LadderRecord>& records, std::int32_t& emptyCount, NameBytes names) {
    std::size_t count = readCountOrNone(in, "the LadderObject count", LadderRecordSize, emptyCount);
    readFromHighestIndex(in, records, count, [&](LadderRecord& r, std::size_t i) {
        RecordReader field(in, recordName("LadderObject", i), names);
        r.name = field.name();
        r.x1 = field.value("x1");
        r.y1 = field.value("y1");
        r.x2 = field.value("x2");
        r.y2 = field.value("y2");
        r.unused = field.value("unused value");
        r.kind = field.value("kind");
        // The kind must be read first, as it decides the record's length: with an empty name, 28
        // bytes for kind 0 and 36 for kind 1. Other kinds leave low and high as they were.
        if (LadderRecord::storesTravelBounds(r.kind)) {
            r.low = field.value("low");
            r.high = field.value("high");
        }
    });
}

void putCountOrNone(ByteWriter& out, std::size_t size, std::int32_t emptyCount) {
    if (size == 0) {
        // A positive emptyCount is written as 0, since a reader would take 5 as five records to
        // follow.
        out.putInt32(std::min(emptyCount, 0));
    } else {
        out.putCount(size);
    }
}

void putObjects(ByteWriter& out, const std::vector<ObjectRecord>& records, std::int32_t emptyCount) {
    putCountOrNone(out, records.size(), emptyCount);
    // Backwards, to match readFromHighestIndex: of three records, index 2 is written first and
    // index 0 last.
    for (auto r = records.rbegin(); r != records.rend(); ++r) {
        out.putName(r->name);
        for (std::int32_t v : {r->x1, r->y1, r->x2, r->y2, r->kind})
            out.putInt32(v);
    }
}

void putExit(ByteWriter& out, const StageExitRecord& exit) {
    out.putName(exit.name);
    for (std::int32_t v : {exit.left, exit.top, exit.right, exit.bottom, exit.unused})
        out.putInt32(v);
}

void putCharacterPlace(ByteWriter& out, const CharacterPlaceRecord& place) {
    out.putName(place.name);
    for (std::int32_t v : {place.x, place.y, place.width, place.height, place.unused})
        out.putInt32(v);
}

void putLadders(ByteWriter& out, const std::vector<LadderRecord>& records, std::int32_t emptyCount) {
    putCountOrNone(out, records.size(), emptyCount);
    for (auto r = records.rbegin(); r != records.rend(); ++r) {
        out.putName(r->name);
        for (std::int32_t v : {r->x1, r->y1, r->x2, r->y2, r->unused, r->kind})
            out.putInt32(v);
        // Uses the same test as readLadders; writing bounds for another kind would shift
        // everything read after them by 8 bytes.
        if (LadderRecord::storesTravelBounds(r->kind)) {
            out.putInt32(r->low);
            out.putInt32(r->high);
        }
    }
}

}  // namespace blixes::stagesections
