/*
 * Runs the real SDL platform and checks that its clips behave like the headless ones: stopping
 * keeps the position, rewinding stops, and a finished clip starts over. SDL picks its drivers from
 * environment variables, so these are set before start() creates the platform. The disk driver
 * writes the mixed sound to a file, which lets a test measure what was heard. Playback runs in
 * real time, so the tests really sleep and compare positions within wide limits.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <numbers>
#include <thread>

#include "../player/PlayerTestFiles.h"
#include "platform/Backends.h"
#include "platform/headless/RecordingSoundClip.h"
#include "resources/sounds/SoundPrograms.h"
#include "resources/sounds/WavFile.h"

namespace blixes {
namespace {

namespace fs = std::filesystem;

// A sine at half of full scale, which peaks near 16384 as a 16-bit sample. That leaves ample room
// above the limit of 8000 used to tell the tone from silence.
Pcm tone(double seconds, double frequency = 440.0) {
    Pcm pcm = silence(22050, seconds);
    for (std::size_t i = 0; i < pcm.samples.size(); ++i)
        pcm.samples[i] = static_cast<float>(0.5 * std::sin(2.0 * std::numbers::pi * frequency * i / 22050.0));
    return pcm;
}

void pause(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// The real platform on SDL's disk audio driver, which writes the mixed output to a file in real time.
class SdlClip : public ::testing::Test {
protected:
    // SDL reads these variables when it is initialised, so they must be in place before a test
    // calls start(). The dummy video driver needs no display.
    void SetUp() override {
        video.set("dummy");
        audio.set("disk");
        output.set((folder.path() / "out.raw").string());
    }
    std::unique_ptr<Platform> start() { return createSdlPlatform(); }
    std::string write(const std::string& name, const Pcm& pcm) { return folder.write(name, wavBytes(pcm)).string(); }
    // The loudest 16-bit sample the device was given.
    int loudestOutput() const {
        std::ifstream in(folder.path() / "out.raw", std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        int loudest = 0;
        for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
            // Joins two bytes, low byte first, into a signed sample. The casts to unsigned char
            // keep a low byte of 0x80 or more from spreading its sign into the high byte.
            const auto v = static_cast<std::int16_t>(static_cast<unsigned char>(bytes[i]) |
                                                     (static_cast<unsigned char>(bytes[i + 1]) << 8));
            // Widening to int first keeps the absolute value of -32768 in range.
            loudest = std::max(loudest, std::abs(static_cast<int>(v)));
        }
        return loudest;
    }

    // Declared first and so destroyed last, after the variables that refer to a path inside it.
    test::TempFolder folder{"sdl-clip"};
    test::ScopedEnvironment video{"SDL_VIDEODRIVER"};
    test::ScopedEnvironment audio{"SDL_AUDIODRIVER"};
    test::ScopedEnvironment output{"SDL_DISKAUDIOFILE"};
};

TEST_F(SdlClip, PlaysStopsAndRewindsWhileTheDeviceHearsIt) {
    const std::string file = write("tone.wav", tone(1.0));
    {
        // The inner block ends the clip and the platform before the output is read, so that the
        // driver has finished with its file.
        auto platform = start();
        auto clip = platform->openSoundClip(file);
        EXPECT_NEAR(clip->length(), 1000, 5);
        EXPECT_FALSE(clip->playing());
        clip->play();
        pause(300);
        EXPECT_TRUE(clip->playing());
        const int at = clip->position();
        // After a 300 ms pause the position is only roughly known, because the device takes sound
        // in blocks and the sleep may run long.
        EXPECT_GT(at, 150);
        EXPECT_LT(at, 700);
        clip->stop();
        EXPECT_FALSE(clip->playing());
        const int stoppedAt = clip->position();
        pause(100);
        EXPECT_EQ(clip->position(), stoppedAt) << "stopped where it was";
        clip->play();
        EXPECT_TRUE(clip->playing());
        // Playing goes on from where the clip stopped. A restart from 0 would fail here, as
        // stoppedAt is above 150.
        EXPECT_GE(clip->position(), stoppedAt);
        clip->rewind();
        EXPECT_FALSE(clip->playing()) << "rewinding stops";
        EXPECT_EQ(clip->position(), 0);
        clip->seek(600);
        EXPECT_EQ(clip->position(), 600);
        EXPECT_FALSE(clip->playing());
    }
    EXPECT_GT(loudestOutput(), 8000) << "the device was given the tone, not silence";
}

// On the disk driver and on SDL's dummy driver, which plays to nowhere in real time.
TEST_F(SdlClip, AClipThatHasEndedIsHeardAgainFromItsStart) {
    const std::string file = write("blip.wav", tone(0.15));
    for (const char* driver : {"disk", "dummy"}) {
        // Replaces the value from SetUp() before this round's platform is created. The previous
        // round's platform is gone by then, since it is local to the loop body.
        audio.set(driver);
        auto platform = start();
        auto clip = platform->openSoundClip(file);
        EXPECT_NEAR(clip->length(), 150, 5) << driver;
        clip->play();
        // 400 ms outlasts the 150 ms clip with time to spare for device delay.
        pause(400);
        EXPECT_FALSE(clip->playing()) << driver;
        EXPECT_EQ(clip->position(), clip->length()) << driver << ": at its end";
        clip->play();
        EXPECT_TRUE(clip->playing()) << driver;
        EXPECT_LT(clip->position(), 100) << driver;
        // Many clips sound at once, each on its own channel.
        auto other = platform->openSoundClip(file);
        other->play();
        EXPECT_TRUE(clip->playing()) << driver;
        EXPECT_TRUE(other->playing()) << driver;
    }
}

TEST_F(SdlClip, VolumeZeroIsSilent) {
    const std::string file = write("tone.wav", tone(0.5));
    {
        auto platform = start();
        auto clip = platform->openSoundClip(file);
        clip->setVolume(0);
        clip->play();
        // Plays long enough to fill the output with samples, so the zero below is measured on
        // sound that was mixed at volume 0.
        pause(300);
    }
    EXPECT_EQ(loudestOutput(), 0);
}

TEST_F(SdlClip, AMissingFileOrAMissingDeviceGivesAClipWithoutMedia) {
    const std::string file = write("tone.wav", tone(0.5));
    {
        auto platform = start();
        auto missing = platform->openSoundClip((folder.path() / "nothing.mp3").string());
        missing->play();
        missing->setVolume(500);
        EXPECT_FALSE(missing->playing());
        EXPECT_EQ(missing->length(), 0);
        EXPECT_EQ(missing->position(), 0);
    }
    // The file exists this time, so the missing device alone accounts for the clip having no
    // media.
    audio.set("no-such-driver");
    auto platform = start();  // the game runs silently
    auto clip = platform->openSoundClip(file);
    clip->play();
    EXPECT_FALSE(clip->playing());
    EXPECT_EQ(clip->length(), 0);
}

// An MP3 made by the sound builder: the mixer decodes it, and both backends agree on its length.
TEST_F(SdlClip, AnMp3FromTheBuilderHasTheLengthTheHeadlessClipReads) {
    const SoundPrograms programs;
    const auto bytes = programs.encodeMp3(tone(2.0), 48, "tone");
    const std::string file = folder.write("tone.mp3", bytes).string();
    auto platform = start();
    auto clip = platform->openSoundClip(file);
    // MP3 stores whole frames and encoders add some padding, so the length may differ from 2000 ms
    // by a few frames.
    EXPECT_NEAR(clip->length(), 2000, 80);
    const auto headless = soundFileLength(file);
    // Ends the test here if the length could not be read, because the next line dereferences the
    // optional.
    ASSERT_TRUE(headless.has_value());
    EXPECT_NEAR(*headless, clip->length(), 60);
}

}  // namespace
}  // namespace blixes
