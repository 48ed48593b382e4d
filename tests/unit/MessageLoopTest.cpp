// The shared message machinery, driven through the headless backend.
#include <gtest/gtest.h>

#include <vector>

#include "platform/headless/HeadlessPlatform.h"

namespace blixes {
namespace {

// One list takes the lines of both the main window and a dialog, so a comparison checks how their
// messages interleave as well as what each received.
struct Log {
    std::vector<std::string> lines;
    void add(const std::string& s) { lines.push_back(s); }
};

// Timer, key and command messages carry their number in wParam, which is appended so that a log
// line tells, say, keydown65 from keydown27. The final return covers a type with no case here.
std::string describe(const Message& m) {
    switch (m.type) {
        case MessageType::Create: return "create";
        case MessageType::Destroy: return "destroy";
        case MessageType::SetFocus: return "setfocus";
        case MessageType::KillFocus: return "killfocus";
        case MessageType::Paint: return "paint";
        case MessageType::Timer: return "timer" + std::to_string(m.wParam);
        case MessageType::KeyDown: return "keydown" + std::to_string(m.wParam);
        case MessageType::KeyUp: return "keyup" + std::to_string(m.wParam);
        case MessageType::Command: return "command" + std::to_string(m.wParam);
        case MessageType::Close: return "close";
    }
    return "?";
}

// Timer deadlines follow start + n x period: the deadlines a slow handler missed give one
// late message at once, not one each, and the ticks after it are back on the grid.
TEST(MessageLoop, LateTicksAreNotMadeUpAndDeadlinesDoNotDrift) {
    HeadlessOptions options;
    // The sixth timer message is the last; the window is then destroyed, and its handler posts the
    // quit code 0 that the loop returns.
    options.tickLimit = 6;
    HeadlessPlatform p(std::move(options));
    std::vector<std::int64_t> times;
    p.createMainWindow("t", 10, 10, [&](const Message& m) -> std::int64_t {
        if (m.type == MessageType::Create) p.setTimer(0, 50);
        if (m.type == MessageType::Timer) {
            // The second tick comes at 100 and sleeps until 220, past the deadlines 150 and 200,
            // so a single message arrives at 220 and the next at 250, not 270. The fourth sleeps
            // from 250 to 257, yet the fifth still comes at 300.
            times.push_back(p.milliseconds());
            if (times.size() == 2) p.sleep(120);  // a slow tick: 2 deadlines pass meanwhile
            if (times.size() == 4) p.sleep(7);
        }
        if (m.type == MessageType::Destroy) p.postQuit(0);
        return 0;
    });
    EXPECT_EQ(p.runMessageLoop(), 0);
    EXPECT_EQ(times, (std::vector<std::int64_t>{50, 100, 220, 250, 300, 350}));
}

// A modal loop keeps delivering the main window's timer, takes the focus from the main
// window and gives it back; keys go to the dialog while it is open.
TEST(MessageLoop, ModalDialogDeliversTheMainTimerAndOwnsTheKeys) {
    HeadlessOptions options;
    options.tickLimit = 8;
    options.script = {{3, ScriptEvent::Kind::KeyDown, 65}, {4, ScriptEvent::Kind::KeyDown, 27}};
    HeadlessPlatform p(std::move(options));
    Log log;
    int result = 0;
    p.createMainWindow("t", 10, 10, [&](const Message& m) -> std::int64_t {
        log.add("main:" + describe(m));
        if (m.type == MessageType::Create) p.setTimer(0, 50);
        if (m.type == MessageType::Timer && p.gameTicks() == 2) {
            result = p.runModal(144, Rect{0, 0, 5, 5}, [&](const Message& d) -> std::int64_t {
                log.add("dialog:" + describe(d));
                if (d.type == MessageType::KeyDown && d.wParam == 27) p.endModal(7);
                return 0;
            });
            log.add("modal returned");
        }
        if (m.type == MessageType::Destroy) p.postQuit(0);
        return 0;
    });
    p.showMainWindow(ShowState::Maximized);
    p.runMessageLoop();
    EXPECT_EQ(result, 7);
    const std::vector<std::string> want = {
        "main:create",   "main:setfocus",   "main:paint",      "main:timer0",    "main:timer0",
        "main:killfocus", "dialog:create",  "dialog:setfocus", "dialog:paint",   "dialog:keydown65",
        "main:timer0",   "dialog:keydown27", "main:setfocus",  "modal returned", "main:paint",
        "main:timer0",   "main:timer0",     "main:timer0",     "main:timer0",    "main:timer0",
        "main:destroy"};
    EXPECT_EQ(log.lines, want);
    ASSERT_EQ(p.record().dialogsOpened.size(), 1u);
    EXPECT_EQ(p.record().dialogsOpened[0].templateId, 144);
    EXPECT_EQ(p.record().dialogsOpened[0].tick, 2);
}

// The main window paints before the dialogs over it: a dialog opened while the main window
// waits for its paint, or opened by a dialog as it ends (which uncovers the main window),
// paints after the main window.
TEST(MessageLoop, TheMainWindowPaintsBeforeANewDialog) {
    HeadlessOptions options;
    options.tickLimit = 6;
    options.script = {{3, ScriptEvent::Kind::KeyDown, 65}, {4, ScriptEvent::Kind::KeyDown, 27}};
    HeadlessPlatform p(std::move(options));
    Log log;
    auto second = [&](const Message& d) -> std::int64_t {
        log.add("second:" + describe(d));
        if (d.type == MessageType::KeyDown && d.wParam == 27) p.endModal(0);
        return 0;
    };
    auto first = [&](const Message& d) -> std::int64_t {
        log.add("first:" + describe(d));
        if (d.type == MessageType::KeyDown && d.wParam == 65) {
            p.endModal(0);
            p.runModal(152, Rect{0, 0, 5, 5}, second);
        }
        return 0;
    };
    p.createMainWindow("t", 10, 10, [&](const Message& m) -> std::int64_t {
        if (m.type != MessageType::Timer) log.add("main:" + describe(m));
        if (m.type == MessageType::Create) p.setTimer(0, 50);
        if (m.type == MessageType::Timer && p.gameTicks() == 2) {
            p.invalidate();
            p.runModal(146, Rect{0, 0, 5, 5}, first);
        }
        if (m.type == MessageType::Destroy) p.postQuit(0);
        return 0;
    });
    p.showMainWindow(ShowState::Maximized);
    p.runMessageLoop();
    const std::vector<std::string> want = {
        "main:create",  "main:setfocus",    "main:paint",      "main:killfocus", "first:create",    "first:setfocus",
        "main:paint",   "first:paint",      "first:keydown65", "second:create",  "second:setfocus", "main:paint",
        "second:paint", "second:keydown27", "main:setfocus",   "main:paint",     "main:destroy"};
    EXPECT_EQ(log.lines, want);
}

// The timer, the paint and the posted command are all made ready inside Create, in the reverse of
// the order expected, so the result shows priority and not order of arrival.
TEST(MessageLoop, PostedMessagesComeBeforePaintAndPaintBeforeTimers) {
    HeadlessOptions options;
    options.tickLimit = 1;
    HeadlessPlatform p(std::move(options));
    Log log;
    p.createMainWindow("t", 10, 10, [&](const Message& m) -> std::int64_t {
        log.add(describe(m));
        if (m.type == MessageType::Create) {
            p.setTimer(0, 1);
            p.sleep(5);  // the timer is already due
            p.invalidate();
            p.postMessage(Message{MessageType::Command, 1002, 0});
        }
        if (m.type == MessageType::Destroy) p.postQuit(0);
        return 0;
    });
    p.runMessageLoop();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"create", "command1002", "paint", "timer0", "destroy"}));
}

// Closing the window is destroying it; nothing reaches a destroyed window.
TEST(MessageLoop, NothingReachesTheWindowAfterDestroy) {
    HeadlessOptions options;
    HeadlessPlatform p(std::move(options));
    Log log;
    p.createMainWindow("t", 10, 10, [&](const Message& m) -> std::int64_t {
        log.add(describe(m));
        // Destroy is sent from inside Create, so the window is gone before it is shown or
        // invalidated below. The quit posted then is still waiting when the loop starts, which
        // makes it return 0 at once.
        if (m.type == MessageType::Create) p.sendMessage(Message{MessageType::Destroy, 0, 0});
        if (m.type == MessageType::Destroy) p.postQuit(0);
        return 0;
    });
    p.showMainWindow(ShowState::Maximized);
    p.invalidate();
    EXPECT_EQ(p.runMessageLoop(), 0);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"create", "destroy"}));
}

// With no timer, script or posted message, and a handler that never quits, the loop has to notice
// that nothing can wake it. It reports this by a non-zero result and stoppedIdle instead of
// hanging.
TEST(MessageLoop, AnIdleProgramWithNothingLeftToWaitForStops) {
    HeadlessOptions options;
    HeadlessPlatform p(std::move(options));
    p.createMainWindow("t", 10, 10, [](const Message&) -> std::int64_t { return 0; });
    EXPECT_NE(p.runMessageLoop(), 0);
    EXPECT_TRUE(p.stoppedIdle());
}

}  // namespace
}  // namespace blixes
