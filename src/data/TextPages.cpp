/*
 * Reads one text out of a file of length-prefixed records. Each public function builds its own
 * RecordFile, which measures the file once and then tracks its position itself, so a count or
 * length is checked against the bytes left before it is used. A help item is reached by hopping
 * over the records before it, while the credits are simply the first record.
 */
#include "data/TextPages.h"

#include <algorithm>
#include <cstdint>
#include <fstream>

namespace blixes {
namespace {

// One file of length-prefixed records, read forward from its start.
class RecordFile {
public:
    explicit RecordFile(const std::filesystem::path& path) : in_(path, std::ios::binary) {
        if (!in_) return;
        in_.seekg(0, std::ios::end);
        // tellg gives -1 on failure; open_ then stays false and count() returns nothing.
        const std::streamoff end = in_.tellg();
        in_.seekg(0, std::ios::beg);
        if (end < 0 || !in_) return;
        size_ = static_cast<std::uint64_t>(end);
        open_ = true;
    }

    bool open() const { return open_; }

    // The next record's byte count; nothing at the end of the file.
    std::optional<std::uint32_t> count() {
        unsigned char b[4];
        // position_ never passes size_, so this unsigned subtraction cannot wrap. A tail of one to
        // three bytes counts as the end of the file.
        if (!open_ || size_ - position_ < 4 || !in_.read(reinterpret_cast<char*>(b), 4)) return std::nullopt;
        position_ += 4;
        // Built byte by byte, so the host's byte order does not matter: 2C 01 00 00 gives 0x2C +
        // 0x100 = 300.
        return static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
               (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
    }

    // Moves past n bytes; false when the file ends first.
    bool skip(std::uint32_t n) {
        if (size_ - position_ < n) return false;
        position_ += n;
        in_.seekg(static_cast<std::streamoff>(position_), std::ios::beg);
        return static_cast<bool>(in_);
    }

    // Up to n bytes, as many as the file holds.
    std::string take(std::uint64_t n) {
        // Cut to the bytes left before allocating, so a huge count in a short file cannot ask for
        // more memory than the file's size.
        std::string bytes(static_cast<std::size_t>(std::min<std::uint64_t>(n, size_ - position_)), '\0');
        in_.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(in_.gcount(), 0)));
        position_ += bytes.size();
        return bytes;
    }

private:
    std::ifstream in_;
    bool open_ = false;
    std::uint64_t size_ = 0;
    std::uint64_t position_ = 0;
};

}  // namespace

std::optional<std::string> readHelpItem(const std::filesystem::path& path, int item) {
    if (item < 1) return std::nullopt;
    RecordFile file(path);
    if (!file.open()) return std::nullopt;
    for (int k = 1; k < item; ++k) {
        const auto n = file.count();
        if (!n || !file.skip(*n)) return std::nullopt;
    }
    const auto n = file.count();
    if (!n) return std::nullopt;
    return file.take(std::min<std::uint64_t>(*n, HelpItemMaxBytes));
}

std::optional<std::string> readCreditsText(const std::filesystem::path& path) {
    RecordFile file(path);
    if (!file.open()) return std::nullopt;
    const auto n = file.count();
    if (!n) return std::nullopt;
    return file.take(*n);
}

}  // namespace blixes
