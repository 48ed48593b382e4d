/*
 * Walks a span of bytes with one moving offset and turns the first fault into a kept message. The
 * field readers check the length through take before they move the offset, so it never passes the
 * end and remaining() cannot wrap below zero. After a fault they return zero or nothing and stay
 * in place, which lets a caller make several reads and test ok() once. The span is not copied: the
 * bytes must outlive the reader and the spans that readBytes returns.
 */
#include "data/ByteReader.h"

#include <algorithm>

namespace blixes {

namespace {

std::string plural(std::size_t n, std::string_view word) {
    return std::to_string(n) + " " + std::string(word) + (n == 1 ? "" : "s");
}

}  // namespace

ByteReader::ByteReader(std::span<const unsigned char> bytes, std::string fileName)
    : bytes_(bytes), fileName_(std::move(fileName)) {}

void ByteReader::fail(std::size_t offset, std::string_view fault) {
    // Keeps the first fault, since later ones may be mere consequences of it.
    if (!ok()) return;
    error_ = fileName_ + ": at byte " + std::to_string(offset) + ", " + std::string(fault);
}

// Checks only; the caller moves the offset after reading. With 3 bytes left, asking for 4 fails
// with "asked for 4 bytes, but the file ends after 3 bytes".
bool ByteReader::take(std::size_t n, std::string_view what) {
    if (!ok()) return false;
    if (n > remaining()) {
        fail(std::string(what) + ": asked for " + plural(n, "byte") + ", but the file ends after " +
             plural(remaining(), "byte"));
        return false;
    }
    return true;
}

std::uint16_t ByteReader::readUint16(std::string_view what) {
    if (!take(2, what)) return 0;
    std::uint16_t v = uint16At(bytes_, offset_);
    offset_ += 2;
    return v;
}

std::int16_t ByteReader::readInt16(std::string_view what) { return static_cast<std::int16_t>(readUint16(what)); }

std::uint32_t ByteReader::readUint32(std::string_view what) {
    if (!take(4, what)) return 0;
    std::uint32_t v = uint32At(bytes_, offset_);
    offset_ += 4;
    return v;
}

std::int32_t ByteReader::readInt32(std::string_view what) { return static_cast<std::int32_t>(readUint32(what)); }

std::span<const unsigned char> ByteReader::readBytes(std::size_t n, std::string_view what) {
    if (!take(n, what)) return {};
    auto span = bytes_.subspan(offset_, n);
    offset_ += n;
    return span;
}

std::size_t ByteReader::readCount(std::string_view what, std::size_t minRecordSize) {
    // Saved before the read moves on, so that a fault points at the count itself and not at the
    // records after it.
    std::size_t at = offset_;
    std::int32_t count = readInt32(what);
    return checkCount(count, at, what, minRecordSize);
}

std::size_t ByteReader::checkCount(std::int32_t count, std::size_t countOffset, std::string_view what,
                                   std::size_t minRecordSize) {
    if (!ok()) return 0;
    if (count < 0) {
        fail(countOffset, std::string(what) + " is " + std::to_string(count) + ", which is negative");
        return 0;
    }
    auto n = static_cast<std::size_t>(count);
    // A 32-bit count times a record size cannot overflow a 64-bit size.
    if (n * minRecordSize > remaining()) {
        // A count of 3 with 12-byte records needs 36 bytes, so it is refused when 30 are left,
        // while a count of 2 passes.
        fail(countOffset, std::string(what) + " is " + std::to_string(count) + ", which needs at least " +
                              plural(n * minRecordSize, "byte") + ", but the file ends after " +
                              plural(remaining(), "more byte"));
        return 0;
    }
    return n;
}

std::string ByteReader::readName(std::string_view what, std::size_t maxLength, NameBytes bytes) {
    std::size_t at = offset_;
    std::string lengthWhat = "the length of " + std::string(what);
    std::int32_t length = readInt32(lengthWhat);
    if (!ok()) return {};
    if (length < 0) {
        fail(at, lengthWhat + " is " + std::to_string(length) + ", which is negative");
        return {};
    }
    // Tested before the text is read, so an overlong name is reported as such even when the file
    // ends early.
    if (static_cast<std::size_t>(length) > maxLength) {
        fail(at, lengthWhat + " is " + std::to_string(length) + ", longer than the " + std::to_string(maxLength) +
                     " bytes a name may have");
        return {};
    }
    std::size_t textAt = offset_;
    auto text = readBytes(static_cast<std::size_t>(length), what);
    if (!ok()) return {};
    // With NameBytes::Any a zero byte is let through. Otherwise the fault gives the place of the
    // zero itself: text starting at byte 20 with a zero at index 3 is reported at byte 23.
    if (auto zero = std::find(text.begin(), text.end(), 0); bytes == NameBytes::FileName && zero != text.end()) {
        fail(textAt + static_cast<std::size_t>(zero - text.begin()), std::string(what) + " holds a zero byte");
        return {};
    }
    return {text.begin(), text.end()};
}

void ByteReader::seek(std::size_t offset, std::string_view what) {
    if (!ok()) return;
    // An offset equal to the size is allowed and leaves nothing remaining.
    if (offset > bytes_.size()) {
        fail(std::string(what) + " is at byte " + std::to_string(offset) + ", but the file ends after " +
             plural(bytes_.size(), "byte"));
        return;
    }
    offset_ = offset;
}

// Copies the bytes, so the result may outlive the data. It does not look at ok(), so callers test
// that first.
std::vector<unsigned char> ByteReader::readRest() {
    std::vector<unsigned char> rest(bytes_.begin() + static_cast<std::ptrdiff_t>(offset_), bytes_.end());
    offset_ = bytes_.size();
    return rest;
}

}  // namespace blixes
