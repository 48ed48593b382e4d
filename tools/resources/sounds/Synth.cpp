/*
 * Adds tones, drum hits and plucked strings into a Pcm buffer, one sample at a time. Each add
 * function turns its start time into an index, works out how many samples it sounds for, and sums
 * its values through addSample, so overlapping sounds mix. The buffer needs its full size
 * beforehand, because that size decides where sound wraps. Nothing limits the sums on the way, so
 * softClip belongs after the last addition. Sounds made from noise advance the caller's Noise,
 * which makes their order part of the result.
 */
#include "resources/sounds/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace blixes::synth {
namespace {

constexpr double Tau = 2.0 * std::numbers::pi;

// The triangle climbs from -1 at phase 0 to 1 at 0.5 and falls back, passing 0 at 0.75. Marimba
// and Bell add a second partial, so they can swing a little past 1.
double waveAt(Wave wave, double phase) {  // phase in 0..1
    switch (wave) {
        case Wave::Sine:
            return std::sin(Tau * phase);
        case Wave::Triangle:
            return phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase;
        case Wave::Square:
            return phase < 0.5 ? 0.8 : -0.8;
        case Wave::Pulse25:
            return phase < 0.25 ? 0.8 : -0.8;
        case Wave::Saw:
            return 2.0 * phase - 1.0;
        case Wave::Marimba:
            return std::sin(Tau * phase) + 0.25 * std::sin(Tau * 4.0 * phase);
        case Wave::Bell:
            return std::sin(Tau * phase) + 0.4 * std::sin(Tau * 2.76 * phase);
    }
    return 0.0;
}

// An empty buffer is skipped because the modulo would divide by zero. With 1000 samples, index
// 1003 adds to sample 3.
void addSample(Pcm& out, std::size_t index, double value) {
    if (out.samples.empty()) return;
    out.samples[index % out.samples.size()] += static_cast<float>(value);
}

}  // namespace

// Twelve notes double the frequency: note 81 gives 440 * 2 = 880 Hz.
double noteFrequency(double midi) {
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

// The release starts from the level reached at the note's end, so a short note does not jump. With
// the defaults, a length of 0.055 stops halfway through the decay at 0.85 and falls to 0 from
// there. A stage of zero length is never entered, so nothing divides by zero.
double Envelope::at(double t, double length) const {
    auto held = [&](double u) {
        if (u < attack) return u / attack;
        if (u < attack + decay) return 1.0 - (1.0 - sustain) * (u - attack) / decay;
        return sustain;
    };
    if (t < 0.0) return 0.0;
    if (t < length) return held(t);
    if (t < length + release) return held(length) * (1.0 - (t - length) / release);
    return 0.0;
}

// The lower limit on brightness keeps the pole at 0.95 or less; at 1 the filter would stay at its
// initial 0 and the note would be silent.
void addNote(Pcm& out, const Instrument& instrument, double start, double length, double frequency, double gain) {
    const double rate = out.sampleRate;
    const std::size_t first = out.at(start);
    const auto count = static_cast<std::size_t>((length + instrument.envelope.tail()) * rate);
    double phase = 0.0;
    double filtered = 0.0;
    // The low-pass pole follows the brightness: 1 lets everything through.
    const double pole = 1.0 - std::clamp(instrument.brightness, 0.05, 1.0);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        double f = frequency;
        if (instrument.vibratoDepth > 0.0 && t > 0.15)
            f *= std::pow(2.0, instrument.vibratoDepth * std::sin(Tau * instrument.vibratoRate * t) / 12.0);
        // Summing phase steps, instead of multiplying time by frequency, keeps the wave continuous
        // while vibrato bends the pitch.
        phase += f / rate;
        phase -= std::floor(phase);
        const double raw = waveAt(instrument.wave, phase);
        filtered = pole * filtered + (1.0 - pole) * raw;
        addSample(out, first + i, gain * instrument.envelope.at(t, length) * filtered);
    }
}

// The pitch drops from 160 Hz towards 50 Hz, reaching about 55 Hz after 0.1 s. At the cut after
// 0.25 s the level is down to about 3%.
void addKick(Pcm& out, double start, double gain) {
    const double rate = out.sampleRate;
    const std::size_t first = out.at(start);
    const auto count = static_cast<std::size_t>(0.25 * rate);
    double phase = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        phase += (50.0 + 110.0 * std::exp(-t * 30.0)) / rate;
        addSample(out, first + i, gain * std::exp(-t * 14.0) * std::sin(Tau * phase));
    }
}

// Subtracting the smoothed noise leaves its bright part, which rings longer than the 190 Hz body
// beneath it.
void addSnare(Pcm& out, double start, double gain, Noise& noise) {
    const double rate = out.sampleRate;
    const std::size_t first = out.at(start);
    const auto count = static_cast<std::size_t>(0.18 * rate);
    double low = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        const double n = noise.next();
        low = 0.6 * low + 0.4 * n;
        const double body = std::sin(Tau * 190.0 * t) * std::exp(-t * 30.0);
        addSample(out, first + i, gain * (0.7 * (n - low) * std::exp(-t * 20.0) + 0.5 * body));
    }
}

// The difference between neighbouring noise values removes the low frequencies; halving it brings
// it back within -1..1.
void addHat(Pcm& out, double start, double gain, Noise& noise) {
    const double rate = out.sampleRate;
    const std::size_t first = out.at(start);
    const auto count = static_cast<std::size_t>(0.05 * rate);
    double previous = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        const double n = noise.next();
        addSample(out, first + i, gain * (n - previous) * 0.5 * std::exp(-t * 70.0));
        previous = n;
    }
}

// The squared sine swells from 0 to its peak at 0.04 s and returns to 0, so there is no hard
// attack.
void addShaker(Pcm& out, double start, double gain, Noise& noise) {
    const double rate = out.sampleRate;
    const std::size_t first = out.at(start);
    const auto count = static_cast<std::size_t>(0.08 * rate);
    double previous = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        const double n = noise.next();
        const double shape = std::sin(std::numbers::pi * t / 0.08);
        addSample(out, first + i, gain * (n - previous) * 0.4 * shape * shape);
        previous = n;
    }
}

void addGuitarNote(Pcm& out, double start, double length, double frequency, double gain, Noise& noise) {
    const double rate = out.sampleRate;
    const std::size_t first = out.at(start);
    // The string holds one whole period: 44100 / 440 = 100.2 becomes 100 values. At least two are
    // needed, as each value is averaged with its neighbour.
    const auto period = std::max<std::size_t>(2, static_cast<std::size_t>(rate / frequency));
    std::vector<double> string(period);
    for (double& s : string)
        s = noise.next();
    const auto count = static_cast<std::size_t>((length + 0.05) * rate);
    double held = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        const std::size_t k = i % period;
        const double next = string[(k + 1) % period];
        const double s = string[k];
        // Averaging wears down the high partials first, while 0.996 makes the whole string die
        // away.
        string[k] = 0.996 * 0.5 * (s + next);
        held = 0.7 * held + 0.3 * s;
        const double fade = t < length ? 1.0 : 1.0 - (t - length) / 0.05;
        addSample(out, first + i, gain * fade * std::tanh(3.0 * held));
    }
}

// Dividing by tanh(drive) maps 1 to exactly 1 and lifts quieter samples: at drive 1, 0.5 becomes
// about 0.61. The drive must not be 0, which would give 0 / 0.
void softClip(Pcm& pcm, double drive) {
    for (float& s : pcm.samples)
        s = static_cast<float>(std::tanh(drive * s) / std::tanh(drive));
}

}  // namespace blixes::synth
