// The five demo Stages played through by their solutions, with a shot every 200 ticks and one at the tick that
// finishes the Stage: every shot has the bytes recorded below. A change to how the game plays or draws a demo Stage
// shows here as a changed frame, so a change meant to keep the game as it is (a reshaped source tree, a faster
// blitter) is seen to keep it.
//
// The checksums belong to the demo content as build-res makes it today: a change to content/, to the art the
// builder draws or to a Stage's behaviour changes them on purpose. Then look at the new shots, and when they are
// right, replace the Stage's rows with the ones the failing test prints.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>

#include "SimRun.h"

namespace blixes::test {
namespace {

struct DemoStage {
    int stage;
    int finishTick;  // the tick after the last Character steps into the exit: the Stage is complete
};

void PrintTo(const DemoStage& demo, std::ostream* out) {
    *out << "Stage " << demo.stage << " to tick " << demo.finishTick;
}

// The shots of each Stage by tick, as FNV-1a 64 checksums of the PNG files.
const std::map<int, std::map<int, std::uint64_t>> RecordedShots = {
    {1,
     {
         {200, 0xdb4e17e0552b1d78},
         {400, 0xf10c26e302dc7732},
         {600, 0x4f41abd093129c35},
         {800, 0x7ab09a7e2759b595},
         {1000, 0x42f8a3c0e4c51cbe},
         {1200, 0x3bfe6bb0a85da72a},
         {1400, 0x17a8286dc7c5c796},
         {1522, 0xb59ebabf14577ec0},
     }},
    {2,
     {
         {200, 0x50eb4d54a0bc3cb0},
         {400, 0xa5abf58035308690},
         {600, 0xde76f88a410c8b81},
         {800, 0xe1343450bfd000bf},
         {1000, 0x3ec7f06bd520d166},
         {1200, 0x2a7d72eb31e2a91f},
         {1355, 0x7954b4fe2abe0597},
     }},
    {3,
     {
         {200, 0xa532fef65506324a},
         {400, 0xe4c5918a15530f07},
         {600, 0xa5ed4b293d42d33f},
         {800, 0x254afb50bd4ee733},
         {1000, 0x43679c46ebd88313},
         {1200, 0x380849dad4ec577c},
         {1400, 0x49ab35680f7262e9},
         {1600, 0x37675ea583ffa2ff},
         {1765, 0x0f6f78865cc0bead},
     }},
    {4,
     {
         {200, 0x54b3400e69d64df8},
         {400, 0xb9b3defcc1fc775f},
         {600, 0x84c6de55c33ec94f},
         {800, 0x7f2b3b45a10a83e0},
         {1000, 0x9471cb706d9f86b0},
         {1137, 0xb7d35469054f34fd},
     }},
    {5,
     {
         {200, 0xfe063474d3477ad3},
         {400, 0x42208431250e3ccf},
         {600, 0x64c1f574bf117469},
         {800, 0x396adedf4ba8d171},
         {1000, 0x3ad04eb537b6effb},
         {1200, 0x4b227b1789329b78},
         {1400, 0x5082c2053df3e570},
         {1600, 0x6f1c47b97a8c47a4},
         {1800, 0xcac0ced92212a6fd},
         {2000, 0xe451bd55b93fa857},
         {2118, 0xe1e6137a50282602},
     }},
};

std::uint64_t fnv1a(const std::vector<unsigned char>& bytes) {
    std::uint64_t hash = 0xcbf29ce484222325u;
    for (unsigned char b : bytes) {
        hash ^= b;
        hash *= 0x100000001b3u;
    }
    return hash;
}

std::string hex(std::uint64_t value) {
    char text[19];
    std::snprintf(text, sizeof text, "0x%016llx", static_cast<unsigned long long>(value));
    return text;
}

class DemoFrames : public testing::TestWithParam<DemoStage> {};

TEST_P(DemoFrames, EveryShotOfTheSolutionIsAsRecorded) {
    const DemoStage demo = GetParam();
    SimFolder folder;
    const std::string stage = std::to_string(demo.stage);
    const std::string keys = sourceText("content/stages/Stage0" + stage + "/solution.keys");
    const auto shots = folder.root() / "shots";
    std::filesystem::create_directories(shots);
    auto r = folder.run(
        {"--stage", stage, "--ticks", std::to_string(demo.finishTick), "--shots", shots.string(), "--every", "200"},
        keys);
    ASSERT_EQ(r.exitCode, 0) << r.stateText;
    ASSERT_EQ(r.state["StageComplete"], true) << "the solution finishes the Stage at its tick";
    ASSERT_EQ(r.state["tick"], demo.finishTick);

    std::map<int, std::uint64_t> actual;
    for (const auto& entry : std::filesystem::directory_iterator(shots)) {
        const std::string name = entry.path().filename().string();  // tick-NNNNNN.png
        actual[std::stoi(name.substr(5, 6))] = fnv1a(folder.readFile(std::filesystem::path("shots") / name));
    }
    std::string table;
    for (const auto& [tick, sum] : actual)
        table += "        {" + std::to_string(tick) + ", " + hex(sum) + "},\n";
    const auto& recorded = RecordedShots.at(demo.stage);
    EXPECT_EQ(actual.size(), recorded.size()) << "the shots of Stage " << stage << " are now:\n" << table;
    for (const auto& [tick, sum] : recorded) {
        const auto found = actual.find(tick);
        ASSERT_NE(found, actual.end()) << "no shot at tick " << tick;
        EXPECT_EQ(hex(found->second), hex(sum))
            << "Stage " << stage << ", tick " << tick << "; the shots of the Stage are now:\n"
            << table;
    }
}

INSTANTIATE_TEST_SUITE_P(DemoStages, DemoFrames,
                         testing::Values(DemoStage{1, 1522}, DemoStage{2, 1355}, DemoStage{3, 1765}, DemoStage{4, 1137},
                                         DemoStage{5, 2118}),
                         [](const testing::TestParamInfo<DemoStage>& info) {
                             return "Stage" + std::to_string(info.param.stage);
                         });

}  // namespace
}  // namespace blixes::test
