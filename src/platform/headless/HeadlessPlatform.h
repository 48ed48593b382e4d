#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/LoopPlatform.h"
#include "platform/headless/BoundedLog.h"
#include "platform/headless/InputScript.h"

namespace blixes {

// What a headless run records instead of doing. Each list keeps its latest entries only (BoundedLog), so that a run
// of any length stays in the same memory; the counts are of the whole run.
struct HeadlessRecord {
    struct MessageBox {
        std::string text;
        std::string caption;
        MessageIcon icon;
    };
    struct DisplayChange {
        bool desktop;  // no record given: the desktop's own mode
        DisplayMode mode;
        int flags;
        std::int64_t tick;
    };
    struct Started {
        std::string program;
        std::vector<std::string> arguments;
        std::int64_t tick;
    };
    struct DialogOpened {
        int templateId;
        std::int64_t tick;
    };
    struct SoundCall {
        std::string clip;
        std::string operation;
        std::int64_t tick;
    };
    struct Show {
        ShowState state;
        std::int64_t tick;
    };
    BoundedLog<MessageBox> messageBoxes;
    BoundedLog<DisplayChange> displayChanges;
    BoundedLog<Started> started;
    BoundedLog<DialogOpened> dialogsOpened;
    BoundedLog<SoundCall> sounds;
    BoundedLog<Show> windowShows;
    // Each fade step shown: the tick it came in and the window's mean brightness (0..255) then.
    struct FadeStep {
        std::int64_t tick;
        double meanBrightness;
    };
    BoundedLog<FadeStep> fadeFrames;
    // Every call the game made to the machine, in order ("setTimer 0 50", "showCursor false", ...).
    BoundedLog<std::string> calls;
    std::int64_t fadeSteps = 0;
    std::int64_t presents = 0;
};

struct HeadlessOptions {
    std::vector<ScriptEvent> script;
    std::int64_t tickLimit = 0;    // 0: run until the program quits by itself
    std::int64_t wallClock = 0;    // what the wall clock reads, in seconds
    int fadeStepMs = 30;           // how long a fade step holds the window
    // Called after every GameTick has been handled, with the tick's number.
    std::function<void(std::int64_t tick, const Surface& window)> afterTick;
    // Called after every wait the game makes inside a message (a camera slide, a fade), with the virtual clock.
    std::function<void(std::int64_t clock)> afterSleep;
};

// The platform of a headless run: a virtual clock that jumps to the next timer deadline,
// keys from a script, the window's pixels kept in memory, and the machine's side effects recorded.
class HeadlessPlatform final : public LoopPlatform {
public:
    explicit HeadlessPlatform(HeadlessOptions options);

    const HeadlessRecord& record() const { return record_; }
    HeadlessRecord& record() { return record_; }
    std::int64_t gameTicks() const { return gameTicks_; }
    bool stoppedIdle() const { return stoppedIdle_; }
    bool cursorVisible() const { return cursorVisible_; }
    bool windowVisible() const { return visible_; }
    std::int64_t timerPeriod(int id) const;
    // Sets a key's state at once, for tests that drive the game in-process.
    void setKeyState(int virtualKey, bool down);

    void showMainWindow(ShowState state) override;
    void showCursor(bool visible) override;
    void sleep(int milliseconds) override;
    bool keyDown(int virtualKey) override;
    Surface& windowSurface() override { return window_; }
    void present() override { ++record_.presents; }
    void presentFadeStep() override;
    DisplayMode currentDisplayMode() override;
    void changeDisplayMode(const DisplayMode* mode, int flags) override;
    void messageBox(const std::string& text, const std::string& caption, MessageIcon icon) override;
    bool runProgramAndWait(const std::string& program, const std::vector<std::string>& arguments) override;
    std::int64_t wallClockSeconds() override { return options_.wallClock; }
    std::int64_t milliseconds() override { return clock_; }
    std::unique_ptr<SoundClip> openSoundClip(const std::string& path) override;
    void setTimer(int id, int periodMs) override;
    void killTimer(int id) override;

    // The desktop mode a headless machine reports.
    static DisplayMode desktopMode();

protected:
    std::int64_t now() override { return clock_; }
    void pumpInput() override {}
    bool waitForInput(std::optional<std::int64_t> deadline) override;
    bool beforeTimerMessage(int id) override;
    void timerTaken(int id) override;
    void afterDispatch(int window, const Message& message) override;
    void openWindow(const std::string& title, int width, int height) override;
    void dialogOpening(int templateId) override;

private:
    void apply(const ScriptEvent& e);
    bool applyEventsThrough(std::int64_t tick);

    HeadlessOptions options_;
    HeadlessRecord record_;
    Surface window_;
    std::int64_t clock_ = 0;
    std::int64_t gameTicks_ = 0;
    std::size_t nextEvent_ = 0;
    std::vector<std::int64_t> ticksInHand_;  // GameTicks being handled, innermost last
    std::array<bool, 256> keys_{};
    std::map<int, int> periods_;
    DisplayMode current_;
    bool cursorVisible_ = true;
    bool visible_ = false;
    bool stoppedIdle_ = false;
};

}  // namespace blixes
