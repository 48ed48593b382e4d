#pragma once

#include <array>
#include <memory>
#include <string>

#include "data/Settings.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "sound/SoundFiles.h"
#include "sound/VoiceTracker.h"

namespace blixes {

// Which stage track plays during a Stage. None until the first Stage, which then gets track B.
enum class StageTrack { None, A, B };

// What the music step reads of the game each time it runs.
struct MusicStepInputs {
    int stageNumber = -1;            // -1 in the main menu
    bool stageVideoRunning = false;  // the Stage 1 video is on the screen
    bool zurevaWorking = false;      // Zureva's `working` flag: the guitar loop sounds
};

// The game's music, sound effects and voices: one clip per sound file, opened at start-up and kept
// for the whole run. Three tunes loop in turn (the menu tune and two stage tracks that alternate from
// Stage to Stage), a guitar loop sounds while Zureva works, six short effects mark hits, switches and
// pickups, and each Character has voice clips played at random moments. Volumes and the on-flags come
// from the Settings; random choices from the game's generator. Requests made before the clips are
// opened, and requests to clips whose file is missing, are ignored.
class SoundSystem {
public:
    using Clip = std::unique_ptr<SoundClip>;
    static constexpr int EffectCount = 6;
    static constexpr int CharacterCount = 3;

    // Start-up: opens the tunes and the guitar, then the effects (each given EffectsVolume, which
    // they keep for the whole run), then each Character's voices and idle voices and last the fail
    // voices, and applies the volumes. The Settings and the generator must outlive this object.
    void openAll(Platform& platform, const Settings& settings, GameRandom& random,
                 const std::string& folder = soundfiles::Folder);
    // Gives the voices, idle voices and fail voices EffectsVolume and the three tunes MusicVolume;
    // the effects and the guitar keep theirs.
    void applyVolumes();

    // Plays effect 0..5 from where it is (again from its start once it has ended) if effects are on.
    // Any other index is silent.
    void playEffect(int index);
    // A Character's pending effect, if it has one (-1 is none): played and set back to -1.
    void playQueuedEffect(int& pendingSound);

    // A Character was made current: one of its seven voices, half the time, unless a voice plays.
    void selectionVoice(int character);
    // A Stage was restarted: one of the seven fail voices, half the time, once the Stage has been
    // restarted more than 4 times since it was loaded; never in the main menu.
    void failVoice(int stageNumber, int restartCount);
    // A Character has stood still for 150 ticks: one of its four idle voices, half the time, unless it
    // is lost, it was the last to play an idle voice, or a voice plays.
    void idleVoice(int character, bool lost);
    // Plays a Character's voice clip from its start, whatever else plays: the Sound Settings sample.
    void playVoiceFromStart(int character, int clip);

    // Every tick and after each main-menu paint: ends the tracked voice when it has played out, then
    // keeps the tune of the phase looping and the guitar sounding while Zureva works.
    void musicStep(const MusicStepInputs& inputs);
    // A Stage is complete, or a game starts: the menu tune is forced until the next Stage has loaded,
    // every tune stops at its start, and the next Stage gets the other stage track. Nothing in the menu.
    void stageEndStep(int stageNumber);
    // The next Stage has loaded: its stage track may play.
    void clearMenuTuneForced() { menuTuneForced_ = false; }
    // The Stage 1 video starts: the menu tune and the current stage track stop where they are.
    void stopTunesForVideo();
    // Focus loss, shut-down and the Stage 1 video: every voice and every tune stops at its start. The
    // effects and the guitar are left alone.
    void stopAll();
    // Shut-down: stops everything and closes every clip.
    void closeAll();

    const VoiceTracker& voiceTracker() const { return tracker_; }
    StageTrack currentStageTrack() const { return currentStageTrack_; }
    bool menuTuneForced() const { return menuTuneForced_; }
    int lastIdleCharacter() const { return lastIdleCharacter_; }

private:
    double draw(double a, double b);  // a random real in [a, b]
    SoundClip* trackedClip() const;
    SoundClip* stageTrackClip() const;
    void startTracked(VoiceKind kind, int clip, int character, SoundClip* window);

    const Settings* settings_ = nullptr;
    GameRandom* random_ = nullptr;
    Clip menuTune_, trackA_, trackB_, guitar_;
    std::array<Clip, EffectCount> effects_;
    std::array<std::array<Clip, soundfiles::VoiceClips>, CharacterCount> voices_;
    std::array<std::array<Clip, soundfiles::IdleVoiceClips>, CharacterCount> idleVoices_;
    std::array<Clip, soundfiles::FailVoiceClips> failVoices_;

    StageTrack currentStageTrack_ = StageTrack::None;
    bool menuTuneForced_ = false;
    VoiceTracker tracker_;
    int lastIdleCharacter_ = -1;
};

}  // namespace blixes
