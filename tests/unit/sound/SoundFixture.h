#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "../../support/TempFolder.h"
#include "data/Settings.h"
#include "platform/Random.h"
#include "platform/headless/HeadlessPlatform.h"
#include "sound/SoundSystem.h"

namespace blixes::soundtest {

// A WAV file of silence that plays for the given time: 1000 one-byte samples a second.
inline std::vector<unsigned char> silentWav(int milliseconds) {
    std::vector<unsigned char> bytes;
    auto text = [&](const char* s) { bytes.insert(bytes.end(), s, s + 4); };
    auto le = [&](std::uint32_t v, int size) {
        for (int i = 0; i < size; ++i)
            bytes.push_back(static_cast<unsigned char>(v >> (8 * i)));
    };
    const auto data = static_cast<std::uint32_t>(milliseconds);
    text("RIFF");
    le(36 + data, 4);
    text("WAVE");
    text("fmt ");
    le(16, 4);
    le(1, 2);     // PCM
    le(1, 2);     // mono
    le(1000, 4);  // samples a second
    le(1000, 4);  // bytes a second
    le(1, 2);
    le(8, 2);
    text("data");
    le(data, 4);
    bytes.insert(bytes.end(), data, 0x80);
    return bytes;
}

// A generator whose next values pass the tests in turn (searched from seed 0).
inline GameRandom generatorWhere(const std::vector<std::function<bool(int)>>& tests) {
    for (std::uint32_t seed = 0;; ++seed) {
        GameRandom probe;
        probe.seed(seed);
        bool all = true;
        for (const auto& test : tests)
            all = all && test(probe.next());
        if (all) {
            GameRandom random;
            random.seed(seed);
            return random;
        }
    }
}

// The generator's value that a draw in [0, 4] turns into a real above 2 ("half the time" passes).
inline bool passes(int r) {
    return r / 32767.0 * 4.0 > 2.0;
}
// The clip index that a draw in [0, count] picks: its integer part, the last clip for the top.
inline int clipOf(int r, int count) {
    int clip = static_cast<int>(r / 32767.0 * count);
    return clip == count ? count - 1 : clip;
}
inline std::function<bool(int)> picks(int clip, int count) {
    return [=](int r) { return clipOf(r, count) == clip; };
}
inline std::function<bool(int)> gateOpen() {
    return passes;
}
inline std::function<bool(int)> gateShut() {
    return [](int r) { return !passes(r); };
}
// The idle voice's gate is the other half: a real below 2.
inline std::function<bool(int)> idleGateOpen() {
    return [](int r) { return r / 32767.0 * 4.0 < 2.0; };
}

// The sound system over the headless clips, with every sound file present under a scratch res/sound/.
class SoundFixture : public ::testing::Test {
protected:
    // Tunes last 3 s, the guitar 2 s, effects 300 ms, voices 800 ms unless a test says otherwise.
    void writeFiles(const std::map<std::string, int>& lengths = {}) {
        for (const std::string& name : allSoundFiles()) {
            int ms = 800;
            if (name.starts_with("menu") || name.starts_with("stage")) ms = 3000;
            if (name == soundfiles::Guitar) ms = 2000;
            for (const char* effect : soundfiles::Effects)
                if (name == effect) ms = 300;
            if (auto it = lengths.find(name); it != lengths.end()) ms = it->second;
            folder.write("res/sound/" + name, silentWav(ms));
        }
    }
    void open() {
        settings.musicOn = settings.musicVolume != 0;
        settings.effectsOn = settings.effectsVolume != 0;
        sound.openAll(platform, settings, random, (folder.path() / "res/sound/").string());
        mark();
    }
    void openWithAllFiles() {
        writeFiles();
        open();
    }

    // Forgets the calls so far; calls() then lists the later ones.
    void mark() { mark_ = platform.record().sounds.size(); }
    // "file operation" for each clip request since the mark, the file named relative to res/sound/.
    std::vector<std::string> calls() const {
        std::vector<std::string> out;
        const auto& sounds = platform.record().sounds;
        const std::string prefix = (folder.path() / "res/sound/").string();
        for (std::size_t i = mark_; i < sounds.size(); ++i) {
            std::string clip = sounds[i].clip;
            if (clip.starts_with(prefix)) clip = clip.substr(prefix.size());
            out.push_back(clip + " " + sounds[i].operation);
        }
        return out;
    }
    // The calls since the mark that concern one file.
    std::vector<std::string> callsOf(const std::string& file) const {
        std::vector<std::string> out;
        for (const std::string& c : calls())
            if (c.starts_with(file + " ")) out.push_back(c.substr(file.size() + 1));
        return out;
    }
    // The calls since the mark to voice, idle voice and fail voice clips.
    std::vector<std::string> voiceCalls() const {
        std::vector<std::string> out;
        for (const std::string& c : calls())
            for (const char* folder : {"Little/", "Blix/", "Zureva/", "fail/"})
                if (c.starts_with(folder)) out.push_back(c);
        return out;
    }
    int playsOf(const std::string& file) const {
        int n = 0;
        for (const std::string& c : callsOf(file))
            n += c == "play";
        return n;
    }
    void wait(int ms) { platform.sleep(ms); }

    test::TempFolder folder{"sound"};
    HeadlessPlatform platform{HeadlessOptions{}};
    Settings settings = [] {
        Settings s;
        s.musicVolume = 650;
        s.effectsVolume = 450;
        return s;
    }();
    GameRandom random;
    SoundSystem sound;

private:
    std::size_t mark_ = 0;
};

}  // namespace blixes::soundtest
