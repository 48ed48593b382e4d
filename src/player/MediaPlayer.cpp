/*
 * Keeps the player's own volume within 0..MaxVolume and limits its seek steps to the video,
 * passing the results to the playback.
 */
#include "player/MediaPlayer.h"

#include <algorithm>

namespace blixes {

bool MediaPlayer::create(const std::string& file) {
    bool opened = playback_.open(file);
    volume_ = playback_.volume();
    return opened;
}

void MediaPlayer::setVolume(int volume) {
    volume_ = std::clamp(volume, 0, MaxVolume);
    playback_.setVolume(volume_);
}

// 5000 ms before the end, this lands on length().
void MediaPlayer::seekForward() {
    seek(std::min(position() + SeekStep, length()));
}

void MediaPlayer::seekBack() {
    seek(std::max<std::int64_t>(position() - SeekStep, 0));
}

}  // namespace blixes
