#pragma once

#include <cstdint>

#include "resources/sounds/Pcm.h"

namespace blixes::synth {

// Noise from a fixed linear congruential sequence, so that every build sounds the same.
class Noise {
public:
    explicit Noise(std::uint32_t seed = 1) : state_(seed) {}
    float next() {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<float>(static_cast<std::int32_t>(state_)) / 2147483648.0f;
    }

private:
    std::uint32_t state_;
};

// The frequency in Hz of a MIDI note number (69 is A4, 440 Hz).
double noteFrequency(double midi);

// Attack, decay to a sustain level, and release after the note's length; times in seconds.
struct Envelope {
    double attack = 0.005;
    double decay = 0.1;
    double sustain = 0.7;
    double release = 0.08;

    double at(double t, double length) const;
    double tail() const { return release; }
};

enum class Wave { Sine, Triangle, Square, Pulse25, Saw, Marimba, Bell };

struct Instrument {
    Wave wave = Wave::Sine;
    Envelope envelope;
    double vibratoDepth = 0.0;  // in semitones
    double vibratoRate = 5.5;   // in Hz
    double brightness = 1.0;    // 0..1: how much of a one-pole low-pass is bypassed
};

// Adds a note to the sound from `start` for `length` seconds (its release sounds after that). Samples that
// would fall past the end wrap round to the beginning, so that a loop joins without a click.
void addNote(Pcm& out, const Instrument& instrument, double start, double length, double frequency, double gain);

// Percussion, added at `start` (wrapping round like notes).
void addKick(Pcm& out, double start, double gain);
void addSnare(Pcm& out, double start, double gain, Noise& noise);
void addHat(Pcm& out, double start, double gain, Noise& noise);
void addShaker(Pcm& out, double start, double gain, Noise& noise);

// A plucked string (Karplus-Strong) driven into a soft overdrive: the electric guitar.
void addGuitarNote(Pcm& out, double start, double length, double frequency, double gain, Noise& noise);

// A soft limit that keeps peaks below 1 without a hard edge.
void softClip(Pcm& pcm, double drive = 1.0);

}  // namespace blixes::synth
