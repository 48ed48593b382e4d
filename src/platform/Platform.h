#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/CodePage.h"
#include "platform/DisplayMode.h"
#include "platform/Geometry.h"
#include "platform/Message.h"
#include "platform/SoundClip.h"
#include "platform/Surface.h"

namespace blixes {

enum class ShowState { Maximized, Minimized };
// The icon of a message box; None shows the text alone.
enum class MessageIcon { None, Error, Warning, Information };

// The machine as the game sees it: one window whose procedure receives messages, timers,
// modal loops, polled keys, a window surface, display modes, message boxes, child programs,
// the clock and sound clips. Two backends implement it: the real one on SDL and the headless one.
class Platform {
public:
    virtual ~Platform() = default;

    // The code page of the texts the game hands over (the window's title, the message boxes); 1252 until set.
    virtual void setTextCodePage(CodePage page) = 0;
    // Creates the main window (hidden) and sends it Create before returning.
    virtual void createMainWindow(const std::string& title, int width, int height, WindowProcedure procedure) = 0;
    virtual void showMainWindow(ShowState state) = 0;
    virtual void showCursor(bool visible) = 0;
    // Runs the message loop until quit is posted; returns the quit code.
    virtual int runMessageLoop() = 0;
    virtual void postQuit(int code) = 0;
    // Ends the program at once with the code: nothing more reaches the window and the
    // message loop returns the code.
    virtual void exitNow(int code) = 0;
    virtual void postMessage(const Message& message) = 0;     // to the main window
    virtual std::int64_t sendMessage(const Message& message) = 0;  // to the main window, at once
    virtual void invalidate() = 0;                             // the main window needs a paint
    virtual void validate() = 0;                               // its paint is done
    virtual void setTimer(int id, int periodMs) = 0;
    virtual void killTimer(int id) = 0;
    virtual void sleep(int milliseconds) = 0;
    // A modal dialog from a dialog template: a nested loop that delivers the dialog's messages to its procedure and
    // keeps delivering the main window's (its timer included) until endModal. Returns endModal's result.
    virtual int runModal(int templateId, const Rect& area, WindowProcedure procedure) = 0;
    virtual void endModal(int result) = 0;

    // The key's state now, with pending input taken in first.
    virtual bool keyDown(int virtualKey) = 0;

    // The main window's pixels; present() shows them.
    virtual Surface& windowSurface() = 0;
    virtual void present() = 0;
    // Shows the window now and holds it for a fade step.
    virtual void presentFadeStep() = 0;

    virtual DisplayMode currentDisplayMode() = 0;
    // Switches the display; nullptr restores the desktop's own mode. Failures are not reported.
    virtual void changeDisplayMode(const DisplayMode* mode, int flags) = 0;

    virtual void messageBox(const std::string& text, const std::string& caption, MessageIcon icon) = 0;
    // Starts a program and waits until it ends; false when it could not be started.
    virtual bool runProgramAndWait(const std::string& program, const std::vector<std::string>& arguments) = 0;
    // Seconds since 1970 by the wall clock.
    virtual std::int64_t wallClockSeconds() = 0;
    // Milliseconds on the loop's clock (virtual in the headless backend).
    virtual std::int64_t milliseconds() = 0;

    // A clip for a sound file; a clip without media when the file is missing.
    virtual std::unique_ptr<SoundClip> openSoundClip(const std::string& path) = 0;
};

}  // namespace blixes
