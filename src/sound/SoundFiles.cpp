/*
 * Turns the clip 0 names into the full list of sound files by swapping one digit per clip.
 */
#include "sound/SoundFiles.h"

namespace blixes {

std::string clipFileName(std::string_view clip0, int n) {
    std::string name(clip0);
    // A name under five characters or an n outside 0..9 comes back unchanged, as only one digit is
    // replaced.
    if (name.size() >= 5 && n >= 0 && n <= 9) name[name.size() - 5] = static_cast<char>('0' + n);
    return name;
}

std::vector<std::string> allSoundFiles() {
    using namespace soundfiles;
    // The finished list has 4 + 6 + 3 x (7 + 4) + 7 = 50 names.
    std::vector<std::string> files = {MenuTune, StageTrackA, StageTrackB, Guitar};
    files.insert(files.end(), Effects.begin(), Effects.end());
    for (int c = 0; c < 3; ++c) {
        for (int n = 0; n < VoiceClips; ++n)
            files.push_back(clipFileName(Voices[static_cast<std::size_t>(c)], n));
        for (int n = 0; n < IdleVoiceClips; ++n)
            files.push_back(clipFileName(IdleVoices[static_cast<std::size_t>(c)], n));
    }
    for (int n = 0; n < FailVoiceClips; ++n)
        files.push_back(clipFileName(FailVoices, n));
    return files;
}

}  // namespace blixes
