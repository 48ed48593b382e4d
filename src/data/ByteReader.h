#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace blixes {

// What the text of a name may hold: a file's name never holds a zero byte; a name that is read and not used may
// hold any bytes.
enum class NameBytes { FileName, Any };

// Reads the little-endian fields of one data file, checking every read against the end of the data.
// The first fault stops the reading: it is kept as a message that names the file, the byte offset,
// what was asked and what was there, and every later read gives zero or nothing. A reader checks
// ok() before it trusts what it has read.
class ByteReader {
public:
    ByteReader(std::span<const unsigned char> bytes, std::string fileName);

    std::uint16_t readUint16(std::string_view what);
    std::int16_t readInt16(std::string_view what);
    std::uint32_t readUint32(std::string_view what);
    std::int32_t readInt32(std::string_view what);
    // The next n bytes; empty when the data does not hold them.
    std::span<const unsigned char> readBytes(std::size_t n, std::string_view what);

    // A count of records that follow, each at least minRecordSize bytes long. A negative count, or one that the
    // rest of the data cannot hold, is refused here, before anything is allocated for it; it then reads as 0.
    std::size_t readCount(std::string_view what, std::size_t minRecordSize);
    // The same check for a count read earlier from the given offset, with the records starting at the position now.
    std::size_t checkCount(std::int32_t count, std::size_t countOffset, std::string_view what,
                           std::size_t minRecordSize);

    // A name: a 32-bit length n, then n bytes of text without terminator. Refused when n is negative or more than
    // maxLength, when the data ends first, or, for a file's name, when the text holds a zero byte.
    std::string readName(std::string_view what, std::size_t maxLength, NameBytes bytes = NameBytes::FileName);

    // Moves to an absolute offset (at most the size of the data).
    void seek(std::size_t offset, std::string_view what);
    // Everything from the position to the end; the position moves to the end.
    std::vector<unsigned char> readRest();

    // Refuses the data with the given fault at the given offset, unless a fault is kept already.
    void fail(std::size_t offset, std::string_view fault);
    void fail(std::string_view fault) { fail(offset_, fault); }

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    const std::string& fileName() const { return fileName_; }
    std::size_t offset() const { return offset_; }
    std::size_t remaining() const { return bytes_.size() - offset_; }
    std::size_t size() const { return bytes_.size(); }

private:
    bool take(std::size_t n, std::string_view what);

    std::span<const unsigned char> bytes_;
    std::string fileName_;
    std::size_t offset_ = 0;
    std::string error_;
};

// The little-endian fields of the formats, decoded from bytes already known to be there.
inline std::uint16_t uint16At(std::span<const unsigned char> bytes, std::size_t offset) {
    return static_cast<std::uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}
inline std::uint32_t uint32At(std::span<const unsigned char> bytes, std::size_t offset) {
    return static_cast<std::uint32_t>(bytes[offset]) | (static_cast<std::uint32_t>(bytes[offset + 1]) << 8) |
           (static_cast<std::uint32_t>(bytes[offset + 2]) << 16) | (static_cast<std::uint32_t>(bytes[offset + 3]) << 24);
}

}  // namespace blixes
