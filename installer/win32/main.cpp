// VTPluginInstaller.exe: installs the Veltro browser control. Windowless; always exits 0.

#include "installer/core/installer.h"
#include "installer/win32/wide_text.h"
#include "installer/win32/win32_system.h"

// windows.h comes before the other system headers, which rely on it.
// clang-format off
#include <windows.h>
#include <shellapi.h>
// clang-format on

int main() {
    // A module that fails to load must not stop an unattended install with a dialog.
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX | SEM_NOGPFAULTERRORBOX);

    // Wide arguments, so that paths outside the ANSI code page survive.
    std::vector<std::string> words;
    int count = 0;
    if (wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count)) {
        for (int i = 1; i < count; ++i)
            words.push_back(installer::win32::narrow(arguments[i]));
        LocalFree(arguments);
    }
    installer::win32::Win32System system;
    return installer::runInstaller(system, words);
}
