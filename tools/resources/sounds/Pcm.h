#pragma once

#include <cstddef>
#include <vector>

namespace blixes {

// Mono sound as reals in -1..1 at a sample rate.
struct Pcm {
    int sampleRate = 0;
    std::vector<float> samples;

    double seconds() const { return sampleRate ? static_cast<double>(samples.size()) / sampleRate : 0.0; }
    std::size_t at(double seconds) const { return static_cast<std::size_t>(seconds * sampleRate + 0.5); }
};

// A silent Pcm of the given length.
inline Pcm silence(int sampleRate, double seconds) {
    Pcm pcm;
    pcm.sampleRate = sampleRate;
    pcm.samples.assign(static_cast<std::size_t>(seconds * sampleRate + 0.5), 0.0f);
    return pcm;
}

// Scales the sound so that its loudest sample reaches peak (nothing for silence).
void normalise(Pcm& pcm, double peak = 0.89);

}  // namespace blixes
