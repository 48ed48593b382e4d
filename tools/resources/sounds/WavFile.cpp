/*
 * Converts between Pcm sound and the bytes of a WAV file. Writing puts down a fixed 44-byte header
 * and then the samples; reading walks the chunks until it has met the format and then the data.
 * Both directions go through small helpers that handle little-endian numbers and four-letter chunk
 * names.
 */
#include "resources/sounds/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace blixes {
namespace {

// Lowest byte first: 0x1234 in two bytes becomes 34 12.
void put(std::vector<unsigned char>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

// Copies exactly four characters without a terminator, which is why "fmt " carries its trailing
// space.
void putText(std::vector<unsigned char>& out, const char* text) {
    out.insert(out.end(), text, text + 4);
}

// Does not check the range, so callers make sure that at + size lies within the bytes.
std::uint32_t get(std::span<const unsigned char> bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | bytes[at + static_cast<std::size_t>(i)];
    return value;
}

bool textAt(std::span<const unsigned char> bytes, std::size_t at, const char* text) {
    return at + 4 <= bytes.size() && std::equal(text, text + 4, bytes.begin() + static_cast<std::ptrdiff_t>(at));
}

}  // namespace

std::vector<unsigned char> wavBytes(const Pcm& pcm) {
    const auto data = static_cast<std::uint32_t>(pcm.samples.size() * 2);
    const auto rate = static_cast<std::uint32_t>(pcm.sampleRate);
    std::vector<unsigned char> out;
    out.reserve(44 + data);
    putText(out, "RIFF");
    // Counts everything after this field: the 44 header bytes less the first 8, plus the data.
    put(out, 36 + data, 4);
    putText(out, "WAVE");
    putText(out, "fmt ");
    put(out, 16, 4);
    put(out, 1, 2);  // PCM
    put(out, 1, 2);  // mono
    put(out, rate, 4);
    // Bytes per second, with one channel of two bytes per sample.
    put(out, rate * 2, 4);
    put(out, 2, 2);
    put(out, 16, 2);
    putText(out, "data");
    put(out, data, 4);
    for (float s : pcm.samples) {
        // Scaling by 32767 keeps 1.0 inside 16 bits; 0.5 becomes 16384 after rounding.
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        put(out, static_cast<std::uint32_t>(static_cast<std::int16_t>(v)), 2);
    }
    return out;
}

std::optional<Pcm> readWav(std::span<const unsigned char> bytes) {
    if (!textAt(bytes, 0, "RIFF") || !textAt(bytes, 8, "WAVE")) return std::nullopt;
    int channels = 0, bits = 0;
    Pcm pcm;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::uint32_t size = get(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        if (textAt(bytes, at, "fmt ") && size >= 16 && body + 16 <= bytes.size()) {
            // Only format tag 1, plain PCM, is accepted.
            if (get(bytes, body, 2) != 1) return std::nullopt;
            channels = static_cast<int>(get(bytes, body + 2, 2));
            pcm.sampleRate = static_cast<int>(get(bytes, body + 4, 4));
            bits = static_cast<int>(get(bytes, body + 14, 2));
        } else if (textAt(bytes, at, "data")) {
            // Without an earlier fmt chunk, bits is still 0, so data that comes first is rejected
            // here.
            if (bits != 16 || channels < 1 || pcm.sampleRate <= 0) return std::nullopt;
            // espeak-ng leaves the sizes at their largest when it streams; the file's end is the data's end.
            const std::size_t end = std::min<std::size_t>(bytes.size(), body + size);
            const std::size_t frame = static_cast<std::size_t>(channels) * 2;
            // An incomplete frame at the end is dropped.
            for (std::size_t p = body; p + frame <= end; p += frame) {
                float sum = 0.0f;
                for (int c = 0; c < channels; ++c)
                    sum += static_cast<float>(
                        static_cast<std::int16_t>(get(bytes, p + static_cast<std::size_t>(c) * 2, 2)));
                // Dividing by 32768 maps the lowest value, -32768, to exactly -1.
                pcm.samples.push_back(sum / static_cast<float>(channels) / 32768.0f);
            }
            return pcm;
        }
        // Chunks are padded to an even length: one of 5 bytes takes up 6.
        at = body + size + (size & 1u);
    }
    return std::nullopt;
}

}  // namespace blixes
