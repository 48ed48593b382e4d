/*
 * Runs the game against a virtual clock and logs what it asks of the machine. Time moves when the
 * game sleeps, shows a fade step or waits for a timer deadline, so no real waiting takes place.
 * Timer 0 drives the game tick: beforeTimerMessage() feeds in the script events due for the coming
 * tick, timerTaken() numbers it and afterDispatch() reports it once handled. The clock and the
 * tick count are shared with the sound clips and stamped into the records.
 */
#include "platform/headless/HeadlessPlatform.h"

#include <filesystem>
#include <utility>

#include "platform/headless/RecordingSoundClip.h"

namespace blixes {

HeadlessPlatform::HeadlessPlatform(HeadlessOptions options) : options_(std::move(options)), current_(desktopMode()) {}

DisplayMode HeadlessPlatform::desktopMode() {
    DisplayMode m;
    m.bitsPerPel = 32;
    m.pelsWidth = 1920;
    m.pelsHeight = 1080;
    m.displayFrequency = 60;
    m.fields = DisplayMode::BitsPerPelField | DisplayMode::PelsWidthField | DisplayMode::PelsHeightField |
               DisplayMode::DisplayFrequencyField;
    return m;
}

// killTimer() leaves the entry in periods_, so the timer must also be running for its period to
// count; otherwise the result is 0.
std::int64_t HeadlessPlatform::timerPeriod(int id) const {
    auto it = periods_.find(id);
    return it == periods_.end() || !timerRunning(id) ? 0 : it->second;
}

void HeadlessPlatform::showCursor(bool visible) {
    record_.calls.push_back(std::string("showCursor ") + (visible ? "true" : "false"));
    cursorVisible_ = visible;
}

DisplayMode HeadlessPlatform::currentDisplayMode() {
    record_.calls.push_back("currentDisplayMode");
    return current_;
}

void HeadlessPlatform::killTimer(int id) {
    record_.calls.push_back("killTimer " + std::to_string(id));
    LoopPlatform::killTimer(id);
}

void HeadlessPlatform::setTimer(int id, int periodMs) {
    record_.calls.push_back("setTimer " + std::to_string(id) + " " + std::to_string(periodMs));
    periods_[id] = periodMs;
    LoopPlatform::setTimer(id, periodMs);
}

void HeadlessPlatform::openWindow(const std::string&, int width, int height) {
    // A new window shows its class background until it is painted.
    window_ = Surface(width, height, Colour::rgb(255, 255, 255));
}

// Only the maximized state counts as visible; any other state is recorded but neither repaints nor
// activates the window.
void HeadlessPlatform::showMainWindow(ShowState state) {
    record_.calls.push_back(state == ShowState::Maximized ? "showWindow maximized" : "showWindow minimized");
    record_.windowShows.push_back(HeadlessRecord::Show{state, gameTicks_});
    visible_ = state == ShowState::Maximized;
    if (visible_) {
        invalidate();
        activateMainWindow();
    }
}

// The clock moves first, so afterSleep sees the time at the end of the wait.
void HeadlessPlatform::sleep(int milliseconds) {
    clock_ += milliseconds;
    if (options_.afterSleep) options_.afterSleep(clock_);
}

void HeadlessPlatform::setKeyState(int virtualKey, bool down) {
    if (virtualKey >= 0 && virtualKey < 256) keys_[static_cast<std::size_t>(virtualKey)] = down;
}

bool HeadlessPlatform::keyDown(int virtualKey) {
    return virtualKey >= 0 && virtualKey < 256 && keys_[static_cast<std::size_t>(virtualKey)];
}

// The brightness is the mean over all three channels of every pixel: an all-white window gives
// 255, and a window without pixels gives 0 instead of dividing by zero. The step is recorded
// before the clock moves on by its duration.
void HeadlessPlatform::presentFadeStep() {
    ++record_.fadeSteps;
    double sum = 0;
    for (Pixel p : window_.pixels()) sum += ((p >> 16) & 0xff) + ((p >> 8) & 0xff) + (p & 0xff);
    const auto count = static_cast<double>(window_.pixels().size()) * 3;
    record_.fadeFrames.push_back(HeadlessRecord::FadeStep{gameTicks_, count > 0 ? sum / count : 0});
    clock_ += options_.fadeStepMs;
}

// A null mode means a return to the desktop mode, which is then what the record holds. The flags
// are only recorded; they don't change how the mode is applied.
void HeadlessPlatform::changeDisplayMode(const DisplayMode* mode, int flags) {
    record_.calls.push_back("changeDisplayMode " + std::string(mode ? "record" : "none") + " " + std::to_string(flags));
    record_.displayChanges.push_back(
        HeadlessRecord::DisplayChange{mode == nullptr, mode ? *mode : desktopMode(), flags, gameTicks_});
    if (!mode) {
        current_ = desktopMode();
        return;
    }
    // Only fields marked in the mask are taken over. A request marking just width and height, made
    // from the desktop mode, keeps 32 bits and 60 Hz.
    if (mode->fields & DisplayMode::BitsPerPelField) current_.bitsPerPel = mode->bitsPerPel;
    if (mode->fields & DisplayMode::PelsWidthField) current_.pelsWidth = mode->pelsWidth;
    if (mode->fields & DisplayMode::PelsHeightField) current_.pelsHeight = mode->pelsHeight;
    if (mode->fields & DisplayMode::DisplayFrequencyField) current_.displayFrequency = mode->displayFrequency;
}

void HeadlessPlatform::messageBox(const std::string& text, const std::string& caption, MessageIcon icon) {
    record_.calls.push_back("messageBox");
    record_.messageBoxes.push_back(HeadlessRecord::MessageBox{text, caption, icon});
}

// Nothing is started: the result only tells whether the program's path exists. The call log keeps
// the bare file name, while the started record has the full path and arguments.
bool HeadlessPlatform::runProgramAndWait(const std::string& program, const std::vector<std::string>& arguments) {
    record_.calls.push_back("runProgramAndWait " + std::filesystem::path(program).filename().string());
    record_.started.push_back(HeadlessRecord::Started{program, arguments, gameTicks_});
    return std::filesystem::exists(program);
}

// The clip gets the clock and tick by reference, not as values, because it works out its position
// from the clock whenever it is asked.
std::unique_ptr<SoundClip> HeadlessPlatform::openSoundClip(const std::string& path) {
    record_.calls.push_back("openSoundClip " + path);
    return std::make_unique<RecordingSoundClip>(path, std::filesystem::exists(path), record_.sounds, clock_,
                                                gameTicks_);
}

void HeadlessPlatform::dialogOpening(int templateId) {
    record_.calls.push_back("runModal " + std::to_string(templateId));
    record_.dialogsOpened.push_back(HeadlessRecord::DialogOpened{templateId, gameTicks_});
}

// Key events need a code in 0..255, the size of keys_; the codes vk::parse() returns lie within
// that. The key state changes before the message is posted, so keyDown() already agrees with the
// message when it is handled.
void HeadlessPlatform::apply(const ScriptEvent& e) {
    switch (e.kind) {
        case ScriptEvent::Kind::KeyDown:
            keys_[static_cast<std::size_t>(e.key)] = true;
            postInput(Message{MessageType::KeyDown, e.key, 1});
            break;
        case ScriptEvent::Kind::KeyUp:
            keys_[static_cast<std::size_t>(e.key)] = false;
            postInput(Message{MessageType::KeyUp, e.key, 0xC0000001LL});
            break;
        case ScriptEvent::Kind::FocusIn: focusChanged(true); break;
        case ScriptEvent::Kind::FocusOut: focusChanged(false); break;
    }
}

// Relies on the script being sorted by tick, since it stops at the first later event. nextEvent_
// moves on before apply() runs, so an event is applied once. Returns whether anything was applied.
bool HeadlessPlatform::applyEventsThrough(std::int64_t tick) {
    bool any = false;
    while (nextEvent_ < options_.script.size() && options_.script[nextEvent_].tick <= tick) {
        apply(options_.script[nextEvent_++]);
        any = true;
    }
    return any;
}

// Runs before the tick is counted, hence the + 1: with 4 ticks taken, events up to tick 5 are
// applied. With a limit of 100, the timer message after the hundredth tick ends the run instead.
bool HeadlessPlatform::beforeTimerMessage(int id) {
    if (id != 0) return false;
    if (options_.tickLimit > 0 && gameTicks_ >= options_.tickLimit) {
        // The run has had its ticks: the program shuts down the normal way.
        if (!quitPosted()) sendMessage(Message{MessageType::Destroy, 0, 0});
        // Handling Destroy may already have posted the quit; this covers the case where it did
        // not.
        if (!quitPosted()) postQuit(0);
        return true;
    }
    return applyEventsThrough(gameTicks_ + 1);
}

void HeadlessPlatform::timerTaken(int id) {
    if (id != 0) return;
    ++gameTicks_;
    // A stack, because a tick can begin while an earlier one is still being handled.
    ticksInHand_.push_back(gameTicks_);
}

// With a deadline the clock jumps straight to it, but never backwards if it has already passed.
// Without one, the next event's tick is used as the bound, so events sharing that tick are applied
// together. Once the script is used up too, nothing can wake the program, and the run is marked as
// stopped idle.
bool HeadlessPlatform::waitForInput(std::optional<std::int64_t> deadline) {
    if (deadline) {
        if (*deadline > clock_) clock_ = *deadline;
        return true;
    }
    // No timer runs: the player's next scripted action comes at once.
    if (nextEvent_ < options_.script.size()) return applyEventsThrough(options_.script[nextEvent_].tick);
    stoppedIdle_ = true;
    return false;
}

void HeadlessPlatform::afterDispatch(int window, const Message& message) {
    if (window != MainWindow || message.type != MessageType::Timer || message.wParam != 0) return;
    if (ticksInHand_.empty()) return;
    // The innermost tick finishes first: with 7 and 8 in hand, this reports 8, then 7.
    std::int64_t tick = ticksInHand_.back();
    ticksInHand_.pop_back();
    if (options_.afterTick) options_.afterTick(tick, window_);
}

}  // namespace blixes
