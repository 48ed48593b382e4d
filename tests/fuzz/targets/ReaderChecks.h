#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "../FuzzTarget.h"
#include "data/DataError.h"
#include "data/Result.h"

namespace blixes::fuzz {

// A refusal names the file and gives the player a message; it is never a "missing" file, since the bytes were there.
inline void checkRefusal(const DataError& error, std::string_view fileName) {
    fuzzCheck(error.path == fileName, "a refusal names another file: " + error.path);
    fuzzCheck(!error.missing, "bytes that were read are refused as a missing file");
    fuzzCheck(!error.detail.empty(), "a refusal gives no detail");
    fuzzCheck(!error.message.text.empty(), "a refusal shows an empty message");
}

// What every reader with a writer promises: a value it accepts writes out as a file it accepts again, with the same
// value and the same bytes the second time; a file it refuses is refused with its message. A reader that keeps every
// byte of its file (the parts it skips included) also writes the file back exactly as it was.
enum class ByteExact { Yes, No };

template <typename Parse, typename Write>
void checkReader(std::span<const unsigned char> input, std::string_view fileName, Parse parse, Write write,
                 ByteExact exact) {
    auto read = parse(input, fileName);
    if (!read.ok()) {
        checkRefusal(read.error(), fileName);
        return;
    }
    const std::vector<unsigned char> written = write(*read);
    if (exact == ByteExact::Yes)
        fuzzCheck(std::equal(written.begin(), written.end(), input.begin(), input.end()),
                  "the file accepted does not write back byte for byte");
    auto again = parse(std::span<const unsigned char>(written), fileName);
    fuzzCheck(again.ok(), "the writer's file is refused: " + (again.ok() ? std::string() : again.error().detail));
    fuzzCheck(*again == *read, "the value written and read back differs");
    fuzzCheck(write(*again) == written, "writing the value again gives other bytes");
}

}  // namespace blixes::fuzz
