/*
 * Checks which sound file an effect index plays and how volume changes reach the clips, by reading
 * the log of calls the fixture's clips record. Effects are played directly by index or through a
 * pending index that is cleared once played. Calls are compared as text, so an extra, missing or
 * reordered call fails.
 */
#include <gtest/gtest.h>

#include "SoundFixture.h"

namespace blixes {
namespace {

using soundtest::SoundFixture;
using Strings = std::vector<std::string>;

class Effects : public SoundFixture {};

TEST_F(Effects, EachIndexPlaysItsFileAndOthersAreSilent) {
    openWithAllFiles();
    for (int index : {-1, 6, 9})
        sound.playEffect(index);
    EXPECT_TRUE(calls().empty()) << "indices outside 0..5, such as the thrown objects' 9, are silent";
    for (int index = 0; index < SoundSystem::EffectCount; ++index) {
        // The mark before each play leaves just the new calls to compare, so an effect must cause
        // exactly one play and nothing else.
        mark();
        sound.playEffect(index);
        EXPECT_EQ(calls(), Strings{std::string(soundfiles::Effects[static_cast<std::size_t>(index)]) + " play"});
    }

    // With the effects off and their volume at 0, even a valid index must not reach a clip.
    settings.effectsVolume = 0;
    settings.effectsOn = false;
    mark();
    sound.playEffect(0);
    EXPECT_TRUE(calls().empty());
}

// The pending index is passed by reference and set to -1 after playing. The second call then finds
// nothing waiting, so the log still holds one play, that of index 4.
TEST_F(Effects, AQueuedEffectPlaysOnceAndIsCleared) {
    openWithAllFiles();
    int pending = 4;
    sound.playQueuedEffect(pending);
    EXPECT_EQ(pending, -1);
    sound.playQueuedEffect(pending);
    EXPECT_EQ(calls(), Strings{"takeObjectSound.wav play"});
}

// The Sound Settings change the voices' volume at once; the six effects keep the volume they got at start-up.
TEST_F(Effects, EffectsKeepTheirStartUpVolumeWhileVoicesFollowTheSetting) {
    openWithAllFiles();
    // No call is on record for this effect before the change, so the volume entries read below
    // come from applyVolumes.
    EXPECT_EQ(callsOf("switchSound.wav").size(), 0u);
    // Changing the setting does nothing to the clips until applyVolumes passes it on. One file
    // from each of three voice folders must then have received the new volume exactly once.
    settings.effectsVolume = nextVolumeStep(settings.effectsVolume);
    sound.applyVolumes();
    for (const char* effect : soundfiles::Effects)
        EXPECT_TRUE(callsOf(effect).empty()) << effect;
    EXPECT_EQ(callsOf("Blix/d0.mp3"), Strings{"volume 650"});
    EXPECT_EQ(callsOf("Little/w2.mp3"), Strings{"volume 650"});
    EXPECT_EQ(callsOf("fail/f3.mp3"), Strings{"volume 650"});
}

}  // namespace
}  // namespace blixes
