#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace blixes {

// Writes an AVI file in memory: one stream of uncompressed 24-bit DIB frames and one stream
// of 16-bit mono PCM sound, interleaved frame by frame, with the idx1 index that players
// use to seek. Sizes stay far below the 1 GB limit of a plain RIFF file.
class AviWriter {
public:
    AviWriter(int width, int height, int framesPerSecond, int sampleRate);

    // One frame as bottom-up BGR rows (width x 3 bytes each, a multiple of 4 here) and the
    // sound that plays during it.
    void addFrame(std::span<const unsigned char> bgrRows, std::span<const std::int16_t> samples);

    // The whole file. The writer is spent afterwards.
    std::vector<unsigned char> finish();

    int frameBytes() const { return width_ * height_ * 3; }

private:
    struct IndexEntry {
        std::uint32_t chunkId;
        std::uint32_t offset;  // from the 'movi' list type
        std::uint32_t size;
    };

    void addChunk(std::uint32_t chunkId, std::span<const unsigned char> data);

    int width_;
    int height_;
    int framesPerSecond_;
    int sampleRate_;
    int frames_ = 0;
    std::size_t samples_ = 0;
    std::size_t largestSoundChunk_ = 0;
    std::vector<unsigned char> movi_;
    std::vector<IndexEntry> index_;
};

}  // namespace blixes
