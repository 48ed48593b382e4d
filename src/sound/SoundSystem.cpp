/*
 * Keeps the clips in fixed slots and plays them on request, an empty slot counting as silence
 * throughout. Random voices share one tracker: startTracked records the clip that sounds, further
 * random voices are turned down while it is set, and musicStep or stopAll clears it. musicStep has
 * to be called again and again, because it restarts tunes that have run out and frees the tracker
 * after a voice. Which tune it keeps going depends on the stage number, the forced flag and the
 * track that stageEndStep selects.
 */
#include "sound/SoundSystem.h"

#include "platform/RandomBetween.h"

namespace blixes {
namespace {

void play(SoundSystem::Clip& clip) {
    if (clip) clip->play();
}

void stopAndRewind(SoundSystem::Clip& clip) {
    if (!clip) return;
    clip->stop();
    clip->rewind();
}

void setVolume(SoundSystem::Clip& clip, int volume) {
    if (clip) clip->setVolume(volume);
}

// Guards the voice arrays, which are indexed by character without further checks; -1 for no
// character is rejected too.
bool validCharacter(int character) {
    return character >= 0 && character < SoundSystem::CharacterCount;
}

}  // namespace

void SoundSystem::openAll(Platform& platform, const Settings& settings, GameRandom& random, const std::string& folder) {
    using namespace soundfiles;
    // Only the address is kept, so later changes to the on-flags take effect at the next request.
    // A non-null settings_ also tells the other methods that random_ is set, which is why they
    // test it before drawing.
    settings_ = &settings;
    random_ = &random;
    auto open = [&](const std::string& name) { return platform.openSoundClip(folder + name); };
    menuTune_ = open(MenuTune);
    trackA_ = open(StageTrackA);
    trackB_ = open(StageTrackB);
    guitar_ = open(Guitar);
    for (std::size_t i = 0; i < effects_.size(); ++i) {
        effects_[i] = open(Effects[i]);
        setVolume(effects_[i], settings.effectsVolume);
    }
    for (std::size_t c = 0; c < CharacterCount; ++c) {
        for (std::size_t n = 0; n < voices_[c].size(); ++n) {
            // The digit in the file name equals the array position: c = 1 and n = 3 put
            // Blix/d3.mp3 into voices_[1][3].
            voices_[c][n] = open(clipFileName(Voices[c], static_cast<int>(n)));
            setVolume(voices_[c][n], settings.effectsVolume);
        }
        for (std::size_t n = 0; n < idleVoices_[c].size(); ++n) {
            idleVoices_[c][n] = open(clipFileName(IdleVoices[c], static_cast<int>(n)));
            setVolume(idleVoices_[c][n], settings.effectsVolume);
        }
    }
    for (std::size_t n = 0; n < failVoices_.size(); ++n) {
        failVoices_[n] = open(clipFileName(FailVoices, static_cast<int>(n)));
        setVolume(failVoices_[n], settings.effectsVolume);
    }
    // The three tunes get their volume here for the first time.
    applyVolumes();
}

void SoundSystem::applyVolumes() {
    if (!settings_) return;
    const int effects = settings_->effectsVolume;
    for (auto& character : voices_)
        for (auto& clip : character)
            setVolume(clip, effects);
    for (auto& character : idleVoices_)
        for (auto& clip : character)
            setVolume(clip, effects);
    for (auto& clip : failVoices_)
        setVolume(clip, effects);
    const int music = settings_->musicVolume;
    setVolume(menuTune_, music);
    setVolume(trackA_, music);
    setVolume(trackB_, music);
}

double SoundSystem::draw(double a, double b) {
    return blixes::randomBetween(*random_, a, b);
}

void SoundSystem::playEffect(int index) {
    if (!settings_ || !settings_->effectsOn || index < 0 || index >= EffectCount) return;
    play(effects_[static_cast<std::size_t>(index)]);
}

void SoundSystem::playQueuedEffect(int& pendingSound) {
    if (pendingSound == -1) return;
    playEffect(pendingSound);
    // Cleared even when effects are off and nothing sounded, so the request does not come up later
    // when they are switched on.
    pendingSound = -1;
}

// The indexes must be valid for the kind, since trackedClip uses them unchecked. With an empty
// slot the tracker is still set, and the next musicStep clears it.
void SoundSystem::startTracked(VoiceKind kind, int clip, int character, SoundClip* window) {
    tracker_ = VoiceTracker{kind, clip, character};
    if (window) window->play();
}

void SoundSystem::selectionVoice(int character) {
    if (!settings_ || !settings_->effectsOn || !validCharacter(character)) return;
    if (draw(0.0, 4.0) <= 2.0) return;
    int clip = static_cast<int>(draw(0.0, 7.0));
    // The cast gives 7 only when the draw hits its upper end exactly; 6.9 already gives 6, the
    // last clip.
    if (clip == 7) clip = 6;
    // Tested after both draws, so a playing voice does not change how many numbers are taken from
    // the game's generator. Testing earlier would shift the later random choices.
    if (tracker_.tracking()) return;
    startTracked(VoiceKind::Voice, clip, character,
                 voices_[static_cast<std::size_t>(character)][static_cast<std::size_t>(clip)].get());
}

void SoundSystem::failVoice(int stageNumber, int restartCount) {
    // A count of 4 is still silent; 5 is the first that can bring a voice.
    if (!settings_ || stageNumber == -1 || !settings_->effectsOn || restartCount <= 4) return;
    if (draw(0.0, 4.0) <= 2.0) return;
    int clip = static_cast<int>(draw(0.0, 7.0));
    if (clip == 7) clip = 6;
    if (tracker_.tracking()) return;
    startTracked(VoiceKind::FailVoice, clip, -1, failVoices_[static_cast<std::size_t>(clip)].get());
}

void SoundSystem::idleVoice(int character, bool lost) {
    if (!settings_ || !settings_->effectsOn || !validCharacter(character) || character == lastIdleCharacter_) return;
    // The draw stands before the test of lost, so a lost Character still uses up one random
    // number.
    if (draw(0.0, 4.0) >= 2.0 || lost) return;
    int clip = static_cast<int>(draw(0.0, 4.0));
    if (clip == 4) clip = 3;
    if (tracker_.tracking()) return;
    // Set only once a voice really starts, so a request that is turned down does not bar this
    // Character from the next one.
    lastIdleCharacter_ = character;
    startTracked(VoiceKind::IdleVoice, clip, character,
                 idleVoices_[static_cast<std::size_t>(character)][static_cast<std::size_t>(clip)].get());
}

// Goes past both the effects flag and the tracker, so a random voice may start while this one
// sounds.
void SoundSystem::playVoiceFromStart(int character, int clip) {
    if (!validCharacter(character) || clip < 0 || clip >= soundfiles::VoiceClips) return;
    auto& window = voices_[static_cast<std::size_t>(character)][static_cast<std::size_t>(clip)];
    if (!window) return;
    window->rewind();
    window->play();
}

SoundClip* SoundSystem::trackedClip() const {
    const auto clip = static_cast<std::size_t>(tracker_.clip);
    // A fail voice has character -1, which becomes a huge index here; its case below never uses
    // it.
    const auto character = static_cast<std::size_t>(tracker_.character);
    switch (tracker_.kind) {
        case VoiceKind::Voice:
            return voices_[character][clip].get();
        case VoiceKind::IdleVoice:
            return idleVoices_[character][clip].get();
        case VoiceKind::FailVoice:
            return failVoices_[clip].get();
        case VoiceKind::None:
            break;
    }
    return nullptr;
}

SoundClip* SoundSystem::stageTrackClip() const {
    switch (currentStageTrack_) {
        case StageTrack::A:
            return trackA_.get();
        case StageTrack::B:
            return trackB_.get();
        case StageTrack::None:
            break;
    }
    return nullptr;
}

void SoundSystem::musicStep(const MusicStepInputs& inputs) {
    if (!settings_) return;
    // Runs before the music flag is tested, so voices are released with music off as well. The
    // rewind matters because startTracked plays without rewinding.
    if (tracker_.tracking()) {
        SoundClip* clip = trackedClip();
        if (!clip || clip->position() >= clip->length()) {
            if (clip) clip->rewind();
            tracker_.clear();
        }
    }
    if (inputs.stageVideoRunning) {
        stopAll();
        return;
    }
    if (!settings_->musicOn) return;

    SoundClip* tune = nullptr;
    if (inputs.stageNumber == -1 || menuTuneForced_) {
        for (Clip* track : {&trackB_, &trackA_})
            if (*track) (*track)->stop();
        for (Clip* track : {&trackB_, &trackA_})
            if (*track) (*track)->rewind();
        tune = menuTune_.get();
    } else {
        // Stopped without a rewind, unlike the stage tracks above, which go back to their start
        // whenever the menu tune takes over.
        if (menuTune_) menuTune_->stop();
        tune = stageTrackClip();
    }
    if (tune) {
        // Makes the loop: at length 5000 and position 4990 nothing happens yet, at 5000 the tune
        // is rewound and played again below.
        if (tune->length() - tune->position() <= 0) {
            tune->stop();
            tune->rewind();
        }
        if (!tune->playing()) tune->play();
    }

    if (!guitar_) return;
    if (inputs.zurevaWorking) {
        const int at = guitar_->position();
        // Strictly inside the clip it is left to sound. Position 0 counts as not started, which is
        // where the branch below leaves it, and the end position starts the next round.
        if (at > 0 && at < guitar_->length()) return;
        guitar_->rewind();
        guitar_->play();
    } else {
        guitar_->rewind();
        guitar_->stop();
    }
}

void SoundSystem::stageEndStep(int stageNumber) {
    if (stageNumber == -1) return;
    menuTuneForced_ = true;
    stopAndRewind(menuTune_);
    stopAndRewind(trackA_);
    stopAndRewind(trackB_);
    // None becomes B, then B becomes A and A becomes B. The forced flag keeps the new track silent
    // until clearMenuTuneForced is called.
    currentStageTrack_ = currentStageTrack_ == StageTrack::B ? StageTrack::A : StageTrack::B;
}

void SoundSystem::stopTunesForVideo() {
    if (menuTune_) menuTune_->stop();
    if (SoundClip* track = stageTrackClip()) track->stop();
}

void SoundSystem::stopAll() {
    for (auto& character : voices_)
        for (auto& clip : character)
            stopAndRewind(clip);
    for (auto& character : idleVoices_)
        for (auto& clip : character)
            stopAndRewind(clip);
    for (auto& clip : failVoices_)
        stopAndRewind(clip);
    stopAndRewind(menuTune_);
    stopAndRewind(trackA_);
    stopAndRewind(trackB_);
    // The tracked voice is back at its start and silent: nothing is left to wait for.
    tracker_.clear();
}

void SoundSystem::closeAll() {
    // Comes first so that the tracker is cleared while the clips still exist. It passes over the
    // effects and the guitar, hence their own stops below.
    stopAll();
    for (auto& clip : effects_)
        if (clip) clip->stop();
    if (guitar_) guitar_->stop();
    menuTune_.reset();
    trackA_.reset();
    trackB_.reset();
    guitar_.reset();
    for (auto& clip : effects_)
        clip.reset();
    for (auto& character : voices_)
        for (auto& clip : character)
            clip.reset();
    for (auto& character : idleVoices_)
        for (auto& clip : character)
            clip.reset();
    for (auto& clip : failVoices_)
        clip.reset();
}

}  // namespace blixes
