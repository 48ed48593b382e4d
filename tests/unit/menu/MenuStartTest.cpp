// The start command of the main menu: the entry a typed password picks, the loading dialog, and the stage video
// before Stage 1.
#include <gtest/gtest.h>

#include <algorithm>

#include "MenuFixture.h"
#include "game/menu/StageVideo.h"
#include "platform/Files.h"

namespace blixes::test {
namespace {

constexpr int LoadingTemplate = 151;

// What the loading dialog finds when it opens.
struct SeenInside {
    int stage = 0, index = -1;
    // The last four start as the opposite of what a start should show, so a dialog that never
    // opened cannot pass for a correct one.
    bool rejected = false, videoDue = false, paused = false, owned = true, stageComplete = true, latched = false;
};

struct StartRun {
    MenuFixture f;
    SeenInside seen;

    // The whole run takes place in the constructor, so a test has only to look at the results.
    explicit StartRun(const std::string& typed, Edition edition = {}) {
        f.game.edition = edition;
        // MenuFixture made its table for the default edition, so it is made again to match the
        // edition just set.
        f.game.passwords = makePasswordTable(edition);
        f.game.menu.typedPassword = typed;
        // Set as if a stage had just been completed, so that the start has something to clear.
        f.game.tick.stageComplete = true;
        f.insideDialog = [this](int id) {
            if (id != LoadingTemplate) return;
            Game& g = f.game;
            // The values are matched by position and have to stand in the order of SeenInside's
            // fields.
            seen = {g.stageNumber,           g.passwordIndex,
                    g.menu.passwordRejected, g.shell.stageVideoRunning,
                    g.shell.gamePaused,      g.shell.screenOwned,
                    g.tick.stageComplete,    g.dialogs.latch(DialogKind::StageComplete)};
            // As the loading dialog does once the Stage is loaded.
            if (g.shell.stageVideoRunning) playStageVideo(g);
        };
        // The dialog opens and closes within this call, so the password, the edition and
        // insideDialog must all be set before it.
        f.platform.sendMessage(Message{MessageType::Command, GameWindow::StartCommand, 0});
    }
};

TEST(MenuStart, TheTypedPasswordPicksTheEntryAndOnlyStage1GetsTheVideo) {
    struct Case {
        const char* typed;
        Edition edition;
        int stage, index;
        bool rejected, video;
        const char* typedAfter;
    };
    // Case matters: quban is rejected where QUBAN is accepted. A rejected password falls back to
    // entry 0 and stays in the text, while an empty one is replaced by the password of entry 0.
    // The video needs Stage 1 without a rejection, so quban and NOSUCH reach Stage 1 without it.
    // In the last three cases entry 0 is Stage 33 or 34, and no video is due.
    const Case cases[] = {
        {"", {}, 1, 0, false, true, "QUBAN"},
        {"QUBAN", {}, 1, 0, false, true, "QUBAN"},
        {"BLEMUX", {}, 10, 2, false, false, "BLEMUX"},
        {"HAPSO", {}, 13, 12, false, false, "HAPSO"},
        {"quban", {}, 1, 0, true, false, "quban"},
        {"NOSUCH", {}, 1, 0, true, false, "NOSUCH"},
        {"", {true, false}, 33, 0, false, false, "ZORPA"},
        {"ZORPA", {true, false}, 33, 0, true, false, "ZORPA"},
        {"TAKNEW", {false, true}, 34, 0, true, false, "TAKNEW"},
    };
    for (const Case& c : cases) {
        StartRun run(c.typed, c.edition);
        const std::string name = std::string("\"") + c.typed + "\"";
        // The copied state means something only if the loading dialog opened, so the test stops
        // here if it did not.
        ASSERT_EQ(run.f.opened, std::vector<int>{LoadingTemplate}) << name;
        EXPECT_EQ(run.seen.stage, c.stage) << name;
        EXPECT_EQ(run.seen.index, c.index) << name;
        EXPECT_EQ(run.seen.rejected, c.rejected) << name;
        EXPECT_EQ(run.seen.videoDue, c.video) << name;
        EXPECT_EQ(run.f.game.menu.typedPassword, c.typedAfter) << name;
        const auto started = run.f.programsStarted();
        EXPECT_EQ(started, c.video ? std::vector<std::string>{"vantor2"} : std::vector<std::string>{}) << name;
        // The flag must be down after the start in every case, since a video still due would hold
        // the ticks and the paints.
        EXPECT_FALSE(run.f.game.shell.stageVideoRunning) << name;
    }
}

TEST(MenuStart, TheLoadingDialogOpensPausedWithoutTheScreenAndWithItsLatch) {
    // This password leads to Stage 9, so no video comes between the start and the state that is
    // checked.
    StartRun run("KAMBLO");
    EXPECT_TRUE(run.seen.paused);
    EXPECT_FALSE(run.seen.owned);
    EXPECT_FALSE(run.seen.stageComplete);
    // The loading dialog has no latch of its own here; it is seen under the StageComplete kind.
    EXPECT_TRUE(run.seen.latched);
}

// The stage video stops the GameTick's timer, runs vantor2 beside the program with the players' arguments, then
// starts the timer again.
TEST(MenuStart, TheStageVideoRunsWithTheTimerStopped) {
    // An empty password picks Stage 1, the start for which the video is due.
    StartRun run("");
    const auto& started = run.f.platform.record().started;
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].program, (executableFolder() / "vantor2").string());
    EXPECT_EQ(started[0].arguments, (std::vector<std::string>{"child", "ixpnena", "jtppvji"}));

    const auto& calls = run.f.platform.record().calls;
    // Gives the place of the first such call, or the size of the list if the call was never made.
    const auto at = [&](const std::string& call) {
        return std::find(calls.begin(), calls.end(), call) - calls.begin();
    };
    const auto video = at("runProgramAndWait vantor2");
    // Rules out a video that never ran. In the two checks below a missing call would get the
    // list's size as its place and so fail as well.
    ASSERT_LT(video, static_cast<long>(calls.size()));
    EXPECT_LT(at("runModal 151"), video);
    EXPECT_LT(at("killTimer 0"), video);
    // The timer is started again as the very last call, after the program has ended.
    EXPECT_EQ(calls.back(), "setTimer 0 50");
    EXPECT_TRUE(run.f.platform.timerRunning(GameWindow::TimerId));
}

TEST(MenuStart, TheVideoPlaysOnceWhenTheLoadingDialogPlaysItItself) {
    MenuFixture f;
    f.insideDialog = [&](int id) {
        if (id == LoadingTemplate && f.game.shell.stageVideoRunning) playStageVideo(f.game);
    };
    f.platform.sendMessage(Message{MessageType::Command, GameWindow::StartCommand, 0});
    // A single entry shows that the start command does not play the video a second time once the
    // dialog has closed.
    EXPECT_EQ(f.programsStarted(), std::vector<std::string>{"vantor2"});
}

// While the video is due the GameTick stops at its head and the main window paints nothing.
TEST(MenuStart, ADueVideoHoldsTheTickAndThePaint) {
    MenuFixture f;
    f.game.stage.reset();
    // This dialog leaves the video unplayed, so it is still due during the tick and the paint sent
    // from here.
    f.insideDialog = [&](int id) {
        if (id != LoadingTemplate) return;
        const int presents = f.platform.record().presents;
        // The request is a probe: a tick that got past its head would open the Quit dialog, and
        // its template would appear in opened.
        f.game.dialogs.request(DialogKind::Quit) = true;
        // The start has paused the game. The pause is lifted so that only the due video can be
        // holding the tick.
        f.game.shell.gamePaused = false;
        f.platform.sendMessage(Message{MessageType::Timer, GameWindow::TimerId, 0});
        f.paint();
        EXPECT_EQ(f.platform.record().presents, presents);
        // Withdrawn again, so that no later tick can act on it.
        f.game.dialogs.request(DialogKind::Quit) = false;
    };
    f.platform.sendMessage(Message{MessageType::Command, GameWindow::StartCommand, 0});
    EXPECT_EQ(f.opened, std::vector<int>{LoadingTemplate});  // the Quit request did not open its dialog
}

TEST(MenuStart, WithoutALoadingDialogTheStartStillPicksTheEntry) {
    MenuFixture f;
    f.game.dialogFactories.clear();
    f.game.menu.typedPassword = "JERTIZ";
    f.platform.sendMessage(Message{MessageType::Command, GameWindow::StartCommand, 0});
    // The entry is picked by the start command itself, not by the dialog: with no dialog to open,
    // entry 8 and its Stage 5 are still set.
    EXPECT_EQ(f.game.stageNumber, 5);
    EXPECT_EQ(f.game.passwordIndex, 8);
    EXPECT_TRUE(f.platform.record().dialogsOpened.empty());
}

TEST(MenuStart, OtherCommandsDoNothingAndTheQuitCommandDestroys) {
    MenuFixture f;
    f.platform.sendMessage(Message{MessageType::Command, 1003, 0});
    EXPECT_TRUE(f.opened.empty());
    EXPECT_EQ(f.destroys, 0);
    // The fixture starts with -1, so finding it unchanged shows that no entry was picked.
    EXPECT_EQ(f.game.stageNumber, -1);
    f.platform.sendMessage(Message{MessageType::Command, GameWindow::QuitCommand, 0});
    EXPECT_EQ(f.destroys, 1);
}

}  // namespace
}  // namespace blixes::test
