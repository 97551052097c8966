#pragma once
// An in-memory stand-in for Windows: registry, files, modules, windows and clock.
// Paths and registry names compare without regard to case, as on Windows.

#include "installer/core/system.h"

#include <map>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace installer::test {

struct FakeFile {
    std::string bytes;
    std::optional<FileVersion> version;
    bool locked = false;    // held open without sharing by another program
    int failingDeletes = 0; // deletes that fail before one succeeds
};

class FakeSystem : public System {
public:
    // The class identifier the fake control module registers.
    static constexpr const char* classId = "{5B2E3C71-0D4A-4F86-9C1B-6A7E2F9D3B40}";

    FakeSystem();

    // Set-up and inspection.
    void setString(RegistryRoot root, const std::string& key, const std::string& value,
                   const std::string& data);
    std::optional<std::string> string(RegistryRoot root, const std::string& key,
                                      const std::string& value) const;
    std::optional<std::uint32_t> dword(RegistryRoot root, const std::string& key,
                                       const std::string& value) const;
    bool keyExists(RegistryRoot root, const std::string& key) const;
    FakeFile& addFile(const std::string& path, std::string bytes = "old",
                      std::optional<FileVersion> version = std::nullopt);
    FakeFile* file(const std::string& path);
    void addFolder(const std::string& path);
    // Registers a control module the way its own DllRegisterServer would.
    void registerModule(const std::string& module);
    std::vector<std::string> filesIn(const std::string& folderPrefix) const;

    // The fake's state, open to the tests.
    std::string system32 = "C:\\Windows\\System32";
    std::string temp = "C:\\Temp\\";
    PlatformVersion platform{2, 6};
    // The carried control's version, as its resources would give it.
    std::optional<FileVersion> carriedVersion = FileVersion{0x00060004, 0};
    std::vector<unsigned char> control;
    long controlError = 0;
    // A failing write stores this many bytes, then reports the error.
    std::optional<std::pair<std::size_t, long>> writeFailure;
    bool createFolderFails = false;
    std::map<std::string, long> registerResults;   // module -> DllRegisterServer result
    std::map<std::string, long> unregisterResults; // module -> DllUnregisterServer result
    std::set<std::string> windows;                 // "class|title"
    std::vector<std::string> calls;                // "entry module", in order
    std::vector<std::string> events;
    std::vector<std::string> opened;
    std::vector<unsigned> sleeps;
    std::vector<unsigned> seeds;
    SystemTime now{2026, 3, 4, 5, 6, 7, 89};
    long random = 4242;
    std::string standardError;
    int componentsDepth = 0;

    // System.
    std::optional<std::string> readRegistryString(RegistryRoot root, const std::string& key,
                                                  const std::string& value,
                                                  std::size_t maxBytes) override;
    bool writeRegistryString(RegistryRoot root, const std::string& key, const std::string& value,
                             const std::string& data) override;
    bool writeRegistryDword(RegistryRoot root, const std::string& key, const std::string& value,
                            std::uint32_t data) override;
    std::string systemFolder() override { return system32; }
    std::string temporaryFolder() override { return temp; }
    PlatformVersion platformVersion() override { return platform; }
    bool fileExists(const std::string& path) override;
    bool folderExists(const std::string& path) override;
    bool createFolder(const std::string& path) override;
    bool canOpenExclusively(const std::string& path) override;
    bool canOpenForReading(const std::string& path) override;
    bool deleteFile(const std::string& path) override;
    long writeFile(const std::string& path, std::span<const unsigned char> bytes) override;
    bool appendToFile(const std::string& path, std::string_view text) override;
    std::optional<FileVersion> fileVersion(const std::string& path) override;
    std::optional<FileVersion> embeddedControlVersion() override { return carriedVersion; }
    long embeddedControl(std::span<const unsigned char>& bytes) override;
    long callModuleEntry(const std::string& module, const std::string& entry) override;
    void signalNamedEvent(const std::string& name) override { events.push_back(name); }
    bool windowExists(const std::string& className, const std::string& title) override;
    void shellOpen(const std::string& path) override { opened.push_back(path); }
    void sleep(unsigned milliseconds) override { sleeps.push_back(milliseconds); }
    SystemTime systemTime() override { return now; }
    void seedRandom(unsigned seed) override { seeds.push_back(seed); }
    long randomNumber() override { return random; }
    bool initialiseComponents() override;
    void shutdownComponents() override { --componentsDepth; }
    void writeStandardError(std::string_view text) override { standardError += text; }

private:
    using Value = std::variant<std::string, std::uint32_t>;
    using Key = std::pair<RegistryRoot, std::string>;
    const Value* find(RegistryRoot root, const std::string& key, const std::string& value) const;

    std::map<Key, std::map<std::string, Value>> registry_;
    std::map<std::string, FakeFile> files_;
    std::set<std::string> folders_;
};

} // namespace installer::test
