#include "platform/backend/mount_watcher.h"

#include "platform/backend/drive_table.h"

#include <algorithm>
#include <poll.h>

namespace platform {

void MountWatcher::watch(std::unique_ptr<MountTable> table) {
    if (table_)
        waiter_.unwatch(table_->fd());
    table_ = std::move(table);
    if (!table_)
        return;
    if (auto entries = table_->read())
        driveTable().update(*entries);
    waiter_.watch(table_->fd(), POLLPRI);
}

std::optional<InputEvent> MountWatcher::check(const std::vector<int>& ready) {
    if (!table_ || std::find(ready.begin(), ready.end(), table_->fd()) == ready.end())
        return std::nullopt;
    auto entries = table_->read();
    if (!entries)
        return std::nullopt;
    DriveTable::Change c = driveTable().update(*entries);
    if (c.empty())
        return std::nullopt;
    InputEvent e = InputEvent::of(InputEvent::Kind::VolumeChange);
    e.arrived = c.arrived;
    e.removed = c.removed;
    return e;
}

} // namespace platform
