/*
 * Turns melodies and chord names written as text into mono music. render walks the bars of an
 * Arrangement, parses one chord and one melody bar at a time, and adds lead, bass, accompaniment
 * and drums into one buffer at times counted in eighths; the three tune functions only fill in an
 * Arrangement and hand it over. guitarLoop skips the text and places its chords directly. Both
 * ways end by scaling, soft clipping and scaling again, so the part gains set balance and not
 * final loudness.
 */
#include "resources/sounds/Music.h"

#include <array>
#include <cctype>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "resources/sounds/Synth.h"

namespace blixes {
namespace {

using synth::Envelope;
using synth::Instrument;
using synth::Wave;

// A pitch class from a note letter and its accidentals ("f#", "bb").
int pitchClass(const std::string& name, std::size_t& at) {
    // Semitones above C, indexed by letter from 'a', which is why the table starts at 9 and drops
    // to 0 at c.
    static constexpr std::array<int, 7> Classes = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
    // An empty name makes at() throw std::out_of_range. The cast is needed because tolower is
    // undefined for negative char values.
    const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(name.at(at))));
    if (letter < 'a' || letter > 'g') throw std::runtime_error("not a note: " + name);
    int pc = Classes[static_cast<std::size_t>(letter - 'a')];
    ++at;
    // A 'b' in first place is the note, and any after it is a flat, so "bb" gives 11 - 1 = 10. The
    // result is not wrapped: "cb" gives -1, which lets cb5 land just below c5. On return `at`
    // stands on the first unread character, where the octave or the chord quality begins.
    while (at < name.size() && (name[at] == '#' || name[at] == 'b'))
        pc += name[at++] == '#' ? 1 : -1;
    return pc;
}

struct Note {
    int midi;  // -1 for a rest
    int eighths;
};

// One bar of melody: "e5/2 g5/2 c6/3 b5/1", a rest being "r/2"; the lengths fill the bar's 8 eighths.
std::vector<Note> parseBar(const std::string& bar) {
    std::vector<Note> notes;
    std::istringstream in(bar);
    std::string token;
    int total = 0;
    while (in >> token) {
        const auto slash = token.find('/');
        if (slash == std::string::npos) throw std::runtime_error("a note needs its length: " + token);
        // std::stoi throws when no number follows the slash.
        const int eighths = std::stoi(token.substr(slash + 1));
        const std::string name = token.substr(0, slash);
        int midi = -1;
        if (name != "r") {
            std::size_t at = 0;
            const int pc = pitchClass(name, at);
            // MIDI numbering puts c4 at 60, hence the + 1: e5 is 12 * 6 + 4 = 76.
            midi = 12 * (std::stoi(name.substr(at)) + 1) + pc;
        }
        notes.push_back({midi, eighths});
        total += eighths;
    }
    // render starts every bar at a fixed time, so a short bar would leave a gap and a long one
    // would run into the next.
    if (total != 8) throw std::runtime_error("a bar of " + std::to_string(total) + " eighths: " + bar);
    return notes;
}

struct Chord {
    int root;  // pitch class
    bool minor;
};

Chord parseChord(const std::string& name) {
    std::size_t at = 0;
    // Brings the root back into 0..11 after accidentals, "Cb" going from -1 to 11, so that chords
    // stay in the octave render expects.
    const int root = (pitchClass(name, at) + 12) % 12;
    // Only the character right after the root is looked at: "Bb" is root 10 and major, "Bm" is
    // root 11 and minor.
    return {root, at < name.size() && name[at] == 'm'};
}

// What render needs for one tune. The number of chords sets the length, and melody must have a bar
// for each of them. bpm has no default and must be set first. A pattern shorter than 8 steps, or
// left empty, is silent for the missing steps.
struct Arrangement {
    double bpm;
    std::vector<std::string> chords;  // one a bar
    std::vector<std::string> melody;  // one a bar
    Instrument lead;
    Instrument bass;
    Instrument comp;
    // Per eighth of a bar: bass "R" root, "5" fifth, "8" octave, "." nothing; accompaniment "c" chord,
    // "a" the next arpeggio note; drums "x".
    std::string bassLine;
    std::string compLine;
    std::string kicks, snares, hats, shakers;
    double leadGain = 0.30, bassGain = 0.28, compGain = 0.09, drumGain = 0.35;
    std::uint32_t noiseSeed = 1;
};

Pcm render(const Arrangement& a) {
    // A beat lasts 60 / bpm seconds and an eighth is half of that: 0.25 s at 120.
    const double eighth = 30.0 / a.bpm;
    const double bar = 8 * eighth;
    // Exactly the whole bars, with no extra room for tails, so the loop keeps its beat: 24 bars at
    // 128 bpm are 24 * 1.875 = 45 s.
    Pcm out = silence(MusicSampleRate, bar * static_cast<double>(a.chords.size()));
    synth::Noise noise(a.noiseSeed);
    // Counts across bars, so the arpeggio does not restart with each chord. With three "a" steps a
    // bar, the first bar plays tones 0, 1, 2 and the second begins on tone 3.
    int arpeggio = 0;
    for (std::size_t b = 0; b < a.chords.size(); ++b) {
        const double start = bar * static_cast<double>(b);
        const Chord chord = parseChord(a.chords[b]);
        // Semitones above the root: root, third, fifth and octave. For Am the root is 9, so the
        // accompaniment takes 69, 72, 76 and 81.
        const std::array<int, 4> tones = {0, chord.minor ? 3 : 4, 7, 12};
        double t = start;
        for (const Note& n : parseBar(a.melody[b])) {
            // A rest adds nothing but still moves the time on.
            if (n.midi >= 0)
                synth::addNote(out, a.lead, t, n.eighths * eighth * 0.92, synth::noteFrequency(n.midi), a.leadGain);
            t += n.eighths * eighth;
        }
        for (int e = 0; e < 8; ++e) {
            const double at = start + e * eighth;
            const auto step = static_cast<std::size_t>(e);
            const char bassStep = step < a.bassLine.size() ? a.bassLine[step] : '.';
            if (bassStep != '.') {
                // Any character other than '5', '8' or '.' plays the root. Under a G chord '5'
                // gives 36 + 7 + 7 = 50.
                const int offset = bassStep == '5' ? 7 : bassStep == '8' ? 12 : 0;
                synth::addNote(out, a.bass, at, eighth * 0.85, synth::noteFrequency(36 + chord.root + offset),
                               a.bassGain);
            }
            const char compStep = step < a.compLine.size() ? a.compLine[step] : '.';
            if (compStep == 'c') {
                // The octave is left out of full chords. Each note is held for 1.6 eighths, so it
                // overlaps the following step.
                for (int i = 0; i < 3; ++i)
                    synth::addNote(out, a.comp, at, eighth * 1.6, synth::noteFrequency(60 + chord.root + tones[i]),
                                   a.compGain);
            } else if (compStep == 'a') {
                const int tone = tones[static_cast<std::size_t>(arpeggio++ % 4)];
                synth::addNote(out, a.comp, at, eighth * 0.9, synth::noteFrequency(60 + chord.root + tone),
                               a.compGain * 1.3);
            }
            auto hit = [&](const std::string& line) { return step < line.size() && line[step] == 'x'; };
            if (hit(a.kicks)) synth::addKick(out, at, a.drumGain);
            if (hit(a.snares)) synth::addSnare(out, at, a.drumGain * 0.6, noise);
            if (hit(a.hats)) synth::addHat(out, at, a.drumGain * 0.35, noise);
            if (hit(a.shakers)) synth::addShaker(out, at, a.drumGain * 0.5, noise);
        }
    }
    // Scaling first gives the soft clipper the same input peak whatever the parts add up to;
    // clipping changes the peak, so it is set again afterwards.
    normalise(out, 0.95);
    synth::softClip(out, 1.2);
    normalise(out, 0.89);
    return out;
}

}  // namespace

Pcm menuTune() {
    Arrangement a;
    a.bpm = 110;
    a.chords = {"C", "Am", "F", "G", "C", "Am", "Dm", "G", "F", "G", "Em", "Am", "F", "G", "C", "C"};
    a.melody = {
        "e5/2 g5/2 c6/2 g5/2",      "a5/3 g5/1 e5/4",           "f5/2 a5/2 c6/2 a5/2", "g5/3 f5/1 d5/4",
        "e5/2 g5/2 c6/2 e6/2",      "d6/2 c6/2 a5/4",           "f5/2 a5/2 d6/2 c6/2", "b5/4 g5/4",
        "a5/2 c6/2 f6/3 e6/1",      "d6/2 b5/2 g5/4",           "g5/2 b5/2 e6/3 d6/1", "c6/2 a5/2 e5/4",
        "f5/1 g5/1 a5/2 c6/2 a5/2", "b5/1 c6/1 d6/2 g6/2 f6/2", "e6/3 d6/1 c6/2 g5/2", "c6/6 r/2",
    };
    a.lead = Instrument{Wave::Square, Envelope{0.01, 0.12, 0.55, 0.06}, 0.12, 5.5, 0.35};
    a.bass = Instrument{Wave::Triangle, Envelope{0.005, 0.1, 0.8, 0.04}, 0.0, 0.0, 1.0};
    a.comp = Instrument{Wave::Pulse25, Envelope{0.005, 0.15, 0.2, 0.05}, 0.0, 0.0, 0.25};
    // Roots fall on beats 1 and 3, fifths on 2 and 4, and the arpeggio fills the off-beats between
    // them.
    a.bassLine = "R.5.R.5.";
    a.compLine = ".a.a.a.a";
    a.kicks = "x...x...";
    a.snares = "..x...x.";
    a.hats = "x.x.x.x.";
    a.noiseSeed = 11;
    return render(a);
}

Pcm stageTrack1() {
    Arrangement a;
    a.bpm = 128;
    a.chords = {"G",  "Em", "C", "D", "G", "Em", "C",  "D",  "Em", "C", "G", "D",
                "Em", "C",  "G", "D", "C", "D",  "Bm", "Em", "C",  "D", "G", "G"};
    a.melody = {
        "b4/2 d5/2 g5/2 d5/2",      "e5/2 g5/2 b5/4",
        "c6/2 b5/2 a5/2 g5/2",      "a5/3 f#5/1 d5/4",
        "g5/1 a5/1 b5/2 d6/2 b5/2", "e6/2 d6/2 b5/4",
        "c6/2 e6/2 d6/2 c6/2",      "a5/6 r/2",
        "g5/2 g5/1 a5/1 b5/4",      "e5/2 g5/2 c6/4",
        "d6/2 b5/2 g5/2 b5/2",      "a5/2 f#5/2 d5/4",
        "b5/2 b5/1 c6/1 d6/4",      "e6/2 d6/2 c6/4",
        "b5/2 d6/2 g6/2 d6/2",      "f#6/4 a5/4",
        "g5/2 e5/2 c6/2 e5/2",      "a5/2 f#5/2 d6/2 f#5/2",
        "b5/2 f#5/2 d6/2 b5/2",     "e6/4 b5/4",
        "c6/1 d6/1 e6/2 c6/2 e6/2", "d6/1 e6/1 f#6/2 d6/2 a5/2",
        "g6/4 d6/2 b5/2",           "g5/6 r/2",
    };
    a.lead = Instrument{Wave::Pulse25, Envelope{0.008, 0.1, 0.6, 0.05}, 0.15, 6.0, 0.4};
    a.bass = Instrument{Wave::Saw, Envelope{0.004, 0.08, 0.7, 0.03}, 0.0, 0.0, 0.3};
    a.comp = Instrument{Wave::Triangle, Envelope{0.01, 0.2, 0.35, 0.1}, 0.0, 0.0, 1.0};
    // The octave on the fourth eighth and the fifth and octave on the last two push towards the
    // next bar.
    a.bassLine = "R.R8R.58";
    a.compLine = "c...c.c.";
    a.kicks = "x..x.x..";
    a.snares = "..x...x.";
    a.hats = "xxxxxxxx";
    a.compGain = 0.06;
    a.noiseSeed = 23;
    return render(a);
}

Pcm stageTrack2() {
    Arrangement a;
    a.bpm = 104;
    a.chords = {"F", "Dm", "Bb", "C", "F", "Dm", "Gm", "C", "Bb", "C", "Am", "Dm", "Gm", "C", "F", "F"};
    a.melody = {
        "c5/1 f5/1 a5/2 c6/2 a5/2", "d6/3 c6/1 a5/4",      "bb5/2 d6/2 f6/2 d6/2", "c6/2 bb5/2 g5/4",
        "a5/2 c6/2 f6/2 e6/2",      "d6/2 a5/2 f5/4",      "g5/2 bb5/2 d6/2 c6/2", "e5/4 g5/4",
        "f5/2 bb5/2 d6/3 c6/1",     "e6/2 c6/2 g5/4",      "a5/2 c6/2 e6/2 c6/2",  "d6/3 e6/1 f6/4",
        "d6/2 bb5/2 g5/2 bb5/2",    "c6/2 e6/2 g6/2 e6/2", "f6/3 e6/1 c6/2 a5/2",  "f5/6 r/2",
    };
    a.lead = Instrument{Wave::Marimba, Envelope{0.002, 0.35, 0.0, 0.05}, 0.0, 0.0, 1.0};
    a.bass = Instrument{Wave::Sine, Envelope{0.005, 0.2, 0.6, 0.05}, 0.0, 0.0, 1.0};
    a.comp = Instrument{Wave::Bell, Envelope{0.003, 0.25, 0.1, 0.1}, 0.0, 0.0, 1.0};
    a.bassLine = "R..5R.8.";
    a.compLine = "..a..a.a";
    a.kicks = "x.....x.";
    a.snares = "....x...";
    // The shaker keeps the eighths going here; hats stays empty and so plays nothing.
    a.shakers = "xxxxxxxx";
    a.leadGain = 0.38;
    a.bassGain = 0.34;
    a.noiseSeed = 37;
    return render(a);
}

Pcm guitarLoop() {
    // Power chords (root and fifth) chugged in eighths, with a lift at the end of each bar.
    const double eighth = 30.0 / 120.0;
    // Four bars of eight eighths at 0.25 s each make 8 s.
    Pcm out = silence(MusicSampleRate, 32 * eighth);
    synth::Noise noise(53);
    const std::array<int, 4> roots = {40, 43, 45, 38};  // E2 G2 A2 D2
    for (int b = 0; b < 4; ++b) {
        for (int e = 0; e < 8; ++e) {
            const double at = (b * 8 + e) * eighth;
            // The last eighth of a bar moves the whole chord up two semitones, from 40 to 42 in
            // the first bar.
            const int root = roots[static_cast<std::size_t>(b)] + (e == 7 ? 2 : 0);
            const double length = e == 6 ? eighth * 0.95 : eighth * 0.55;  // palm-muted chugs, one ringing
            // The octave doubles the root, so the first chord is 40, 47 and 52.
            for (int interval : {0, 7, 12})
                synth::addGuitarNote(out, at, length, synth::noteFrequency(root + interval), 0.3, noise);
        }
    }
    normalise(out, 0.95);
    // A higher setting than the 1.2 used in render.
    synth::softClip(out, 2.0);
    normalise(out, 0.89);
    return out;
}

}  // namespace blixes
