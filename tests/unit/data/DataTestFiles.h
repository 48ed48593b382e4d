#pragma once

#include "../../support/TempFolder.h"

#include <atomic>
#include <random>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace blixes::datatest {

// Builds a data file by hand, field by field, so that the readers are checked against the layout itself and not
// against the game's own writers.
class Bytes {
public:
    Bytes& u8(std::initializer_list<unsigned> values) {
        for (unsigned v : values) data_.push_back(static_cast<unsigned char>(v));
        return *this;
    }
    Bytes& u16(std::uint16_t v) { return u8({v & 0xffu, static_cast<unsigned>(v) >> 8}); }
    Bytes& i16(std::int16_t v) { return u16(static_cast<std::uint16_t>(v)); }
    Bytes& u32(std::uint32_t v) { return u8({v & 0xffu, (v >> 8) & 0xffu, (v >> 16) & 0xffu, v >> 24}); }
    Bytes& i32(std::int32_t v) { return u32(static_cast<std::uint32_t>(v)); }
    Bytes& text(std::string_view s) {
        data_.insert(data_.end(), s.begin(), s.end());
        return *this;
    }
    // A length-prefixed name.
    Bytes& name(std::string_view s) { return i32(static_cast<std::int32_t>(s.size())).text(s); }
    Bytes& bytes(const Bytes& more) {
        data_.insert(data_.end(), more.data_.begin(), more.data_.end());
        return *this;
    }
    Bytes& zeros(std::size_t n) {
        data_.resize(data_.size() + n, 0);
        return *this;
    }
    // Drops the last n bytes: a file cut short.
    Bytes& cut(std::size_t n) {
        data_.resize(data_.size() - n);
        return *this;
    }
    // Overwrites a byte or a 32-bit field already written.
    Bytes& set(std::size_t offset, unsigned char v) {
        data_[offset] = v;
        return *this;
    }
    Bytes& patch32(std::size_t offset, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) data_[offset + static_cast<std::size_t>(i)] = static_cast<unsigned char>(v >> (8 * i));
        return *this;
    }

    std::size_t size() const { return data_.size(); }
    const std::vector<unsigned char>& data() const { return data_; }
    operator const std::vector<unsigned char>&() const { return data_; }

private:
    std::vector<unsigned char> data_;
};

using TempFolder = blixes::test::TempFolder;

}  // namespace blixes::datatest
