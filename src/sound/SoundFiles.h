#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace blixes {

// The sound files the game opens, relative to the sound folder.
namespace soundfiles {

inline constexpr const char* Folder = "res/sound/";

inline constexpr const char* MenuTune = "menuSound.mp3";
inline constexpr const char* StageTrackA = "stageSound1.mp3";
inline constexpr const char* StageTrackB = "stageSound2.mp3";
inline constexpr const char* Guitar = "electric Guitar.mp3";

// By effect index: 0 a Character is hit, 1 an Enemy is hit, 2 a Prop is used, 3 a note is found,
// 4 an Item is picked up, 5 an item is eaten.
inline constexpr std::array<const char*, 6> Effects = {"EntityHitSound.mp3",  "enemyHitSound.mp3",
                                                       "switchSound.wav",     "helpSwitchSound.wav",
                                                       "takeObjectSound.wav", "eatObjectSound.wav"};

// Clip 0 of each Character's voices and idle voices, by Party index, and of the fail voices.
inline constexpr std::array<const char*, 3> Voices = {"Little/l0.mp3", "Blix/d0.mp3", "Zureva/g0.mp3"};
inline constexpr std::array<const char*, 3> IdleVoices = {"Little/w0.mp3", "Blix/w0.mp3", "Zureva/w0.mp3"};
inline constexpr const char* FailVoices = "fail/f0.mp3";

inline constexpr int VoiceClips = 7;
inline constexpr int IdleVoiceClips = 4;
inline constexpr int FailVoiceClips = 7;

}  // namespace soundfiles

// The file of clip n of a group: the file of clip 0 with the digit just before its four-character
// extension replaced by the digit n ("Little/l0.mp3", 6 gives "Little/l6.mp3").
std::string clipFileName(std::string_view clip0, int n);

// Every sound file the game opens, relative to the sound folder, in the order it opens them.
std::vector<std::string> allSoundFiles();

}  // namespace blixes
