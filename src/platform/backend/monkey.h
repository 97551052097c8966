#pragma once
// The random user of `monkey COUNT SEED [avoid NAME...]`: each turn is one
// event (a move, a click, a double click, a press held for a while, a drag, a
// key, the wheel, a switch to another program and back, or a pause) made of
// ordinary script commands, with virtual time moving between turns. A good
// share of the clicks go to a control on view, so that the run goes through
// the screens rather than staying on the first; the avoided names (the
// program's exit) are never clicked, nor any point inside them. The same seed
// and the same program give the same run.

#include "platform/backend/backend.h"
#include "platform/backend/script.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace platform {

class Monkey {
public:
    Monkey(int count, uint32_t seed, std::vector<std::string> avoid);

    // A later `monkey` command in the same run: more events from a new seed,
    // counted with the earlier ones.
    void extend(int count, uint32_t seed, std::vector<std::string> avoid);

    bool done() const { return made_ >= count_; }
    int made() const { return made_; }
    // The seed of the last `monkey` command, and the events made since it.
    uint32_t seed() const { return seed_; }
    int madeThisSeed() const { return made_ - madeBeforeSeed_; }

    // The next turn's steps, given what is on view: the screen's class (counted),
    // whether a modal window is up, and the controls a click would reach.
    // A step is a script command or, for the events scripts have no command
    // for, an input event.
    struct Step {
        bool isEvent = false;
        ScriptCommand command;
        InputEvent event;
    };
    std::vector<Step> next(const std::string& screen,
                           const std::vector<AutomationControl>& controls, Size desktop);

    // {"events":N,"screens":{"CLASS":turns...}} for the state line.
    std::string summaryJson() const;
    const std::map<std::string, int>& screens() const { return screens_; }

private:
    uint32_t below(uint32_t n);  // 0 .. n-1
    int between(int lo, int hi); // lo .. hi
    bool avoided(const std::string& name) const;
    bool inAvoided(Point p, const std::vector<AutomationControl>& controls) const;
    Point anywhere(Size desktop);
    Point inside(const Rect& r);
    // A point to press: a control's, or anywhere; none when it fell on an avoided control.
    bool target(const std::vector<AutomationControl>& controls, Size desktop, Point& out);

    int count_;
    uint32_t seed_;
    int madeBeforeSeed_ = 0;
    uint64_t state_;
    std::vector<std::string> avoid_;
    int made_ = 0;
    std::map<std::string, int> screens_;
};

} // namespace platform
