// vtp_test_helper.exe: the other processes of the installer's Wine test, run under the
// same wineserver so that Windows' sharing rules and named events apply between them.
//   probe                          prints "32-bit" when it runs at all
//   register MODULE                calls the module's DllRegisterServer
//   hold FILE none|read READY      opens FILE without sharing or with read sharing only,
//                                  creates READY, and keeps the file open until released
//   watch READY SIGNALLED          waits as the tray task does for its quit event, then
//                                  creates SIGNALLED
//   release                        ends every hold and watch
// Run with no arguments (as the shell starts a tray task), it creates "<itself>.started".
// Every wait ends after a minute, so that a failed test leaves nothing running.

#include <cstdio>
#include <cwchar>
#include <string>
#include <windows.h>

namespace {

constexpr const wchar_t* releaseEvent = L"vtp_test_helper_release";
constexpr const wchar_t* trayQuitEvent = L"_VTActiveXRegistryWatcherPleaseQuitNow_";
constexpr DWORD longestWait = 60000;

bool touch(const wchar_t* path) {
    HANDLE file =
        CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    CloseHandle(file);
    return true;
}

HANDLE releaseHandle() {
    return CreateEventW(nullptr, TRUE, FALSE, releaseEvent);
}

int fail(const char* what) {
    std::fprintf(stderr, "vtp_test_helper: %s failed (error %lu)\n", what, GetLastError());
    return 1;
}

int registerModule(const wchar_t* module) {
    HMODULE library = LoadLibraryW(module);
    if (!library)
        return fail("LoadLibrary");
    using Entry = HRESULT(STDAPICALLTYPE*)();
    auto entry = reinterpret_cast<Entry>(
        reinterpret_cast<void*>(GetProcAddress(library, "DllRegisterServer")));
    HRESULT result = entry ? entry() : E_FAIL;
    FreeLibrary(library);
    if (FAILED(result)) {
        std::fprintf(stderr, "vtp_test_helper: DllRegisterServer returned %lx\n",
                     static_cast<unsigned long>(result));
        return 1;
    }
    return 0;
}

int hold(const wchar_t* path, const wchar_t* sharing, const wchar_t* ready) {
    DWORD share = std::wcscmp(sharing, L"read") == 0 ? FILE_SHARE_READ : 0;
    HANDLE release = releaseHandle();
    HANDLE file = CreateFileW(path, GENERIC_READ, share, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return fail("opening the file to hold");
    if (!touch(ready))
        return fail("creating the ready file");
    WaitForSingleObject(release, longestWait);
    CloseHandle(file);
    CloseHandle(release);
    return 0;
}

int watch(const wchar_t* ready, const wchar_t* signalled) {
    // The tray task's event: manual reset, not signalled until the installer sets it.
    HANDLE quit = CreateEventW(nullptr, TRUE, FALSE, trayQuitEvent);
    if (!quit)
        return fail("creating the quit event");
    if (!touch(ready))
        return fail("creating the ready file");
    if (WaitForSingleObject(quit, longestWait) == WAIT_OBJECT_0 && !touch(signalled))
        return fail("creating the signalled file");
    CloseHandle(quit);
    return 0;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    std::wstring command = argc > 1 ? argv[1] : L"";
    if (argc == 1) {
        wchar_t self[MAX_PATH + 16] = {};
        DWORD length = GetModuleFileNameW(nullptr, self, MAX_PATH);
        if (length == 0 || length >= MAX_PATH)
            return fail("GetModuleFileName");
        std::wcscat(self, L".started");
        return touch(self) ? 0 : fail("creating the started file");
    }
    if (command == L"probe" && argc == 2) {
        std::printf("%d-bit\n", static_cast<int>(sizeof(void*) * 8));
        return 0;
    }
    if (command == L"register" && argc == 3)
        return registerModule(argv[2]);
    if (command == L"hold" && argc == 5)
        return hold(argv[2], argv[3], argv[4]);
    if (command == L"watch" && argc == 4)
        return watch(argv[2], argv[3]);
    if (command == L"release" && argc == 2) {
        HANDLE release = releaseHandle();
        if (!release || !SetEvent(release))
            return fail("setting the release event");
        CloseHandle(release);
        return 0;
    }
    std::fprintf(stderr, "vtp_test_helper: unknown command line\n");
    return 2;
}
