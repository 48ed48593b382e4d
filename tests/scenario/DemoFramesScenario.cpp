// The demo Stages played through by their solutions, with a shot every 200 ticks and one at the tick that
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
         {200, 0xac2a22955149f94f},
         {400, 0xb5d76c2da6de6a78},
         {600, 0x01620666054457e7},
         {800, 0x60ef03ac53c4bec8},
         {1000, 0x84bf223241d16bb6},
         {1200, 0x7cac1a733016532a},
         {1400, 0x99ba05bb3d9f8bc4},
         {1522, 0x7e985cbfc92f5c02},
     }},
    {2,
     {
         {200, 0xea9509eea2f4ceb5},
         {400, 0x5d85723483ee23c3},
         {600, 0xb8b27fb4dd1b9b53},
         {800, 0x04c8e48bc92411e5},
         {1000, 0x0420c8881ebdb600},
         {1200, 0x85940298434068fb},
         {1355, 0x0ef196e31a8448d5},
     }},
    {3,
     {
         {200, 0xc0a5f019daf57bbe},
         {400, 0xf056d10c3f09362b},
         {600, 0xc86b3ebcdee62323},
         {800, 0x62d5379522660b39},
         {1000, 0x750fe5c5ff8ac8c3},
         {1200, 0xabfe5b299bad28c9},
         {1400, 0xce1b2f0525a2e08d},
         {1600, 0x7ecde15b7c912a15},
         {1777, 0x1047c2a5023084c0},
     }},
    {4,
     {
         {200, 0x26573f563f586af0},
         {400, 0x25e0d1ff93e9ce19},
         {600, 0x277916c5ec9853fa},
         {800, 0x7011c8726886ec94},
         {1000, 0x39e2d21151b2d0e8},
         {1137, 0x35089c92f7649936},
     }},
    {5,
     {
         {200, 0xfa28590966de8fab},
         {400, 0x0f134a8cbdc60916},
         {600, 0xe9470761264d586b},
         {800, 0x2405332f99a63a6a},
         {1000, 0x8e18cf20943b9e08},
         {1200, 0x7f3a78f091375db8},
         {1400, 0x61f5e129694c457f},
         {1600, 0xcd0aa1c3ef628ad7},
         {1800, 0xe1b32df5e531969d},
         {2000, 0x11630ef5bdf760aa},
         {2118, 0x1d61378a630b6e6a},
     }},
    {10,
     {
         {200, 0x00b38d5bd66f3854},
         {400, 0x258989c8b6e37ef2},
         {600, 0x77eb6e68d9d7add7},
         {800, 0x554d6282bc274cdd},
         {1000, 0x985ee3e0654e5844},
         {1200, 0xc050db7b7df46b2a},
         {1400, 0x320f58e5ccbd2586},
         {1600, 0x36bc6c37b19bb8ec},
         {1668, 0xfc7d37ea7b753ae5},
     }},
    {11,
     {
         {200, 0x765fe475214b7ed3},
         {400, 0xda29b12d0b10eacc},
         {600, 0x34b08314eb6a79b7},
         {800, 0x9cf35d5b6a50773e},
         {1000, 0xc50d30f16791e182},
         {1200, 0x53e9a6ac6577ea08},
         {1400, 0x13a639bcc86f9ec2},
         {1522, 0xc55a6800d4ea75f6},
     }},
    {12,
     {
         {200, 0xcf0b446b50934d05},
         {400, 0x9b665aec5a7e4b7d},
         {600, 0xe597dc3951395a70},
         {800, 0xc6fcb64b2e0f2519},
         {1000, 0xef93adfb04069c7c},
         {1200, 0x548a2fc2ca636a33},
         {1400, 0x10b433e92f7a0ff4},
         {1600, 0x9d01620086d8b67a},
         {1800, 0xe8a65cd9a676ca10},
         {2000, 0xaf75a9afdb025f8c},
         {2200, 0x18303efe55d5388c},
         {2210, 0xa0230080bd10ecce},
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
    const std::string keys = demoStageKeys(demo.stage);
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
                         testing::Values(DemoStage{1, 1522}, DemoStage{2, 1355}, DemoStage{3, 1777}, DemoStage{4, 1137},
                                         DemoStage{5, 2118}, DemoStage{10, 1668},
                                         DemoStage{11, 1522}, DemoStage{12, 2210}),
                         [](const testing::TestParamInfo<DemoStage>& info) {
                             return "Stage" + std::to_string(info.param.stage);
                         });

}  // namespace
}  // namespace blixes::test
