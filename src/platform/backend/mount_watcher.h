#pragma once
// Watches the system's mount table for a backend: the drive table takes the
// table's entries when the watch starts, and after each wait in which the
// table's descriptor was ready, the drive table is updated and what arrived
// and went becomes one volume report for the backend to queue.

#include "platform/backend/backend.h"
#include "platform/backend/fd_waiter.h"
#include "platform/backend/mount_table.h"

#include <memory>
#include <optional>
#include <vector>

namespace platform {

class MountWatcher {
public:
    // The table's descriptor is watched through `waiter`, which must outlive
    // the watcher.
    explicit MountWatcher(FdWaiter& waiter) : waiter_(waiter) {}
    ~MountWatcher() { watch(nullptr); }
    MountWatcher(const MountWatcher&) = delete;
    MountWatcher& operator=(const MountWatcher&) = delete;

    // Watches `table` instead of what was watched before; none stops.
    void watch(std::unique_ptr<MountTable> table);
    bool watching() const { return table_ != nullptr; }

    // After a wait that returned `ready`: the report of the volumes that came
    // and went, if the table changed.
    std::optional<InputEvent> check(const std::vector<int>& ready);

private:
    FdWaiter& waiter_;
    std::unique_ptr<MountTable> table_;
};

} // namespace platform
