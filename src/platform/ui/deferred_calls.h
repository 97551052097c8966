#pragma once
// Work put off until the message being handled is done: a handler may close
// the object it belongs to, and the object is freed once no handler of it can
// still be running. The window system's loop runs the calls after each
// message or event it dispatches, when no handler is on the stack.

#include <functional>
#include <vector>

namespace platform {

class DeferredCalls {
public:
    DeferredCalls() = default;
    ~DeferredCalls() { run(); }
    DeferredCalls(const DeferredCalls&) = delete;
    DeferredCalls& operator=(const DeferredCalls&) = delete;

    void add(std::function<void()> call) { calls_.push_back(std::move(call)); }
    bool empty() const { return calls_.empty(); }
    // In the order given; calls added meanwhile run too.
    void run();

private:
    std::vector<std::function<void()>> calls_;
};

} // namespace platform
