/*
 * Turns the text of an input script into events sorted by tick, the order in which
 * HeadlessPlatform walks them. Each line is checked on its own, and the first bad one ends the
 * parse with an exception.
 */
#include "platform/headless/InputScript.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "platform/VirtualKeys.h"

namespace blixes {

std::vector<ScriptEvent> parseInputScript(const std::string& text, const std::string& name) {
    std::vector<ScriptEvent> events;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Blank and comment lines count too, so the number in an error matches the text.
        ++number;
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string tickText, verb, argument, extra;
        if (!(words >> tickText)) continue;
        // Always throws, so the code after a call can rely on the check, as with *key below.
        auto fail = [&](const std::string& why) {
            throw std::runtime_error(name + ":" + std::to_string(number) + ": " + why);
        };
        if (!(words >> verb >> argument) || (words >> extra)) fail("expected TICK down|up KEY or TICK focus in|out");
        ScriptEvent e;
        try {
            std::size_t used = 0;
            e.tick = std::stoll(tickText, &used);
            // stoll stops at the first non-digit: "12x" uses 2 of 3 characters and is refused.
            // This runtime_error passes the logic_error handler, which is for stoll's own
            // exceptions.
            if (used != tickText.size() || e.tick < 1) fail("bad tick number '" + tickText + "'");
        } catch (const std::logic_error&) {
            fail("bad tick number '" + tickText + "'");
        }
        if (verb == "down" || verb == "up") {
            auto key = vk::parse(argument);
            if (!key) fail("unknown key '" + argument + "'");
            e.kind = verb == "down" ? ScriptEvent::Kind::KeyDown : ScriptEvent::Kind::KeyUp;
            e.key = *key;
        } else if (verb == "focus" && (argument == "in" || argument == "out")) {
            e.kind = argument == "in" ? ScriptEvent::Kind::FocusIn : ScriptEvent::Kind::FocusOut;
        } else {
            fail("unknown event '" + verb + " " + argument + "'");
        }
        events.push_back(e);
    }
    // Stable, so events of the same tick keep their script order, such as a down before its up.
    std::stable_sort(events.begin(), events.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.tick < b.tick; });
    return events;
}

}  // namespace blixes
