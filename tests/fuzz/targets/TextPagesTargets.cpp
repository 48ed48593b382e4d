// The fuzz target of the help and credits files: records of a byte count and that many bytes of text.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <span>
#include <string>

#include "../FuzzTarget.h"
#include "ReaderTargets.h"
#include "data/TextPages.h"

namespace blixes::fuzz {

namespace {

namespace fs = std::filesystem;

// A file of this process's own, so that forked fuzzing jobs do not share it.
const fs::path& scratchFile() {
    static const fs::path path = [] {
        std::random_device device;
        return fs::temp_directory_path() / ("blixes-fuzz-text-" + std::to_string(device()) + ".bin");
    }();
    return path;
}

// Record k of the bytes (from 1) as a reader that trusts nothing would take it: the bytes the count promises, as
// many as remain; nothing when the count itself is cut short.
std::optional<std::string> recordOf(std::span<const unsigned char> input, int k, std::size_t cut) {
    std::size_t at = 0;
    for (int i = 1;; ++i) {
        if (input.size() - at < 4) return std::nullopt;
        const std::uint64_t n = std::uint64_t{input[at]} | (std::uint64_t{input[at + 1]} << 8) |
                                (std::uint64_t{input[at + 2]} << 16) | (std::uint64_t{input[at + 3]} << 24);
        at += 4;
        const std::size_t left = input.size() - at;
        if (i == k) {
            const std::size_t take = static_cast<std::size_t>(std::min<std::uint64_t>({n, left, cut}));
            return std::string(reinterpret_cast<const char*>(input.data() + at), take);
        }
        if (n > left) return std::nullopt;
        at += static_cast<std::size_t>(n);
    }
}

}  // namespace

void fuzzTextPages(std::span<const unsigned char> input) {
    const fs::path& path = scratchFile();
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(input.data()), static_cast<std::streamsize>(input.size()));
    }
    fuzzCheck(!readHelpItem(path, 0) && !readHelpItem(path, -1), "a help item below 1 was read");
    // The help pages name items 1 to 40 at most; a few more show where the file ends.
    for (int k = 1; k <= 44; ++k) {
        const auto item = readHelpItem(path, k);
        fuzzCheck(item == recordOf(input, k, HelpItemMaxBytes), "a help item is not the bytes its record holds");
        if (!item) break;
    }
    fuzzCheck(readCreditsText(path) == recordOf(input, 1, SIZE_MAX), "the credits are not the bytes the file holds");
    std::error_code ignored;
    fs::remove(path, ignored);
}

}  // namespace blixes::fuzz
