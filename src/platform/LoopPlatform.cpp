#include "platform/LoopPlatform.h"

#include <utility>

namespace blixes {

void LoopPlatform::createMainWindow(const std::string& title, int width, int height, WindowProcedure procedure) {
    mainProcedure_ = std::move(procedure);
    openWindow(title, width, height);
    deliver(MainWindow, Message{MessageType::Create, 0, 0});
}

int LoopPlatform::runMessageLoop() {
    Queued q;
    while (nextMessage(q)) dispatch(q);
    return quit_.value_or(0);
}

// The first code wins: after postQuit(0), a postQuit(1) changes nothing. exitNow does overwrite
// it.
void LoopPlatform::postQuit(int code) {
    if (!quit_) quit_ = code;
}

void LoopPlatform::exitNow(int code) {
    quit_ = code;
    destroyed_ = true;
    // An ended dialog receives nothing more, and its runModal loop stops.
    for (Dialog& d : dialogs_) d.ended = true;
}

void LoopPlatform::postMessage(const Message& message) { posted_.push_back(Queued{MainWindow, message}); }

std::int64_t LoopPlatform::sendMessage(const Message& message) { return deliver(MainWindow, message); }

void LoopPlatform::invalidate() { paintPending_ = true; }

void LoopPlatform::validate() { paintPending_ = false; }

void LoopPlatform::setTimer(int id, int periodMs) {
    // nextMessage divides by the period, so it must not be 0. Setting a running id again restarts
    // its count from now.
    if (periodMs < 1) periodMs = 1;
    std::int64_t t = now();
    timers_[id] = Timer{periodMs, t, t + periodMs};
}

void LoopPlatform::killTimer(int id) { timers_.erase(id); }

int LoopPlatform::runModal(int templateId, const Rect& area, WindowProcedure procedure) {
    dialogOpening(templateId);
    // The dialog takes the focus from the main window, and gives it back when it ends.
    if (mainFocused_) {
        mainFocused_ = false;
        deliver(MainWindow, Message{MessageType::KillFocus, 0, 0});
    }
    dialogs_.push_back(Dialog{std::move(procedure), area, false, 0, false});
    const int self = static_cast<int>(dialogs_.size());
    deliver(self, Message{MessageType::Create, 0, 0});
    if (appFocused_) deliver(self, Message{MessageType::SetFocus, 0, 0});
    // Shown, the dialog needs its first paint; it comes after the main window's own (see nextMessage).
    dialogs_.back().paintPending = !dialogs_.back().ended;
    Queued q;
    while (!dialogs_.back().ended && nextMessage(q)) dispatch(q);
    int result = dialogs_.back().ended ? dialogs_.back().result : -1;
    dialogs_.pop_back();
    // Messages still queued for the closed dialog are dropped.
    std::erase_if(posted_, [&](const Queued& m) { return m.window >= self; });
    if (appFocused_ && dialogs_.empty() && !destroyed_) {
        mainFocused_ = true;
        deliver(MainWindow, Message{MessageType::SetFocus, 0, 0});
    }
    return result;
}

void LoopPlatform::endModal(int result) {
    if (dialogs_.empty()) return;
    // Ending a dialog hides it at once: the main window is painted again where it was, even while another
    // dialog opens from this one before its loop returns.
    if (!dialogs_.back().ended && !destroyed_) paintPending_ = true;
    dialogs_.back().ended = true;
    dialogs_.back().result = result;
}

void LoopPlatform::postInput(const Message& message) { posted_.push_back(Queued{focusWindow(), message}); }

void LoopPlatform::focusChanged(bool focused) {
    if (focused == appFocused_) return;
    appFocused_ = focused;
    int target = focusWindow();
    if (target == MainWindow) {
        if (mainFocused_ == focused) return;
        mainFocused_ = focused;
    }
    deliver(target, Message{focused ? MessageType::SetFocus : MessageType::KillFocus, 0, 0});
}

void LoopPlatform::activateMainWindow() {
    appFocused_ = true;
    if (!dialogs_.empty() || mainFocused_) return;
    mainFocused_ = true;
    deliver(MainWindow, Message{MessageType::SetFocus, 0, 0});
}

void LoopPlatform::closeRequested() { posted_.push_back(Queued{MainWindow, Message{MessageType::Close, 0, 0}}); }

LoopPlatform::Dialog* LoopPlatform::dialog(int window) {
    if (window < 1 || window > static_cast<int>(dialogs_.size())) return nullptr;
    return &dialogs_[static_cast<std::size_t>(window - 1)];
}

std::int64_t LoopPlatform::deliver(int window, const Message& message) {
    if (window == MainWindow) {
        if (destroyed_ || !mainProcedure_) return 0;
        if (message.type == MessageType::Close) {
            // The default handling of a close: the window is destroyed.
            return deliver(MainWindow, Message{MessageType::Destroy, 0, 0});
        }
        // Set before the procedure runs, so anything it sends to the main window while handling
        // Destroy is dropped.
        if (message.type == MessageType::Destroy) destroyed_ = true;
        WindowProcedure procedure = mainProcedure_;
        return procedure(message);
    }
    Dialog* d = dialog(window);
    if (!d || d->ended) return 0;
    // Called through a copy, because the handler may open another dialog, and growing dialogs_ can
    // move the stored procedure.
    WindowProcedure procedure = d->procedure;
    return procedure(message);
}

void LoopPlatform::dispatch(const Queued& q) {
    if (q.message.type == MessageType::Paint) {
        if (q.window == MainWindow) paintPending_ = false;
        if (Dialog* d = dialog(q.window)) d->paintPending = false;
    }
    deliver(q.window, q.message);
    afterDispatch(q.window, q.message);
}

bool LoopPlatform::nextMessage(Queued& out) {
    while (!quit_) {
        pumpInput();
        if (!posted_.empty()) {
            out = posted_.front();
            posted_.pop_front();
            return true;
        }
        // The main window paints before the dialogs over it: a dialog's first paint takes the picture under it
        // from the repainted screen, and nothing paints over the dialog afterwards.
        if (paintPending_ && !destroyed_) {
            out = Queued{MainWindow, Message{MessageType::Paint, 0, 0}};
            return true;
        }
        for (std::size_t i = 0; i < dialogs_.size(); ++i)
            if (dialogs_[i].paintPending && !dialogs_[i].ended) {
                out = Queued{static_cast<int>(i) + 1, Message{MessageType::Paint, 0, 0}};
                return true;
            }
        std::int64_t t = now();
        Timer* due = nullptr;
        int dueId = 0;
        std::optional<std::int64_t> earliest;
        for (auto& [id, timer] : timers_) {
            if (!earliest || timer.next < *earliest) earliest = timer.next;
            if (timer.next <= t && (!due || timer.next < due->next)) {
                due = &timer;
                dueId = id;
            }
        }
        if (due) {
            if (beforeTimerMessage(dueId)) continue;
            if (timers_.count(dueId) == 0) continue;
            // A late tick is not made up: the next deadline is the first one after now.
            std::int64_t periods = (t - due->start) / due->period + 1;
            due->next = due->start + periods * due->period;
            out = Queued{MainWindow, Message{MessageType::Timer, dueId, 0}};
            timerTaken(dueId);
            return true;
        }
        if (!waitForInput(earliest)) {
            postQuit(1);
            return false;
        }
    }
    return false;
}

}  // namespace blixes
