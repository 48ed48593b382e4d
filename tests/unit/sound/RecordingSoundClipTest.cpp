/*
 * Checks a sound clip that plays no sound but logs each request and works out its position from a
 * clock the test moves by hand, so nothing waits for real time. The fixture owns the log, clock
 * and tick that its clips use. The last test covers how a clip's length is read from MP3 and WAV
 * bytes.
 */
#include <gtest/gtest.h>

#include "../../support/TempFolder.h"
#include "SoundFixture.h"
#include "platform/headless/RecordingSoundClip.h"

namespace blixes {
namespace {

class RecordingClip : public ::testing::Test {
protected:
    RecordingSoundClip clip(const std::string& path, bool hasMedia = true) {
        return RecordingSoundClip(path, hasMedia, log, clock, tick);
    }
    test::TempFolder folder{"recording-clip"};
    BoundedLog<HeadlessRecord::SoundCall> log;
    std::int64_t clock = 0;
    std::int64_t tick = 7;
};

TEST_F(RecordingClip, PlaysOnTheVirtualClockWithAMediaDevicesMeaning) {
    auto c = clip(folder.write("a.wav", soundtest::silentWav(500)).string());
    EXPECT_EQ(c.length(), 500);
    c.play();
    clock += 200;
    EXPECT_TRUE(c.playing());
    EXPECT_EQ(c.position(), 200);
    c.stop();
    clock += 1000;
    EXPECT_EQ(c.position(), 200) << "stopped where it was";
    c.play();
    clock += 100;
    c.play();  // playing already: goes on
    EXPECT_EQ(c.position(), 300);
    // 300 + 1000 lies beyond the 500 ms length, so the position is held at 500 and playing ends
    // without a stop request.
    clock += 1000;
    EXPECT_FALSE(c.playing());
    EXPECT_EQ(c.position(), 500) << "at its end";
    c.play();  // again from the start
    clock += 50;
    EXPECT_EQ(c.position(), 50);
    c.rewind();
    clock += 50;
    EXPECT_FALSE(c.playing()) << "rewinding stops";
    EXPECT_EQ(c.position(), 0);
    c.seek(420);
    EXPECT_EQ(c.position(), 420);
    // The position is held to the length, yet the log keeps the 9000 that was asked for.
    c.seek(9000);
    EXPECT_EQ(c.position(), 500);
    c.setVolume(150);
    EXPECT_EQ(c.volume(), 150);

    std::vector<std::string> operations;
    for (const auto& call : log) {
        EXPECT_EQ(call.tick, 7);
        operations.push_back(call.operation);
    }
    // The play made while already playing is logged too, hence three in a row; reading the
    // position or length leaves no entry.
    EXPECT_EQ(operations, (std::vector<std::string>{"play", "stop", "play", "play", "play", "rewind", "seek 420",
                                                    "seek 9000", "volume 150"}));
}

TEST_F(RecordingClip, AClipWithoutMediaIgnoresEverything) {
    auto c = clip((folder.path() / "missing.mp3").string(), false);
    c.play();
    clock += 100;
    c.setVolume(3);
    EXPECT_FALSE(c.playing());
    EXPECT_EQ(c.position(), 0);
    EXPECT_EQ(c.length(), 0);
    EXPECT_TRUE(log.empty());
}

// MPEG-1 Layer III frame header for 128 kbit/s at 44100 Hz: 417 bytes (418 padded), 1152 samples.
std::vector<unsigned char> mp3Frame(bool padded, const char* tag = nullptr) {
    std::vector<unsigned char> f(padded ? 418 : 417, 0);
    f[0] = 0xff;
    f[1] = 0xfb;
    f[2] = static_cast<unsigned char>(0x90 | (padded ? 0x02 : 0));
    f[3] = 0x44;  // joint stereo
    // The tag goes after the 4 header bytes and 32 bytes of side information, and must have at
    // least four characters.
    if (tag) std::copy(tag, tag + 4, f.begin() + 4 + 32);
    return f;
}

TEST_F(RecordingClip, ReadsTheLengthOfMp3AndWavFiles) {
    // The last size byte, 20, counts what follows the 10-byte header, so the whole tag takes 30
    // bytes.
    std::vector<unsigned char> id3 = {'I', 'D', '3', 4, 0, 0, 0, 0, 0, 20};
    id3.resize(30, 0);
    std::vector<unsigned char> mp3 = id3;
    // The Info frame holds no sound and must not count: 100 frames give 2612 ms, 101 would give
    // 2638.
    const auto info = mp3Frame(false, "Info");
    mp3.insert(mp3.end(), info.begin(), info.end());
    for (int i = 0; i < 100; ++i) {
        // Mixed frame sizes make the reader heed the padding bit of each header.
        const auto f = mp3Frame(i % 3 == 0);
        mp3.insert(mp3.end(), f.begin(), f.end());
    }
    for (const char* trailer : {"TAG"})
        mp3.insert(mp3.end(), trailer, trailer + 3);
    mp3.resize(mp3.size() + 125, 0);  // an ID3v1 tag's worth of bytes

    std::vector<unsigned char> shortWav = soundtest::silentWav(300);
    // The header still claims 300 bytes, but 200 are left, and at one byte a millisecond that is
    // 200 ms.
    shortWav.resize(shortWav.size() - 100);  // data cut short

    struct Case {
        const char* what;
        std::vector<unsigned char> bytes;
        std::optional<int> expected;
    };
    const Case cases[] = {
        {"100 frames of 1152 samples at 44100 Hz after an ID3v2 tag and an Info frame", mp3, 100 * 1152 * 1000 / 44100},
        {"a WAV file", soundtest::silentWav(1234), 1234},
        {"a WAV file cut short", shortWav, 200},
        {"neither", {'h', 'e', 'l', 'l', 'o'}, std::nullopt},
        {"empty", {}, std::nullopt},
    };
    // The name has no extension, so the format must be told from the bytes.
    for (const Case& c : cases)
        EXPECT_EQ(soundFileLength(folder.write("f", c.bytes).string()), c.expected) << c.what;
    EXPECT_EQ(soundFileLength((folder.path() / "nothing").string()), std::nullopt);
    EXPECT_EQ(clip(folder.write("text.mp3", {'x'}).string()).length(), 1000) << "unreadable: 1 s";
}

}  // namespace
}  // namespace blixes
