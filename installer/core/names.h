#pragma once
// Names the installer shares with the media player, its control and its tray task.

#include <cstddef>

namespace installer::names {

inline constexpr const char* playerKey = "Software\\Norvane Computer, Inc.\\Veltro";
inline constexpr const char* installDirValue = "InstallDir";
inline constexpr const char* windowsKey = "Software\\Microsoft\\Windows\\CurrentVersion";
inline constexpr const char* programFilesDirValue = "ProgramFilesDir";
inline constexpr const char* controlClassKey = "Veltro.Veltro\\CLSID";
inline constexpr const char* installedFilesKey =
    "Software\\Norvane Computer, Inc.\\Veltro\\Installed Files";
inline constexpr const char* fullPathValue = "Full Path";
inline constexpr const char* uninstallActionValue = "Uninstall Action";
inline constexpr unsigned long uninstallAction = 0x776F6378;
inline constexpr const char* activeXKey = "Software\\Norvane Computer, Inc.\\Veltro\\ActiveX";
inline constexpr const char* trayTaskValue = "VTTask";

inline constexpr const char* controlFileName = "VTPlugin.ocx";
inline constexpr const char* trayTaskFileName = "vttask.exe";
inline constexpr const char* trayTaskQuitEvent = "_VTActiveXRegistryWatcherPleaseQuitNow_";
inline constexpr const char* trayTaskWindow = "REZezaza Tray Icon";

inline constexpr const char* registerEntry = "DllRegisterServer";
inline constexpr const char* unregisterEntry = "DllUnregisterServer";

inline constexpr const char* launcherLogName = "VTInstallerLauncher.log";

// Longest path the installer handles, without its terminator.
inline constexpr std::size_t maxPath = 260;

} // namespace installer::names
