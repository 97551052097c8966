#include "platform/backend/headless/headless_backend.h"
#include "platform/backend/monkey.h"

#include <gtest/gtest.h>

using namespace platform;
using K = InputEvent::Kind;
using Kind = ScriptCommand::Kind;

namespace {

const Size kDesktop{640, 480};
const Rect kExit{0, 0, 320, 480};
const Rect kOk{400, 100, 500, 150};

std::vector<AutomationControl> controls() {
    return {{"EXIT", kExit}, {"OK", kOk}};
}

// One line per step, to compare runs.
std::string describe(const Monkey::Step& s) {
    if (s.isEvent)
        return "event " + std::to_string(static_cast<int>(s.event.kind));
    const ScriptCommand& c = s.command;
    return std::to_string(static_cast<int>(c.kind)) + " " + std::to_string(c.pos.x) + "," +
           std::to_string(c.pos.y) + " " + std::to_string(c.ms) + " " + std::to_string(c.key);
}

std::vector<std::string> run(uint32_t seed, int turns) {
    Monkey m(turns, seed, {"EXIT"});
    std::vector<std::string> out;
    while (!m.done())
        for (const Monkey::Step& s : m.next("CMainMenu", controls(), kDesktop))
            out.push_back(describe(s));
    return out;
}

struct FakeHost : AutomationHost {
    std::string screen = "CMainMenu";
    int homes = 0;
    void settle() override {}
    std::optional<Point> locate(const std::string&, std::string&) override { return {}; }
    std::string stateJson() override { return "{\"t\":1}"; }
    bool isScreen(const std::string&, std::string&) override { return true; }
    bool screenshot(const std::string&, std::string&) override { return true; }
    void quit() override {}
    std::vector<AutomationControl> controls() override { return ::controls(); }
    std::string screenClass() override { return screen; }
    void home() override { ++homes; }
};

} // namespace

TEST(Monkey, TheSameSeedMakesTheSameRun) {
    EXPECT_EQ(run(7, 500), run(7, 500));
    EXPECT_NE(run(7, 500), run(8, 500));
}

TEST(Monkey, NeverPressesInsideAnAvoidedControlAndFavoursTheOthers) {
    Monkey m(20000, 3, {"EXIT"});
    int presses = 0, onOk = 0, keys = 0, waited = 0;
    while (!m.done()) {
        for (const Monkey::Step& s : m.next("CMainMenu", controls(), kDesktop)) {
            const ScriptCommand& c = s.command;
            if (s.isEvent)
                continue;
            if (c.kind == Kind::Click || c.kind == Kind::DoubleClick || c.kind == Kind::Down ||
                c.kind == Kind::Up) {
                ++presses;
                ASSERT_FALSE(kExit.contains(c.pos)) << c.pos.x << "," << c.pos.y;
                ASSERT_TRUE(Rect({0, 0, 640, 480}).contains(c.pos));
                onOk += kOk.contains(c.pos);
            }
            keys += c.kind == Kind::Key;
            waited += c.kind == Kind::Wait ? c.ms : 0;
        }
    }
    EXPECT_EQ(m.made(), 20000);
    // Most presses that go anywhere land in the avoided half and are skipped.
    EXPECT_GT(onOk, presses / 2);
    EXPECT_GT(keys, 2000);
    EXPECT_GT(waited, 20000 * 100) << "virtual time moves between events";
}

TEST(Monkey, CountsTheScreensAndCarriesOnAfterALaterCommand) {
    Monkey m(3, 1, {});
    m.next("CMainMenu", {}, kDesktop);
    m.next("CMainMenu", {}, kDesktop);
    m.next("", {}, kDesktop);
    EXPECT_TRUE(m.done());
    EXPECT_TRUE(m.next("CMainMenu", {}, kDesktop).empty());
    m.extend(1, 2, {});
    EXPECT_FALSE(m.done());
    m.next("CQuiz\"Menu", {}, kDesktop);
    EXPECT_EQ(m.summaryJson(),
              "{\"events\":4,\"screens\":{\"(none)\":1,\"CMainMenu\":2,\"CQuiz\\\"Menu\":1}}");
}

TEST(Monkey, TheHeadlessBackendRunsItAndReportsItOnTheStateLine) {
    HeadlessBackend b(kDesktop);
    FakeHost host;
    b.setAutomationHost(&host);
    std::vector<std::string> out;
    b.setOutputSink([&](const std::string& s) { out.push_back(s); });
    std::string error;
    ASSERT_TRUE(
        b.loadScript("monkey 300 5 avoid EXIT\nstate\nmonkey 200 6 avoid EXIT\nhome\nstate\n",
                     "m.script", error))
        << error;
    int downs = 0;
    Point pointer;
    for (int i = 0; i < 100000; ++i) {
        auto e = b.waitEvent(std::nullopt);
        if (!e)
            continue;
        if (e->kind == K::Close)
            break;
        if (e->kind == K::MouseMove)
            pointer = e->pos;
        if (e->kind == K::MouseDown) {
            ++downs;
            EXPECT_FALSE(kExit.contains(e->pos));
            EXPECT_EQ(e->pos, pointer) << "the pointer moves before it presses";
        }
        if (i == 200)
            host.screen = "CQuizMenu";
    }
    EXPECT_GT(downs, 50);
    EXPECT_EQ(host.homes, 1);
    EXPECT_GT(b.clock().now(), std::chrono::seconds(60));
    ASSERT_EQ(out.size(), 2u);
    EXPECT_NE(out[0].find(",\"monkey\":{\"events\":300,"), std::string::npos) << out[0];
    EXPECT_NE(out[1].find("{\"t\":1,\"monkey\":{\"events\":500,\"screens\":{\"CMainMenu\":"),
              std::string::npos)
        << out[1];
    EXPECT_NE(out[1].find("\"CQuizMenu\":"), std::string::npos) << out[1];
    EXPECT_EQ(b.exitStatus(), 0);
}

namespace {

// A host whose state line counts the checks, and whose rule breaks from a
// given check on.
struct RuleHost : FakeHost {
    int checks = 0;
    int breakAt = 0; // the check that breaks; 0: none
    std::optional<BrokenRule> checkRules() override {
        ++checks;
        if (breakAt && checks >= breakAt)
            return BrokenRule{"made-up", "check " + std::to_string(checks)};
        return std::nullopt;
    }
    std::string ruleStateJson() override { return "{\"checks\":" + std::to_string(checks) + "}"; }
};

struct RuleRun {
    std::vector<std::string> errors;
    int status = 0;
    int events = 0; // input events the program got
};

RuleRun runRules(RuleHost& host, const std::string& script) {
    HeadlessBackend b(kDesktop);
    b.setAutomationHost(&host);
    RuleRun run;
    b.setErrorSink([&](const std::string& s) { run.errors.push_back(s); });
    b.setOutputSink([](const std::string&) {});
    std::string error;
    EXPECT_TRUE(b.loadScript(script, "r.script", error)) << error;
    for (int i = 0; i < 200000; ++i) {
        auto e = b.waitEvent(std::nullopt);
        if (e && e->kind == K::Close)
            break;
        run.events += e.has_value();
    }
    run.status = b.exitStatus();
    return run;
}

} // namespace

TEST(Monkey, ChecksTheRulesAfterEveryEventOfEachCommand) {
    RuleHost host;
    RuleRun run = runRules(host, "wait 10\nmonkey 40 5 avoid EXIT\nstate\nmonkey 25 6\n");
    EXPECT_EQ(host.checks, 65);
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.errors.empty());
}

TEST(Monkey, TheFirstBrokenRuleEndsTheRunWithWhatReplaysIt) {
    RuleHost host;
    host.breakAt = 30;
    RuleRun run = runRules(host, "monkey 20 5 avoid EXIT\nmonkey 40 9 avoid EXIT\nstate\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(host.checks, 30) << "no check after the broken one";
    ASSERT_EQ(run.errors.size(), 3u);
    EXPECT_EQ(run.errors[0], "r.script:2: monkey seed 9, event 10 (30 in the run): rule made-up "
                             "broken: check 30");
    // The state line is read before each event and once more after the broken one.
    EXPECT_EQ(run.errors[1], "before: {\"checks\":29}");
    EXPECT_EQ(run.errors[2], "after: {\"checks\":30}");
}

TEST(Monkey, TheSameSeedBreaksTheRuleAtTheSameEvent) {
    // A rule that breaks when the pointer's last press was in the right half:
    // what the events were decides where the run stops.
    struct PressHost : RuleHost {
        std::optional<BrokenRule> checkRules() override {
            ++checks;
            if (checks > 5 && pressedRight)
                return BrokenRule{"right-half", "pressed at check " + std::to_string(checks)};
            return std::nullopt;
        }
        bool pressedRight = false;
    };
    auto stopsAt = [](uint32_t seed) {
        PressHost host;
        HeadlessBackend b(kDesktop);
        b.setAutomationHost(&host);
        std::vector<std::string> errors;
        b.setErrorSink([&](const std::string& s) { errors.push_back(s); });
        std::string error;
        b.loadScript("monkey 500 " + std::to_string(seed) + "\n", "p.script", error);
        for (int i = 0; i < 100000; ++i) {
            auto e = b.waitEvent(std::nullopt);
            if (e && e->kind == K::Close)
                break;
            if (e && e->kind == K::MouseDown)
                host.pressedRight = e->pos.x >= 320;
        }
        return errors.empty() ? std::string() : errors[0];
    };
    std::string first = stopsAt(11);
    EXPECT_NE(first.find("rule right-half broken"), std::string::npos) << first;
    EXPECT_EQ(stopsAt(11), first);
    EXPECT_NE(stopsAt(12), first);
}
