// Every fuzz target's seeds and regression inputs, run through their reader in the normal build: an input that
// once broke a reader keeps being checked without clang.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "FuzzTarget.h"
#include "data/Picture.h"
#include "targets/ReaderChecks.h"

namespace blixes::fuzz {
namespace {

namespace fs = std::filesystem;

std::vector<unsigned char> fileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs one input, turning a broken promise into a test failure that names the input.
void expectHolds(const FuzzTarget& target, const std::string& name, const std::vector<unsigned char>& bytes) {
    try {
        target.run(bytes);
    } catch (const FuzzFinding& finding) {
        ADD_FAILURE() << target.name << ": " << name << ": " << finding.what();
    }
}

class FuzzInputs : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override { setDemoResFolder(BLIXES_RES_DIR); }
    const FuzzTarget& target() const { return *findFuzzTarget(GetParam()); }
};

TEST_P(FuzzInputs, EverySeedOfTheDemoHolds) {
    const auto seeds = seedInputs(target(), BLIXES_RES_DIR);
    if (!target().seeds.empty()) {
        EXPECT_FALSE(seeds.empty()) << "the demo res/ seeds nothing";
    }
    for (const auto& [name, bytes] : seeds) expectHolds(target(), name, bytes);
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(fs::path(BLIXES_FUZZ_DIR) / "seeds" / GetParam(), error))
        expectHolds(target(), entry.path().filename().string(), fileBytes(entry.path()));
}

TEST_P(FuzzInputs, EveryRegressionInputHolds) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(fs::path(BLIXES_FUZZ_DIR) / "regressions" / GetParam(), error)) {
        if (entry.path().extension() == ".note") continue;
        EXPECT_TRUE(fs::exists(entry.path().string() + ".note")) << entry.path() << " has no note of what it found";
        expectHolds(target(), entry.path().filename().string(), fileBytes(entry.path()));
    }
}

std::vector<std::string> targetNames() {
    std::vector<std::string> names;
    for (const FuzzTarget& t : fuzzTargets()) names.emplace_back(t.name);
    return names;
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzInputs, testing::ValuesIn(targetNames()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

// The checks are real: a writer that gives other bytes than were read, and a refusal without a message, are both
// findings.
TEST(FuzzChecks, AReaderThatBreaksItsPromiseIsAFinding) {
    Picture dot;
    dot.frames.push_back(PictureFrame{{{0, 0, 0x123456}}});
    const std::vector<unsigned char> file = writeThd(dot);
    auto parse = [](auto bytes, auto name) { return parseThd(bytes, name); };
    EXPECT_NO_THROW(checkReader(file, "res/a.thd", parse, writeThd, ByteExact::Yes));
    auto oneByteMore = [](const Picture& p) {
        auto bytes = writeThd(p);
        bytes.push_back(0);
        return bytes;
    };
    EXPECT_THROW(checkReader(file, "res/a.thd", parse, oneByteMore, ByteExact::Yes), FuzzFinding);
    DataError silent = corruptFileError(DataFileKind::Picture, "res/a.thd", "the frame count runs past the end");
    EXPECT_NO_THROW(checkRefusal(silent, "res/a.thd"));
    silent.message.text.clear();
    EXPECT_THROW(checkRefusal(silent, "res/a.thd"), FuzzFinding);
}

}  // namespace
}  // namespace blixes::fuzz
