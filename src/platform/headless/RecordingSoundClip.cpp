/*
 * Gives headless clips a playing time and a position without making any sound. The constructor
 * reads the whole file once, first as WAV and then as MP3, and keeps the length. After that a
 * request with media is logged and changes only the stored position, start time, started flag or
 * volume; where playback stands is worked out from the virtual clock when asked. The log, clock
 * and tick are held by reference, so they must outlive the clip.
 */
#include "platform/headless/RecordingSoundClip.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>

namespace blixes {
namespace {

std::uint32_t le32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// Walks the chunks after the 12-byte RIFF header; the format chunk must come before the data
// chunk, since its byte rate turns data bytes into time. Any nullopt sends soundFileLength on to
// the MP3 count.
std::optional<int> wavLength(const std::vector<unsigned char>& bytes) {
    if (bytes.size() < 12 || std::string(bytes.begin(), bytes.begin() + 4) != "RIFF" ||
        std::string(bytes.begin() + 8, bytes.begin() + 12) != "WAVE")
        return std::nullopt;
    std::uint32_t byteRate = 0;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        std::string id(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                       bytes.begin() + static_cast<std::ptrdiff_t>(at + 4));
        std::uint32_t size = le32(bytes.data() + at + 4);
        at += 8;
        if (id == "fmt " && size >= 16 && at + 16 <= bytes.size()) {
            byteRate = le32(bytes.data() + at + 8);
        } else if (id == "data") {
            if (byteRate == 0) return std::nullopt;
            // A data chunk cut short by the file's end plays as far as the file goes.
            std::uint64_t present = std::min<std::uint64_t>(size, bytes.size() - at);
            // 88,200 bytes at 176,400 bytes a second give 500 ms; the 64-bit product keeps long
            // files from overflowing.
            return static_cast<int>(present * 1000 / byteRate);
        }
        // Chunks are padded to an even size, so a 7-byte chunk moves on by 8.
        at += size + (size & 1u);
    }
    return std::nullopt;
}

// One MPEG audio frame header, decoded.
struct MpegFrame {
    int bytes = 0;
    int samples = 0;
    int sampleRate = 0;
    int sideInfoBytes = 0;
};

std::optional<MpegFrame> mpegFrameAt(const unsigned char* p) {
    if (p[0] != 0xff || (p[1] & 0xe0) != 0xe0) return std::nullopt;
    const int version = (p[1] >> 3) & 3;  // 3 MPEG-1, 2 MPEG-2, 0 MPEG-2.5
    const int layer = (p[1] >> 1) & 3;    // 1 Layer III, 2 Layer II, 3 Layer I
    const int bitrateIndex = p[2] >> 4;
    const int rateIndex = (p[2] >> 2) & 3;
    const int padding = (p[2] >> 1) & 1;
    const bool mono = (p[3] >> 6) == 3;
    // Reserved values and a bitrate index of 0 are refused: the tables have no entry for some, and
    // a zero bitrate could give a frame of 0 bytes, on which mp3Length would never advance.
    if (version == 1 || layer == 0 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3) return std::nullopt;
    static constexpr int Rates[3] = {44100, 48000, 32000};
    static constexpr int Kbps[2][3][15] = {{{0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},
                                            {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
                                            {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448}},
                                           {{0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
                                            {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
                                            {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256}}};
    const bool mpeg1 = version == 3;
    MpegFrame f;
    // The lower versions halve or quarter the rate: 44100 becomes 22050 or 11025.
    f.sampleRate = Rates[rateIndex] >> (mpeg1 ? 0 : version == 2 ? 1 : 2);
    const int bitrate = Kbps[mpeg1 ? 0 : 1][layer - 1][bitrateIndex] * 1000;
    if (layer == 3) {
        f.samples = 384;
        f.bytes = (12 * bitrate / f.sampleRate + padding) * 4;
    } else {
        f.samples = layer == 1 && !mpeg1 ? 576 : 1152;
        // MPEG-1 Layer III at 128 kbps and 44100 Hz: 144 x 128000 / 44100 gives 417 bytes, 418
        // with padding.
        f.bytes = f.samples / 8 * bitrate / f.sampleRate + padding;
    }
    if (layer == 1) f.sideInfoBytes = mpeg1 ? (mono ? 17 : 32) : (mono ? 9 : 17);
    return f;
}

// Counts the audio frames; the encoder's leading information frame ("Xing" or "Info") holds no sound.
std::optional<int> mp3Length(const std::vector<unsigned char>& bytes) {
    std::size_t at = 0;
    if (bytes.size() >= 10 && bytes[0] == 'I' && bytes[1] == 'D' && bytes[2] == '3') {
        // The tag's size holds seven bits a byte: 0, 0, 2, 1 means 257, so the scan starts at 267,
        // past tag data that could look like a frame.
        std::size_t size = (static_cast<std::size_t>(bytes[6] & 0x7f) << 21) |
                           (static_cast<std::size_t>(bytes[7] & 0x7f) << 14) |
                           (static_cast<std::size_t>(bytes[8] & 0x7f) << 7) | (bytes[9] & 0x7f);
        at = 10 + size + ((bytes[5] & 0x10) ? 10 : 0);
    }
    std::uint64_t samples = 0;
    int sampleRate = 0;
    bool first = true;
    while (at + 4 <= bytes.size()) {
        auto frame = mpegFrameAt(bytes.data() + at);
        // The first frame accepted fixes the sample rate; a later header with another rate counts
        // as a chance match.
        if (!frame || (sampleRate != 0 && frame->sampleRate != sampleRate)) {
            ++at;  // not a frame here: look for the next sync
            continue;
        }
        const std::size_t tag = at + 4 + static_cast<std::size_t>(frame->sideInfoBytes);
        const bool information = first && tag + 4 <= bytes.size() &&
                                 (std::equal(bytes.begin() + static_cast<std::ptrdiff_t>(tag),
                                             bytes.begin() + static_cast<std::ptrdiff_t>(tag + 4), "Xing") ||
                                  std::equal(bytes.begin() + static_cast<std::ptrdiff_t>(tag),
                                             bytes.begin() + static_cast<std::ptrdiff_t>(tag + 4), "Info"));
        if (!information) samples += static_cast<std::uint64_t>(frame->samples);
        sampleRate = frame->sampleRate;
        first = false;
        at += static_cast<std::size_t>(frame->bytes);
    }
    if (sampleRate == 0) return std::nullopt;
    // 100 frames of 1152 samples at 44100 Hz give 2612 ms.
    return static_cast<int>(samples * 1000 / static_cast<std::uint64_t>(sampleRate));
}

}  // namespace

std::optional<int> soundFileLength(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (auto wav = wavLength(bytes)) return wav;
    return mp3Length(bytes);
}

RecordingSoundClip::RecordingSoundClip(std::string path, bool hasMedia, BoundedLog<HeadlessRecord::SoundCall>& log,
                                       const std::int64_t& clock, const std::int64_t& tick)
    : path_(std::move(path)), hasMedia_(hasMedia), log_(log), clock_(clock), tick_(tick) {
    if (hasMedia_) length_ = soundFileLength(path_).value_or(1000);
}

void RecordingSoundClip::note(const std::string& operation) {
    log_.push_back(HeadlessRecord::SoundCall{path_, operation, tick_});
}

// While started, the position is the stored one plus the time since startedAt_, capped at the
// length: 200 plus clock 5300 less start 5000 gives 500.
int RecordingSoundClip::positionNow() const {
    if (!started_) return position_;
    return static_cast<int>(std::min<std::int64_t>(length_, position_ + (clock_ - startedAt_)));
}

void RecordingSoundClip::play() {
    if (!hasMedia_) return;
    note("play");
    // The request is logged by now, but a running clip keeps its start time; resetting it would
    // jump the position back.
    if (playing()) return;
    // A clip that has played to its end starts again from its beginning.
    position_ = positionNow();
    if (position_ >= length_) position_ = 0;
    started_ = true;
    startedAt_ = clock_;
}

void RecordingSoundClip::stop() {
    if (!hasMedia_) return;
    note("stop");
    // Must come before started_ is cleared, as positionNow then returns only the stored position.
    position_ = positionNow();
    started_ = false;
}

void RecordingSoundClip::rewind() {
    if (!hasMedia_) return;
    note("rewind");
    position_ = 0;
    started_ = false;
}

void RecordingSoundClip::seek(int milliseconds) {
    if (!hasMedia_) return;
    // The log keeps the number as asked, while the position is held within 0 and the length.
    note("seek " + std::to_string(milliseconds));
    position_ = std::clamp(milliseconds, 0, length_);
    started_ = false;
}

int RecordingSoundClip::position() {
    return hasMedia_ ? positionNow() : 0;
}

bool RecordingSoundClip::playing() {
    // Turns false by itself once the clock reaches the end, though started_ stays set until a
    // later request.
    return hasMedia_ && started_ && positionNow() < length_;
}

void RecordingSoundClip::setVolume(int volume) {
    if (!hasMedia_) return;
    note("volume " + std::to_string(volume));
    volume_ = volume;
}

}  // namespace blixes
