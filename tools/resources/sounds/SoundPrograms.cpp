/*
 * Wraps two command-line programs as calls that take and return data in memory: files pass through
 * a scratch folder, the program runs to its end, and its output is read back and deleted. The
 * constructor finds both programs before it makes the folder, and the destructor removes the
 * folder with whatever is left in it. Both public calls go through run, which turns a failed start
 * and a missing or empty output into the same exception.
 */
#include "resources/sounds/SoundPrograms.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <stdexcept>

#include "platform/Process.h"
#include "resources/sounds/WavFile.h"

namespace blixes {
namespace {

namespace fs = std::filesystem;

fs::path onPath(const std::string& program, const std::string& package) {
    const char* path = std::getenv("PATH");
    // These two folders stand in when PATH is not set at all.
    std::istringstream folders(path ? path : "/usr/bin:/bin");
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        // By convention an empty PATH entry means the current folder; it is passed over here.
        if (folder.empty()) continue;
        fs::path candidate = fs::path(folder) / program;
        std::error_code error;
        // With the error_code form, a folder that cannot be examined counts as not holding the
        // program, and the search goes on.
        if (fs::is_regular_file(candidate, error)) return candidate;
    }
    throw std::runtime_error("the sounds need the program " + program + " (Debian package " + package +
                             "), which is not on the PATH");
}

std::vector<unsigned char> readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void writeAll(const fs::path& path, const std::vector<unsigned char>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

// Runs the program and hands back the file it wrote, then removes the scratch files.
std::vector<unsigned char> run(const fs::path& program, const std::vector<std::string>& arguments,
                               const fs::path& output, const fs::path& input = {}) {
    const bool started = spawnAndWait(program.string(), arguments);
    std::vector<unsigned char> bytes;
    std::error_code error;
    if (started && fs::is_regular_file(output, error)) bytes = readAll(output);
    // The files go before the check below can throw, so a failed run leaves none behind; errors in
    // removing them are ignored.
    fs::remove(output, error);
    if (!input.empty()) fs::remove(input, error);
    if (bytes.empty())
        throw std::runtime_error(program.filename().string() + " made nothing of " + output.stem().string());
    return bytes;
}

}  // namespace

SoundPrograms::SoundPrograms() : lame_(onPath("lame", "lame")), espeak_(onPath("espeak-ng", "espeak-ng")) {
    // The random number gives each object its own folder, which keeps builds running at the same
    // time apart.
    scratch_ = fs::temp_directory_path() / ("blixes-sounds-" + std::to_string(std::random_device{}()));
    fs::create_directories(scratch_);
}

SoundPrograms::~SoundPrograms() {
    // The error_code form keeps the destructor from throwing when the folder cannot be removed.
    std::error_code ignored;
    fs::remove_all(scratch_, ignored);
}

std::vector<unsigned char> SoundPrograms::encodeMp3(const Pcm& pcm, int kbps, const std::string& name) const {
    const fs::path wav = scratch_ / (name + ".wav");
    const fs::path mp3 = scratch_ / (name + ".mp3");
    writeAll(wav, wavBytes(pcm));
    // Constant bit rate, mono, no ReplayGain analysis; LAME writes no tag of its own beyond its Info frame.
    return run(lame_,
               {"lame", "--quiet", "--noreplaygain", "-m", "m", "-b", std::to_string(kbps), wav.string(), mp3.string()},
               mp3, wav);
}

Pcm SoundPrograms::speak(const Voice& voice, const std::string& text, const std::string& name) const {
    // The suffix keeps this file distinct from the WAV that encodeMp3 writes under the same name.
    const fs::path wav = scratch_ / (name + "-speech.wav");
    const auto bytes = run(espeak_,
                           {"espeak-ng", "-v", voice.name, "-p", std::to_string(voice.pitch), "-s",
                            std::to_string(voice.speed), "-w", wav.string(), text},
                           wav);
    auto pcm = readWav(bytes);
    // readWav hands back an empty result for bytes it cannot use, and that becomes an error here.
    if (!pcm) throw std::runtime_error("espeak-ng wrote no 16-bit WAV file for \"" + text + "\"");
    return *pcm;
}

}  // namespace blixes
