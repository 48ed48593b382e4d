/*
 * Drives the tune, guitar and stop logic one music step at a time and checks the exact clip
 * requests that result. The fixture opens the clips on the headless platform and marks the call
 * log, so calls(), callsOf() and playsOf() report what came after the latest mark, while wait()
 * moves the virtual clock. A Stage begins here with stageEndStep(), which picks the track and
 * forces the menu tune, then clearMenuTuneForced(), then a step that starts the track. With the
 * first two swapped, the menu tune would still be forced and would play instead.
 */
#include <gtest/gtest.h>

#include "SoundFixture.h"

namespace blixes {
namespace {

using soundtest::SoundFixture;
using Strings = std::vector<std::string>;

class Music : public SoundFixture {
protected:
    // Stage number -1 stands for the menu. The middle input, the Stage video flag, stays false
    // here; the video test builds its own inputs.
    void step(int stageNumber, bool zurevaWorking = false) {
        sound.musicStep(MusicStepInputs{stageNumber, false, zurevaWorking});
    }
};

TEST_F(Music, StartUpOpensEveryFileInOrderAndSetsTheVolumesOfEachGroup) {
    openWithAllFiles();
    std::vector<std::string> opened;
    // Each logged path starts with the scratch folder, so the name is cut out after "res/sound/",
    // which is 10 characters long. Subfolders such as Little/ stay in the name, as they do in
    // allSoundFiles().
    for (const std::string& call : platform.record().calls)
        if (call.starts_with("openSoundClip ")) opened.push_back(call.substr(call.rfind("res/sound/") + 10));
    EXPECT_EQ(opened, allSoundFiles());

    // Effects once at start-up, voices at opening and again with the tunes, the guitar never.
    sound.applyVolumes();
    // open() sets its mark after openAll(), so volumes set during opening are not in these lists
    // and the single entry comes from applyVolumes(). Tunes take the music volume of 650, voices
    // the effects volume of 450.
    EXPECT_EQ(callsOf("menuSound.mp3"), Strings{"volume 650"});
    EXPECT_EQ(callsOf("stageSound2.mp3"), Strings{"volume 650"});
    EXPECT_EQ(callsOf("Zureva/w3.mp3"), Strings{"volume 450"});
    EXPECT_EQ(callsOf("fail/f6.mp3"), Strings{"volume 450"});
    EXPECT_TRUE(callsOf("switchSound.wav").empty());
    EXPECT_TRUE(callsOf("electric Guitar.mp3").empty());
}

TEST_F(Music, TheMenuTuneLoopsFromItsStartWhileTheStageTracksRestAtTheirStart) {
    openWithAllFiles();
    step(-1);
    EXPECT_EQ(callsOf("menuSound.mp3"), Strings{"play"});
    EXPECT_EQ(callsOf("stageSound1.mp3"), (Strings{"stop", "rewind"}));
    mark();
    wait(1500);
    step(-1);
    EXPECT_TRUE(callsOf("menuSound.mp3").empty()) << "playing on: nothing to do";
    wait(1500);  // the 3 s tune has played out
    step(-1);
    // The step at 1500 ms found the 3000 ms tune still playing and made no request. At 3000 ms it
    // has reached its end, so the step starts it over.
    EXPECT_EQ(callsOf("menuSound.mp3"), (Strings{"stop", "rewind", "play"}));
}

// The first Stage of a run plays track B, the next track A, and so on; going back to the menu between
// Stages keeps the alternation.
TEST_F(Music, StageTracksAlternateFromStageToStageThroughTheMenu) {
    openWithAllFiles();
    struct Phase {
        const char* what;
        int stageNumber;
        bool stageEnds;  // the start command or the Stage's completion runs the stage-end step first
        bool loaded;     // the next Stage has loaded
        const char* heard;
    };
    // Each phase with stageEnds flips the track, from none to B, then A, B, A. The first start
    // picks B, its completion picks A for Stage 11, and the new start after quitting picks B
    // again. Quitting runs no stage-end step, so it leaves the choice alone.
    const Phase phases[] = {
        {"the main menu", -1, false, false, "menuSound.mp3"},
        {"the start command forces the menu tune", 1, true, false, "menuSound.mp3"},
        {"the first Stage", 1, false, true, "stageSound2.mp3"},
        {"its completion", 1, true, false, "menuSound.mp3"},
        {"the second Stage", 11, false, true, "stageSound1.mp3"},
        {"quit to the menu", -1, false, false, "menuSound.mp3"},
        {"a new start", 1, true, false, "menuSound.mp3"},
        {"the third Stage played", 1, false, true, "stageSound2.mp3"},
        {"its completion", 1, true, false, "menuSound.mp3"},
        {"the fourth", 11, false, true, "stageSound1.mp3"},
    };
    const Strings tunes = {"menuSound.mp3", "stageSound1.mp3", "stageSound2.mp3"};
    for (const Phase& p : phases) {
        if (p.stageEnds) sound.stageEndStep(p.stageNumber);
        if (p.loaded) sound.clearMenuTuneForced();
        // The mark comes after the stage-end step, so its stops and rewinds are left out and only
        // the plays of the music step count.
        mark();
        step(p.stageNumber);
        for (const std::string& tune : tunes)
            EXPECT_EQ(playsOf(tune), tune == p.heard ? 1 : 0) << p.what << ": " << tune;
        // 200 ms is well short of the 3 s tunes, so a play in the next phase comes from the change
        // of tune and not from one that ran out.
        wait(200);
    }
}

TEST_F(Music, TheStageEndStepStopsEveryTuneAtItsStartAndDoesNothingInTheMenu) {
    openWithAllFiles();
    sound.stageEndStep(-1);
    EXPECT_EQ(sound.currentStageTrack(), StageTrack::None);
    EXPECT_FALSE(sound.menuTuneForced());
    EXPECT_TRUE(calls().empty());

    sound.stageEndStep(4);
    EXPECT_EQ(calls(), (Strings{"menuSound.mp3 stop", "menuSound.mp3 rewind", "stageSound1.mp3 stop",
                                "stageSound1.mp3 rewind", "stageSound2.mp3 stop", "stageSound2.mp3 rewind"}));
    // The track is chosen when a Stage ends, before the next one is heard: none becomes B, and
    // from then on B and A take turns.
    EXPECT_EQ(sound.currentStageTrack(), StageTrack::B);
    EXPECT_TRUE(sound.menuTuneForced());
    sound.stageEndStep(4);
    EXPECT_EQ(sound.currentStageTrack(), StageTrack::A);
    sound.stageEndStep(4);
    EXPECT_EQ(sound.currentStageTrack(), StageTrack::B);
}

TEST_F(Music, WithMusicOffAtStartUpNothingPlaysUntilTheVolumeIsRaised) {
    // open() derives musicOn from this value, so it has to be set before opening.
    settings.musicVolume = 0;
    openWithAllFiles();
    for (int i = 0; i < 3; ++i)
        step(-1, true);
    EXPECT_TRUE(calls().empty()) << "no tune and no guitar";

    // The sound system sees changes made to this Settings object after opening. Both fields are
    // set by hand because open() is not run again to derive musicOn.
    settings.musicVolume = 450;
    settings.musicOn = true;
    sound.applyVolumes();
    step(-1);
    EXPECT_EQ(callsOf("menuSound.mp3"), (Strings{"volume 450", "play"}));
}

TEST_F(Music, TheGuitarSoundsWhileZurevaWorksAndStopsAtItsStartWhenHeStops) {
    openWithAllFiles();
    // Puts the system in a running Stage, with a track chosen and the menu tune no longer forced,
    // before the guitar is looked at.
    sound.stageEndStep(2);
    sound.clearMenuTuneForced();
    mark();
    step(2, true);
    EXPECT_EQ(callsOf("electric Guitar.mp3"), (Strings{"rewind", "play"}));
    mark();
    wait(50);
    step(2, true);
    EXPECT_TRUE(callsOf("electric Guitar.mp3").empty()) << "under way: left playing";
    wait(2000);  // the 2 s loop has played out
    step(2, true);
    EXPECT_EQ(callsOf("electric Guitar.mp3"), (Strings{"rewind", "play"}));
    mark();
    step(2, false);
    // The flag going false ends the guitar at once, even though its loop has just been started
    // again.
    EXPECT_EQ(callsOf("electric Guitar.mp3"), (Strings{"rewind", "stop"}));
}

TEST_F(Music, TheStageVideoSilencesVoicesAndTunesEachStepButNotTheEffects) {
    // The first draw opens the voice gate and the second picks clip 4 of 7, so selectionVoice(1)
    // below plays Blix/d4.mp3.
    random = soundtest::generatorWhere({soundtest::gateOpen(), soundtest::picks(4, 7)});
    openWithAllFiles();
    sound.stageEndStep(1);
    sound.clearMenuTuneForced();
    step(1);
    sound.playEffect(2);
    sound.selectionVoice(1);
    mark();
    // This stops the menu tune and the current track B without rewinding them. Track A, which is
    // not in use, gets no request.
    sound.stopTunesForVideo();
    EXPECT_EQ(calls(), (Strings{"menuSound.mp3 stop", "stageSound2.mp3 stop"}));
    mark();
    // With the video flag set, the step stops and rewinds the voice and the tune and starts
    // neither tune again.
    sound.musicStep(MusicStepInputs{1, true, false});
    EXPECT_EQ(callsOf("Blix/d4.mp3"), (Strings{"stop", "rewind"}));
    EXPECT_EQ(callsOf("stageSound2.mp3"), (Strings{"stop", "rewind"}));
    EXPECT_TRUE(callsOf("switchSound.wav").empty());
    EXPECT_EQ(playsOf("stageSound2.mp3") + playsOf("menuSound.mp3"), 0);
}

TEST_F(Music, StopAllLeavesTheEffectsAndTheGuitarAlone) {
    openWithAllFiles();
    // One stage-end step from the start state picks track B, which is why stageSound2.mp3 is the
    // tune to look for below.
    sound.stageEndStep(3);
    sound.clearMenuTuneForced();
    step(3, true);
    sound.playEffect(0);
    mark();
    sound.stopAll();
    EXPECT_EQ(callsOf("stageSound2.mp3"), (Strings{"stop", "rewind"}));
    EXPECT_EQ(callsOf("menuSound.mp3"), (Strings{"stop", "rewind"}));
    // None of these three voices was played. stopAll() stops and rewinds voice clips whether or
    // not they are sounding.
    EXPECT_EQ(callsOf("Little/l0.mp3"), (Strings{"stop", "rewind"}));
    EXPECT_EQ(callsOf("Zureva/w3.mp3"), (Strings{"stop", "rewind"}));
    EXPECT_EQ(callsOf("fail/f6.mp3"), (Strings{"stop", "rewind"}));
    EXPECT_TRUE(callsOf("EntityHitSound.mp3").empty());
    EXPECT_TRUE(callsOf("electric Guitar.mp3").empty());
}

TEST_F(Music, MissingFilesAndUnopenedClipsIgnoreEveryRequest) {
    // Nothing is asserted for this object; the calls just have to return normally although
    // openAll() was never run on it.
    SoundSystem unopened;
    unopened.musicStep(MusicStepInputs{-1, false, true});
    unopened.playEffect(0);
    unopened.selectionVoice(0);
    unopened.stageEndStep(1);
    unopened.stopAll();
    unopened.closeAll();

    random = soundtest::generatorWhere({soundtest::gateOpen(), soundtest::picks(0, 7)});
    open();  // no sound file exists
    sound.stageEndStep(1);
    sound.clearMenuTuneForced();
    // Tracking starts even though the clip has no media, so it takes the next music step to notice
    // that nothing is playing and end it.
    sound.selectionVoice(2);
    EXPECT_TRUE(sound.voiceTracker().tracking());
    step(1, true);
    EXPECT_FALSE(sound.voiceTracker().tracking()) << "a voice without media is over at once";
    sound.playEffect(3);
    sound.stopAll();
    sound.closeAll();
    // Clips without media log no requests, and absent sound files raise no message box, so both
    // records stay empty.
    EXPECT_TRUE(platform.record().sounds.empty());
    EXPECT_TRUE(platform.record().messageBoxes.empty());
}

}  // namespace
}  // namespace blixes
