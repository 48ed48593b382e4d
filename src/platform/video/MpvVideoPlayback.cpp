/*
 * Plays one video file at a time through libmpv and turns mpv's asynchronous events into calls
 * that wait for their result. The constructor sets the options, starts the core and binds keys to
 * script messages; these come back as events and become queued inputs, which waitInput hands out
 * in order. Events are read in Impl's drain and waitFor, on the calling thread, so mpv's reports
 * reach the flags during those calls. Playing and seeking need a file that open has loaded;
 * without one they do nothing, and position and length are 0.
 */
#include "platform/video/MpvVideoPlayback.h"

#include <mpv/client.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <deque>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "platform/VirtualKeys.h"

namespace blixes {
namespace {

// Keys of mpv's input names and the virtual keys they stand for. Letters come in both cases:
// a Windows key-down does not depend on Shift.
struct KeyName {
    const char* mpvName;
    int virtualKey;
};

// The list serves both ways: the constructor binds each name, while pressKey takes the first name
// with the wanted code, so ENTER must stay ahead of KP_ENTER. The names are string literals and
// outlive the returned list.
std::vector<KeyName> keyNames() {
    std::vector<KeyName> names = {
        {"ENTER", vk::Return}, {"KP_ENTER", vk::Return}, {"ESC", vk::Escape}, {"SPACE", vk::Space},
        {"UP", vk::Up},        {"DOWN", vk::Down},       {"LEFT", vk::Left},  {"RIGHT", vk::Right},
        {"TAB", vk::Tab},      {"BS", vk::Back},         {"HOME", vk::Home},  {"END", vk::End},
        {"PGUP", vk::Prior},   {"PGDWN", vk::Next},      {"INS", vk::Insert}, {"DEL", vk::Delete},
    };
    static const char* const Letters[] = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
                                          "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z"};
    static const char* const Capitals[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                                           "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};
    for (int i = 0; i < 26; ++i) {
        // With i = 2, both "c" and "C" stand for LetterA + 2.
        names.push_back({Letters[i], vk::LetterA + i});
        names.push_back({Capitals[i], vk::LetterA + i});
    }
    static const char* const Digits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    for (int i = 0; i < 10; ++i)
        names.push_back({Digits[i], vk::Digit0 + i});
    static const char* const Functions[] = {"F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12"};
    for (int i = 0; i < 12; ++i)
        names.push_back({Functions[i], vk::F1 + i});
    return names;
}

// These words mark the script messages that the key bindings send, so that handle can tell a key
// from a closed window.
constexpr const char* KeyMessage = "blixes-key";
constexpr const char* CloseMessage = "blixes-close";
constexpr int OpenTimeoutMs = 10000;
constexpr int SeekTimeoutMs = 5000;

using Clock = std::chrono::steady_clock;

}  // namespace

// The mpv handle and everything learnt from its events. The methods check alive before they use
// the handle, since a core that has shut down takes no more commands.
struct MpvVideoPlayback::Impl {
    mpv_handle* mpv = nullptr;
    std::deque<VideoInput> inputs;
    std::string error;
    bool alive = true;    // false once the mpv core has shut down
    bool loaded = false;  // a file is open
    // The last seek went to the end: the position is the length there even before mpv reports its end of file.
    bool parkedAtEnd = false;
    int volume = 1000;

    // What the event loop has seen since the flags were last cleared.
    bool fileLoaded = false;
    // loadError has a meaning just while loadFailed is set.
    bool loadFailed = false;
    int loadError = 0;
    // Set when playback restarts after a load or a seek. It must be cleared before the command
    // whose end is awaited.
    bool seekDone = false;

    void command(std::initializer_list<const char*> words) {
        if (!alive) return;
        std::vector<const char*> args(words);
        // mpv finds the end of the argument list by a null pointer.
        args.push_back(nullptr);
        mpv_command(mpv, args.data());
    }
    void setFlag(const char* name, bool on) {
        if (!alive) return;
        int flag = on ? 1 : 0;
        mpv_set_property(mpv, name, MPV_FORMAT_FLAG, &flag);
    }
    // Gives false for a property that cannot be read as well as for one that is off.
    bool flag(const char* name) const {
        int value = 0;
        return alive && mpv_get_property(mpv, name, MPV_FORMAT_FLAG, &value) >= 0 && value != 0;
    }
    std::optional<double> number(const char* name) const {
        double value = 0;
        // Some properties have no value at times, such as the duration without a file; that and a
        // value that is not finite give nothing.
        if (!alive || mpv_get_property(mpv, name, MPV_FORMAT_DOUBLE, &value) < 0 || !std::isfinite(value))
            return std::nullopt;
        return value;
    }

    void handle(const mpv_event& event) {
        switch (event.event_id) {
            case MPV_EVENT_CLIENT_MESSAGE: {
                const auto* message = static_cast<const mpv_event_client_message*>(event.data);
                // A key message carries its virtual-key code as the second word; one without it,
                // or with text that is no number, is dropped.
                if (message->num_args >= 2 && std::string_view(message->args[0]) == KeyMessage) {
                    try {
                        inputs.push_back({VideoInput::Kind::Key, std::stoi(message->args[1])});
                    } catch (const std::exception&) {
                    }
                } else if (message->num_args >= 1 && std::string_view(message->args[0]) == CloseMessage) {
                    inputs.push_back({VideoInput::Kind::Close, 0});
                }
                break;
            }
            case MPV_EVENT_FILE_LOADED:
                fileLoaded = true;
                break;
            case MPV_EVENT_END_FILE: {
                const auto* end = static_cast<const mpv_event_end_file*>(event.data);
                // Files also end through "stop" or by being replaced, so an error is the one
                // reason taken as a failure.
                if (end->reason == MPV_END_FILE_REASON_ERROR) {
                    loadFailed = true;
                    loadError = end->error;
                    loaded = false;
                }
                break;
            }
            case MPV_EVENT_PLAYBACK_RESTART:
                seekDone = true;
                break;
            case MPV_EVENT_SHUTDOWN:
                // The shutdown reaches the caller as a request to close, queued once.
                if (alive) inputs.push_back({VideoInput::Kind::Close, 0});
                alive = false;
                loaded = false;
                break;
            default:
                break;
        }
    }

    // Handles the events already waiting.
    void drain() {
        // An event may report the shutdown, after which the loop must not ask the core again.
        while (alive) {
            const mpv_event* event = mpv_wait_event(mpv, 0);
            if (event->event_id == MPV_EVENT_NONE) return;
            handle(*event);
        }
    }

    // Handles events until the condition holds or the time is up; false on time-out.
    bool waitFor(const std::function<bool()>& done, int timeoutMs) {
        const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
        // The condition is tested before alive, so a wait for input still succeeds when the
        // shutdown itself queued the input. With a dead core and nothing queued, the wait ends at
        // once.
        while (!done()) {
            if (!alive) return false;
            double left = std::max(0.0, std::chrono::duration<double>(deadline - Clock::now()).count());
            // Even with no time left, the events already waiting are taken in.
            const mpv_event* event = mpv_wait_event(mpv, left);
            // mpv may return without an event before the time is up; the loop then waits for what
            // is left.
            if (event->event_id == MPV_EVENT_NONE) {
                if (Clock::now() >= deadline) return done();
                continue;
            }
            handle(*event);
        }
        return true;
    }
};

MpvVideoPlayback::MpvVideoPlayback(const MpvPlaybackOptions& options) : impl_(std::make_unique<Impl>()) {
    impl_->mpv = mpv_create();
    if (!impl_->mpv) throw std::runtime_error("cannot start libmpv");
    mpv_handle* mpv = impl_->mpv;
    // These options are set before mpv_initialize, as the core reads several of them when it
    // starts. Results are not checked, so an option that mpv refuses is passed over.
    auto option = [mpv](const char* name, const std::string& value) {
        mpv_set_option_string(mpv, name, value.c_str());
    };
    if (!options.videoOutput.empty()) option("vo", options.videoOutput);
    if (!options.audioOutput.empty()) option("ao", options.audioOutput);
    option("fullscreen", options.fullScreen ? "yes" : "no");
    // Where no window manager takes the full-screen request, the window still covers the screen.
    if (options.fullScreen) option("geometry", "100%x100%+0+0");
    if (!options.windowTitle.empty()) option("title", options.windowTitle);
    // At the end the file stays open on its last frame, as a media window holds it.
    option("keep-open", "yes");
    // Without a file the core stays running and waits for the next one, instead of quitting.
    option("idle", "yes");
    option("force-window", "no");
    // A file opens paused on its first frame until play is called.
    option("pause", "yes");
    option("hr-seek", "yes");
    // Only the bindings made below: every key reaches the program, none acts inside mpv.
    option("input-default-bindings", "no");
    option("input-vo-keyboard", "yes");
    option("osc", "no");
    option("osd-level", "0");
    option("load-scripts", "no");
    option("ytdl", "no");
    option("audio-display", "no");
    option("cursor-autohide", "no");
    if (options.speed != 1.0) {
        option("speed", std::to_string(options.speed));
        // Without the correction the pitch follows the speed: at speed 2.0 the sound is an octave
        // higher.
        option("audio-pitch-correction", "no");
    }
    if (mpv_initialize(mpv) < 0) {
        // The destructor does not run when a constructor throws, so the handle must be released
        // here.
        mpv_terminate_destroy(mpv);
        impl_->mpv = nullptr;
        throw std::runtime_error("cannot start libmpv");
    }
    for (const KeyName& key : keyNames()) {
        // A held key repeats, as key-downs do under Windows.
        std::string action =
            std::string("repeatable script-message ") + KeyMessage + " " + std::to_string(key.virtualKey);
        // Binding is a command, so it has to come after the core is initialized.
        impl_->command({"keybind", key.mpvName, action.c_str()});
    }
    std::string close = std::string("script-message ") + CloseMessage;
    // CLOSE_WIN is mpv's name for the window's close request. Bound to a message, it becomes an
    // input, and the program decides what to do.
    impl_->command({"keybind", "CLOSE_WIN", close.c_str()});
}

MpvVideoPlayback::~MpvVideoPlayback() {
    if (impl_->mpv) mpv_terminate_destroy(impl_->mpv);
}

// Opens a file and returns when its first frame is ready, paused. On failure it returns false, no
// file is open, and error() gives the reason.
bool MpvVideoPlayback::open(const std::string& path) {
    close();
    impl_->error.clear();
    std::error_code fault;
    if (!std::filesystem::is_regular_file(path, fault)) {
        impl_->error = "Cannot find the file \"" + path + "\".";
        return false;
    }
    if (!impl_->alive) {
        impl_->error = "The video engine has stopped.";
        return false;
    }
    // Events left over from the previous file are taken in before the flags are cleared, so that
    // they are not mistaken for news of this one.
    impl_->drain();
    impl_->parkedAtEnd = false;
    impl_->fileLoaded = false;
    impl_->loadFailed = false;
    impl_->seekDone = false;
    // The previous file may have been playing, and mpv keeps the pause setting from one file to
    // the next.
    impl_->setFlag("pause", true);
    // The path is an argument of its own, so spaces and quotes in it need no escaping.
    const char* args[] = {"loadfile", path.c_str(), "replace", nullptr};
    int status = mpv_command(impl_->mpv, args);
    bool arrived =
        status >= 0 && impl_->waitFor([this] { return impl_->fileLoaded || impl_->loadFailed; }, OpenTimeoutMs);
    if (!arrived || impl_->loadFailed) {
        // Three causes are told apart: mpv refused the command, the file failed to load, or no
        // answer came in time.
        std::string why = status < 0          ? mpv_error_string(status)
                          : impl_->loadFailed ? mpv_error_string(impl_->loadError)
                                              : "it took too long to open";
        impl_->error = "Cannot play the file \"" + path + "\": " + why + ".";
        // After a time-out the file may still be loading; this keeps it from appearing later.
        impl_->command({"stop"});
        return false;
    }
    // The first frame is ready at the playback's first restart; waiting for it here keeps it
    // from being taken for the end of a later seek.
    impl_->waitFor([this] { return impl_->seekDone || impl_->loadFailed; }, SeekTimeoutMs);
    impl_->loaded = !impl_->loadFailed;
    if (!impl_->loaded) {
        impl_->error = "Cannot play the file \"" + path + "\": " + mpv_error_string(impl_->loadError) + ".";
        return false;
    }
    setVolume(impl_->volume);
    return true;
}

std::string MpvVideoPlayback::error() const {
    return impl_->error;
}

void MpvVideoPlayback::close() {
    if (!impl_->loaded) return;
    impl_->command({"stop"});
    impl_->loaded = false;
}

void MpvVideoPlayback::play() {
    if (!impl_->loaded) return;
    // Play at the end starts over. The seek leaves the video paused, so the pause is lifted after
    // it.
    if (impl_->parkedAtEnd || impl_->flag("eof-reached")) seek(0);
    impl_->setFlag("pause", false);
}

void MpvVideoPlayback::pause() {
    if (impl_->loaded) impl_->setFlag("pause", true);
}

// Stopping keeps the file open at its place, so play goes on from there; close is what lets the
// file go.
void MpvVideoPlayback::stop() {
    pause();
}

// Moves to an exact time and waits until mpv shows the frame there, up to the seek time-out. The
// video stays paused afterwards, and play must be called to go on.
void MpvVideoPlayback::seek(std::int64_t milliseconds) {
    if (!impl_->loaded) return;
    impl_->setFlag("pause", true);
    std::int64_t target = std::clamp<std::int64_t>(milliseconds, 0, length());
    // mpv takes seconds: 1500 ms becomes "1.500000".
    std::string seconds = std::to_string(static_cast<double>(target) / 1000.0);
    // A restart that is already waiting must be consumed before the flag is cleared, or it would
    // end the wait for this seek too early.
    impl_->drain();
    impl_->seekDone = false;
    const char* args[] = {"seek", seconds.c_str(), "absolute+exact", nullptr};
    if (mpv_command(impl_->mpv, args) >= 0) impl_->waitFor([this] { return impl_->seekDone; }, SeekTimeoutMs);
    impl_->parkedAtEnd = target >= length();
}

std::int64_t MpvVideoPlayback::position() {
    if (!impl_->loaded) return 0;
    std::int64_t end = length();
    // The last frame's own time lies a little before the length, so at the end the length itself
    // is returned.
    if (impl_->parkedAtEnd || impl_->flag("eof-reached")) return end;
    auto seconds = impl_->number("time-pos");
    if (!seconds) return 0;
    return std::clamp<std::int64_t>(std::llround(*seconds * 1000.0), 0, end);
}

std::int64_t MpvVideoPlayback::length() {
    if (!impl_->loaded) return 0;
    auto seconds = impl_->number("duration");
    // An unknown duration counts as 0; a duration of 12.3456 s gives 12346 ms.
    return seconds && *seconds > 0 ? std::llround(*seconds * 1000.0) : 0;
}

void MpvVideoPlayback::setVolume(int volume) {
    // The range 0..1000 becomes mpv's percent: 750 gives 75.0. The value is kept, so that open can
    // apply it again.
    impl_->volume = std::clamp(volume, 0, 1000);
    double percent = impl_->volume / 10.0;
    if (impl_->alive) mpv_set_property(impl_->mpv, "volume", MPV_FORMAT_DOUBLE, &percent);
}

int MpvVideoPlayback::volume() const {
    return impl_->volume;
}

double MpvVideoPlayback::engineVolume() const {
    // A result of -1 means that mpv could not give its volume.
    return impl_->number("volume").value_or(-1.0);
}

void MpvVideoPlayback::setCursorHidden(bool hidden) {
    if (impl_->alive) mpv_set_property_string(impl_->mpv, "cursor-autohide", hidden ? "always" : "no");
}

std::optional<VideoInput> MpvVideoPlayback::waitInput(int timeoutMs) {
    // Inputs that arrived during an earlier open or seek are already queued and return at once. A
    // time-out of 0 or less still takes in the waiting events.
    impl_->waitFor([this] { return !impl_->inputs.empty(); }, std::max(0, timeoutMs));
    if (impl_->inputs.empty()) return std::nullopt;
    VideoInput input = impl_->inputs.front();
    impl_->inputs.pop_front();
    return input;
}

void MpvVideoPlayback::pressKey(int virtualKey) {
    for (const KeyName& key : keyNames()) {
        if (key.virtualKey == virtualKey) {
            // The press runs through mpv's own binding and comes back as a script message, so it
            // shows up in a later waitInput. A key that is not in the list does nothing.
            impl_->command({"keypress", key.mpvName});
            return;
        }
    }
}

}  // namespace blixes
