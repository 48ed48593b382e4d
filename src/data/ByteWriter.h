#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace blixes {

// Appends the little-endian fields of the game's files.
class ByteWriter {
public:
    void putUint16(std::uint16_t value);
    void putInt16(std::int16_t value) { putUint16(static_cast<std::uint16_t>(value)); }
    void putUint32(std::uint32_t value);
    void putInt32(std::int32_t value) { putUint32(static_cast<std::uint32_t>(value)); }
    void putBytes(std::span<const unsigned char> bytes);
    // A 32-bit length, then the text without terminator.
    void putName(std::string_view name);
    // A count of a list held in memory: it must fit the format's signed 32-bit field.
    void putCount(std::size_t count);

    std::vector<unsigned char>& bytes() { return bytes_; }
    std::vector<unsigned char> take() { return std::move(bytes_); }

private:
    std::vector<unsigned char> bytes_;
};

}  // namespace blixes
