// A stand-in for the Veltro browser control: an in-process module that registers
// and unregisters its class the way the real control does, and nothing more. It lets
// the installer be built and tested without the player's own module.

#include <string>

// windows.h comes before the other system headers, which rely on it.
// clang-format off
#include <windows.h>
#include <olectl.h>
// clang-format on

namespace {

constexpr const wchar_t* classId = L"{8C4D2E6A-3B1F-4A57-9E08-5D7C1B2A9F36}";
constexpr const wchar_t* progId = L"Veltro.Veltro";
constexpr const wchar_t* description = L"Veltro Control";

HMODULE thisModule = nullptr;

bool setDefault(const std::wstring& key, const std::wstring& data,
                const wchar_t* valueName = nullptr) {
    HKEY handle = nullptr;
    if (RegCreateKeyExW(HKEY_CLASSES_ROOT, key.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_SET_VALUE, nullptr, &handle, nullptr) != ERROR_SUCCESS)
        return false;
    LONG result =
        RegSetValueExW(handle, valueName, 0, REG_SZ, reinterpret_cast<const BYTE*>(data.c_str()),
                       static_cast<DWORD>((data.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(handle);
    return result == ERROR_SUCCESS;
}

bool deleteTree(const std::wstring& key) {
    LONG result = RegDeleteTreeW(HKEY_CLASSES_ROOT, key.c_str());
    if (result == ERROR_SUCCESS || result == ERROR_FILE_NOT_FOUND)
        RegDeleteKeyW(HKEY_CLASSES_ROOT, key.c_str());
    return result == ERROR_SUCCESS || result == ERROR_FILE_NOT_FOUND;
}

} // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) {
        thisModule = instance;
        DisableThreadLibraryCalls(instance);
    }
    return TRUE;
}

extern "C" __declspec(dllexport) HRESULT STDAPICALLTYPE DllRegisterServer() {
    std::wstring path(32768, L'\0');
    DWORD length = GetModuleFileNameW(thisModule, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0 || length >= path.size())
        return SELFREG_E_CLASS;
    path.resize(length);

    const std::wstring classKey = std::wstring(L"CLSID\\") + classId;
    bool ok = setDefault(progId, description) &&
              setDefault(std::wstring(progId) + L"\\CLSID", classId) &&
              setDefault(classKey, description) && setDefault(classKey + L"\\ProgID", progId) &&
              setDefault(classKey + L"\\InprocServer32", path) &&
              setDefault(classKey + L"\\InprocServer32", L"Apartment", L"ThreadingModel");
    return ok ? S_OK : SELFREG_E_CLASS;
}

extern "C" __declspec(dllexport) HRESULT STDAPICALLTYPE DllUnregisterServer() {
    bool ok = deleteTree(std::wstring(L"CLSID\\") + classId);
    ok = deleteTree(progId) && ok;
    return ok ? S_OK : SELFREG_E_CLASS;
}
