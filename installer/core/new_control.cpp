#include "installer/core/new_control.h"

#include "installer/core/names.h"

namespace installer {

long writeEmbeddedControl(System& system, const std::string& destination) {
    std::span<const unsigned char> bytes;
    if (long error = system.embeddedControl(bytes); error != 0)
        return error;
    long error = system.writeFile(destination, bytes);
    if (error != 0)
        system.deleteFile(destination);
    return error;
}

long registerControl(System& system, const std::string& module) {
    return system.callModuleEntry(module, names::registerEntry);
}

long unregisterControl(System& system, const std::string& module) {
    return system.callModuleEntry(module, names::unregisterEntry);
}

bool recordInstalledFile(System& system, const std::string& module) {
    // The record's key is the module's file name with its extension.
    auto separator = module.find_last_of("\\/:");
    std::string fileName = separator == std::string::npos ? module : module.substr(separator + 1);
    if (fileName.empty())
        return false;
    std::string key = std::string(names::installedFilesKey) + "\\" + fileName;
    bool ok =
        system.writeRegistryString(RegistryRoot::LocalMachine, key, names::fullPathValue, module);
    return system.writeRegistryDword(RegistryRoot::LocalMachine, key, names::uninstallActionValue,
                                     names::uninstallAction) &&
           ok;
}

void startTrayTask(System& system) {
    if (system.windowExists(names::trayTaskWindow, names::trayTaskWindow))
        return;
    auto task = system.readRegistryString(RegistryRoot::LocalMachine, names::activeXKey,
                                          names::trayTaskValue, names::maxPath);
    if (!task || task->empty())
        return;
    system.shellOpen(*task);
}

} // namespace installer
