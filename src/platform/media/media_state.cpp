#include "platform/media/media_state.h"

#include "platform/media/media_library.h"

namespace platform {

std::string mediaStateJson(const MediaDevices& devices) {
    std::string out = "[";
    for (unsigned id : devices.ids()) {
        const MediaDevice* d = devices.device(id);
        if (!d || !d->isOpen())
            continue;
        JsonObject o;
        o.set("file", d->fileName());
        o.set("mode", mediaModeName(d->mode()));
        o.set("position", d->positionMs());
        out += (out.size() > 1 ? "," : "") + o.str();
    }
    return out + "]";
}

void writeMediaState(JsonObject& state) {
    MediaSystem* system = mediaSystem();
    state.setRaw("media", system ? mediaStateJson(system->devices()) : std::string("[]"));
}

void addMediaState(AutomationHooks& hooks) {
    hooks.fillState = [previous = std::move(hooks.fillState)](JsonObject& state) {
        if (previous)
            previous(state);
        writeMediaState(state);
    };
}

} // namespace platform
