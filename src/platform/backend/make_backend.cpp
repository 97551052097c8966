#include "platform/backend/make_backend.h"

#include "platform/backend/headless/headless_backend.h"
#include "platform/backend/mount_table.h"
#include "platform/base/files.h"

namespace platform {

std::unique_ptr<Backend> makeHeadlessBackend(const BackendOptions& options,
                                             const BackendSetup& setup, std::string& error) {
    bool virtualClock = options.script && !setup.realTimeScript;
    auto backend = std::make_unique<HeadlessBackend>(
        options.desktop,
        virtualClock ? HeadlessBackend::Mode::Virtual : HeadlessBackend::Mode::RealTime);
    if (!options.script) {
        backend->watchMounts(std::make_unique<MountTable>());
        return backend;
    }
    auto text = readFile(*options.script, 1 << 24);
    if (!text) {
        error = setup.program + ": cannot read the script " + *options.script;
        return nullptr;
    }
    if (!backend->loadScript(*text, *options.script, error))
        return nullptr;
    return backend;
}

} // namespace platform
