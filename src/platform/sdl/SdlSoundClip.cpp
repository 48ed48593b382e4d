/*
 * Plays one decoded sound through SDL_mixer and keeps its position in milliseconds, which the
 * mixer does not report for chunks. play cuts a view of the samples from the current position on
 * and starts it on a free channel; position adds the time since then to where play began. stop and
 * seek store a new position and release the view through halt. Without media the calls do nothing,
 * and position and length are 0.
 */
#include "platform/sdl/SdlSoundClip.h"

#include <algorithm>

namespace blixes {

SdlSoundClip::SdlSoundClip(const std::string& path, bool audioAvailable) {
    if (!audioAvailable) return;
    int channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&frequency_, &format, &channels) || frequency_ <= 0) return;
    // Bytes per sample times channels: 16-bit stereo gives 16 / 8 * 2 = 4.
    frameBytes_ = std::max(1, static_cast<int>(SDL_AUDIO_BITSIZE(format)) / 8 * channels);
    // A missing or unreadable file leaves the clip without media, silently.
    chunk_ = Mix_LoadWAV(path.c_str());
    if (!chunk_) return;
    const std::uint64_t frames = chunk_->alen / static_cast<Uint32>(frameBytes_);
    // At 44100 Hz with 4-byte frames, 176400 bytes are 44100 frames, or 1000 ms.
    length_ = static_cast<int>(frames * 1000 / static_cast<std::uint64_t>(frequency_));
}

SdlSoundClip::~SdlSoundClip() {
    // The view points into the samples of chunk_, so it must go first.
    halt();
    if (chunk_) Mix_FreeChunk(chunk_);
}

void SdlSoundClip::halt() {
    // Once this clip has ended, the mixer may give its channel to another; comparing the chunk
    // avoids halting that one.
    if (channel_ >= 0 && Mix_GetChunk(channel_) == section_ && Mix_Playing(channel_)) Mix_HaltChannel(channel_);
    channel_ = -1;
    if (section_) {
        Mix_FreeChunk(section_);
        section_ = nullptr;
    }
}

int SdlSoundClip::elapsed() const {
    return static_cast<int>(SDL_GetTicks64() - startedAt_);
}

void SdlSoundClip::play() {
    if (!chunk_ || playing()) return;
    // A clip that has played to its end starts again from its beginning.
    int from = position();
    if (from >= length_) from = 0;
    halt();
    started_ = false;
    position_ = from;
    // Dividing before multiplying by the frame size keeps the offset on a whole frame: 500 ms at
    // 44100 Hz is 22050 frames, or 88200 bytes.
    const Uint32 offset =
        static_cast<Uint32>(static_cast<std::uint64_t>(from) * static_cast<std::uint64_t>(frequency_) / 1000 *
                            static_cast<std::uint64_t>(frameBytes_));
    if (offset >= chunk_->alen) return;
    section_ = Mix_QuickLoad_RAW(chunk_->abuf + offset, chunk_->alen - offset);
    if (!section_) return;
    channel_ = Mix_PlayChannel(-1, section_, 0);
    if (channel_ < 0) return;  // every channel busy: nothing heard
    Mix_Volume(channel_, volume_);
    started_ = true;
    startedAt_ = SDL_GetTicks64();
}

void SdlSoundClip::stop() {
    if (!chunk_) return;
    // The position is read while started_ is still set; afterwards it would be the old starting
    // point.
    position_ = position();
    started_ = false;
    halt();
}

void SdlSoundClip::rewind() {
    seek(0);
}

void SdlSoundClip::seek(int milliseconds) {
    // As with a media device, moving the position stops the clip there.
    if (!chunk_) return;
    started_ = false;
    halt();
    position_ = std::clamp(milliseconds, 0, length_);
}

int SdlSoundClip::position() {
    if (!chunk_) return 0;
    if (!started_) return position_;
    if (!playing()) return length_;  // played to its end
    return std::min(length_, position_ + elapsed());
}

bool SdlSoundClip::playing() {
    return started_ && channel_ >= 0 && Mix_GetChunk(channel_) == section_ && Mix_Playing(channel_);
}

void SdlSoundClip::setVolume(int volume) {
    if (!chunk_) return;
    // The 500 rounds to the nearest step: with a maximum of 128, volume 500 gives 64500 / 1000 =
    // 64.
    volume_ = (std::clamp(volume, 0, 1000) * MIX_MAX_VOLUME + 500) / 1000;
    if (playing()) Mix_Volume(channel_, volume_);
}

}  // namespace blixes
