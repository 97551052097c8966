// Window timers over the virtual clock.

#include "ui_fixture.h"

namespace uitest {

class Timers : public UiTest {
protected:
    Probe w{"w", log};
    std::vector<std::string> fired;
    void SetUp() override {
        ASSERT_TRUE(w.createTopLevel(ui, {0, 0, 10, 10}, 0));
        w.timer = [this](uint32_t id) {
            fired.push_back(std::to_string(id) + "@" + std::to_string(ui.nowMs()));
        };
    }
    std::string firedText() const {
        std::string s;
        for (const auto& f : fired)
            s += (s.empty() ? "" : " ") + f;
        return s;
    }
};

TEST_F(Timers, TwoPeriodsOverOneSecondFireInDeadlineOrder) {
    w.setTimer(200, 200);
    w.setTimer(500, 500);
    run(1000);
    EXPECT_EQ(firedText(), "200@200 200@400 500@500 200@600 200@800 200@1000 500@1000");
}

TEST_F(Timers, SettingAgainReplacesKillingStopsAndDestroyKillsAll) {
    w.setTimer(1, 300);
    run(200);
    w.setTimer(1, 50); // replaced: next at 250, not 300
    run(100);
    EXPECT_EQ(firedText(), "1@250 1@300");
    EXPECT_TRUE(w.killTimer(1));
    EXPECT_FALSE(w.killTimer(1));
    w.setTimer(2, 10);
    w.destroy();
    fired.clear();
    run(100);
    EXPECT_TRUE(fired.empty());
    EXPECT_FALSE(w.setTimer(3, 10)) << "no timers for a window that does not exist";
}

TEST_F(Timers, PeriodsBelowTenMillisecondsTickEveryTen) {
    // The tutorial's "1 ms" poll, as Windows runs it: a hundred ticks a second.
    w.setTimer(674, 1);
    w.setTimer(9, 0);
    w.setTimer(10, 10);
    run(100);
    EXPECT_EQ(fired.size(), 30u);
    EXPECT_EQ(fired.front(), "674@10");
    EXPECT_EQ(fired.back(), "10@100");
}

TEST_F(Timers, TimerStoppedAndRestartedFromItsOwnHandler) {
    // As the tool box reveals its buttons: one tick, then start again.
    int ticks = 0;
    w.timer = [&](uint32_t id) {
        fired.push_back(std::to_string(id) + "@" + std::to_string(ui.nowMs()));
        w.killTimer(id);
        if (++ticks < 6)
            w.setTimer(id, 200);
    };
    w.setTimer(101, 200);
    run(2000);
    EXPECT_EQ(firedText(), "101@200 101@400 101@600 101@800 101@1000 101@1200");
}

TEST_F(Timers, BlockingWaitMovesTheClockButDeliversNothing) {
    w.show();
    w.setTimer(1, 100);
    w.timer = [&](uint32_t) {
        fired.push_back(std::to_string(ui.nowMs()));
        if (fired.size() == 1)
            ui.sleep(1000); // the tutorial's blink transition
    };
    log.clear();
    click({1, 1});
    run(1250);
    // One late tick after the wait, not ten: a late timer does not catch up.
    ASSERT_GE(fired.size(), 2u);
    EXPECT_EQ(fired[0], "100");
    EXPECT_EQ(fired[1], "1100");
    EXPECT_EQ(fired.size(), 3u);
    EXPECT_EQ(log.joined(), "w.down@1,1 w.up@1,1 w.timer1 w.timer1 w.timer1");
}

} // namespace uitest
