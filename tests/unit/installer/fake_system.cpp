#include "fake_system.h"

#include <algorithm>
#include <cctype>

namespace installer::test {
namespace {

std::string lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string folderKey(const std::string& path) {
    std::string key = lower(path);
    while (!key.empty() && (key.back() == '\\' || key.back() == '/'))
        key.pop_back();
    return key;
}

constexpr long errorFileNotFound = 2;
constexpr long errorProcNotFound = 127;

} // namespace

FakeSystem::FakeSystem() {
    addFolder(system32);
    addFolder(temp);
    for (int i = 0; i < 1000; ++i)
        control.push_back(static_cast<unsigned char>(i * 7));
}

void FakeSystem::setString(RegistryRoot root, const std::string& key, const std::string& value,
                           const std::string& data) {
    registry_[{root, lower(key)}][lower(value)] = data;
}

const FakeSystem::Value* FakeSystem::find(RegistryRoot root, const std::string& key,
                                          const std::string& value) const {
    auto k = registry_.find({root, lower(key)});
    if (k == registry_.end())
        return nullptr;
    auto v = k->second.find(lower(value));
    return v == k->second.end() ? nullptr : &v->second;
}

std::optional<std::string> FakeSystem::string(RegistryRoot root, const std::string& key,
                                              const std::string& value) const {
    const Value* v = find(root, key, value);
    if (!v || !std::holds_alternative<std::string>(*v))
        return std::nullopt;
    return std::get<std::string>(*v);
}

std::optional<std::uint32_t> FakeSystem::dword(RegistryRoot root, const std::string& key,
                                               const std::string& value) const {
    const Value* v = find(root, key, value);
    if (!v || !std::holds_alternative<std::uint32_t>(*v))
        return std::nullopt;
    return std::get<std::uint32_t>(*v);
}

bool FakeSystem::keyExists(RegistryRoot root, const std::string& key) const {
    return registry_.count({root, lower(key)}) != 0;
}

FakeFile& FakeSystem::addFile(const std::string& path, std::string bytes,
                              std::optional<FileVersion> version) {
    FakeFile& f = files_[lower(path)];
    f = FakeFile{std::move(bytes), version};
    return f;
}

FakeFile* FakeSystem::file(const std::string& path) {
    auto it = files_.find(lower(path));
    return it == files_.end() ? nullptr : &it->second;
}

void FakeSystem::addFolder(const std::string& path) {
    folders_.insert(folderKey(path));
}

void FakeSystem::registerModule(const std::string& module) {
    setString(RegistryRoot::ClassesRoot, "Veltro.Veltro\\CLSID", "", classId);
    setString(RegistryRoot::ClassesRoot, std::string("CLSID\\") + classId + "\\InprocServer32", "",
              module);
}

std::vector<std::string> FakeSystem::filesIn(const std::string& folderPrefix) const {
    std::vector<std::string> names;
    std::string prefix = lower(folderPrefix);
    for (const auto& [path, f] : files_)
        if (path.rfind(prefix, 0) == 0)
            names.push_back(path);
    return names;
}

std::optional<std::string> FakeSystem::readRegistryString(RegistryRoot root, const std::string& key,
                                                          const std::string& value,
                                                          std::size_t maxBytes) {
    auto text = string(root, key, value);
    if (!text || text->size() + 1 > maxBytes)
        return std::nullopt;
    return text;
}

bool FakeSystem::writeRegistryString(RegistryRoot root, const std::string& key,
                                     const std::string& value, const std::string& data) {
    setString(root, key, value, data);
    return true;
}

bool FakeSystem::writeRegistryDword(RegistryRoot root, const std::string& key,
                                    const std::string& value, std::uint32_t data) {
    registry_[{root, lower(key)}][lower(value)] = data;
    return true;
}

bool FakeSystem::fileExists(const std::string& path) {
    return files_.count(lower(path)) != 0;
}

bool FakeSystem::folderExists(const std::string& path) {
    return folders_.count(folderKey(path)) != 0;
}

bool FakeSystem::createFolder(const std::string& path) {
    if (createFolderFails)
        return false;
    addFolder(path);
    return true;
}

bool FakeSystem::canOpenExclusively(const std::string& path) {
    FakeFile* f = file(path);
    return f && !f->locked;
}

bool FakeSystem::canOpenForReading(const std::string& path) {
    return file(path) != nullptr;
}

bool FakeSystem::deleteFile(const std::string& path) {
    FakeFile* f = file(path);
    if (!f)
        return false;
    if (f->failingDeletes > 0) {
        --f->failingDeletes;
        return false;
    }
    files_.erase(lower(path));
    return true;
}

long FakeSystem::writeFile(const std::string& path, std::span<const unsigned char> bytes) {
    auto slash = path.find_last_of('\\');
    if (slash == std::string::npos || !folderExists(path.substr(0, slash)))
        return 3; // path not found
    std::string content(bytes.begin(), bytes.end());
    if (writeFailure) {
        addFile(path, content.substr(0, std::min(writeFailure->first, content.size())));
        return writeFailure->second;
    }
    addFile(path, content, carriedVersion);
    return 0;
}

bool FakeSystem::appendToFile(const std::string& path, std::string_view text) {
    auto it = files_.find(lower(path));
    if (it == files_.end())
        it = files_.emplace(lower(path), FakeFile{}).first;
    it->second.bytes += text;
    return true;
}

std::optional<FileVersion> FakeSystem::fileVersion(const std::string& path) {
    FakeFile* f = file(path);
    return f ? f->version : std::nullopt;
}

long FakeSystem::embeddedControl(std::span<const unsigned char>& bytes) {
    if (controlError != 0)
        return controlError;
    bytes = control;
    return 0;
}

long FakeSystem::callModuleEntry(const std::string& module, const std::string& entry) {
    calls.push_back(entry + " " + module);
    if (!fileExists(module))
        return errorFileNotFound;
    bool registering = entry == "DllRegisterServer";
    if (!registering && entry != "DllUnregisterServer")
        return errorProcNotFound;
    auto& results = registering ? registerResults : unregisterResults;
    auto result = results.find(module);
    if (result != results.end() && result->second != 0)
        return result->second;
    if (registering) {
        registerModule(module);
    } else {
        registry_.erase({RegistryRoot::ClassesRoot, "veltro.veltro\\clsid"});
        registry_.erase({RegistryRoot::ClassesRoot,
                         lower(std::string("CLSID\\") + classId + "\\InprocServer32")});
    }
    return 0;
}

bool FakeSystem::windowExists(const std::string& className, const std::string& title) {
    return windows.count(className + "|" + title) != 0;
}

bool FakeSystem::initialiseComponents() {
    ++componentsDepth;
    return true;
}

} // namespace installer::test
