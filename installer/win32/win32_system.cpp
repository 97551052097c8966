// Win32System: folders, platform, modules, the tray task's event and window, time.

#include "installer/win32/win32_system.h"

#include "installer/win32/wide_text.h"

#include <cstdio>
#include <cstdlib>

// windows.h comes before the other system headers, which rely on it.
// clang-format off
#include <windows.h>
#include <objbase.h>
#include <shellapi.h>
// clang-format on

namespace installer::win32 {
namespace {

using RegistrationEntry = HRESULT(STDAPICALLTYPE*)();

std::string folderFrom(UINT (*get)(wchar_t*, UINT)) {
    wchar_t buffer[MAX_PATH + 1] = {};
    UINT length = get(buffer, MAX_PATH + 1);
    if (length == 0 || length > MAX_PATH)
        return {};
    return narrow(std::wstring(buffer, length));
}

UINT systemDirectory(wchar_t* buffer, UINT size) {
    return GetSystemDirectoryW(buffer, size);
}
UINT tempPath(wchar_t* buffer, UINT size) {
    return GetTempPathW(size, buffer);
}

} // namespace

std::string Win32System::systemFolder() {
    return folderFrom(systemDirectory);
}

std::string Win32System::temporaryFolder() {
    return folderFrom(tempPath);
}

PlatformVersion Win32System::platformVersion() {
    OSVERSIONINFOW info{};
    info.dwOSVersionInfoSize = sizeof info;
    if (!GetVersionExW(&info))
        return {};
    return {info.dwPlatformId, info.dwMajorVersion};
}

long Win32System::callModuleEntry(const std::string& module, const std::string& entry) {
    // The module's own folder comes first when its dependencies are looked for.
    HMODULE library = LoadLibraryExW(widen(module).c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    if (!library)
        return static_cast<long>(GetLastError());
    FARPROC address = GetProcAddress(library, entry.c_str());
    if (!address) {
        long error = static_cast<long>(GetLastError());
        FreeLibrary(library);
        return error;
    }
    auto call = reinterpret_cast<RegistrationEntry>(reinterpret_cast<void*>(address));
    HRESULT result = call();
    FreeLibrary(library);
    return static_cast<long>(result);
}

void Win32System::signalNamedEvent(const std::string& name) {
    HANDLE event = CreateEventW(nullptr, TRUE, TRUE, widen(name).c_str());
    if (!event)
        return;
    // When the tray task made the event first, creating it does not set it.
    SetEvent(event);
    CloseHandle(event);
}

bool Win32System::windowExists(const std::string& className, const std::string& title) {
    return FindWindowW(widen(className).c_str(), widen(title).c_str()) != nullptr;
}

void Win32System::shellOpen(const std::string& path) {
    ShellExecuteW(nullptr, L"open", widen(path).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

void Win32System::sleep(unsigned milliseconds) {
    Sleep(milliseconds);
}

SystemTime Win32System::systemTime() {
    SYSTEMTIME now{};
    GetSystemTime(&now);
    return {now.wYear,   now.wMonth,  now.wDay,         now.wHour,
            now.wMinute, now.wSecond, now.wMilliseconds};
}

void Win32System::seedRandom(unsigned seed) {
    std::srand(seed);
}

long Win32System::randomNumber() {
    return std::rand();
}

bool Win32System::initialiseComponents() {
    return SUCCEEDED(CoInitialize(nullptr));
}

void Win32System::shutdownComponents() {
    CoUninitialize();
}

void Win32System::writeStandardError(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
}

} // namespace installer::win32
