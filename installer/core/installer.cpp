#include "installer/core/installer.h"

#include "installer/core/command_line.h"
#include "installer/core/default_path.h"
#include "installer/core/installer_log.h"
#include "installer/core/new_control.h"
#include "installer/core/old_control.h"

namespace installer {
namespace {

void install(System& system, InstallerLog& log, const std::vector<std::string>& words) {
    CommandLine commandLine = parseCommandLine(words);
    if (!commandLine.ok) {
        system.writeStandardError(commandLine.error);
        system.writeStandardError(usageText());
        return;
    }

    std::string destination;
    if (commandLine.destination)
        destination = *commandLine.destination;
    else if (auto computed = defaultDestination(system))
        destination = *computed;
    if (destination.empty())
        return;

    std::string oldPath;
    bool oldUnregistered = false;
    if (auto registered = registeredControlPath(system)) {
        oldPath = *registered;
        if (isLocked(system, oldPath)) {
            log.printf("Old activex control is locked\n");
            return;
        }
        if (!shouldReplace(system, oldPath)) {
            log.printf("Running system tray task\n");
            startTrayTask(system);
            return;
        }
        log.printf("Unregistering the old activex control\n");
        if (system.fileExists(oldPath)) {
            long result = unregisterControl(system, oldPath);
            if (result != 0) {
                log.printf("Unregistration failed with error #%ld\n", result);
            } else {
                log.printf("Unregistering succeeded\n");
                oldUnregistered = true;
            }
        }
    } else {
        // Nothing registered: clean up after any copy left in the system folder.
        // (An unknown system folder leaves a path without backslash: nothing is deleted.)
        oldPath = system.systemFolder();
        if (!oldPath.empty() && oldPath.back() != '\\')
            oldPath += '\\';
    }

    log.printf("Trying to delete the old activex control and task\n");
    if (!deleteOldControlAndTask(system, oldPath)) {
        log.printf("Fail to delete old task and activex control\n");
        if (oldUnregistered) {
            log.printf("Re-register old activex control\n");
            if (long result = registerControl(system, oldPath); result != 0)
                log.printf("Registering activeX control returned error #%ld\n", result);
        }
        return;
    }

    log.printf("Successfully deleted old activex control and task\n");
    log.printf("Trying to create new activex control\n");
    if (long error = writeEmbeddedControl(system, destination); error != 0) {
        log.printf("Creating ActiveX control returned error #%ld\n", error);
        return;
    }
    log.printf("Register the new activex control\n");
    if (long result = registerControl(system, destination); result != 0) {
        log.printf("Registering activeX control returned error #%ld\n", result);
        return;
    }
    recordInstalledFile(system, destination);
}

} // namespace

int runInstaller(System& system, const std::vector<std::string>& words) {
    InstallerLog log(system);
    log.printf("Enter\n");
    bool components = system.initialiseComponents();
    install(system, log, words);
    if (components)
        system.shutdownComponents();
    log.printf("Exit\n");
    return 0;
}

} // namespace installer
