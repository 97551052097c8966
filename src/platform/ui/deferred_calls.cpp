#include "platform/ui/deferred_calls.h"

namespace platform {

void DeferredCalls::run() {
    while (!calls_.empty()) {
        // Taken out first: a call may defer more, or free what defers.
        std::vector<std::function<void()>> batch;
        batch.swap(calls_);
        for (auto& call : batch) {
            call();
            call = nullptr; // what it captured goes now, in order
        }
    }
}

} // namespace platform
