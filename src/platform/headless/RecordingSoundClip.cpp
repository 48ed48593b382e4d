#include "platform/headless/RecordingSoundClip.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <optional>

namespace blixes {
namespace {

std::uint32_t le32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// Length in milliseconds of a canonical WAV file, or nothing.
std::optional<int> wavLength(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::array<unsigned char, 12> riff{};
    if (!in.read(reinterpret_cast<char*>(riff.data()), riff.size())) return std::nullopt;
    if (std::string(riff.begin(), riff.begin() + 4) != "RIFF" || std::string(riff.begin() + 8, riff.end()) != "WAVE")
        return std::nullopt;
    std::uint32_t byteRate = 0;
    std::array<unsigned char, 8> chunk{};
    while (in.read(reinterpret_cast<char*>(chunk.data()), chunk.size())) {
        std::string id(chunk.begin(), chunk.begin() + 4);
        std::uint32_t size = le32(chunk.data() + 4);
        if (id == "fmt " && size >= 16) {
            std::array<unsigned char, 16> fmt{};
            if (!in.read(reinterpret_cast<char*>(fmt.data()), fmt.size())) return std::nullopt;
            byteRate = le32(fmt.data() + 8);
            in.seekg(size - 16 + (size & 1), std::ios::cur);
        } else if (id == "data") {
            if (byteRate == 0) return std::nullopt;
            return static_cast<int>(static_cast<std::uint64_t>(size) * 1000 / byteRate);
        } else {
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
    return std::nullopt;
}

}  // namespace

RecordingSoundClip::RecordingSoundClip(std::string path, bool hasMedia, std::vector<HeadlessRecord::SoundCall>& log,
                                       const std::int64_t& clock, const std::int64_t& tick)
    : path_(std::move(path)), hasMedia_(hasMedia), log_(log), clock_(clock), tick_(tick) {
    if (hasMedia_) length_ = wavLength(path_).value_or(1000);
}

void RecordingSoundClip::note(const std::string& operation) {
    log_.push_back(HeadlessRecord::SoundCall{path_, operation, tick_});
}

int RecordingSoundClip::positionNow() const {
    if (!playing_) return position_;
    return static_cast<int>(std::min<std::int64_t>(length_, position_ + (clock_ - startedAt_)));
}

void RecordingSoundClip::play() {
    if (!hasMedia_) return;
    note("play");
    position_ = positionNow();
    if (position_ >= length_) position_ = length_;
    playing_ = true;
    startedAt_ = clock_;
}

void RecordingSoundClip::stop() {
    if (!hasMedia_) return;
    note("stop");
    position_ = positionNow();
    playing_ = false;
}

void RecordingSoundClip::rewind() {
    if (!hasMedia_) return;
    note("rewind");
    position_ = 0;
    startedAt_ = clock_;
}

void RecordingSoundClip::seek(int milliseconds) {
    if (!hasMedia_) return;
    note("seek " + std::to_string(milliseconds));
    position_ = std::clamp(milliseconds, 0, length_);
    startedAt_ = clock_;
}

int RecordingSoundClip::position() { return hasMedia_ ? positionNow() : 0; }

bool RecordingSoundClip::playing() { return hasMedia_ && playing_ && positionNow() < length_; }

void RecordingSoundClip::setVolume(int volume) {
    if (!hasMedia_) return;
    note("volume " + std::to_string(volume));
}

}  // namespace blixes
