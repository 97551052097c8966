#include "platform/media/media_library.h"

#include "platform/ui/window_system.h"

#include <cstring>
#include <memory>
#include <vector>

namespace platform {
namespace {

struct Library {
    WindowSystem* windows = nullptr;
    std::unique_ptr<MediaSystem> system;
    int loopClient = 0;
    const void* instance = nullptr;
    bool classRegistered = false;
    std::vector<std::unique_ptr<MediaWindow>> owned;
};

Library& library() {
    static Library lib;
    return lib;
}

// Windows made by mediaWindowCreate are deleted once their window is gone.
void reapWindows() {
    auto& owned = library().owned;
    std::erase_if(owned, [](const std::unique_ptr<MediaWindow>& w) { return !w->exists(); });
}

} // namespace

MediaNotifySink windowNotifySink(WindowSystem& windows) {
    return [&windows](const MediaNotification& n) {
        // Devices closed at exit may report after the window system has gone.
        if (WindowSystem::current() != &windows)
            return;
        if (Window* w = windows.find(WindowHandle(n.window)))
            windows.post(w, {kMediaNotifyMessage, n.code, int64_t(n.deviceId)});
    };
}

int mediaLibraryStart() {
    Library& lib = library();
    if (lib.system)
        return 0;
    WindowSystem* windows = WindowSystem::current();
    if (!windows || !mediaDecodersAvailable())
        return 1;
    lib.windows = windows;
    lib.system = std::make_unique<MediaSystem>(windows->backend().openAudioOutput(),
                                               windows->clock(), windowNotifySink(*windows));
    MediaSystem& system = *lib.system;
    WindowSystem::LoopClient client;
    client.turn = [&system] {
        system.update();
        reapWindows();
    };
    client.due = [&system] { return system.nextUpdateDue(); };
    lib.loopClient = windows->addLoopClient(std::move(client));
    return 0;
}

void mediaLibraryStop() {
    Library& lib = library();
    if (!lib.system)
        return;
    // The window system may have gone first at exit; then its windows have too.
    bool windowsAlive = WindowSystem::current() == lib.windows;
    if (windowsAlive) {
        for (auto& w : lib.owned)
            w->destroy();
        lib.windows->removeLoopClient(lib.loopClient);
    }
    lib.owned.clear();
    MediaWindow::detachAll(*lib.system);
    lib.system.reset();
    lib.windows = nullptr;
    lib.loopClient = 0;
    lib.classRegistered = false;
}

MediaSystem* mediaSystem() {
    return library().system.get();
}

bool mediaWindowRegisterClass(const void* instance) {
    Library& lib = library();
    if (lib.classRegistered)
        return true;
    if (!lib.system)
        return false;
    lib.instance = instance;
    lib.classRegistered = true;
    return true;
}

WindowHandle mediaWindowCreate(WindowHandle parent, const void* instance, uint32_t style,
                               const char* file) {
    (void)instance;
    Library& lib = library();
    Window* p = lib.system ? lib.windows->find(parent) : nullptr;
    if (!p)
        return 0;
    reapWindows();
    auto w = std::make_unique<MediaWindow>(*lib.system);
    if (!w->createMedia(*p, style, file ? std::string_view(file) : std::string_view()))
        return 0;
    WindowHandle h = w->handle();
    lib.owned.push_back(std::move(w));
    return h;
}

int64_t mediaWindowSend(WindowHandle window, uint32_t message, uint64_t wParam, int64_t lParam) {
    Library& lib = library();
    WindowSystem* windows = lib.windows ? lib.windows : WindowSystem::current();
    Window* w = windows ? windows->find(window) : nullptr;
    return w ? windows->send(w, {message, wParam, lParam}) : 0;
}

MediaWindow* findMediaWindow(WindowHandle window) {
    WindowSystem* windows = WindowSystem::current();
    return windows ? dynamic_cast<MediaWindow*>(windows->find(window)) : nullptr;
}

std::string mediaNotifyValue(int64_t param) {
    return param == 0 ? std::string() : std::string(reinterpret_cast<const char*>(param));
}

unsigned mediaSendString(std::string_view command, char* buffer, size_t length,
                         WindowHandle notify) {
    MediaSystem* system = mediaSystem();
    if (!system) {
        if (buffer && length > 0)
            buffer[0] = '\0';
        return kMediaInvalidDeviceName;
    }
    return system->commands().send(command, buffer, length, NotifyWindow(notify));
}

unsigned mediaSendCommand(unsigned deviceId, uint32_t command, uint32_t flags) {
    (void)flags; // everything completes before the call returns
    MediaSystem* system = mediaSystem();
    MediaDevice* d = system ? system->devices().device(deviceId) : nullptr;
    if (!d)
        return kMediaInvalidDeviceId;
    bool ok = false;
    switch (command) {
    case kMciClose:
        ok = system->devices().close(deviceId);
        break;
    case kMciPlay:
        ok = d->play();
        break;
    case kMciStop:
        ok = d->stop();
        break;
    case kMciPause:
        ok = d->pause();
        break;
    case kMciResume:
        ok = d->resume();
        break;
    default:
        return kMediaUnsupportedFunction;
    }
    return ok ? kMediaOk : kMediaUnsupportedFunction;
}

} // namespace platform
