/*
 * Builds the full set of sound files: it queues one job per file, runs the jobs on up to four
 * threads and then writes the results through the ResWriter. Music, effects and speech all become
 * a Pcm first and are then encoded as MP3, except effects whose file name ends in .wav. Writing
 * starts only after every job has succeeded, and it happens on the calling thread in the order the
 * jobs were queued.
 */
#include "resources/sounds/Sounds.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "resources/sounds/Effects.h"
#include "resources/sounds/Music.h"
#include "resources/sounds/SoundPrograms.h"
#include "resources/sounds/Voices.h"
#include "resources/sounds/WavFile.h"
#include "sound/SoundFiles.h"

namespace blixes {
namespace {

constexpr int MusicKbps = 96;
constexpr int EffectKbps = 64;
constexpr int VoiceKbps = 48;

// Runs the jobs on a few threads; the first failure is thrown once all have stopped.
void runAll(const std::vector<std::function<void()>>& jobs) {
    std::atomic<std::size_t> next{0};
    std::exception_ptr failure;
    std::mutex failureLock;
    auto worker = [&] {
        // Each increment of the shared counter hands an index to exactly one thread, so no job
        // runs twice.
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            try {
                jobs[i]();
            } catch (...) {
                // An exception leaving a thread's function would end the program, so it is kept
                // for the caller. Later failures are dropped.
                std::lock_guard lock(failureLock);
                if (!failure) failure = std::current_exception();
                // Moves the counter past the end so that no thread takes a new job; those already
                // running finish.
                next = jobs.size();
            }
        }
    };
    // hardware_concurrency may return 0 when the count is unknown, hence the lower bound.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    std::vector<std::thread> pool;
    // Starts at 1 because the calling thread works too: four threads mean three new ones.
    for (unsigned t = 1; t < threads; ++t)
        pool.emplace_back(worker);
    worker();
    // All threads must be joined before the rethrow, since they use this function's locals by
    // reference.
    for (auto& thread : pool)
        thread.join();
    if (failure) std::rethrow_exception(failure);
}

// Speech with its leading and trailing silence cut to a short breath, at a common loudness.
Pcm trimmed(Pcm speech) {
    const auto loud = [](float s) { return std::abs(s) > 0.02f; };
    auto& s = speech.samples;
    const auto first = std::find_if(s.begin(), s.end(), loud);
    // base() points one past the last loud sample, so first and last bound a half-open range.
    const auto last = std::find_if(s.rbegin(), s.rend(), loud).base();
    // Without a loud sample first is the end and last the beginning; the speech then comes back
    // uncut and unscaled.
    if (first >= last) return speech;
    // A fiftieth of a second, 20 ms, is kept before the speech and three times that after it, for
    // the fading end of a word. At 22050 Hz these are 441 and 1323 samples.
    const auto margin = static_cast<std::ptrdiff_t>(speech.sampleRate / 50);
    const auto from = std::max(s.begin(), first - margin);
    const auto to = std::min(s.end(), last + margin * 3);
    speech.samples = std::vector<float>(from, to);
    normalise(speech, 0.85);
    return speech;
}

// A slash would point into a subfolder that the scratch folder does not have. Files that differ
// only by '/', ' ' or '-' would share a name, so they must differ elsewhere too.
std::string scratchName(const std::string& file) {
    std::string name = file;
    std::replace(name.begin(), name.end(), '/', '-');
    std::replace(name.begin(), name.end(), ' ', '-');
    return name;
}

}  // namespace

void buildSounds(const ResWriter& res) {
    // Made first, so a missing program throws before any sound is computed.
    const SoundPrograms programs;
    struct Output {
        std::string file;
        std::vector<unsigned char> bytes;
    };
    std::vector<Output> outputs;
    std::vector<std::function<void()>> jobs;
    const auto add = [&](std::string file, std::function<std::vector<unsigned char>()> make) {
        outputs.push_back({std::move(file), {}});
        const std::size_t slot = outputs.size() - 1;
        // The job keeps an index and not a pointer, because outputs may move its elements as it
        // grows. Each job fills only its own slot, so the threads need no lock.
        jobs.push_back([&outputs, slot, make = std::move(make)] { outputs[slot].bytes = make(); });
    };
    const auto mp3 = [&](std::string file, std::function<Pcm()> sound, int kbps) {
        add(file, [&programs, file, sound = std::move(sound), kbps] {
            return programs.encodeMp3(sound(), kbps, scratchName(file));
        });
    };

    // The longest jobs first, so that the threads finish together.
    mp3(soundfiles::StageTrackA, stageTrack1, MusicKbps);
    mp3(soundfiles::MenuTune, menuTune, MusicKbps);
    mp3(soundfiles::StageTrackB, stageTrack2, MusicKbps);
    mp3(soundfiles::Guitar, guitarLoop, MusicKbps);
    for (int i = 0; i < 6; ++i) {
        const std::string file = soundfiles::Effects[static_cast<std::size_t>(i)];
        // The extension alone decides whether an effect is stored as WAV or encoded.
        if (file.ends_with(".wav"))
            add(file, [i] { return wavBytes(effectSound(i)); });
        else
            mp3(
                file, [i] { return effectSound(i); }, EffectKbps);
    }
    // The clip is copied into its job, which runs after this loop has ended.
    for (const SpokenClip& clip : spokenClips())
        mp3(
            clip.file,
            [&programs, clip] { return trimmed(programs.speak(clip.voice, clip.text, scratchName(clip.file))); },
            VoiceKbps);

    // Fills every slot or throws, in which case nothing below is written.
    runAll(jobs);
    for (const Output& out : outputs)
        res.write(std::filesystem::path("sound") / out.file, out.bytes);
}

}  // namespace blixes
