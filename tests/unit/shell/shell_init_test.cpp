#include "platform/base/profile.h"
#include "shell/content_location.h"
#include "shell/init_modules.h"
#include "shell/religion_app.h"
#include "shell/shell_init.h"
#include "shell_fakes.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace {

using shelltest::FakeFolderDialog;
using shelltest::RecordingMessages;

// A progress window that remembers what it was shown.
class RecordingInit : public CShellInit {
public:
    using CShellInit::CShellInit;
    bool Run() override { return RunItems(); }
    void SetStatus(std::string_view text) override { statuses.emplace_back(text); }
    void SetProgress(int done, int total) override { progress.emplace_back(done, total); }
    void DispatchPendingMessages() override { ++pumps; }
    std::vector<std::string> statuses;
    std::vector<std::pair<int, int>> progress;
    int pumps = 0;
};

// Steps that succeed up to `failAt`; the last one completes the item unless
// told otherwise.
class ScriptedItem : public CShellInitItem {
public:
    ScriptedItem(std::vector<std::string>& log, std::string name, int count, int failAt = -1,
                 bool completes = true)
        : log_(log), name_(std::move(name)), count_(count), failAt_(failAt), completes_(completes) {
    }
    int GetStepCount() const override { return count_; }
    std::string GetStepText(int step) const override { return name_ + std::to_string(step); }
    bool DoStep(int step) override {
        log_.push_back(GetStepText(step));
        if (step == failAt_) {
            SetReason(name_ + " broke");
            return false;
        }
        if (step == count_ - 1 && completes_)
            SetComplete();
        return true;
    }
    void Terminate() override { log_.push_back(name_ + " ends"); }

private:
    std::vector<std::string>& log_;
    std::string name_;
    int count_, failAt_;
    bool completes_;
};

TEST(RunItems, ProgressToTheEnd) {
    std::vector<std::string> log;
    RecordingInit init(nullptr);
    init.Add(std::make_unique<ScriptedItem>(log, "a", 2));
    init.Add(std::make_unique<ScriptedItem>(log, "b", 1));
    EXPECT_TRUE(init.Run());
    EXPECT_EQ(log, (std::vector<std::string>{"a0", "a1", "b0"}));
    EXPECT_EQ(init.progress, (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));
    EXPECT_EQ(init.statuses,
              (std::vector<std::string>{"a0", "a1", "b0", "Initialisation Complete."}));
    EXPECT_EQ(init.pumps, 3);
}

TEST(RunItems, FailuresKeepTheItemsReason) {
    struct Case {
        const char* what;
        int count, failAt;
        bool completes;
        const char* reason;
        size_t stepsRun;
    } cases[] = {
        {"first step fails", 3, 0, true, "a broke", 1},
        {"no steps", 0, -1, true, "Unknown reason.", 0},
        {"never completes", 2, -1, false, "Unknown reason.", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> log;
        RecordingInit init(nullptr);
        init.Add(std::make_unique<ScriptedItem>(log, "a", c.count, c.failAt, c.completes));
        init.Add(std::make_unique<ScriptedItem>(log, "later", 1));
        EXPECT_FALSE(init.Run());
        EXPECT_EQ(init.GetReason(), c.reason);
        EXPECT_EQ(log.size(), c.stepsRun); // nothing of the later item
        EXPECT_EQ(init.progress.size(), c.stepsRun - (c.failAt >= 0 ? 1 : 0));
        EXPECT_TRUE(init.statuses.empty() || init.statuses.back() != "Initialisation Complete.");
    }
}

TEST(RunItems, NoItemsSucceedAtOnce) {
    RecordingInit init(nullptr);
    EXPECT_TRUE(init.Run());
    EXPECT_EQ(init.statuses, std::vector<std::string>{"Initialisation Complete."});
    EXPECT_TRUE(init.progress.empty());
}

TEST(ShellInit, FailureReportText) {
    EXPECT_EQ(InitFailureText("Αποτυχία στον εντοπισμό του CD-ROM."),
              "Initialisation failed for the following reason:\n\n"
              "Αποτυχία στον εντοπισμό του CD-ROM.\n\n"
              "Please contact technical support for assistance.");
    RecordingMessages messages;
    std::vector<std::string> log;
    RecordingInit init(&messages);
    init.Add(std::make_unique<ScriptedItem>(log, "a", 0));
    EXPECT_FALSE(init.Run());
    init.ReportFailure();
    EXPECT_EQ(messages.shown, std::vector<std::string>{InitFailureText("Unknown reason.")});
}

TEST(ShellInit, TerminatesItsItemsOnceAndStopsBeingCurrent) {
    std::vector<std::string> log;
    {
        RecordingInit init(nullptr);
        EXPECT_EQ(CShellInit::Current(), &init);
        init.Add(std::make_unique<ScriptedItem>(log, "a", 1));
        init.Add(std::make_unique<ScriptedItem>(log, "b", 1));
    }
    EXPECT_EQ(log, (std::vector<std::string>{"a ends", "b ends"}));
    EXPECT_EQ(CShellInit::Current(), nullptr);

    log.clear();
    {
        RecordingInit init(nullptr);
        init.Add(std::make_unique<ScriptedItem>(log, "a", 1));
        init.TerminateAll();
        EXPECT_TRUE(init.IsTerminated());
    }
    EXPECT_EQ(log, std::vector<std::string>{"a ends"});
}

class FakeVideo : public CVideoLibrary {
public:
    int StartVideoLibrary() override { return answer; }
    void ShutdownVideoLibrary() override { ++shutdowns; }
    int answer = 0;
    int shutdowns = 0;
};

// The title's application with a frame that can be made.
class TestApp : public CReligionApp {
public:
    using CReligionApp::CReligionApp;
    bool CreateMainFrame() override { return frameMade = true; }
    bool frameMade = false;
};

class Startup : public ::testing::Test {
protected:
    void SetUp() override {
        location.SetProgramFolder(dir / "prog");
        dir.write("prog/path.inf", "[Info]\nTest File=lotus.bmp\n");
    }
    CShellServices services() { return {&profile, &location, nullptr, &dialog, &messages}; }
    // Start-up with a recording progress window, kept for inspection.
    CReligionApp::InitWindowFactory recordingWindow() {
        return [this](CMessageBoxes* m) {
            auto init = std::make_unique<RecordingInit>(m);
            window = init.get();
            return init;
        };
    }

    testsupport::TempDir dir;
    platform::Profile profile{dir / "Religion.ini"};
    CContentLocation location;
    FakeFolderDialog dialog;
    RecordingMessages messages;
    FakeVideo video;
    RecordingInit* window = nullptr;
};

TEST_F(Startup, TheTitlesStepTexts) {
    TestApp app(services(), &video);
    CInitModules modules(app, &video);
    EXPECT_EQ(modules.GetStepCount(), 3);
    EXPECT_EQ(modules.GetStepText(0), "Αρχικοποιώντας : Βίντεο");
    EXPECT_EQ(modules.GetStepText(1), "Αρχικοποιώντας : Βάση Δεδομένων");
    EXPECT_EQ(modules.GetStepText(2), "Αρχικοποιώντας : Τέλος.");
    EXPECT_EQ(modules.GetStepText(3), "Αρχικοποιώντας : ");
    EXPECT_FALSE(modules.DoStep(3));
    EXPECT_EQ(modules.GetReason(), "Unknown reason.");
}

TEST_F(Startup, ReachesTheFrameAndUndoesTheVideoAtExit) {
    dir.write("prog/lotus.bmp", "BM");
    TestApp app(services(), &video, recordingWindow());
    app.slide = 7;
    app.currentSlideName = "asCHWO1";
    EXPECT_TRUE(app.InitInstance());
    EXPECT_TRUE(app.frameMade);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->progress.back(), std::make_pair(3, 3));
    EXPECT_EQ(window->statuses.back(), "Initialisation Complete.");
    EXPECT_EQ(app.slide, 1);
    EXPECT_EQ(app.currentSlideName, "blank");
    EXPECT_EQ(app.currentSlideNumber, 1);
    EXPECT_EQ(app.slideAvailable, 1);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(video.shutdowns, 0);
    app.ExitInstance();
    EXPECT_EQ(video.shutdowns, 1);
    EXPECT_EQ(app.InitSequence(), nullptr);
}

TEST_F(Startup, VideoFailureStopsAtZeroOfThree) {
    video.answer = 1;
    TestApp app(services(), &video, recordingWindow());
    EXPECT_FALSE(app.InitInstance());
    EXPECT_FALSE(app.frameMade);
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->progress.empty());
    EXPECT_EQ(messages.shown, std::vector<std::string>{InitFailureText(
                                  "Απότυχια στην αρχικοποίηση του Βίντεο για τα Windows.")});
    EXPECT_EQ(dialog.runs, 0);
    app.ExitInstance();
    EXPECT_EQ(video.shutdowns, 0); // it never started
}

TEST_F(Startup, WrongFolderShowsBothMessagesInOrder) {
    std::string empty = (dir.write("empty/x", ""), dir / "empty");
    dialog = FakeFolderDialog([&](FakeFolderDialog& d) {
        d.Select(empty);
        d.okEnabled = true; // a learner who gets past the gating
        d.ClickOK();
    });
    TestApp app(services(), &video);
    EXPECT_FALSE(app.InitInstance());
    EXPECT_EQ(messages.shown,
              (std::vector<std::string>{empty + "\n\nThe CD-ROM was not found at this location",
                                        InitFailureText("Αποτυχία στον εντοπισμό του CD-ROM.")}));
    app.ExitInstance();
    EXPECT_EQ(video.shutdowns, 1);
}

TEST_F(Startup, MissingMapFailsToLocate) {
    std::filesystem::remove(dir / "prog/path.inf");
    TestApp app(services(), &video);
    EXPECT_FALSE(app.InitInstance());
    EXPECT_EQ(messages.shown,
              std::vector<std::string>{InitFailureText("Αποτυχία στον εντοπισμό του CD-ROM.")});
    EXPECT_EQ(dialog.runs, 0);
}

} // namespace
