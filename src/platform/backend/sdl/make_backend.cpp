#include "platform/backend/make_backend.h"

#include "platform/backend/mount_table.h"
#include "platform/backend/sdl/sdl_backend.h"

namespace platform {

std::unique_ptr<Backend> makeBackend(const BackendOptions& options, const BackendSetup& setup,
                                     std::string& error) {
    if (options.headless)
        return makeHeadlessBackend(options, setup, error);
    auto sdl = SdlBackend::open(options, setup.title, error);
    if (!sdl) {
        error = setup.program + ": " + error + " (try --headless)";
        return nullptr;
    }
    sdl->watchMounts(std::make_unique<MountTable>());
    if (setup.fullScreen)
        sdl->setFullScreen(*setup.fullScreen);
    return sdl;
}

} // namespace platform
