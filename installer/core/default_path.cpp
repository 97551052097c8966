#include "installer/core/default_path.h"

#include "installer/core/names.h"

namespace installer {
namespace {

constexpr unsigned long platformWindows9x = 1;
constexpr unsigned long platformWindowsNt = 2;
constexpr std::size_t maxProgramFilesBytes = 250;
// Room left in a path of 260 characters for the control's file name.
constexpr std::size_t maxFolderForFileName = 248;

std::optional<std::string> destinationFolder(System& system) {
    PlatformVersion version = system.platformVersion();
    if ((version.platformId == platformWindows9x || version.platformId == platformWindowsNt) &&
        version.majorVersion == 4)
        return system.systemFolder();
    auto installDir = system.readRegistryString(RegistryRoot::LocalMachine, names::playerKey,
                                                names::installDirValue, names::maxPath + 1);
    if (installDir && !installDir->empty())
        return installDir;
    auto programFiles =
        system.readRegistryString(RegistryRoot::LocalMachine, names::windowsKey,
                                  names::programFilesDirValue, maxProgramFilesBytes);
    if (programFiles && !programFiles->empty())
        return *programFiles + "\\Veltro";
    return std::nullopt;
}

} // namespace

std::optional<std::string> defaultDestination(System& system) {
    auto folder = destinationFolder(system);
    if (!folder)
        return std::nullopt;
    std::string path = *folder;
    if (!system.folderExists(path) && (!system.createFolder(path) || !system.folderExists(path)))
        return std::nullopt;
    if (path.back() != '\\' && path.back() != '/')
        path += '\\';
    // A folder too long for the file name gives no destination at all: writing the
    // control over a folder's path would fail only after the old control is gone.
    if (path.size() >= maxFolderForFileName)
        return std::nullopt;
    path += names::controlFileName;
    if (path.size() > names::maxPath)
        return std::nullopt;
    return path;
}

} // namespace installer
