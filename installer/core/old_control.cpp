#include "installer/core/old_control.h"

#include "installer/core/names.h"

namespace installer {
namespace {

constexpr int deleteTries = 4;
constexpr unsigned deleteRetryMs = 500;

bool deleteWithRetries(System& system, const std::string& path) {
    for (int attempt = 0; attempt < deleteTries; ++attempt) {
        if (system.deleteFile(path))
            return true;
        system.sleep(deleteRetryMs);
    }
    return false;
}

bool lower(const FileVersion& a, const FileVersion& b) {
    if (a.mostSignificant != b.mostSignificant)
        return a.mostSignificant < b.mostSignificant;
    return a.leastSignificant < b.leastSignificant;
}

} // namespace

std::optional<std::string> registeredControlPath(System& system) {
    auto classId = system.readRegistryString(RegistryRoot::ClassesRoot, names::controlClassKey, "",
                                             names::maxPath + 1);
    if (!classId || classId->empty())
        return std::nullopt;
    auto module = system.readRegistryString(RegistryRoot::ClassesRoot,
                                            "CLSID\\" + *classId + "\\InprocServer32", "",
                                            names::maxPath + 1);
    if (!module || module->empty())
        return std::nullopt;
    return module;
}

bool isLocked(System& system, const std::string& module) {
    return system.fileExists(module) && !system.canOpenExclusively(module);
}

bool shouldReplace(System& system, const std::string& oldModule) {
    if (!system.fileExists(oldModule))
        return true;
    auto oldVersion = system.fileVersion(oldModule);
    auto newVersion = system.embeddedControlVersion();
    if (!oldVersion || !newVersion)
        return true;
    return lower(*oldVersion, *newVersion);
}

bool deleteOldControlAndTask(System& system, const std::string& oldPath) {
    auto slash = oldPath.rfind('\\');
    if (slash == std::string::npos)
        return true;
    std::string folder = oldPath.substr(0, slash + 1);

    std::string task = folder + names::trayTaskFileName;
    if (task.size() > names::maxPath)
        return false;
    if (system.fileExists(task)) {
        system.signalNamedEvent(names::trayTaskQuitEvent);
        if (!deleteWithRetries(system, task))
            return false;
    }

    std::string control = folder + names::controlFileName;
    if (control.size() > names::maxPath)
        return false;
    if (!system.fileExists(control))
        return true;
    return deleteWithRetries(system, control);
}

} // namespace installer
