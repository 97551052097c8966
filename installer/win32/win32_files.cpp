// The file half of Win32System: existence, locking, writing, versions, resources.

#include "installer/win32/wide_text.h"
#include "installer/win32/win32_system.h"

#include <vector>
#include <windows.h>

namespace installer::win32 {
namespace {

constexpr int embeddedControlId = 128;

DWORD attributes(const std::string& path) {
    return GetFileAttributesW(widen(path).c_str());
}

bool canOpen(const std::string& path, DWORD sharing) {
    HANDLE file = CreateFileW(widen(path).c_str(), GENERIC_READ, sharing, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    CloseHandle(file);
    return true;
}

std::optional<FileVersion> versionOf(const std::wstring& path) {
    DWORD ignored = 0;
    DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
    if (size == 0)
        return std::nullopt;
    std::vector<BYTE> data(size);
    if (!GetFileVersionInfoW(path.c_str(), 0, size, data.data()))
        return std::nullopt;
    void* fixed = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(data.data(), L"\\", &fixed, &length) || length < sizeof(VS_FIXEDFILEINFO))
        return std::nullopt;
    const auto* info = static_cast<const VS_FIXEDFILEINFO*>(fixed);
    if (info->dwSignature != 0xFEEF04BD)
        return std::nullopt;
    return FileVersion{info->dwFileVersionMS, info->dwFileVersionLS};
}

} // namespace

bool Win32System::fileExists(const std::string& path) {
    DWORD a = attributes(path);
    return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

bool Win32System::folderExists(const std::string& path) {
    DWORD a = attributes(path);
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

bool Win32System::createFolder(const std::string& path) {
    // Every missing level, so that a player folder deep below another works too.
    std::wstring wide = widen(path);
    for (std::size_t i = 1; i < wide.size(); ++i) {
        if ((wide[i] == L'\\' || wide[i] == L'/') && wide[i - 1] != L':' && wide[i - 1] != L'\\')
            CreateDirectoryW(wide.substr(0, i).c_str(), nullptr);
    }
    CreateDirectoryW(wide.c_str(), nullptr);
    return folderExists(path);
}

bool Win32System::canOpenExclusively(const std::string& path) {
    return canOpen(path, 0);
}

bool Win32System::canOpenForReading(const std::string& path) {
    return canOpen(path, FILE_SHARE_READ | FILE_SHARE_WRITE);
}

bool Win32System::deleteFile(const std::string& path) {
    return DeleteFileW(widen(path).c_str()) != 0;
}

long Win32System::writeFile(const std::string& path, std::span<const unsigned char> bytes) {
    HANDLE file = CreateFileW(widen(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return static_cast<long>(GetLastError());
    long error = 0;
    std::size_t done = 0;
    while (done < bytes.size() && error == 0) {
        DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1 << 20));
        DWORD written = 0;
        if (!WriteFile(file, bytes.data() + done, chunk, &written, nullptr))
            error = static_cast<long>(GetLastError());
        else if (written == 0)
            error = ERROR_HANDLE_DISK_FULL;
        done += written;
    }
    if (!CloseHandle(file) && error == 0)
        error = static_cast<long>(GetLastError());
    return error;
}

bool Win32System::appendToFile(const std::string& path, std::string_view text) {
    HANDLE file =
        CreateFileW(widen(path).c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    bool ok = text.empty() ||
              (WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
               written == text.size());
    CloseHandle(file);
    return ok;
}

std::optional<FileVersion> Win32System::fileVersion(const std::string& path) {
    return versionOf(widen(path));
}

std::optional<FileVersion> Win32System::embeddedControlVersion() {
    // The version functions read files only, so the module goes to a temporary copy
    // that lives just as long as the reading.
    std::span<const unsigned char> bytes;
    if (embeddedControl(bytes) != 0)
        return std::nullopt;
    wchar_t folder[MAX_PATH + 1] = {};
    DWORD length = GetTempPathW(MAX_PATH + 1, folder);
    wchar_t copy[MAX_PATH + 1] = {};
    if (length == 0 || length > MAX_PATH || GetTempFileNameW(folder, L"vtp", 0, copy) == 0)
        return std::nullopt;
    std::optional<FileVersion> version;
    if (writeFile(narrow(copy), bytes) == 0)
        version = versionOf(copy);
    DeleteFileW(copy);
    return version;
}

long Win32System::embeddedControl(std::span<const unsigned char>& bytes) {
    HRSRC resource = FindResourceW(nullptr, MAKEINTRESOURCEW(embeddedControlId), L"WEXE");
    if (!resource)
        return static_cast<long>(GetLastError());
    HGLOBAL loaded = LoadResource(nullptr, resource);
    const void* data = loaded ? LockResource(loaded) : nullptr;
    if (!data)
        return static_cast<long>(GetLastError() ? GetLastError() : ERROR_RESOURCE_DATA_NOT_FOUND);
    bytes = {static_cast<const unsigned char*>(data), SizeofResource(nullptr, resource)};
    return 0;
}

} // namespace installer::win32
