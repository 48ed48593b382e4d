/*
 * Builds a little-endian file image in memory by appending to one growing vector, so the order of
 * the calls is the order of the fields in the file.
 */
#include "data/ByteWriter.h"

#include <cassert>
#include <limits>

namespace blixes {

void ByteWriter::putUint16(std::uint16_t value) {
    bytes_.push_back(static_cast<unsigned char>(value & 0xff));
    bytes_.push_back(static_cast<unsigned char>(value >> 8));
}

void ByteWriter::putUint32(std::uint32_t value) {
    // Lowest byte first, whatever the host's byte order: 0x00030201 is appended as 01 02 03 00.
    for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<unsigned char>((value >> (8 * i)) & 0xff));
}

void ByteWriter::putBytes(std::span<const unsigned char> bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }

void ByteWriter::putName(std::string_view name) {
    putCount(name.size());
    bytes_.insert(bytes_.end(), name.begin(), name.end());
}

void ByteWriter::putCount(std::size_t count) {
    assert(count <= static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()));
    putInt32(static_cast<std::int32_t>(count));
}

}  // namespace blixes
