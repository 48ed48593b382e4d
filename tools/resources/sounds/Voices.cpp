/*
 * Pairs the lines of speech with the voice that speaks them and the file each one goes into. The
 * tables hold the words and voices, while clip counts and file names come from soundfiles, and
 * spokenClips joins the two by index. Reordering a table therefore moves its lines to other files.
 */
#include "resources/sounds/Voices.h"

#include "sound/SoundFiles.h"

namespace blixes {
namespace {

// The array sizes come from soundfiles. Too many lines fail to compile, but too few leave null
// pointers, from which spokenClips must not build a string.
struct Speaker {
    SoundPrograms::Voice voice;
    std::array<const char*, soundfiles::VoiceClips> selection;  // when made current
    std::array<const char*, soundfiles::IdleVoiceClips> idle;   // after standing still a while
};

// The order has to match soundfiles::Voices and soundfiles::IdleVoices, since one index selects
// from all three.
const std::array<Speaker, 3> Speakers = {{
    {{"en+f4", 92, 175},
     {"Me next!", "Wheee, my turn!", "I can jump that!", "Little Blix, ready!", "Hop, hop!", "Let me try!",
      "Up we go!"},
     {"Hello? Anybody there?", "I'm getting sleepy.", "La la la, la la.", "Are we there yet?"}},
    {{"en+m1", 18, 135},
     {"Blix here.", "Heads up!", "Hop on, friends.", "I'll hold them back.", "Big Blix, ready.", "Time for a swim?",
      "Leave it to me."},
     {"Hmm. Nice weather.", "My head is not a chair, you know.", "Ho hum.", "Shall we go on?"}},
    {{"en+croak", 45, 160},
     {"Zureva!", "Stand back!", "One good throw.", "Let me at it.", "I'll fix it.", "Ha! Watch this.", "Tools ready."},
     {"This stick won't throw itself.", "Hm hm, hm hm.", "Waiting, waiting.", "Any switches to hit?"}},
}};

const SoundPrograms::Voice Narrator{"en+Mr_Serious", 40, 130};
// Needs exactly FailVoiceClips lines, for the same reason as the arrays in Speaker.
constexpr std::array<const char*, soundfiles::FailVoiceClips> FailLines = {
    "Again? Again!",  "Oh no, not again.",           "Try once more.",       "Hmm. Maybe the other way?",
    "Don't give up!", "Third time lucky. Or sixth.", "Think, Blixes, think!"};

}  // namespace

// Lists each speaker's selection clips, then the idle ones, and the fail clips last. Clip numbers
// start at 0 within each group.
std::vector<SpokenClip> spokenClips() {
    std::vector<SpokenClip> clips;
    for (std::size_t c = 0; c < Speakers.size(); ++c) {
        const Speaker& s = Speakers[c];
        for (int n = 0; n < soundfiles::VoiceClips; ++n)
            clips.push_back(
                {clipFileName(soundfiles::Voices[c], n), s.voice, s.selection[static_cast<std::size_t>(n)]});
        for (int n = 0; n < soundfiles::IdleVoiceClips; ++n)
            clips.push_back({clipFileName(soundfiles::IdleVoices[c], n), s.voice, s.idle[static_cast<std::size_t>(n)]});
    }
    for (int n = 0; n < soundfiles::FailVoiceClips; ++n)
        clips.push_back({clipFileName(soundfiles::FailVoices, n), Narrator, FailLines[static_cast<std::size_t>(n)]});
    return clips;
}

}  // namespace blixes
