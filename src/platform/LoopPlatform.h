#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <vector>

#include "platform/Platform.h"

namespace blixes {

// The window, message and timer machinery both backends share. A backend supplies the
// clock, the input and the waiting; this class decides which message comes next, in the
// window system's order: posted messages and input first, then a paint (the main window's before
// the dialogs'), then a due timer.
class LoopPlatform : public Platform {
public:
    void setTextCodePage(CodePage page) override { textCodePage_ = page; }
    void createMainWindow(const std::string& title, int width, int height, WindowProcedure procedure) override;
    int runMessageLoop() override;
    void postQuit(int code) override;
    void exitNow(int code) override;
    void postMessage(const Message& message) override;
    std::int64_t sendMessage(const Message& message) override;
    void invalidate() override;
    void validate() override;
    void setTimer(int id, int periodMs) override;
    void killTimer(int id) override;
    int runModal(int templateId, const Rect& area, WindowProcedure procedure) override;
    void endModal(int result) override;

    bool quitPosted() const { return quit_.has_value(); }
    int modalDepth() const { return static_cast<int>(dialogs_.size()); }
    bool timerRunning(int id) const { return timers_.count(id) != 0; }
    bool mainWindowFocused() const { return mainFocused_; }

protected:
    static constexpr int MainWindow = 0;

    // The clock of the loop, in milliseconds.
    virtual std::int64_t now() = 0;
    // Turns pending input into messages (postInput, focusChanged, closeRequested).
    virtual void pumpInput() = 0;
    // Blocks until input arrives or the deadline passes (no deadline: until input).
    // Returns false when nothing can arrive any more.
    virtual bool waitForInput(std::optional<std::int64_t> deadline) = 0;
    // Called before a due timer's message is taken; returning true means input was queued
    // that must be handled first.
    virtual bool beforeTimerMessage(int /*id*/) { return false; }
    // Called when a timer's message has been taken, before it is handled.
    virtual void timerTaken(int /*id*/) {}
    // Called after a message was handled by its window.
    virtual void afterDispatch(int /*window*/, const Message& /*message*/) {}
    // The backend's part of creating and showing the window.
    virtual void openWindow(const std::string& title, int width, int height) = 0;
    // Called as a modal dialog opens.
    virtual void dialogOpening(int /*templateId*/) {}

    // For backends: a key message goes to the window with the focus (the top dialog, else the main window).
    void postInput(const Message& message);
    // The application gained or lost the focus.
    void focusChanged(bool focused);
    // The user closed the window: the default handling destroys it.
    void closeRequested();
    // Gives the main window the focus, as showing it does.
    void activateMainWindow();
    bool mainWindowCreated() const { return static_cast<bool>(mainProcedure_); }
    CodePage textCodePage() const { return textCodePage_; }

private:
    struct Queued {
        int window;
        Message message;
    };
    struct Dialog {
        WindowProcedure procedure;
        Rect area;
        bool ended = false;
        int result = 0;
        bool paintPending = false;
    };
    struct Timer {
        int period;
        std::int64_t start;
        std::int64_t next;
    };

    bool nextMessage(Queued& out);
    void dispatch(const Queued& q);
    std::int64_t deliver(int window, const Message& message);
    Dialog* dialog(int window);
    int focusWindow() const { return dialogs_.empty() ? MainWindow : static_cast<int>(dialogs_.size()); }

    WindowProcedure mainProcedure_;
    std::vector<Dialog> dialogs_;
    std::deque<Queued> posted_;
    std::map<int, Timer> timers_;
    bool paintPending_ = false;
    bool mainFocused_ = false;
    bool appFocused_ = false;
    bool destroyed_ = false;
    std::optional<int> quit_;
    CodePage textCodePage_ = CodePage::Western1252;
};

}  // namespace blixes
