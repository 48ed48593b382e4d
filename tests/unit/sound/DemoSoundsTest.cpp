/*
 * Builds the game's sound files into a temporary folder and checks that they exist, have the
 * format their name says and last a fitting time. The generators are then called directly, so that
 * loudness, peak, length and repeatability can be measured on the samples themselves. Thresholds
 * on the root mean square stand in for listening: they catch silence, not a wrong tune.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "../../support/TempFolder.h"
#include "platform/headless/RecordingSoundClip.h"
#include "resources/sounds/Effects.h"
#include "resources/sounds/Music.h"
#include "resources/sounds/Sounds.h"
#include "resources/sounds/WavFile.h"
#include "sound/SoundFiles.h"

namespace blixes {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are on every platform. A file that cannot be opened gives an
// empty vector rather than an error.
std::vector<unsigned char> readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Squares are summed as double to keep precision over long tunes. Samples 0.6 and -0.8 give
// sqrt((0.36 + 0.64) / 2), about 0.71. An empty clip counts as 0, which avoids dividing by zero
// and fails any loudness check.
double rms(const Pcm& pcm) {
    double sum = 0.0;
    for (float s : pcm.samples)
        sum += static_cast<double>(s) * s;
    return pcm.samples.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(pcm.samples.size()));
}

// Every sound file the game opens, in the format its name says, with a length that fits its use.
TEST(DemoSounds, BuildsEveryFileTheGameOpensInItsFormat) {
    test::TempFolder folder("demo-sounds");
    buildSounds(ResWriter(folder.path()));
    for (const std::string& name : allSoundFiles()) {
        const fs::path path = folder.path() / "sound" / name;
        ASSERT_TRUE(fs::exists(path)) << name;
        const auto bytes = readAll(path);
        const auto length = soundFileLength(path.string());
        ASSERT_TRUE(length.has_value()) << name;
        if (name.ends_with(".wav")) {
            const auto pcm = readWav(bytes);
            ASSERT_TRUE(pcm.has_value()) << name;
            EXPECT_GT(rms(*pcm), 0.02) << name << " is not silence";
        } else {
            // The WAV reader serves as the negative test here: a file it accepts under another
            // ending has been written in the wrong format.
            EXPECT_FALSE(readWav(bytes).has_value()) << name << " must be an MP3 file";
        }
        // Limits are in milliseconds. The checks below replace this default for music, guitar and
        // effects, so a name in none of those groups is held to 0.3 to 4 seconds.
        int low = 300, high = 4000;  // voices and effects are short
        if (name == soundfiles::MenuTune || name == soundfiles::StageTrackA || name == soundfiles::StageTrackB)
            low = 30000, high = 60000;
        if (name == soundfiles::Guitar) low = 4000, high = 16000;
        // The list holds C strings, but name is a std::string, so find compares the text and not
        // the pointers.
        if (std::find(soundfiles::Effects.begin(), soundfiles::Effects.end(), name) != soundfiles::Effects.end())
            low = 100, high = 1000;
        EXPECT_GE(*length, low) << name;
        EXPECT_LE(*length, high) << name;
    }
    EXPECT_FALSE(fs::exists(folder.path() / "sound" / "Little" / "l7.mp3"));
}

TEST(DemoSounds, TheMusicIsDeterministicAndLoopsInWholeBars) {
    // Two separate calls must give exactly equal samples, without tolerance, so the generator may
    // not depend on a clock or an unseeded random source.
    const Pcm a = menuTune();
    const Pcm b = menuTune();
    EXPECT_TRUE(a.samples == b.samples);
    struct Case {
        const char* what;
        Pcm pcm;
        double seconds;
    };
    // Lengths are bars * 4 beats * 60 / tempo: 24 bars at 128 give 45 seconds. A tail or gap of
    // more than a millisecond would break the loop's beat.
    const Case cases[] = {
        {"menu tune: 16 bars at 110", menuTune(), 16 * 4 * 60.0 / 110},
        {"stage track 1: 24 bars at 128", stageTrack1(), 24 * 4 * 60.0 / 128},
        {"stage track 2: 16 bars at 104", stageTrack2(), 16 * 4 * 60.0 / 104},
        {"guitar: 4 bars at 120", guitarLoop(), 8.0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.pcm.seconds(), c.seconds, 0.001) << c.what;
        EXPECT_GT(rms(c.pcm), 0.08) << c.what;
        // The comparison is by magnitude, so a deep negative sample is found as well; hence the
        // abs again before the limit.
        const float peak = *std::max_element(c.pcm.samples.begin(), c.pcm.samples.end(),
                                             [](float x, float y) { return std::abs(x) < std::abs(y); });
        EXPECT_LE(std::abs(peak), 0.9f) << c.what << " is not clipped";
    }
}

TEST(DemoSounds, TheSixEffectsAreShortAndDistinct) {
    std::vector<Pcm> effects;
    for (int i = 0; i < 6; ++i) {
        effects.push_back(effectSound(i));
        EXPECT_GT(rms(effects.back()), 0.03) << i;
        EXPECT_LT(effects.back().seconds(), 1.0) << i;
        // Compares each effect with all earlier ones, 15 pairs in total, so no two indices may
        // share a sound.
        for (int j = 0; j < i; ++j)
            EXPECT_FALSE(effects[static_cast<std::size_t>(j)].samples == effects.back().samples);
    }
    // The generator throws for an index past the last effect.
    EXPECT_THROW(effectSound(6), std::runtime_error);
}

}  // namespace
}  // namespace blixes
