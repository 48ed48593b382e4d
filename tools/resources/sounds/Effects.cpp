/*
 * Synthesises six short sounds by adding layers into a silent mono buffer: gliding tones and noise
 * bursts made here, and notes from the synth helpers. Each case of effectSound makes its own
 * buffer, places its layers at start times in seconds and ends by scaling the mix to the same
 * peak, so the gains set only the balance between layers. One noise generator is passed by
 * reference through a case, so the order of its bursts is part of the result.
 */
#include "resources/sounds/Effects.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "resources/sounds/Synth.h"

namespace blixes {
namespace {

using synth::Envelope;
using synth::Instrument;
using synth::Wave;

constexpr double Tau = 2.0 * std::numbers::pi;

// A tone whose frequency glides from `from` to `to` (exponentially), with an exponential fade.
void addGlide(Pcm& out, Wave wave, double start, double length, double from, double to, double fade, double gain) {
    const double rate = out.sampleRate;
    const auto first = out.at(start);
    const auto count = static_cast<std::size_t>(length * rate);
    double phase = 0.0;
    // A layer that would run past the end of the buffer is cut off there; it neither grows the
    // buffer nor wraps round.
    for (std::size_t i = 0; i < count && first + i < out.samples.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        // The phase is summed sample by sample because the frequency keeps changing; both ends
        // must be above zero for the ratio to work. Gliding from 620 to 150 Hz over 0.3 s passes
        // about 305 Hz at 0.15 s, the geometric middle.
        phase += from * std::pow(to / from, t / length) / rate;
        // Keeps the phase in 0..1, which the square wave's test against 0.5 relies on.
        phase -= std::floor(phase);
        // Every wave other than Sine comes out as a square here.
        const double v = wave == Wave::Sine ? std::sin(Tau * phase) : (phase < 0.5 ? 0.8 : -0.8);
        // A 3 ms ramp up from zero, about 66 samples at 22050 Hz, softens the click of a sudden
        // start.
        const double attack = std::min(1.0, t / 0.003);
        out.samples[first + i] += static_cast<float>(gain * attack * std::exp(-t * fade) * v);
    }
}

void addNoiseBurst(Pcm& out, double start, double length, double fade, double smooth, double gain,
                   synth::Noise& noise) {
    const double rate = out.sampleRate;
    const auto first = out.at(start);
    const auto count = static_cast<std::size_t>(length * rate);
    double low = 0.0;
    for (std::size_t i = 0; i < count && first + i < out.samples.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        // A one-pole low-pass filter: a smooth of 0 passes the noise unchanged, while 0.85 keeps
        // 85% of the previous value and sounds duller.
        low = smooth * low + (1.0 - smooth) * noise.next();
        out.samples[first + i] += static_cast<float>(gain * std::exp(-t * fade) * low);
    }
}

Pcm finished(Pcm pcm) {
    normalise(pcm, 0.85);
    return pcm;
}

}  // namespace

Pcm effectSound(int index) {
    synth::Noise noise(static_cast<std::uint32_t>(101 + index));
    switch (index) {
        case 0: {  // a Character is hit
            Pcm p = silence(EffectSampleRate, 0.35);
            addGlide(p, Wave::Square, 0.0, 0.3, 620.0, 150.0, 8.0, 0.5);
            addNoiseBurst(p, 0.0, 0.08, 40.0, 0.5, 0.5, noise);
            return finished(p);
        }
        case 1: {  // an Enemy is hit by the stick
            Pcm p = silence(EffectSampleRate, 0.25);
            addNoiseBurst(p, 0.0, 0.12, 35.0, 0.2, 0.8, noise);
            addGlide(p, Wave::Sine, 0.0, 0.22, 180.0, 70.0, 18.0, 0.9);
            return finished(p);
        }
        case 2: {  // a switch: click-clack
            Pcm p = silence(EffectSampleRate, 0.16);
            addGlide(p, Wave::Square, 0.0, 0.025, 1500.0, 1100.0, 90.0, 0.6);
            addNoiseBurst(p, 0.0, 0.01, 300.0, 0.0, 0.4, noise);
            addGlide(p, Wave::Square, 0.07, 0.04, 900.0, 700.0, 70.0, 0.6);
            addNoiseBurst(p, 0.07, 0.012, 250.0, 0.0, 0.4, noise);
            return finished(p);
        }
        case 3: {  // a note found: a chime
            Pcm p = silence(EffectSampleRate, 0.7);
            const Instrument bell{Wave::Bell, Envelope{0.002, 0.4, 0.0, 0.05}};
            synth::addNote(p, bell, 0.0, 0.45, synth::noteFrequency(88), 0.5);  // E6
            synth::addNote(p, bell, 0.12, 0.5, synth::noteFrequency(95), 0.5);  // B6
            return finished(p);
        }
        case 4: {  // an Item picked up: C6 E6 G6 C7
            Pcm p = silence(EffectSampleRate, 0.36);
            const Instrument blip{Wave::Pulse25, Envelope{0.002, 0.05, 0.5, 0.03}};
            int i = 0;
            for (int midi : {84, 88, 91, 96})
                synth::addNote(p, blip, 0.06 * i++, 0.06, synth::noteFrequency(midi), 0.4);
            return finished(p);
        }
        case 5: {  // an item eaten: munch, munch, munch
            Pcm p = silence(EffectSampleRate, 0.45);
            for (int i = 0; i < 3; ++i) {
                addNoiseBurst(p, 0.14 * i, 0.09, 25.0, 0.85, 0.9, noise);
                // Each munch starts lower than the one before, at 260, 230 and 200 Hz, and all of
                // them fall to 140 Hz.
                addGlide(p, Wave::Sine, 0.14 * i, 0.08, 260.0 - 30.0 * i, 140.0, 30.0, 0.4);
            }
            return finished(p);
        }
        default:
            break;
    }
    // Reached only for an index outside 0..5, as each case above returns.
    throw std::runtime_error("no sound effect " + std::to_string(index));
}

}  // namespace blixes
