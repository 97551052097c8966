#include "platform/backend/headless/headless_backend.h"

#include <gtest/gtest.h>

using namespace platform;
using K = InputEvent::Kind;
using namespace std::chrono_literals;

namespace {

struct FakeHost : AutomationHost {
    std::vector<std::string> calls;
    void settle() override {}
    std::optional<Point> locate(const std::string& name, std::string& why) override {
        calls.push_back("locate " + name);
        if (name == "OK")
            return Point{50, 60};
        why = "not on view";
        return std::nullopt;
    }
    std::string stateJson() override { return "{\"t\":1}"; }
    bool isScreen(const std::string& name, std::string& why) override {
        why = "the screen on view is CMainMenu";
        return name == "CMainMenu";
    }
    bool screenshot(const std::string& path, std::string&) override {
        calls.push_back("shot " + path);
        return true;
    }
    void quit() override { calls.push_back("quit"); }
};

std::string describe(const InputEvent& e) {
    switch (e.kind) {
    case K::MouseMove:
        return "move" + std::to_string(e.pos.x) + "," + std::to_string(e.pos.y);
    case K::MouseDown:
        return "down";
    case K::MouseUp:
        return "up";
    case K::DoubleClick:
        return "dbl";
    case K::KeyDown:
        return "kd" + std::to_string(e.key);
    case K::KeyUp:
        return "ku" + std::to_string(e.key);
    case K::Char:
        return "ch" + std::to_string(unsigned(e.ch));
    case K::Close:
        return "close";
    default:
        return "other";
    }
}

// Everything the backend produces until it asks the program to close.
std::string drain(HeadlessBackend& b) {
    std::string out;
    for (int i = 0; i < 100; ++i) {
        auto e = b.waitEvent(std::nullopt);
        if (!e)
            return out + " timeout";
        out += (out.empty() ? "" : " ") + describe(*e);
        if (e->kind == K::Close)
            break;
    }
    return out;
}

} // namespace

TEST(Headless, ScriptCommandsBecomeEventsAndHostCalls) {
    HeadlessBackend b;
    FakeHost host;
    b.setAutomationHost(&host);
    std::vector<std::string> out, err;
    b.setOutputSink([&](const std::string& s) { out.push_back(s); });
    b.setErrorSink([&](const std::string& s) { err.push_back(s); });
    std::string error;
    ASSERT_TRUE(b.loadScript("click 10 20\nclick 10 20\ndblclick 1 1\nkey Enter\nkey a\n"
                             "type αb\npress OK\nstate\nscreenshot x.png\nquit\nclick 5 5\n",
                             "t.script", error));
    EXPECT_EQ(drain(b), "move10,20 down up down up move1,1 down up dbl up kd13 ch13 ku13 "
                        "kd65 ch97 ku65 ch945 ch98 move50,60 down up close");
    EXPECT_EQ(host.calls, (std::vector<std::string>{"locate OK", "shot x.png", "quit"}));
    EXPECT_EQ(out, (std::vector<std::string>{"{\"t\":1}"}));
    EXPECT_TRUE(err.empty());
    EXPECT_EQ(b.exitStatus(), 0);
}

TEST(Headless, FailingStepReportsItsLineAndEndsTheRun) {
    for (auto [script, expect] :
         {std::pair{"wait 5\n# c\nexpect-screen CIndex\nclick 1 1\n",
                    "f.txt:3: expect-screen CIndex: the screen on view is CMainMenu"},
          std::pair{"expect-screen CMainMenu\npress NOPE\n", "f.txt:2: press NOPE: not on view"}}) {
        HeadlessBackend b;
        FakeHost host;
        b.setAutomationHost(&host);
        std::vector<std::string> err;
        b.setErrorSink([&](const std::string& s) { err.push_back(s); });
        std::string error;
        ASSERT_TRUE(b.loadScript(script, "f.txt", error));
        EXPECT_EQ(drain(b), "close");
        EXPECT_EQ(err, (std::vector<std::string>{expect}));
        EXPECT_EQ(b.exitStatus(), 1);
    }
    HeadlessBackend b;
    std::string error;
    EXPECT_FALSE(b.loadScript("state\nstate\nbogus\n", "g.txt", error));
    EXPECT_EQ(error, "g.txt:3: unknown command \"bogus\"");
}

TEST(Headless, WaitMovesTheVirtualClockToEachDeadlineInTurn) {
    HeadlessBackend b;
    std::string error;
    ASSERT_TRUE(b.loadScript("wait 1000\n", "w", error));
    EXPECT_FALSE(b.waitEvent(300ms)); // a timer due inside the wait
    EXPECT_EQ(b.clock().nowMs(), 300);
    EXPECT_FALSE(b.waitEvent(1000ms));
    EXPECT_EQ(b.clock().nowMs(), 1000);
    auto e = b.waitEvent(2000ms); // the script is over: no more time passes
    ASSERT_TRUE(e);
    EXPECT_EQ(e->kind, K::Close);
    EXPECT_EQ(b.clock().nowMs(), 1000);
    b.sleepFor(250);
    EXPECT_EQ(b.clock().nowMs(), 1250);
}

TEST(Headless, ConfinedPointerClampsScriptedPositions) {
    HeadlessBackend b;
    b.confinePointer(Rect{10, 10, 20, 20});
    std::string error;
    ASSERT_TRUE(b.loadScript("move 100 0\n", "c", error));
    EXPECT_EQ(drain(b), "move19,10 close");
}

TEST(Headless, RealTimeScriptWaitsOnTheSystemClockBeforeItsNextStep) {
    HeadlessBackend b({640, 480}, HeadlessBackend::Mode::RealTime);
    std::string error;
    ASSERT_TRUE(b.loadScript("click 1 1\nwait 60\nclick 2 2\n", "r", error));
    auto start = b.clock().now();
    EXPECT_EQ(describe(*b.waitEvent(std::nullopt)), "move1,1");
    EXPECT_EQ(describe(*b.waitEvent(std::nullopt)), "down");
    EXPECT_EQ(describe(*b.waitEvent(std::nullopt)), "up");
    // The second click only once the wait is over; then the script's end closes.
    EXPECT_EQ(drain(b), "move2,2 down up close");
    EXPECT_GE(b.clock().now() - start, 60ms);
}
