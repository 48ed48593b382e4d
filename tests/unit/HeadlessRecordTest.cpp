/*
 * Checks that the headless platform's records stay bounded however much is logged. The first test
 * works on BoundedLog alone with small capacities; the second drives one HeadlessPlatform through
 * its calls, list by list, and reads the outcome from the record it exposes. Both hold the log to
 * the same rule: the newest entries stay, and the older ones survive only as a count.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../support/TempFolder.h"
#include "platform/headless/BoundedLog.h"
#include "platform/headless/HeadlessPlatform.h"
#include "sound/SoundFixture.h"

namespace blixes {
namespace {

TEST(BoundedLog, KeepsTheLatestEntriesAndCountsThoseItLetGo) {
    struct Case {
        std::size_t capacity;
        int pushes;
        std::vector<int> kept;
        std::int64_t dropped;
    };
    // The entries are numbered from 0, so ten pushes into a capacity of 3 leave 7, 8 and 9 and
    // count 7 dropped. Kept and dropped together always make up the pushes, and a log that is
    // exactly full has dropped nothing.
    const Case cases[] = {
        {3, 0, {}, 0},        {3, 2, {0, 1}, 0},     {3, 3, {0, 1, 2}, 0},
        {3, 4, {1, 2, 3}, 1}, {3, 10, {7, 8, 9}, 7}, {1, 5, {4}, 4},
    };
    for (const Case& c : cases) {
        BoundedLog<int> log(c.capacity);
        for (int i = 0; i < c.pushes; ++i)
            log.push_back(i);
        EXPECT_EQ(std::vector<int>(log.begin(), log.end()), c.kept) << c.capacity << " " << c.pushes;
        EXPECT_EQ(log.size(), c.kept.size());
        EXPECT_EQ(log.dropped(), c.dropped) << c.capacity << " " << c.pushes;
    }
}

// However long a headless run goes on, each of its records holds the latest 50,000 entries and counts the earlier
// ones it let go: a run of any length stays in the same memory.
TEST(HeadlessRecord, EveryListStaysAtItsLatestTenThousandEntries) {
    test::TempFolder folder{"headless-record"};
    const auto wav = folder.write("a.wav", soundtest::silentWav(100)).string();
    HeadlessPlatform p{HeadlessOptions{}};
    auto clip = p.openSoundClip(wav);
    // The reference is taken once, before the calls, and read after them, so it must show the live
    // record and not a copy.
    const HeadlessRecord& r = p.record();
    // Each list gets 52,500 entries, numbered 0 to 52,499, so the last one added carries Capacity
    // + Extra - 1.
    constexpr int Capacity = 50000, Extra = 2500;

    // The lists hold entries of different types, so each is reached through functions that hide
    // its type and one loop can check them all.
    struct Kind {
        const char* name;
        std::function<void(int)> add;  // adds the entry numbered i
        std::function<std::size_t()> size;
        std::function<std::int64_t()> dropped;
        std::function<bool()> latestKept;  // the last entry is the last one added
    };
    const Kind kinds[] = {
        {"messageBoxes", [&](int i) { p.messageBox(std::to_string(i), "", MessageIcon::Information); },
         [&] { return r.messageBoxes.size(); }, [&] { return r.messageBoxes.dropped(); },
         [&] { return r.messageBoxes.back().text == std::to_string(Capacity + Extra - 1); }},
        {"displayChanges", [&](int i) { p.changeDisplayMode(nullptr, i); }, [&] { return r.displayChanges.size(); },
         [&] { return r.displayChanges.dropped(); },
         [&] { return r.displayChanges.back().flags == Capacity + Extra - 1; }},
        {"started", [&](int i) { p.runProgramAndWait("player", {std::to_string(i)}); },
         [&] { return r.started.size(); }, [&] { return r.started.dropped(); },
         [&] { return r.started.back().arguments.at(0) == std::to_string(Capacity + Extra - 1); }},
        {"dialogsOpened",
         [&](int i) {
             // The dialog ends itself on its Create message, so runModal returns without any
             // input.
             p.runModal(i, Rect{}, [&](const Message& m) -> std::int64_t {
                 if (m.type == MessageType::Create) p.endModal(0);
                 return 0;
             });
         },
         [&] { return r.dialogsOpened.size(); }, [&] { return r.dialogsOpened.dropped(); },
         [&] { return r.dialogsOpened.back().templateId == Capacity + Extra - 1; }},
        {"sounds", [&](int i) { clip->setVolume(i); }, [&] { return r.sounds.size(); },
         [&] { return r.sounds.dropped(); },
         [&] { return r.sounds.back().operation == "volume " + std::to_string(Capacity + Extra - 1); }},
        {"windowShows", [&](int i) { p.showMainWindow(i % 2 ? ShowState::Maximized : ShowState::Minimized); },
         [&] { return r.windowShows.size(); }, [&] { return r.windowShows.dropped(); },
         [&] { return r.windowShows.back().state == ShowState::Maximized; }},
        {"fadeFrames", [&](int) { p.presentFadeStep(); }, [&] { return r.fadeFrames.size(); },
         [&] { return r.fadeFrames.dropped(); }, [&] { return r.fadeSteps == Capacity + Extra; }},
    };
    for (const Kind& k : kinds) {
        for (int i = 0; i < Capacity + Extra; ++i)
            k.add(i);
        EXPECT_EQ(k.size(), static_cast<std::size_t>(Capacity)) << k.name;
        // The platform is shared by all kinds, so this exact count also fails if opening the clip
        // or an earlier kind adds an entry to this list.
        EXPECT_EQ(k.dropped(), Extra) << k.name;
        // Window shows carry no number: the last i, 52,499, is odd and so Maximized. Fade frames
        // are judged by fadeSteps, which keeps counting past the capacity.
        EXPECT_TRUE(k.latestKept()) << k.name;
    }
    // Every one of those was a call to the machine as well.
    EXPECT_EQ(r.calls.size(), static_cast<std::size_t>(Capacity)) << "platformCalls";
    // Seven kinds at one call or more each make at least 367,500 calls, of which 50,000 are kept;
    // the bound of 200,000 leaves room below that.
    EXPECT_GT(r.calls.dropped(), 4 * Capacity) << "platformCalls";
}

}  // namespace
}  // namespace blixes
