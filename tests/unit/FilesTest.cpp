#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>
#include <thread>

#include "../support/TempFolder.h"
#include "platform/Files.h"

namespace blixes {
namespace {

namespace fs = std::filesystem;

std::vector<unsigned char> filled(char letter, std::size_t size) {
    return std::vector<unsigned char>(size, letter);
}

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A whole file of one writer: its size, every byte its letter.
bool isWhole(const std::string& bytes, std::size_t size) {
    return bytes.size() == size && bytes.find_first_not_of(bytes.front()) == std::string::npos;
}

std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Two programs write the same file again and again at the same time (two players saving their settings, the game
// and a player) while a third reads it: every write succeeds, and the file read is always one writer's whole file.
TEST(Files, TwoWritersAtOnceEachPutAWholeFileInPlace) {
    test::TempFolder folder("files");
    const fs::path path = folder.path("keys.vnt");
    constexpr std::size_t Size = 256 * 1024;
    ASSERT_TRUE(writeFileAtomically(path, filled('i', Size)));

    std::atomic<int> failedWrites{0}, brokenReads{0}, writersAtWork{2};
    const auto writer = [&](char letter) {
        const auto bytes = filled(letter, Size);
        for (int i = 0; i < 300; ++i)
            if (!writeFileAtomically(path, bytes)) ++failedWrites;
        --writersAtWork;
    };
    std::thread a(writer, 'a'), b(writer, 'b');
    std::thread reader([&] {
        while (writersAtWork > 0)
            if (!isWhole(readAll(path), Size)) ++brokenReads;
    });
    a.join();
    b.join();
    reader.join();

    EXPECT_EQ(failedWrites, 0);
    EXPECT_EQ(brokenReads, 0);
    const std::string last = readAll(path);
    EXPECT_TRUE(isWhole(last, Size) && (last.front() == 'a' || last.front() == 'b'));
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"keys.vnt"}) << "no temporary file is left";
}

// A write killed half-way leaves its temporary file behind. The next write of the same file removes it; anything
// else in the folder (other files' temporary files, names near the pattern, a folder) stays. The file read is the
// one put in place, never a leftover.
TEST(Files, LeftoversOfKilledWritesAreRemovedByTheNextWriteAndNeverRead) {
    struct Case {
        const char* name;
        bool removed;
    };
    const Case cases[] = {
        {"keys.vnt.Ab3dE9.tmp", true},  {"keys.vnt.zzzzzz.tmp", true},   {"keys.vnt.000000.tmp", true},
        {"keys.vnt.Ab3dE.tmp", false},  {"keys.vnt.Ab3dE9x.tmp", false}, {"keys.vnt.Ab-dE9.tmp", false},
        {"keys.vnt.Ab3dE9.txt", false}, {"keys.vnt.tmp", false},         {"keys.vntAb3dE9.tmp", false},
        {"keys.vn.Ab3dE9.tmp", false},  {"other.vnt.Ab3dE9.tmp", false}, {"Entities.vnt.Ab3dE9.tmp", false},
    };
    test::TempFolder folder("files");
    const fs::path path = folder.path("keys.vnt");
    ASSERT_TRUE(writeFileAtomically(path, filled('o', 48)));
    for (const Case& c : cases)
        folder.write(c.name, filled('x', 20));
    fs::create_directory(folder.path("keys.vnt.Fold3r.tmp"));

    EXPECT_EQ(readAll(path), std::string(48, 'o')) << "the file, not a leftover";
    ASSERT_TRUE(writeFileAtomically(path, filled('n', 48)));
    EXPECT_EQ(readAll(path), std::string(48, 'n'));
    for (const Case& c : cases)
        EXPECT_EQ(fs::exists(folder.path(c.name)), !c.removed) << c.name;
    EXPECT_TRUE(fs::is_directory(folder.path("keys.vnt.Fold3r.tmp"))) << "a folder of the pattern is not a leftover";
}

}  // namespace
}  // namespace blixes
