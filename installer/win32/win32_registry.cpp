// The registry half of Win32System.

#include "installer/win32/wide_text.h"
#include "installer/win32/win32_system.h"

#include <windows.h>

namespace installer::win32 {
namespace {

HKEY rootKey(RegistryRoot root) {
    return root == RegistryRoot::ClassesRoot ? HKEY_CLASSES_ROOT : HKEY_LOCAL_MACHINE;
}

// Closes the key when the scope ends, whichever way it ends.
class OpenKey {
public:
    OpenKey() = default;
    OpenKey(const OpenKey&) = delete;
    OpenKey& operator=(const OpenKey&) = delete;
    ~OpenKey() {
        if (key)
            RegCloseKey(key);
    }
    HKEY key = nullptr;
};

// An empty name is the key's default value.
const wchar_t* valueName(const std::wstring& name) {
    return name.empty() ? nullptr : name.c_str();
}

bool setValue(RegistryRoot root, const std::string& key, const std::string& value, DWORD type,
              const BYTE* data, DWORD size) {
    OpenKey open;
    if (RegCreateKeyExW(rootKey(root), widen(key).c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_SET_VALUE, nullptr, &open.key, nullptr) != ERROR_SUCCESS)
        return false;
    std::wstring name = widen(value);
    return RegSetValueExW(open.key, valueName(name), 0, type, data, size) == ERROR_SUCCESS;
}

} // namespace

std::optional<std::string> Win32System::readRegistryString(RegistryRoot root,
                                                           const std::string& key,
                                                           const std::string& value,
                                                           std::size_t maxBytes) {
    OpenKey open;
    if (RegOpenKeyExW(rootKey(root), widen(key).c_str(), 0, KEY_QUERY_VALUE, &open.key) !=
        ERROR_SUCCESS)
        return std::nullopt;
    std::wstring name = widen(value);
    DWORD type = 0;
    DWORD size = 0;
    if (RegQueryValueExW(open.key, valueName(name), nullptr, &type, nullptr, &size) !=
            ERROR_SUCCESS ||
        (type != REG_SZ && type != REG_EXPAND_SZ))
        return std::nullopt;
    // One spare character: a stored string need not carry its terminator.
    std::wstring text(size / sizeof(wchar_t) + 1, L'\0');
    DWORD got = size;
    if (RegQueryValueExW(open.key, valueName(name), nullptr, &type,
                         reinterpret_cast<BYTE*>(text.data()), &got) != ERROR_SUCCESS)
        return std::nullopt;
    text.resize(wcsnlen(text.c_str(), text.size()));
    if (text.size() + 1 > maxBytes)
        return std::nullopt;
    return narrow(text);
}

bool Win32System::writeRegistryString(RegistryRoot root, const std::string& key,
                                      const std::string& value, const std::string& data) {
    std::wstring text = widen(data);
    return setValue(root, key, value, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                    static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
}

bool Win32System::writeRegistryDword(RegistryRoot root, const std::string& key,
                                     const std::string& value, std::uint32_t data) {
    DWORD number = data;
    return setValue(root, key, value, REG_DWORD, reinterpret_cast<const BYTE*>(&number),
                    sizeof number);
}

} // namespace installer::win32
