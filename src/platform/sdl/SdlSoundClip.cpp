#include "platform/sdl/SdlSoundClip.h"

#include <algorithm>

namespace blixes {

SdlSoundClip::SdlSoundClip(const std::string& path, bool audioAvailable) {
    // Without a device, or without the file, this is a clip without media.
    if (!audioAvailable) return;
    chunk_ = Mix_LoadWAV(path.c_str());
    if (chunk_) length_ = static_cast<int>(chunk_->alen / static_cast<Uint32>(std::max(1, bytesPerMillisecond())));
}

SdlSoundClip::~SdlSoundClip() {
    halt();
    if (chunk_) Mix_FreeChunk(chunk_);
}

int SdlSoundClip::bytesPerMillisecond() const {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&frequency, &format, &channels)) return 1;
    int bytes = SDL_AUDIO_BITSIZE(format) / 8;
    return std::max(1, frequency * channels * bytes / 1000);
}

void SdlSoundClip::halt() {
    if (channel_ >= 0 && Mix_GetChunk(channel_) == section_ && Mix_Playing(channel_)) Mix_HaltChannel(channel_);
    channel_ = -1;
    if (section_) {
        Mix_FreeChunk(section_);
        section_ = nullptr;
    }
}

void SdlSoundClip::play() {
    if (!chunk_) return;
    position_ = position();
    halt();
    if (position_ >= length_) return;
    // Start from the current position: a chunk that views the rest of the samples.
    int frameBytes = bytesPerMillisecond();
    Uint32 offset = static_cast<Uint32>(position_) * static_cast<Uint32>(frameBytes);
    offset -= offset % 4;
    section_ = Mix_QuickLoad_RAW(chunk_->abuf + offset, chunk_->alen - offset);
    if (!section_) return;
    channel_ = Mix_PlayChannel(-1, section_, 0);
    if (channel_ >= 0) Mix_Volume(channel_, volume_);
    startedAt_ = SDL_GetTicks64();
}

void SdlSoundClip::stop() {
    if (!chunk_) return;
    position_ = position();
    halt();
}

void SdlSoundClip::rewind() {
    if (!chunk_) return;
    bool wasPlaying = playing();
    halt();
    position_ = 0;
    if (wasPlaying) play();
}

void SdlSoundClip::seek(int milliseconds) {
    if (!chunk_) return;
    bool wasPlaying = playing();
    halt();
    position_ = std::clamp(milliseconds, 0, length_);
    if (wasPlaying) play();
}

int SdlSoundClip::position() {
    if (!chunk_) return 0;
    if (!playing()) return channel_ >= 0 ? length_ : position_;
    return std::min(length_, position_ + static_cast<int>(SDL_GetTicks64() - startedAt_));
}

bool SdlSoundClip::playing() {
    return chunk_ && channel_ >= 0 && Mix_Playing(channel_) && Mix_GetChunk(channel_) == section_;
}

void SdlSoundClip::setVolume(int volume) {
    volume_ = std::clamp(volume, 0, 1000) * MIX_MAX_VOLUME / 1000;
    if (channel_ >= 0 && playing()) Mix_Volume(channel_, volume_);
}

}  // namespace blixes
