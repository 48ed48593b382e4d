/*
 * Runs one video from start to finish in a single loop on the caller's thread. run() hands the
 * file to start(), then alternates between timer steps and window input until ok() or cancel()
 * sets done_. Both kinds of event act on the same player_ and refresh position_, volume_ and
 * state_, which the caller reads after run() returns.
 */
#include "player/FullScreenPlayback.h"

#include "platform/VirtualKeys.h"

namespace blixes {

FullScreenPlayback::FullScreenPlayback(const PlayerVariant& variant, const PlayerSettings& settings,
                                       VideoPlayback& playback, Clock& clock, ErrorDisplay& errors)
    : variant_(variant), settings_(settings), playback_(playback), clock_(clock), errors_(errors), player_(playback) {}

PlaybackResult FullScreenPlayback::run(const std::string& file, std::int64_t position, PlayState state, int volume) {
    position_ = position;
    state_ = state;
    volume_ = volume;
    done_ = false;
    start(file);
    // The timer's deadlines follow from its start; a late tick is not made up.
    std::int64_t next = clock_.milliseconds() + TimerPeriodMs;
    while (!done_) {
        std::int64_t now = clock_.milliseconds();
        if (now >= next) {
            // Moves the deadline past now in whole periods, so next - now below stays between 1
            // and 500. With next at 500 and now at 1700, it adds (1200 / 500 + 1) * 500 = 1500,
            // giving 2000.
            next += ((now - next) / TimerPeriodMs + 1) * TimerPeriodMs;
            timerStep();
            continue;
        }
        if (auto event = playback_.waitInput(static_cast<int>(next - now))) input(*event);
    }
    player_.close();
    return result_;
}

void FullScreenPlayback::start(const std::string& file) {
    opened_ = player_.create(file);
    if (!opened_ && variant_.showsErrors) errors_.showError(player_.error());
    // Seeking leaves the video stopped, so it is played once more from where the seek put it.
    player_.play();
    player_.seek(position_);
    player_.setVolume(volume_);
    if (state_ == PlayState::Playing) player_.play();
}

void FullScreenPlayback::timerStep() {
    position_ = player_.position();
    volume_ = player_.volume();
    // After a failed open, position and length are both 0, so a start that played nothing ends at
    // the first timer step.
    std::int64_t length = player_.length();
    if (position_ < length) return;
    // The end. Without a video there is nothing to play again, so even "Loop" ends the playback.
    if (settings_.rewind) player_.seek(0);
    if (settings_.loop && opened_) {
        player_.play();
        state_ = PlayState::Playing;
    } else {
        state_ = PlayState::Stopped;
        ok();
    }
}

void FullScreenPlayback::input(const VideoInput& input) {
    if (input.kind == VideoInput::Kind::Close) {
        cancel();
        return;
    }
    keyDown(input.virtualKey);
}

void FullScreenPlayback::keyDown(int virtualKey) {
    if (virtualKey == vk::LetterA + ('P' - 'A')) {
        if (state_ == PlayState::Playing) {
            player_.pause();
            state_ = PlayState::Paused;
        } else {
            player_.play();
            state_ = PlayState::Playing;
        }
    } else if (virtualKey == vk::Up) {
        player_.volumeUp();
        volume_ = player_.volume();
    } else if (virtualKey == vk::Down) {
        player_.volumeDown();
        // This test must precede the plain Escape branch: where the variant sets
        // spaceAndEscapeEnd, Escape ends with Ok and never reaches cancel().
        volume_ = player_.volume();
    } else if (variant_.spaceAndEscapeEnd && (virtualKey == vk::Space || virtualKey == vk::Escape)) {
        state_ = PlayState::Stopped;
        ok();
    } else if (virtualKey == vk::Return) {
        ok();
    } else if (virtualKey == vk::Escape) {
        cancel();
    }
}

void FullScreenPlayback::ok() {
    state_ = PlayState::Stopped;
    // Position and volume are read here because run() closes the player once the loop ends.
    player_.stop();
    position_ = player_.position();
    volume_ = player_.volume();
    result_ = PlaybackResult::Ok;
    done_ = true;
}

// Leaves position_ as the last timer step, or the caller, set it.
void FullScreenPlayback::cancel() {
    result_ = PlaybackResult::Cancel;
    done_ = true;
}

}  // namespace blixes
