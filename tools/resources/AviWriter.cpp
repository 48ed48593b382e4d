/*
 * Collects picture frames and sound as RIFF chunks and wraps them into an AVI file held in memory.
 * addFrame stores a picture chunk and a sound chunk through addChunk, which grows the chunk bytes
 * and the index in step. finish then writes the headers, the collected chunks and the index
 * through Bytes, whose begin and end pairs fill in a size once its content is known. The headers
 * need the frame count, the sample count and the largest sound chunk, so finish has to come after
 * the last addFrame.
 */
#include "resources/AviWriter.h"

#include <cstring>
#include <stdexcept>

namespace blixes {
namespace {

// The first letter lands in the lowest byte, so a little-endian write puts the letters into the
// file in reading order: "00db" gives 0x62643030. The array type accepts just four letters and
// their closing zero.
constexpr std::uint32_t fourCc(const char (&code)[5]) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(code[0])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(code[1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(code[2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(code[3])) << 24;
}

constexpr std::uint32_t AviIndexKeyFrame = 0x10;
constexpr std::uint32_t AviHasIndex = 0x10;
constexpr std::uint32_t AviIsInterleaved = 0x100;

class Bytes {
public:
    void u16(std::uint32_t v) {
        data_.push_back(static_cast<unsigned char>(v & 0xff));
        data_.push_back(static_cast<unsigned char>((v >> 8) & 0xff));
    }
    void u32(std::uint32_t v) {
        u16(v & 0xffff);
        u16(v >> 16);
    }
    void tag(const char (&code)[5]) { u32(fourCc(code)); }
    void append(std::span<const unsigned char> bytes) { data_.insert(data_.end(), bytes.begin(), bytes.end()); }
    // Starts a chunk (or a list, whose type follows) and returns where its size goes.
    std::size_t begin(const char (&code)[5]) {
        tag(code);
        // A position and not a pointer, because later appends may move the vector's storage.
        std::size_t at = data_.size();
        u32(0);
        return at;
    }
    // A list's size covers the chunks nested in it, so inner chunks must be ended first. With the
    // size field at 4 and 13 bytes written, the size is 13 - 4 - 4 = 5, and the pad byte brings
    // the total to 14. The pad is left out of the chunk's own size but counts in the enclosing
    // list, which is measured later.
    void end(std::size_t sizeAt) {
        std::size_t size = data_.size() - sizeAt - 4;
        if (size > 0xffffffffu) throw std::runtime_error("AVI chunk too large");
        for (int i = 0; i < 4; ++i)
            data_[sizeAt + i] = static_cast<unsigned char>((size >> (8 * i)) & 0xff);
        if (size % 2 != 0) data_.push_back(0);
    }
    std::vector<unsigned char>& data() { return data_; }

private:
    std::vector<unsigned char> data_;
};

}  // namespace

AviWriter::AviWriter(int width, int height, int framesPerSecond, int sampleRate)
    : width_(width), height_(height), framesPerSecond_(framesPerSecond), sampleRate_(sampleRate) {
    // Bitmap rows must fill whole 4-byte units and no row padding is written here, so the width
    // must be a multiple of 4: 320 gives 960 bytes a row, while 322 gives 966 and is refused.
    if (width <= 0 || height <= 0 || (width * 3) % 4 != 0 || framesPerSecond <= 0 || sampleRate <= 0)
        throw std::invalid_argument("unsupported AVI frame size or rate");
}

// The index entry has to be made before movi_ grows, since its offset comes from the present size.
// The first chunk gets 4; after a picture of 230400 bytes and its 8-byte header the next one gets
// 230412.
void AviWriter::addChunk(std::uint32_t chunkId, std::span<const unsigned char> data) {
    // Offsets count from the 'movi' list type, which sits 4 bytes before the first chunk.
    index_.push_back({chunkId, static_cast<std::uint32_t>(movi_.size() + 4), static_cast<std::uint32_t>(data.size())});
    for (int i = 0; i < 4; ++i)
        movi_.push_back(static_cast<unsigned char>((chunkId >> (8 * i)) & 0xff));
    for (int i = 0; i < 4; ++i)
        movi_.push_back(static_cast<unsigned char>((data.size() >> (8 * i)) & 0xff));
    movi_.insert(movi_.end(), data.begin(), data.end());
    // Keeps the next chunk on an even offset; the size field and the index hold the unpadded size.
    if (data.size() % 2 != 0) movi_.push_back(0);
}

void AviWriter::addFrame(std::span<const unsigned char> bgrRows, std::span<const std::int16_t> samples) {
    // Checked before anything is stored, so a refused frame leaves the writer as it was.
    if (bgrRows.size() != static_cast<std::size_t>(frameBytes()))
        throw std::invalid_argument("AVI frame of wrong size");
    addChunk(fourCc("00db"), bgrRows);
    std::vector<unsigned char> sound(samples.size() * 2);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        auto v = static_cast<std::uint16_t>(samples[i]);
        sound[2 * i] = static_cast<unsigned char>(v & 0xff);
        sound[2 * i + 1] = static_cast<unsigned char>(v >> 8);
    }
    // A frame without samples still gets an empty sound chunk, which keeps pictures and sound
    // paired.
    addChunk(fourCc("01wb"), sound);
    ++frames_;
    samples_ += samples.size();
    if (sound.size() > largestSoundChunk_) largestSoundChunk_ = sound.size();
}

std::vector<unsigned char> AviWriter::finish() {
    const auto frameSize = static_cast<std::uint32_t>(frameBytes());
    const auto frames = static_cast<std::uint32_t>(frames_);
    const auto bytesPerSecond = static_cast<std::uint32_t>(sampleRate_ * 2);

    Bytes out;
    out.data().reserve(movi_.size() + index_.size() * 16 + 1024);
    std::size_t riff = out.begin("RIFF");
    out.tag("AVI ");

    std::size_t headers = out.begin("LIST");
    out.tag("hdrl");
    std::size_t avih = out.begin("avih");
    // Microseconds per frame, rounded down: 12 frames a second give 83333.
    out.u32(static_cast<std::uint32_t>(1000000 / framesPerSecond_));
    out.u32(frameSize * static_cast<std::uint32_t>(framesPerSecond_) + bytesPerSecond);
    out.u32(0);  // padding granularity
    out.u32(AviHasIndex | AviIsInterleaved);
    out.u32(frames);
    out.u32(0);  // initial frames
    out.u32(2);  // streams
    out.u32(frameSize + 8);
    out.u32(static_cast<std::uint32_t>(width_));
    out.u32(static_cast<std::uint32_t>(height_));
    for (int i = 0; i < 4; ++i)
        out.u32(0);
    out.end(avih);

    std::size_t videoList = out.begin("LIST");
    out.tag("strl");
    std::size_t videoHeader = out.begin("strh");
    out.tag("vids");
    out.tag("DIB ");
    out.u32(0);                                             // flags
    out.u16(0);                                             // priority
    out.u16(0);                                             // language
    out.u32(0);                                             // initial frames
    out.u32(1);                                             // scale
    out.u32(static_cast<std::uint32_t>(framesPerSecond_));  // rate: frames per second = rate / scale
    out.u32(0);                                             // start
    out.u32(frames);
    out.u32(frameSize);
    out.u32(0xffffffffu);  // quality: the default
    out.u32(0);            // sample size: one frame per chunk
    out.u16(0);
    out.u16(0);
    out.u16(static_cast<std::uint32_t>(width_));
    out.u16(static_cast<std::uint32_t>(height_));
    out.end(videoHeader);
    std::size_t videoFormat = out.begin("strf");  // BITMAPINFOHEADER
    out.u32(40);
    out.u32(static_cast<std::uint32_t>(width_));
    out.u32(static_cast<std::uint32_t>(height_));  // positive: rows run bottom-up
    out.u16(1);                                    // planes
    out.u16(24);                                   // bits per pixel
    out.u32(0);                                    // BI_RGB
    out.u32(frameSize);
    out.u32(0);
    out.u32(0);
    out.u32(0);
    out.u32(0);
    out.end(videoFormat);
    out.end(videoList);

    std::size_t soundList = out.begin("LIST");
    out.tag("strl");
    std::size_t soundHeader = out.begin("strh");
    out.tag("auds");
    out.u32(0);  // handler
    out.u32(0);
    out.u16(0);
    out.u16(0);
    out.u32(0);
    out.u32(2);  // scale: the block size
    // Rate over scale is the sample rate: 44100 / 2 = 22050. The length below counts 2-byte
    // blocks, which for mono sound is the number of samples.
    out.u32(bytesPerSecond);
    out.u32(0);
    out.u32(static_cast<std::uint32_t>(samples_));
    out.u32(static_cast<std::uint32_t>(largestSoundChunk_));
    out.u32(0xffffffffu);
    out.u32(2);  // sample size
    for (int i = 0; i < 4; ++i)
        out.u16(0);
    out.end(soundHeader);
    std::size_t soundFormat = out.begin("strf");  // WAVEFORMATEX
    out.u16(1);                                   // PCM
    out.u16(1);                                   // mono
    out.u32(static_cast<std::uint32_t>(sampleRate_));
    out.u32(bytesPerSecond);
    out.u16(2);   // block align
    out.u16(16);  // bits per sample
    out.u16(0);   // no extra bytes
    out.end(soundFormat);
    out.end(soundList);
    out.end(headers);

    std::size_t movi = out.begin("LIST");
    out.tag("movi");
    out.append(movi_);
    out.end(movi);

    std::size_t index = out.begin("idx1");
    for (const IndexEntry& e : index_) {
        out.u32(e.chunkId);
        // Uncompressed pictures and PCM sound need no earlier chunk to be decoded, so each entry
        // is marked as a key frame.
        out.u32(AviIndexKeyFrame);
        out.u32(e.offset);
        out.u32(e.size);
    }
    out.end(index);
    out.end(riff);

    movi_.clear();
    index_.clear();
    return std::move(out.data());
}

}  // namespace blixes
