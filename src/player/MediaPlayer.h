#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/video/VideoPlayback.h"

namespace blixes {

// The player of one video window with the player's volume and seek steps on top.
class MediaPlayer {
public:
    static constexpr int MaxVolume = 1000;
    static constexpr int VolumeStep = 50;
    static constexpr std::int64_t SeekStep = 10000;

    explicit MediaPlayer(VideoPlayback& playback) : playback_(playback) {}

    // Opens the file; the player's volume is then the window's own. False when it cannot be played.
    bool create(const std::string& file);
    std::string error() const { return playback_.error(); }
    void play() { playback_.play(); }
    void pause() { playback_.pause(); }
    void stop() { playback_.stop(); }
    void close() { playback_.close(); }
    void seek(std::int64_t milliseconds) { playback_.seek(milliseconds); }
    std::int64_t position() { return playback_.position(); }
    std::int64_t length() { return playback_.length(); }

    void setVolume(int volume);
    int volume() const { return volume_; }
    void volumeUp() { setVolume(std::min(volume_ + VolumeStep, MaxVolume)); }
    void volumeDown() { setVolume(std::max(volume_ - VolumeStep, 0)); }
    void seekForward();
    void seekBack();

private:
    VideoPlayback& playback_;
    int volume_ = MaxVolume;
};

}  // namespace blixes
