#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/ByteReader.h"
#include "data/ByteWriter.h"
#include "data/StageFile.h"

// The sections and records that the stage file and the saved game store alike, read and written the same way for
// both. Only their readers and writers use this.
namespace blixes::stagesections {

inline constexpr std::size_t ValueSize = 4;
inline constexpr std::size_t NameSize = 4;  // the length of an empty name

inline constexpr std::size_t ObjectRecordSize = NameSize + 5 * ValueSize;
inline constexpr std::size_t MoverRecordSize = NameSize + 5 * ValueSize;  // without the travel bounds
inline constexpr std::size_t EnemyRecordSize = 7 * ValueSize;
inline constexpr std::size_t LadderRecordSize = NameSize + 6 * ValueSize;  // without the travel bounds

// Reads the fields of one record, naming each in a fault: "the x1 of Prop 3".
class RecordReader {
public:
    RecordReader(ByteReader& in, std::string record, NameBytes names = NameBytes::FileName)
        : in_(in), record_(std::move(record)), names_(names) {}

    std::int32_t value(std::string_view field) { return in_.readInt32("the " + std::string(field) + " of " + record_); }
    std::string name() { return in_.readName("the name of " + record_, MaxStageNameLength, names_); }

private:
    ByteReader& in_;
    std::string record_;
    NameBytes names_;
};

// "Little Blix", "Mr Blix" or "Zureva", by Party index.
const char* partyName(std::size_t partyIndex);

inline std::string recordName(std::string_view section, std::size_t index) {
    return std::string(section) + " " + std::to_string(index);
}

// The count of a section whose count of 0 or less means none: the stored value is kept in emptyCount when it says
// none, else the count is checked against the rest of the file.
std::size_t readCountOrNone(ByteReader& in, std::string_view what, std::size_t minRecordSize, std::int32_t& emptyCount);

// The object sections other than the Markers store their records from the highest index down to 0.
template <typename Record, typename ReadOne>
void readFromHighestIndex(ByteReader& in, std::vector<Record>& records, std::size_t count, ReadOne readOne) {
    records.resize(count);
    for (std::size_t i = count; i-- > 0 && in.ok();)
        readOne(records[i], i);
}

// Props, Blocks and Machines: name, x1, y1, x2, y2 and a last value.
void readObjects(ByteReader& in, std::string_view section, std::vector<ObjectRecord>& records, std::int32_t& emptyCount,
                 NameBytes names);
void readExit(ByteReader& in, StageExitRecord& exit, NameBytes names);
// The place of one Character of the Party (0 Little Blix, 1 Mr Blix, 2 Zureva).
void readCharacterPlace(ByteReader& in, std::size_t partyIndex, CharacterPlaceRecord& place, NameBytes names);
void readLadders(ByteReader& in, std::vector<LadderRecord>& records, std::int32_t& emptyCount, NameBytes names);

// The count of a list that may be empty: its number of records, or the stored none-count (0 or less) when empty.
void putCountOrNone(ByteWriter& out, std::size_t size, std::int32_t emptyCount);
void putObjects(ByteWriter& out, const std::vector<ObjectRecord>& records, std::int32_t emptyCount);
void putExit(ByteWriter& out, const StageExitRecord& exit);
void putCharacterPlace(ByteWriter& out, const CharacterPlaceRecord& place);
void putLadders(ByteWriter& out, const std::vector<LadderRecord>& records, std::int32_t emptyCount);

}  // namespace blixes::stagesections
