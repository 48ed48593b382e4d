/*
 * Checks when selection, idle and fail voices are heard, which clip they pick and how many random
 * numbers they use. A request draws once for a gate and, if that passes, once for the clip;
 * generatorWhere() finds a seed whose draws give the wanted outcome. The sound system draws from
 * the fixture's own generator, so a test can replace its state or compare it before and after a
 * request. A heard voice is tracked until a music step finds it finished or stopAll() ends it, and
 * further requests are dropped until then.
 */
#include <gtest/gtest.h>

#include "SoundFixture.h"

namespace blixes {
namespace {

using soundtest::gateOpen;
using soundtest::gateShut;
using soundtest::generatorWhere;
using soundtest::idleGateOpen;
using soundtest::picks;
using soundtest::SoundFixture;
using Strings = std::vector<std::string>;

class Voices : public SoundFixture {
protected:
    // Uses an ordinary Stage with no video, so the step neither silences the voices nor sounds the
    // guitar.
    void step() { sound.musicStep(MusicStepInputs{5, false, false}); }
    // The generator's state after the given number of draws from where it is now.
    std::uint32_t stateAfter(int draws) const {
        // Draws from a copy, so asking for a later state does not move the generator under test.
        GameRandom copy = random;
        for (int i = 0; i < draws; ++i)
            copy.next();
        return copy.state();
    }
};

TEST_F(Voices, ASelectionVoicePlaysHalfTheTimeWithARandomClip) {
    struct Case {
        const char* what;
        std::vector<std::function<bool(int)>> draws;
        int character;
        const char* heard;  // nullptr: silence
        int drawsTaken;
    };
    // A gate draw passes above half the range, from 16384 up. The clip is the integer part of r /
    // 32767 * 7, so the top value 32767 gives 7, which is taken as the last clip, 6.
    const Case cases[] = {
        {"gate open, clip 0", {gateOpen(), picks(0, 7)}, 0, "Little/l0.mp3", 2},
        {"gate open, clip 6 from the top of the range",
         {gateOpen(), [](int r) { return r == 32767; }},
         1,
         "Blix/d6.mp3",
         2},
        {"gate open, clip 3", {gateOpen(), picks(3, 7)}, 2, "Zureva/g3.mp3", 2},
        {"gate shut", {gateShut()}, 0, nullptr, 1},
    };
    openWithAllFiles();
    for (const Case& c : cases) {
        random = generatorWhere(c.draws);
        // Taken before the request, which moves the generator. An equal state afterwards shows
        // that exactly this many numbers were drawn.
        const std::uint32_t expectedState = stateAfter(c.drawsTaken);
        mark();
        sound.selectionVoice(c.character);
        EXPECT_EQ(random.state(), expectedState) << c.what;
        if (c.heard) {
            EXPECT_EQ(calls(), Strings{std::string(c.heard) + " play"}) << c.what;
            EXPECT_EQ(sound.voiceTracker().kind, VoiceKind::Voice);
            EXPECT_EQ(sound.voiceTracker().character, c.character);
            // Ends the tracking; otherwise the next case's voice would be dropped.
            sound.stopAll();
        } else {
            EXPECT_TRUE(calls().empty()) << c.what;
            EXPECT_FALSE(sound.voiceTracker().tracking()) << c.what;
        }
    }
}

TEST_F(Voices, EffectsOffSilencesEveryVoiceWithoutDrawing) {
    // open() turns effectsOn off for a volume of 0.
    settings.effectsVolume = 0;
    random = generatorWhere({gateOpen(), gateOpen(), idleGateOpen()});
    openWithAllFiles();
    const std::uint32_t before = random.state();
    sound.selectionVoice(0);
    // Nine restarts are enough for a fail voice, so the silence here is due to the effects being
    // off.
    sound.failVoice(5, 9);
    sound.idleVoice(1, false);
    EXPECT_EQ(random.state(), before);
    EXPECT_TRUE(calls().empty());
}

// One tracked clip at a time: while it plays every further voice request is dropped, not queued; the
// music step ends the tracking once the clip has played out and rewinds it.
TEST_F(Voices, OneVoiceAtATimeAndFurtherRequestsAreDropped) {
    // Dropped requests still draw their numbers. The first pair is for the voice that plays, the
    // next three pairs are used up by the dropped selection, idle and fail requests, and the last
    // pair picks clip 1 for Blix. If dropped requests drew nothing, the final voice would be clip
    // 5.
    random = generatorWhere({gateOpen(), picks(2, 7), gateOpen(), picks(5, 7), idleGateOpen(), picks(1, 4), gateOpen(),
                             picks(4, 7), gateOpen(), picks(1, 7)});
    openWithAllFiles();
    sound.selectionVoice(0);  // Little/l2, 800 ms
    wait(400);
    step();
    EXPECT_EQ(sound.voiceTracker().kind, VoiceKind::Voice);
    sound.selectionVoice(1);
    sound.idleVoice(2, false);
    sound.failVoice(5, 5);
    EXPECT_EQ(voiceCalls(), Strings{"Little/l2.mp3 play"});
    EXPECT_EQ(sound.lastIdleCharacter(), -1) << "a dropped idle voice is not remembered";

    wait(400);  // played out
    mark();
    // The 800 ms voice has now had its full time. The clip ended by itself, so the step rewinds it
    // without a stop.
    step();
    EXPECT_EQ(callsOf("Little/l2.mp3"), Strings{"rewind"});
    EXPECT_FALSE(sound.voiceTracker().tracking());
    mark();
    sound.selectionVoice(1);
    EXPECT_EQ(calls(), Strings{"Blix/d1.mp3 play"}) << "the next request after the end plays";
}

TEST_F(Voices, AnIdleVoiceNeverFollowsOneOfTheSameCharacter) {
    openWithAllFiles();
    const auto idle = [&](int character) {
        random = generatorWhere({idleGateOpen(), picks(3, 4)});
        mark();
        sound.idleVoice(character, false);
        // Waiting past the 800 ms voice and stepping ends the tracking, so a later refusal comes
        // from the repeated character and not from a voice still playing.
        wait(1000);
        step();
        return playsOf(character == 0 ? "Little/w3.mp3" : "Blix/w3.mp3");
    };
    EXPECT_EQ(idle(0), 1);
    EXPECT_EQ(sound.lastIdleCharacter(), 0);
    random = generatorWhere({idleGateOpen()});
    const std::uint32_t before = random.state();
    sound.idleVoice(0, false);
    EXPECT_EQ(random.state(), before) << "the last idle Character does not even draw";
    EXPECT_EQ(idle(0), 0);
    // Character 1 becomes the last idle one, which lets character 0 be heard again on the next
    // line.
    EXPECT_EQ(idle(1), 1);
    EXPECT_EQ(idle(0), 1);
}

TEST_F(Voices, IdleVoiceGateAndTheLostCharacter) {
    openWithAllFiles();
    // The idle gate is the lower half; a lost Character draws for it but plays nothing.
    random = generatorWhere({gateOpen(), picks(0, 4)});
    // A value that opens the selection gate lies in the upper half and so shuts the idle gate.
    sound.idleVoice(2, false);
    EXPECT_TRUE(calls().empty());

    random = generatorWhere({idleGateOpen(), picks(0, 4)});
    const std::uint32_t afterGate = [&] {
        GameRandom copy = random;
        copy.next();
        return copy.state();
    }();
    sound.idleVoice(2, true);
    // One number is drawn for the gate and none for a clip, and the character is not remembered as
    // the last idle one.
    EXPECT_EQ(random.state(), afterGate);
    EXPECT_TRUE(calls().empty());
    EXPECT_EQ(sound.lastIdleCharacter(), -1);

    random = generatorWhere({idleGateOpen(), [](int r) { return r == 32767; }});
    sound.idleVoice(2, false);
    EXPECT_EQ(calls(), Strings{"Zureva/w3.mp3 play"}) << "the top of the range picks the last clip";
    EXPECT_EQ(sound.voiceTracker().kind, VoiceKind::IdleVoice);
}

TEST_F(Voices, AFailVoiceNeedsAStageRestartedMoreThanFourTimes) {
    struct Case {
        const char* what;
        int stageNumber;
        int restarts;
        bool heard;
    };
    // The limit lies between four restarts and five. The menu case has nine, so only its stage
    // number of -1 keeps it silent.
    const Case cases[] = {
        {"in the menu", -1, 9, false},
        {"four restarts", 7, 4, false},
        {"five restarts", 7, 5, true},
        {"many restarts", 13, 40, true},
    };
    openWithAllFiles();
    for (const Case& c : cases) {
        random = generatorWhere({gateOpen(), picks(6, 7)});
        mark();
        sound.failVoice(c.stageNumber, c.restarts);
        EXPECT_EQ(calls(), c.heard ? Strings{"fail/f6.mp3 play"} : Strings{}) << c.what;
        if (c.heard) {
            EXPECT_EQ(sound.voiceTracker().kind, VoiceKind::FailVoice);
            // A fail voice belongs to no character, which the tracker shows as -1.
            EXPECT_EQ(sound.voiceTracker().character, -1);
        }
        sound.stopAll();
    }
}

// Stopping the sounds (focus loss) rewinds the tracked voice; the tracking ends with it, so that the
// next voice request is heard again.
TEST_F(Voices, StoppingAllSoundsEndsTheTracking) {
    // Two equal pairs, so the voices before and after the stop pick the same clip, Little/l2.mp3.
    random = generatorWhere({gateOpen(), picks(2, 7), gateOpen(), picks(2, 7)});
    openWithAllFiles();
    sound.selectionVoice(0);
    wait(100);
    sound.stopAll();
    EXPECT_FALSE(sound.voiceTracker().tracking());
    wait(2000);
    step();
    mark();
    sound.selectionVoice(0);
    EXPECT_EQ(calls(), Strings{"Little/l2.mp3 play"});
}

TEST_F(Voices, TheSoundSettingsSamplePlaysFromItsStartUntracked) {
    openWithAllFiles();
    sound.playVoiceFromStart(0, 2);
    // The rewind comes first, so the sample starts from its beginning even when asked for again
    // while it is sounding. Being untracked, it does not hold up later voice requests.
    EXPECT_EQ(calls(), (Strings{"Little/l2.mp3 rewind", "Little/l2.mp3 play"}));
    EXPECT_FALSE(sound.voiceTracker().tracking());
}

}  // namespace
}  // namespace blixes
