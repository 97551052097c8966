#include "platform/backend/monkey.h"

#include "platform/backend/keys.h"

#include <algorithm>

namespace platform {
namespace {

using Kind = ScriptCommand::Kind;

// The keys a learner reaches for: the program's own (Escape, Enter, F4, the
// arrows and paging), editing keys, and a few letters and digits.
constexpr int kKeys[] = {kKeyEscape, kKeyEscape, kKeyEnter, kKeyEnter,  kKeyF4,       kKeyLeft,
                         kKeyRight,  kKeyUp,     kKeyDown,  kKeyTab,    kKeySpace,    kKeyBackspace,
                         kKeyDelete, kKeyHome,   kKeyEnd,   kKeyPageUp, kKeyPageDown, kKeyF1};
constexpr char32_t kChars[] = {U'a', U'e', U'k', U'q', U'z', U'1', U'7', U'.', U'α', U'ω'};

ScriptCommand command(Kind kind) {
    ScriptCommand c;
    c.kind = kind;
    return c;
}
ScriptCommand at(Kind kind, Point p) {
    ScriptCommand c = command(kind);
    c.pos = p;
    return c;
}
ScriptCommand wait(int ms) {
    ScriptCommand c = command(Kind::Wait);
    c.ms = ms;
    return c;
}

std::string quoted(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\')
            out += '\\';
        if (static_cast<unsigned char>(c) >= 0x20)
            out += c;
    }
    return out + "\"";
}

} // namespace

Monkey::Monkey(int count, uint32_t seed, std::vector<std::string> avoid)
    : count_(count), seed_(seed), state_(seed), avoid_(std::move(avoid)) {}

void Monkey::extend(int count, uint32_t seed, std::vector<std::string> avoid) {
    count_ = made_ + count;
    seed_ = seed;
    madeBeforeSeed_ = made_;
    state_ = seed;
    avoid_ = std::move(avoid);
}

// splitmix64: the same numbers on every platform and library, which the
// standard distributions do not promise.
uint32_t Monkey::below(uint32_t n) {
    state_ += 0x9E3779B97F4A7C15ull;
    uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return n ? static_cast<uint32_t>((z >> 32) % n) : 0;
}

int Monkey::between(int lo, int hi) {
    return hi <= lo ? lo : lo + static_cast<int>(below(static_cast<uint32_t>(hi - lo + 1)));
}

bool Monkey::avoided(const std::string& name) const {
    return std::find(avoid_.begin(), avoid_.end(), name) != avoid_.end();
}

bool Monkey::inAvoided(Point p, const std::vector<AutomationControl>& controls) const {
    for (const AutomationControl& c : controls)
        if (avoided(c.name) && c.rect.contains(p))
            return true;
    return false;
}

Point Monkey::anywhere(Size desktop) {
    return {between(0, desktop.cx - 1), between(0, desktop.cy - 1)};
}

Point Monkey::inside(const Rect& r) {
    // Away from the edges, where a neighbour's rectangle may overlap.
    int mx = r.width() / 4, my = r.height() / 4;
    return {between(r.left + mx, r.right - 1 - mx), between(r.top + my, r.bottom - 1 - my)};
}

bool Monkey::target(const std::vector<AutomationControl>& controls, Size desktop, Point& out) {
    std::vector<const AutomationControl*> open;
    for (const AutomationControl& c : controls)
        if (!avoided(c.name) && !c.rect.isEmpty())
            open.push_back(&c);
    if (!open.empty() && below(10) < 7)
        out = inside(open[below(static_cast<uint32_t>(open.size()))]->rect);
    else
        out = anywhere(desktop);
    return !inAvoided(out, controls);
}

std::vector<Monkey::Step> Monkey::next(const std::string& screen,
                                       const std::vector<AutomationControl>& controls,
                                       Size desktop) {
    std::vector<Step> steps;
    if (done())
        return steps;
    ++made_;
    ++screens_[screen.empty() ? std::string("(none)") : screen];
    auto add = [&steps](ScriptCommand c) { steps.push_back({false, std::move(c), {}}); };
    auto addEvent = [&steps](InputEvent e) { steps.push_back({true, {}, e}); };

    Point p;
    uint32_t roll = below(100);
    if (roll < 45) {
        if (target(controls, desktop, p))
            add(at(Kind::Click, p));
        else
            add(at(Kind::Move, anywhere(desktop)));
    } else if (roll < 55) {
        add(at(Kind::Move, anywhere(desktop)));
    } else if (roll < 60) {
        // The pointer rests on a control or anywhere, as over a strip that opens
        // on hover; the second move leaves a hover button holding it.
        if (target(controls, desktop, p)) {
            add(at(Kind::Move, p));
            add(at(Kind::Move, {p.x + 1, p.y}));
            add(wait(between(1500, 3500)));
        }
    } else if (roll < 64) {
        if (target(controls, desktop, p))
            add(at(Kind::DoubleClick, p));
    } else if (roll < 69) {
        // A press held for a while, sometimes dragged elsewhere before the release.
        if (target(controls, desktop, p)) {
            add(at(Kind::Down, p));
            add(wait(between(100, 2500)));
            Point q = below(2) ? anywhere(desktop) : p;
            if (inAvoided(q, controls))
                q = p;
            add(at(Kind::Up, q));
        }
    } else if (roll < 86) {
        ScriptCommand k = command(Kind::Key);
        if (below(4) == 0) {
            k.ch = kChars[below(std::size(kChars))];
            k.key = keyForChar(k.ch).value_or(0);
        } else {
            k.key = kKeys[below(std::size(kKeys))];
        }
        add(k);
    } else if (roll < 89) {
        InputEvent e = InputEvent::pointer(InputEvent::Kind::Wheel, anywhere(desktop));
        e.wheelDelta = below(2) ? 120 : -120;
        add(at(Kind::Move, e.pos));
        addEvent(e);
    } else if (roll < 90) {
        addEvent(InputEvent::of(InputEvent::Kind::Deactivate));
        add(wait(between(50, 1000)));
        addEvent(InputEvent::of(InputEvent::Kind::Activate));
    } else if (roll < 97) {
        add(wait(between(10, 400)));
    } else {
        add(wait(between(1000, 6000)));
    }
    // Time moves between any two events, as it does for a person.
    add(wait(between(5, 150)));
    return steps;
}

std::string Monkey::summaryJson() const {
    std::string s = "{\"events\":" + std::to_string(made_) + ",\"screens\":{";
    bool first = true;
    for (const auto& [name, turns] : screens_) {
        if (!first)
            s += ',';
        first = false;
        s += quoted(name) + ":" + std::to_string(turns);
    }
    return s + "}}";
}

} // namespace platform
