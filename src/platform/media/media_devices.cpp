#include "platform/media/media_devices.h"

#include "platform/base/text.h"

#include <algorithm>

namespace platform {

MediaDevices::~MediaDevices() {
    // Close one by one: a notification handler may look the table up.
    while (!entries_.empty())
        close(entries_.back().id);
}

unsigned MediaDevices::create(std::string_view alias) {
    if (alias.empty() || find(alias) != 0)
        return 0;
    if (nextId_ == 0)
        return 0; // every number has been given out
    unsigned id = nextId_++;
    entries_.push_back(
        Entry{id, std::string(alias), std::make_unique<MediaDevice>(audio_, clock_)});
    entries_.back().device->setSparePicture(&sparePicture_);
    return id;
}

const MediaDevices::Entry* MediaDevices::entry(unsigned id) const {
    for (const auto& e : entries_)
        if (e.id == id)
            return &e;
    return nullptr;
}

MediaDevice* MediaDevices::device(unsigned id) const {
    const Entry* e = entry(id);
    return e ? e->device.get() : nullptr;
}

unsigned MediaDevices::find(std::string_view alias) const {
    for (const auto& e : entries_)
        if (iequals(e.alias, alias))
            return e.id;
    return 0;
}

std::string MediaDevices::alias(unsigned id) const {
    const Entry* e = entry(id);
    return e ? e->alias : std::string();
}

std::vector<unsigned> MediaDevices::ids() const {
    std::vector<unsigned> out;
    for (const auto& e : entries_)
        out.push_back(e.id);
    return out;
}

bool MediaDevices::close(unsigned id) {
    auto it =
        std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.id == id; });
    if (it == entries_.end())
        return false;
    // Out of the table first, so a handler called while closing cannot reach it.
    std::unique_ptr<MediaDevice> device = std::move(it->device);
    entries_.erase(it);
    device->close();
    return true;
}

void MediaDevices::update() {
    // By number: a notification may open or close devices meanwhile.
    for (unsigned id : ids())
        if (MediaDevice* d = device(id))
            d->update();
    if (entries_.empty())
        audio_.service();
}

std::optional<Clock::Duration> MediaDevices::nextUpdateDue() const {
    std::optional<Clock::Duration> due;
    for (const auto& e : entries_)
        if (auto d = e.device->nextUpdateDue(); d && (!due || *d < *due))
            due = d;
    return due;
}

} // namespace platform
